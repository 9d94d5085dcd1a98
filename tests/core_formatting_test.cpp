// The number and text formatting helpers and the Windows-1252 table.
#include <gtest/gtest.h>
#include <iconv.h>

#include "core/Formatting.h"
#include "core/SystemData.h"
#include "core/Win1252.h"
#include "support/Separators.h"

// Halves are judged on the stored double, not on the decimal in the source. 1.005 is held slightly
// below its half and gives 1.00, while 0.005 is held slightly above and gives 0.01. A negative
// that rounds to zero loses its sign, so -0.004 gives 0.00.
TEST(FixedText, RoundsHalvesAwayFromZeroAfter18Digits) {
  Separators s('.', ',');
  struct Case {
    double Value;
    int Decimals;
    const char* Text;
  };
  const Case cases[] = {
      {0.125, 2, "0.13"},
      {-0.125, 2, "-0.13"},
      {2.5, 0, "3"},
      {52000.5, 0, "52001"},
      {788.83674, 2, "788.84"},
      {0, 2, "0.00"},
      {-12.5, 2, "-12.50"},
      {1234567, 0, "1234567"},
      {0.005, 2, "0.01"},
      {1.005, 2, "1.00"},
      {99.999, 2, "100.00"},
      {0.5, 0, "1"},
      {1e-20, 2, "0.00"},
      {-0.004, 2, "0.00"},
      {12345.6, 0, "12346"},
      {7, 3, "7.000"},
      {123456789012345678.0, 0, "123456789012345680"},
  };
  for (const Case& c : cases) EXPECT_EQ(FixedText(c.Value, c.Decimals), c.Text) << c.Value;
  EXPECT_EQ(MoneyText(-12.5, 2), "$-12.50");
}

TEST(FixedText, UsesTheDecimalSeparator) {
  Separators s(',', '.');
  EXPECT_EQ(FixedText(3.14159, 2), "3,14");
  EXPECT_EQ(ThousandsText(1234567.891, 2), "1.234.567,89");
}

TEST(NumberTexts, ExponentGeneralAndThousands) {
  Separators s('.', ',');
  // The second argument is the number of significant digits, the third the fewest exponent digits:
  // 1234.5 with 3 and 3 gives 1.23 and +003.
  EXPECT_EQ(ExponentText(1234.5, 3, 3), "1.23E+003");
  EXPECT_EQ(ExponentText(12500, 5, 1), "1.2500E+4");
  // Rounding to two digits carries 9.999 up to 10, so the mantissa becomes 1.0 and the exponent
  // rises from 0 to 1.
  EXPECT_EQ(ExponentText(-9.999, 2, 3), "-1.0E+001");
  EXPECT_EQ(ExponentText(0.00012, 2, 1), "1.2E-4");
  struct Case {
    double Value;
    const char* Text;
  };
  // Fifteen significant digits hide binary noise, so 0.1 + 0.2 reads 0.3. The form changes at both
  // ends: 999999999999999 and 0.0001 stay plain, 1e15 and 1e-5 take an exponent.
  const Case general[] = {{0.0001, "0.0001"}, {123456.5, "123456.5"}, {1e-5, "1E-5"},
                          {1e20, "1E20"},     {10000, "10000"},       {0.1 + 0.2, "0.3"},
                          {1e15, "1E15"},     {-2.5, "-2.5"},         {999999999999999.0, "999999999999999"},
                          {0, "0"},           {1.5e-7, "1.5E-7"}};
  for (const Case& c : general) EXPECT_EQ(GeneralText(c.Value), c.Text) << c.Value;
  EXPECT_EQ(ThousandsText(1234567.891, 2), "1,234,567.89");
  EXPECT_EQ(ThousandsText(-1234, 0), "-1,234");
  EXPECT_EQ(ThousandsText(123, 0), "123");
}

TEST(ParseDecimalText, AcceptsDecimalNumbersOnly) {
  Separators s('.', ',');
  // White space around the number is ignored, line ends included, and a digit is needed on only
  // one side of the separator.
  const std::pair<const char*, double> good[] = {{"12", 12},         {"-5", -5},      {"+3.5", 3.5}, {"1e3", 1000},
                                                 {"1E-2", 0.01},     {" 7 ", 7},      {".5", 0.5},   {"5.", 5},
                                                 {"4500\r\n", 4500}, {"\t-2\v\f", -2}};
  for (auto [text, value] : good) EXPECT_EQ(ParseDecimalText(text), value) << text;
  // The whole text must be one finite number: 1e999 overflows a double and is refused, as are a
  // thousands separator and a line break between digits.
  for (const char* bad : {"", "abc", "1.2.3", "1e", ".", "-", "12a", "1,5", "1e999", "--1", "\n", "45\n00"})
    EXPECT_FALSE(ParseDecimalText(bad).has_value()) << bad;
  Separators comma(',', '.');
  EXPECT_EQ(ParseDecimalText("3,25"), 3.25);
  EXPECT_FALSE(ParseDecimalText("3.25").has_value());
}

TEST(Padding, NeverShortens) {
  EXPECT_EQ(PadLeft("", 3), "   ");
  EXPECT_EQ(PadLeft("abcde", 3), "abcde");
  EXPECT_EQ(PadRight("abcde", 3), "abcde");
  EXPECT_EQ(PadRightWith("ab", 5, '*'), "ab***");
  EXPECT_EQ(PadLeftWith("ab", 4, '0'), "00ab");
  // A width below the text's length, even a negative one, leaves the text as it is.
  EXPECT_EQ(PadLeft("x", -2), "x");
  EXPECT_EQ(PadLeft("$788.84", 20), std::string(13, ' ') + "$788.84");
}

TEST(CommonPrefixLength, CountsEqualLeadingCharacters) {
  struct Case {
    const char* A;
    const char* B;
    bool IgnoreCase;
    int Length;
  };
  // Ignoring case covers only ASCII letters: the bytes E9 and C9 differ, so that count stops at 3.
  // The space counts too, giving 8 for the Mustangs.
  const Case cases[] = {{"ford", "FORD", true, 4},         {"ford", "FORD", false, 0},
                        {"", "anything", true, 0},         {"Jet", "Jetta III", true, 3},
                        {"caf\xe9s", "CAF\xc9S", true, 3}, {"Mustang GT", "Mustang II", true, 8},
                        {"same", "same", false, 4}};
  for (const Case& c : cases) EXPECT_EQ(CommonPrefixLength(c.A, c.B, c.IgnoreCase), c.Length) << c.A;
}

TEST(FloatToAlignedStr, AlignsTheDecimalSeparator) {
  Separators s('.', ',');
  struct Case {
    int Width;
    int Decimals;
    double Value;
    const char* Text;
  };
  // Width counts the places before the decimal separator, sign included: 5 and 2 put -12.5 in
  // eight characters. A longer number overruns the width rather than being cut. Widths 0 and -1
  // switch to exponent form, which keeps one decimal even when none are asked for.
  const Case cases[] = {{6, 0, 52000, " 52000"},     {6, 0, 123456.7, "123457"},
                        {6, 0, 0, "     0"},         {6, 0, -5, "    -5"},
                        {5, 2, 3.14159, "    3.14"}, {5, 2, -12.5, "  -12.50"},
                        {6, 0, 1234567, "1234567"},  {0, 2, 1234.5, "1.23E+003"},
                        {-1, 0, 5, "5.0E+000"},      {19, 0, 5, "                  5"}};
  for (const Case& c : cases) {
    // The format is shared state that FloatToAlignedStr reads, so it must be set before each
    // conversion that needs another layout.
    SetAlignedFormat(c.Width, c.Decimals);
    EXPECT_EQ(FloatToAlignedStr(c.Value), c.Text) << c.Width << " " << c.Value;
  }
  Separators comma(',', '.');
  // Needed again because the loop's last case left width 19 with no decimals.
  SetAlignedFormat(5, 2);
  EXPECT_EQ(FloatToAlignedStr(3.14159), "    3,14");
}

TEST(Paths, FileFolderAndHelpFile) {
  EXPECT_EQ(ExtractFileName("/home/ann/cars/family.car"), "family.car");
  EXPECT_EQ(ExtractFileName("family.car"), "family.car");
  EXPECT_EQ(ExtractFilePath("/home/ann/family.car"), "/home/ann/");
  EXPECT_EQ(FixedHelpFilePath("/opt/velmora", "QUENLO.chm"), "/opt/velmora/QUENLO.chm");
  // Only the file name of the second argument is used, and a slash is added only where the folder
  // lacks one.
  EXPECT_EQ(FixedHelpFilePath("/opt/velmora/", "/old/place/QUENLO.chm"), "/opt/velmora/QUENLO.chm");
  EXPECT_EQ(FixedHelpFilePath("/opt/velmora", ""), "/opt/velmora/");
}

TEST(Win1252, AgreesWithIconvAndKeepsUndefinedBytes) {
  iconv_t cd = iconv_open("UTF-8", "WINDOWS-1252");
  ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
  for (int b = 1; b < 256; ++b) {
    const std::string one(1, static_cast<char>(b));
    const std::string mine = Win1252ToUtf8(one);
    // The round trip must hold for every byte tried, including those iconv refuses.
    EXPECT_EQ(Utf8ToWin1252(mine), one) << b;
    char in[1] = {static_cast<char>(b)};
    char out[8] = {};
    char* ip = in;
    char* op = out;
    // iconv moves both pointers and lowers both counts, so they start afresh for each byte, and op
    // - out is the length written.
    std::size_t il = 1, ol = sizeof out;
    if (iconv(cd, &ip, &il, &op, &ol) == static_cast<std::size_t>(-1)) {
      // The five bytes iconv refuses map to the code point of the same number.
      EXPECT_TRUE(b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D) << b;
      EXPECT_EQ(Win1252ToCodePoint(static_cast<unsigned char>(b)), static_cast<char32_t>(b));
    } else {
      EXPECT_EQ(mine, std::string(out, op - out)) << b;
    }
  }
  iconv_close(cd);
  // A character with no Windows-1252 byte becomes a single question mark, not one for each of its
  // three UTF-8 bytes.
  EXPECT_EQ(Utf8ToWin1252("\xe2\x82\xac caf\xc3\xa9 \xe6\xbc\xa2"), "\x80 caf\xe9 ?");
}
