#pragma once
// What to offer for a vehicle: the highest asking price, to the cent, at
// which it would be the project's best buy or fall in the best band, every
// other vehicle unchanged. Both are found by trying prices on a copy of the
// project and rating it as the grid does, so the band limits move with the
// price exactly as they would after an edit.

#include <cstdint>

#include "core/Project.h"

enum class TOfferKind {
  UpTo,        // Price is the highest asking price that reaches the goal
  AnyPrice,    // reached even at the highest price a vehicle may have
  NotEvenFree  // missed even at $0 (and at its own price, when that is lower)
};

struct TPriceOffer {
  TOfferKind Kind = TOfferKind::NotEvenFree;
  double Price = 0;  // UpTo: whole cents
  // At $0: the vehicle's rating and the rating it would have to reach (the
  // best of the others, or the best band's upper limit).
  double RatingAtZero = 0;
  double GoalAtZero = 0;
};

// The best buy is the lowest rating of the project; a vehicle that ties
// with it is a best buy too, as the grid's Best value and colours show it.
bool IsBestBuy(const TProject& project, int index);
// Whether the grid colours the vehicle in the best band.
bool IsInBestBand(const TProject& project, int index);

// `index` must be a vehicle of the rated project.
TPriceOffer BestBuyOffer(const TProject& project, int index);
TPriceOffer BestBandOffer(const TProject& project, int index);

// Prices are tried in whole cents up to the highest a vehicle may have.
std::int64_t HighestOfferCents();
