// The distance unit and the money format from the user's locale, and as the
// settings file keeps the user's own choice.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/Settings.h"
#include "platform/UnitSettings.h"
#include "support/LocaleEnvironment.h"
#include "support/ShownUnits.h"

namespace {

constexpr auto Km = TDistanceUnit::Kilometres;
constexpr auto Mi = TDistanceUnit::Miles;

}  // namespace

TEST(LocaleUnits, EachLocaleItsUnitAndItsCurrency) {
  struct TCase {
    const char* Locale;
    TDistanceUnit Unit;
    TMoneyFormat Money;
  };
  const TCase cases[] = {
      // The program's first unit and currency, where they were at home and
      // where no locale is chosen: every text as it always was.
      {"en_US.UTF-8", Mi, {}},
      {"C", Mi, {}},
      {"POSIX", Mi, {}},
      {"C.UTF-8", Mi, {}},
      {"en_GB.UTF-8", Mi, {"\u00A3", false, false}},
      {"de_DE.UTF-8", Km, {"\u20AC", true, true}},
      {"fr_FR.UTF-8", Km, {"\u20AC", true, true}},
      {"es_ES.UTF-8", Km, {"\u20AC", true, true}},
      {"pt_BR.UTF-8", Km, {"R$", false, true}},
      {"nl_NL", Km, {"\u20AC", false, true}},
      // Symbols that Windows-1252 cannot hold.
      {"pl_PL.UTF-8", Km, {"z\u0142", true, true}},
      {"hi_IN", Km, {"\u20B9", false, false}},
      {"ru_RU.UTF-8", Km, {"\u20BD", true, true}},
      // Where miles are counted but Qt's measurement system is metric.
      {"en_LR", Mi, {"$", false, false}},
      {"my_MM", Mi, {"K", false, true}},
      {"de", Km, {"\u20AC", true, true}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Locale);
    const QLocale locale(QString::fromLatin1(c.Locale));
    EXPECT_EQ(LocaleDistanceUnit(locale), c.Unit);
    const TMoneyFormat money = LocaleMoneyFormat(locale);
    EXPECT_EQ(money.Symbol, c.Money.Symbol);
    EXPECT_EQ(money.SymbolAfter, c.Money.SymbolAfter);
    EXPECT_EQ(money.Spaced, c.Money.Spaced);
  }
}

TEST(LocaleUnits, TheEnvironmentNamesTheLocales) {
  {
    const TLocaleEnvironment german({.Lang = "de_DE.UTF-8"});
    EXPECT_EQ(DefaultDistanceUnit(), Km);
    EXPECT_EQ(DefaultMoneyFormat(), (TMoneyFormat{"\u20AC", true, true}));
  }
  {
    // Each category after LC_ALL; LANG where it names none.
    const TLocaleEnvironment mixed({.Lang = "de_DE.UTF-8", .Monetary = "en_GB.UTF-8", .Measurement = "en_US.UTF-8"});
    EXPECT_EQ(DefaultDistanceUnit(), Mi);
    EXPECT_EQ(DefaultMoneyFormat().Symbol, "\u00A3");
    EXPECT_EQ(LocaleNameFor("LC_MONETARY"), "en_GB.UTF-8");
  }
  {
    const TLocaleEnvironment all({.All = "fr_FR.UTF-8", .Lang = "en_US.UTF-8", .Monetary = "en_GB.UTF-8"});
    EXPECT_EQ(DefaultDistanceUnit(), Km);
    EXPECT_EQ(DefaultMoneyFormat().Symbol, "\u20AC");
  }
  {
    const TLocaleEnvironment none({});
    EXPECT_EQ(LocaleNameFor("LC_MONETARY"), "C");
    EXPECT_EQ(DefaultDistanceUnit(), Mi);
    EXPECT_EQ(DefaultMoneyFormat(), TMoneyFormat{});
  }
}

TEST(UnitSettings, TheLocalesUntilTheUserChoosesAndThenTheChoice) {
  QTemporaryDir config;
  qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
  const TLocaleEnvironment german({.Lang = "de_DE.UTF-8"});
  const auto put = [&](const QByteArray& text) {
    QDir().mkpath(config.filePath("velmora"));
    QFile file(config.filePath("velmora/quenlo.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
  };
  EXPECT_EQ(TSettings().DistanceUnit(), Km);
  EXPECT_EQ(TSettings().CurrencySymbol(), "\u20AC");

  TSettings().SetDistanceUnit(Mi);
  TSettings().SetCurrencySymbol(QStringLiteral("z\u0142"));
  QFile file(config.filePath("velmora/quenlo.ini"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), "[Display]\nDistance=Miles\nCurrency=z\u0142\n");
  const TShownUnits restore(Km, {});
  UseUnitSettings(TSettings());
  EXPECT_EQ(CurrentDistanceUnit(), Mi);
  // The symbol chosen, where the locale writes it.
  EXPECT_EQ(CurrentMoneyFormat(), (TMoneyFormat{"z\u0142", true, true}));

  // Letter case aside; what is no unit or no symbol reads as not chosen.
  put("[Display]\nDistance=KILOMETRES\nCurrency=$\n");
  EXPECT_EQ(TSettings().DistanceUnit(), Km);
  EXPECT_EQ(TSettings().CurrencySymbol(), "$");
  put("[Display]\nDistance=leagues\nCurrency=12\n");
  EXPECT_EQ(TSettings().DistanceUnit(), Km);
  EXPECT_EQ(TSettings().CurrencySymbol(), "\u20AC");
}
