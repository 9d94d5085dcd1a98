#pragma once
// Sets the distance unit and the money format for one test and puts the
// program's first ones (miles, "$" before the amount) back afterwards.

#include "core/MoneyFormat.h"
#include "core/Units.h"

class TShownUnits {
 public:
  TShownUnits(TDistanceUnit unit, const TMoneyFormat& money) {
    SetDistanceUnit(unit);
    SetMoneyFormat(money);
  }
  ~TShownUnits() {
    SetDistanceUnit(TDistanceUnit::Miles);
    SetMoneyFormat(TMoneyFormat{});
  }
  TShownUnits(const TShownUnits&) = delete;
  TShownUnits& operator=(const TShownUnits&) = delete;
};

// Formats the tests use: the euro after the amount, as Germany writes it,
// and two symbols that Windows-1252 cannot hold.
inline const TMoneyFormat EuroAfter{"\u20AC", true, true};
inline const TMoneyFormat ZlotyAfter{"z\u0142", true, true};
inline const TMoneyFormat RupeeBefore{"\u20B9", false, false};
