#include "core/DealOffers.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/Rating.h"
#include "core/ValueLimits.h"

namespace {

using TGoal = bool (*)(const TProject& project, int index);
// What the vehicle would have had to reach, read once the goal is missed.
using TGoalValue = double (*)(const TProject& project);

double BestRatingOf(const TProject& project) { return project.BestRating; }
double BestBandLimitOf(const TProject& project) { return project.BestBandLimit; }

// The project as it would be with the vehicle at another price.
class TPriceTrial {
 public:
  TPriceTrial(const TProject& project, int index, TGoal goal) : FProject(project), FIndex(index), FGoal(goal) {
    // Every trial in the same year, however long the search takes.
    const TDate today = project.Today();
    FProject.Today = [today] { return today; };
  }
  bool Reaches(std::int64_t cents) {
    FProject.Vehicles[FIndex].Price = static_cast<double>(cents) / 100;
    FProject.RecalcRatings();
    return FGoal(FProject, FIndex);
  }
  const TProject& Project() const { return FProject; }
  double Rating() const { return FProject.Vehicles[FIndex].Rating; }

 private:
  TProject FProject;
  int FIndex;
  TGoal FGoal;
};

// A dearer car never rates better, so the prices that reach the goal are
// all those up to one price: bisection over whole cents finds it.
TPriceOffer SearchOffer(const TProject& project, int index, TGoal goal, TGoalValue goalValue) {
  if (index < 0 || index >= project.VehicleCount) throw std::out_of_range("No vehicle at that index");
  TPriceTrial trial(project, index, goal);
  TPriceOffer offer;
  const bool free = trial.Reaches(0);
  offer.RatingAtZero = trial.Rating();
  offer.GoalAtZero = goalValue(trial.Project());

  // A vehicle offered below $0 that reaches the goal there keeps it up to
  // some price, which may itself lie below $0.
  const double price = project.Vehicles[index].Price;
  std::int64_t low = 0;
  if (price < 0) low = static_cast<std::int64_t>(std::floor(std::max(price, -MaxAmount) * 100));
  if (!(low == 0 ? free : trial.Reaches(low))) return offer;
  std::int64_t high = HighestOfferCents();
  if (trial.Reaches(high)) {
    offer.Kind = TOfferKind::AnyPrice;
    return offer;
  }
  while (high - low > 1) {
    const std::int64_t middle = low + (high - low) / 2;
    (trial.Reaches(middle) ? low : high) = middle;
  }
  offer.Kind = TOfferKind::UpTo;
  offer.Price = static_cast<double>(low) / 100;
  return offer;
}

}  // namespace

bool IsBestBuy(const TProject& project, int index) { return project.Vehicles[index].Rating <= project.BestRating; }

bool IsInBestBand(const TProject& project, int index) {
  return BandOf(project.Vehicles[index].Rating, project.BestBandLimit, project.WorstBandLimit) == TRatingBand::Best;
}

TPriceOffer BestBuyOffer(const TProject& project, int index) {
  return SearchOffer(project, index, IsBestBuy, BestRatingOf);
}

TPriceOffer BestBandOffer(const TProject& project, int index) {
  return SearchOffer(project, index, IsInBestBand, BestBandLimitOf);
}

std::int64_t HighestOfferCents() { return static_cast<std::int64_t>(MaxAmount) * 100; }
