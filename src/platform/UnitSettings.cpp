/*
 * Derives a distance unit and a money format from the locale named in the environment, and
 * UseUnitSettings makes the saved choices the program's. Nothing is cached here: each call reads
 * the environment again.
 */
#include "platform/UnitSettings.h"

#include "platform/Settings.h"

QString LocaleNameFor(const char* category) {
  for (const char* variable : {"LC_ALL", category, "LANG"}) {
    // A variable set to an empty text counts as unset, so the next one is asked.
    const QString name = qEnvironmentVariable(variable);
    if (!name.isEmpty()) return name;
  }
  return QStringLiteral("C");
}

TDistanceUnit LocaleDistanceUnit(const QLocale& locale) {
  if (locale.language() == QLocale::C) return TDistanceUnit::Miles;
  return DistanceUnitOfTerritory(QLocale::territoryToCode(locale.territory()).toStdString());
}

TMoneyFormat LocaleMoneyFormat(const QLocale& locale) {
  TMoneyFormat format;
  const QString symbol = locale.currencySymbol();
  if (locale.language() == QLocale::C || symbol.isEmpty()) return format;
  format.Symbol = symbol.toStdString();
  // Where the locale puts a symbol: a sign of its own stands in for it.
  const QString sign = QStringLiteral("\u00A4");
  const QString sample = locale.toCurrencyString(1.0, sign);
  const qsizetype at = sample.indexOf(sign);
  qsizetype digit = 0;
  while (digit < sample.size() && !sample.at(digit).isDigit()) ++digit;
  // Without a sign or a digit in the sample, the locale's symbol is kept but its placement stays
  // the default.
  if (at < 0 || digit == sample.size()) return format;
  format.SymbolAfter = at > digit;
  // For "1,00 ¤", digit is 0 and at is 5, so the symbol comes after and beside is 4, the space.
  const qsizetype beside = format.SymbolAfter ? at - 1 : at + sign.size();
  format.Spaced = beside >= 0 && beside < sample.size() && sample.at(beside).isSpace();
  return format;
}

TDistanceUnit DefaultDistanceUnit() { return LocaleDistanceUnit(QLocale(LocaleNameFor("LC_MEASUREMENT"))); }

TMoneyFormat DefaultMoneyFormat() { return LocaleMoneyFormat(QLocale(LocaleNameFor("LC_MONETARY"))); }

void UseUnitSettings(const TSettings& settings) {
  SetDistanceUnit(settings.DistanceUnit());
  TMoneyFormat money = DefaultMoneyFormat();
  money.Symbol = settings.CurrencySymbol().toStdString();
  SetMoneyFormat(money);
}
