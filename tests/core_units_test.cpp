// Distances in miles or kilometres, and amounts in the buyer's currency:
// the conversions, the locale rules, the money format and the texts that
// name the unit.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/Formatting.h"
#include "core/GridText.h"
#include "core/MoneyFormat.h"
#include "core/Rating.h"
#include "core/Units.h"
#include "core/ValueLimits.h"
#include "core/Win1252.h"
#include "support/Separators.h"
#include "support/ShownUnits.h"

namespace {

constexpr auto Km = TDistanceUnit::Kilometres;
constexpr auto Mi = TDistanceUnit::Miles;

// What the user reads for a distance kept in miles, typed back as it reads.
double TypedBack(double miles) { return MilesFrom(*ParseDecimalText(GeneralText(DistanceIn(miles, Km))), Km); }

}  // namespace

TEST(Distances, KilometresAreStoredAsMilesAndReadBackAsEntered) {
  const double miles = MilesFrom(80000, Km);
  EXPECT_NEAR(miles, 49709.7, 0.05);
  EXPECT_EQ(GeneralText(DistanceIn(miles, Km)), "80000");
  EXPECT_EQ(FixedText(DistanceIn(miles, Km), 0), "80000");
  EXPECT_EQ(MilesFrom(80000, Mi), 80000);
  EXPECT_EQ(DistanceIn(80000, Mi), 80000);
  // A whole number of miles given in kilometres is that number, so that it
  // rates as the miles would: every step of the depreciation table.
  for (double whole = 0; whole <= 220000; whole += 10000) {
    SCOPED_TRACE(whole);
    EXPECT_EQ(TypedBack(whole), whole);
    EXPECT_EQ(MileageFactor(TypedBack(whole)), MileageFactor(whole));
    EXPECT_EQ(MilesFrom(-DistanceIn(whole, Km), Km), -whole);
  }
  EXPECT_EQ(MilesFrom(DistanceIn(MaxMileage, Km), Km), MaxMileage);
  // What no one types is left as it is.
  EXPECT_NE(MilesFrom(80000.001, Km), std::round(MilesFrom(80000.001, Km)));
  EXPECT_TRUE(std::isnan(MilesFrom(std::nan(""), Km)));
  EXPECT_EQ(MilesFrom(INFINITY, Km), INFINITY);
  EXPECT_EQ(MilesFrom(1e300, Km), 1e300 / KilometresPerMile);
}

TEST(Distances, TerritoriesThatCountInMiles) {
  for (const char* code : {"US", "GB", "LR", "MM", "PR", "us", "gb"})
    EXPECT_EQ(DistanceUnitOfTerritory(code), Mi) << code;
  for (const char* code : {"DE", "FR", "ES", "BR", "PL", "CA", "AU", "IE", "IN", ""})
    EXPECT_EQ(DistanceUnitOfTerritory(code), Km) << code;
}

TEST(Distances, UnitNamesAndCaptions) {
  for (const char* name : {"km", "KM", " Kilometres ", "kilometers"}) EXPECT_EQ(DistanceUnitNamed(name), Km) << name;
  for (const char* name : {"mi", "Miles", "mile"}) EXPECT_EQ(DistanceUnitNamed(name), Mi) << name;
  for (const char* name : {"", "m", "furlongs", "km/h"}) EXPECT_EQ(DistanceUnitNamed(name), std::nullopt) << name;
  EXPECT_EQ(WithDistanceUnit("Mileage", Mi), "Mileage");
  EXPECT_EQ(WithDistanceUnit("Mileage", Km), "Mileage (km)");
}

TEST(Money, TheSymbolStandsWhereTheFormatPutsIt) {
  struct TCase {
    TMoneyFormat Format;
    char Decimal;
    const char* Bytes;  // as the program's texts hold it
    const char* Shown;  // as the user reads it
    const char* Negative;
  };
  const TCase cases[] = {
      {{}, '.', "$9500.00", "$9500.00", "$-12.50"},
      {{"\u00A3", false, false},
       '.',
       "\xA3"
       "9500.00",
       "\u00A3"
       "9500.00",
       "\u00A3-12.50"},
      {EuroAfter, ',', "9500,00\xA0\x80", "9500,00\u00A0\u20AC", "-12,50\u00A0\u20AC"},
      {{"R$", false, true},
       ',',
       "R$\xA0"
       "9500,00",
       "R$\u00A0"
       "9500,00",
       "R$\u00A0-12,50"},
      // Outside Windows-1252: one stand-in a character, the symbol whole on screen.
      {ZlotyAfter, ',', "9500,00\xA0\x81\x81", "9500,00\u00A0z\u0142", "-12,50\u00A0z\u0142"},
      {RupeeBefore, '.',
       "\x81"
       "9500.00",
       "\u20B9"
       "9500.00",
       "\u20B9-12.50"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Shown);
    const TShownUnits units(Mi, c.Format);
    const Separators separators(c.Decimal, '.');
    EXPECT_EQ(MoneyText(9500, 2), c.Bytes);
    EXPECT_EQ(ShownText(MoneyText(9500, 2)), c.Shown);
    EXPECT_EQ(ShownText(MoneyText(-12.5, 2)), c.Negative);
    // Padding counts the symbol's characters, whatever its bytes.
    const std::size_t symbolChars = Utf8ToCodePoints(c.Format.Symbol).size() + (c.Format.Spaced ? 1 : 0);
    EXPECT_EQ(PadLeft(MoneyText(5, 0), 7).find_first_not_of(' '), 7 - 1 - symbolChars);
  }
}

TEST(Money, StandInsBecomeTheSymbolOnlyWhereItNeedsThem) {
  // A stray undefined byte stays what Windows-1252 makes of it.
  EXPECT_EQ(ShownText("a\x81"
                      "b"),
            "a\u0081b");
  const TShownUnits zloty(Mi, ZlotyAfter);
  EXPECT_EQ(ShownText("a\x81"
                      "b \x81\x81"),
            "a\u0081b z\u0142");
  EXPECT_EQ(ShownText(FaultText(TValueFault::OutOfRange, TRatedField::Price)),
            "is not between -1,000,000,000\u00A0z\u0142 and 1,000,000,000\u00A0z\u0142");
  // A symbol holding the stand-in's own character is spelled by stand-ins.
  SetMoneyFormat({"\u0081", false, false});
  EXPECT_EQ(ShownText(MoneyText(1, 0)),
            "\u0081"
            "1");
  SetMoneyFormat({});
}

TEST(Money, WhatCanBeASymbol) {
  for (const char* symbol : {"$", "\u20AC", "z\u0142", "R$", "Fr.", "CHF", "\u062C.\u0645.\u200F", "12345678"})
    EXPECT_EQ(IsCurrencySymbol(symbol), std::string(symbol) != "12345678") << symbol;
  for (const char* symbol : {"", " $", "$ ", "US1", "\t", "a\nb", "\xC2\x81", "\xFF", "ABCDEFGHI"})
    EXPECT_FALSE(IsCurrencySymbol(symbol)) << symbol;
}

TEST(Limits, SaidInTheUnitAndTheCurrencyShown) {
  EXPECT_EQ(AllowedRangeText(TRatedField::Mileage, Mi), "-100,000,000 and 100,000,000");
  EXPECT_EQ(AllowedRangeText(TRatedField::Mileage, Km), "-160,934,400 km and 160,934,400 km");
  EXPECT_EQ(AllowedRangeText(TRatedField::Price), "$-1,000,000,000 and $1,000,000,000");
  const TShownUnits euro(Km, EuroAfter);
  EXPECT_EQ(FaultText(TValueFault::OutOfRange, TRatedField::AccessoryValue),
            "is not between -1,000,000,000\xA0\x80 and 1,000,000,000\xA0\x80");
  EXPECT_EQ(FaultText(TValueFault::OutOfRange, TRatedField::Mileage),
            "is not between -160,934,400 km and 160,934,400 km");
  // The limit said in kilometres is taken.
  EXPECT_EQ(ValueFault(MilesFrom(160934400, Km), TRatedField::Mileage), std::nullopt);
  EXPECT_EQ(ValueFault(MilesFrom(160934401, Km), TRatedField::Mileage), TValueFault::OutOfRange);
}

TEST(GridTexts, MileageInTheUnitShownAndAmountsWithTheSymbol) {
  TVehicleRecord car = NewVehicle();
  car.Mileage = MilesFrom(80000, Km);
  car.Price = 9500;
  car.Rating = 954.65;
  EXPECT_EQ(EvalGridHeader(7), "Mileage");
  EXPECT_EQ(VehicleCellText(car, 7), " 49710");
  const TShownUnits euro(Km, EuroAfter);
  EXPECT_EQ(EvalGridHeader(7), "Mileage (km)");
  EXPECT_EQ(VehicleCellText(car, 7), " 80000");
  EXPECT_EQ(VehicleCellText(car, 6), " 9500\xA0\x80");
  EXPECT_EQ(VehicleCellText(car, 5), PadLeft("954.65\xA0\x80", 20));
  EXPECT_EQ(EvalGridWidestTexts(7).back(), "-160934400");
}
