// The platform's parts that need no window: the separators read from the
// user's locale, the current folder and the input/output errors' texts.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>

#include "core/Formatting.h"
#include "core/SystemData.h"
#include "platform/CurrentFolder.h"
#include "platform/InOutError.h"
#include "platform/LocaleSeparators.h"
#include "support/RealLocale.h"
#include "support/Separators.h"

TEST(Separators, FollowTheLocaleOrTheFixedPair) {
  Separators restore('.', ',');
  SetLocaleItemReader(
      [](TLocaleItem item) -> std::optional<std::string> { return item == TLocaleItem::DecimalSeparator ? "," : "."; });
  SetSeparators(true);
  EXPECT_EQ(SystemData.GetDecimalSeparator(), ',');
  EXPECT_EQ(SystemData.GetThousandSeparator(), '.');
  EXPECT_TRUE(UseLocaleSeparators);
  EXPECT_EQ(MoneyText(12.5, 2), "$12,50");

  SetSeparators(false);
  EXPECT_FALSE(UseLocaleSeparators);
  EXPECT_EQ(SystemData.GetDecimalSeparator(), '.');
  EXPECT_EQ(SystemData.GetThousandSeparator(), ',');
  EXPECT_EQ(MoneyText(12.5, 2), "$12.50");
  SetLocaleItemReader(nullptr);
  UseLocaleSeparators = true;
}

// The locale's items come as UTF-8; the program keeps Windows-1252
// characters, and its two separators never coincide.
TEST(Separators, AreOneCharacterEachAndNeverTheSame) {
  Separators restore('.', ',');
  struct Case {
    std::optional<std::string> Decimal, Thousand;
    char UsedDecimal, UsedThousand;
  };
  const Case cases[] = {
      {".", ",", '.', ','},
      {",", "\xe2\x80\xaf", ',', '\xA0'},  // narrow no-break space
      {",", "\xc2\xa0", ',', '\xA0'},      // no-break space
      {".", "\xe2\x80\x99", '.', '\x92'},  // right single quotation mark
      {",", "\xe2\x80\x89", ',', '\xA0'},  // thin space: not in Windows-1252
      {"\xd9\xab", "\xd9\xac", '.', ','},  // Arabic separators
      {",", ",", ',', '\xA0'},
      {".", ".", '.', ','},
      {",", "", ',', '\xA0'},
      {".", "", '.', ','},
      {std::nullopt, std::nullopt, '.', ','},
      {",,", "'", '.', '\''},
      {"5", "e", '.', ','},  // characters of number text
      {"-", "+", '.', ','},
  };
  for (const Case& c : cases) {
    SetLocaleItemReader(
        [&c](TLocaleItem item) { return item == TLocaleItem::DecimalSeparator ? c.Decimal : c.Thousand; });
    SetSeparators(true);
    EXPECT_EQ(SystemData.GetDecimalSeparator(), c.UsedDecimal) << c.Decimal.value_or("none");
    EXPECT_EQ(SystemData.GetThousandSeparator(), c.UsedThousand) << c.Thousand.value_or("none");
  }
  SetLocaleItemReader(nullptr);
}

// The reader of the user's environment against real locales; every number
// text the program writes reads back as the value it shows.
TEST(Separators, RealLocalesKeepEveryNumberText) {
  const double values[] = {3500.5, 5200.5, 120.5, -1234567.891, 0.0001, 1e-5, 1e20, 99999999.99, 0};
  for (const TLocaleSeparators& l : RealLocales) {
    SCOPED_TRACE(l.Name);
    TRealLocale locale(l.Name);
    ASSERT_TRUE(locale.Found) << "the test locales are missing";
    EXPECT_EQ(SystemData.GetDecimalSeparator(), l.Decimal);
    EXPECT_EQ(SystemData.GetThousandSeparator(), l.Thousand);
    for (double v : values) {
      SCOPED_TRACE(v);
      const double cents = std::round(v * 100) / 100;
      EXPECT_EQ(ReadNumberText(GeneralText(v)), v);
      EXPECT_EQ(ReadNumberText(ExponentText(v, 17, 3)), v);
      EXPECT_EQ(ReadNumberText(FixedText(v, 2)), cents);
      EXPECT_EQ(ReadNumberText(ThousandsText(v, 2)), cents);
      EXPECT_EQ(ReadNumberText(MoneyText(v, 2).substr(1)), cents);
    }
  }
}

TEST(Paths, ChDirToFileFolder) {
  namespace fs = std::filesystem;
  const fs::path start = fs::current_path();
  const fs::path folder = fs::temp_directory_path() / ("velmora-chdir-" + std::to_string(getpid()));
  fs::create_directories(folder);

  ChDirToFileFolder("bare.car");
  EXPECT_EQ(fs::current_path(), start);
  ChDirToFileFolder((folder / "x.car").string());
  EXPECT_EQ(fs::current_path(), fs::canonical(folder));
  ChDirToFileFolder("/x.car");
  EXPECT_EQ(fs::current_path(), fs::path("/"));
  try {
    ChDirToFileFolder((folder / "gone" / "x.car").string());
    FAIL() << "entered a folder that does not exist";
  } catch (const EInOutError& e) {
    EXPECT_EQ(e.what(), (folder / "gone").string() + ": File not found");
  }
  fs::current_path(start);
  fs::remove_all(folder);
}

TEST(InOutError, PlatformTexts) {
  EXPECT_EQ(EInOutError::MessageFor(ENOENT), "File not found");
  EXPECT_EQ(EInOutError::MessageFor(EACCES), "File access denied");
  EXPECT_EQ(EInOutError::MessageFor(ENOSPC), "Disk full");
  EXPECT_EQ(EInOutError::MessageFor(EIO), "I/O error 5");
  EXPECT_EQ(EInOutError::FromErrno(EIO).ErrorCode, EIO);
  // About a file: the file first, shown as UTF-8 whatever its bytes.
  const EInOutError missing = EInOutError::ForFile("/home/ann/caf\xe9.car", ENOENT);
  EXPECT_STREQ(missing.what(), "/home/ann/caf\uFFFD.car: File not found");
  EXPECT_EQ(missing.Path, "/home/ann/caf\xe9.car");
  EXPECT_EQ(missing.Reason, "");
  const EInOutError refused = EInOutError::Refusal("/tmp/p", ENODEV, "is a pipe, not a file");
  EXPECT_STREQ(refused.what(), "/tmp/p: is a pipe, not a file");
  EXPECT_EQ(refused.Reason, "is a pipe, not a file");
  EXPECT_EQ(refused.ErrorCode, ENODEV);
}
