#pragma once
// The distance unit and the money format the user reads. Their defaults are
// the user's locale's; the Options may choose another unit and another
// symbol, which the settings file keeps (TSettings::DistanceUnit,
// TSettings::CurrencySymbol). The symbol stands where the locale writes it.

#include <QLocale>
#include <QString>

#include "core/MoneyFormat.h"
#include "core/Units.h"

class TSettings;

// The name of the locale the user chose for a category ("LC_MONETARY",
// "LC_MEASUREMENT"), as the environment gives it: LC_ALL, the category's
// own variable, then LANG; "C" when none is set.
QString LocaleNameFor(const char* category);

// Miles under the C and POSIX locales, which keep the program's first
// unit, and in the territories that count in miles (US, GB, ...);
// kilometres elsewhere.
TDistanceUnit LocaleDistanceUnit(const QLocale& locale);
// The locale's currency symbol (QLocale::currencySymbol), before or after
// the amount and spaced or not, as its currency format writes it. The C and
// POSIX locales, which know no currency, keep "$" before the amount.
TMoneyFormat LocaleMoneyFormat(const QLocale& locale);

// The user's own: of the locale of LC_MEASUREMENT and of LC_MONETARY.
TDistanceUnit DefaultDistanceUnit();
TMoneyFormat DefaultMoneyFormat();

// Sets the unit and the money format of the whole program
// (SetDistanceUnit, SetMoneyFormat) as the settings have them.
void UseUnitSettings(const TSettings& settings);
