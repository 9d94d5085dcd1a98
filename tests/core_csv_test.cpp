// Vehicles as CSV text: what an export writes, what an import takes and
// what it refuses with which message, and the round trip.

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "core/CsvFile.h"
#include "core/SystemData.h"
#include "core/ValueLimits.h"
#include "support/RecordPrinter.h"
#include "support/ShownUnits.h"

namespace {

// The three bytes of the UTF-8 byte order mark. An export is expected to begin with them, and the
// import cases below also accept a file that has them.
const std::string Bom = "\xEF\xBB\xBF";
// The names for the default settings: mileage without a unit, fuel use in mpg, costs over 5 years.
// Two export tests compare the first line with this text exactly, so a column added, renamed or
// moved must change here too. The tests that show kilometres or a span of 1 year look for the
// differing names themselves.
const std::string Header =
    "#,Description,Make,Model,Year,Price,Mileage,Tires,Tires (word),Body,Body (word),Engine,Engine (word),"
    "Drivetrain,Drivetrain (word),Reliability,Reliability (word),Accessory 1,Accessory 1 value,Accessory 2,"
    "Accessory 2 value,Accessory 3,Accessory 3 value,Rating,Band,Listing,VIN,Notes,Fuel use (mpg),Insurance per year,"
    "Fees per year,Upkeep per year,Cost over 5 years,Cost per year";

// A fixed day keeps the real date out of the expected costs. The first vehicle has what needs care
// in a cell: a comma, quotes, a line break, a leading space, Windows-1252 letters, a negative
// amount. The second keeps almost all the values of a new vehicle and has the highest price
// allowed. Several tests spell out the cells these values give, so a change here changes their
// expected texts.
TProject TwoVehicles() {
  TProject p;
  p.Today = [] { return TDate{2024, 6, 1}; };
  TVehicleRecord a = NewVehicle();
  a.Description = "Caf\xe9, \"the\" coup\xe9\r\nline two";  // Windows-1252 é
  a.Make = "Renault";
  a.Model = " Clio";
  a.Year = 2019;
  a.Price = 10000.5;
  a.Mileage = 0.1;
  a.Tires = 4;
  a.Reliability = 0;
  a.Accessories[0] = {"Tow bar \x80", -50.25};
  p.AppendVehicle(a);
  TVehicleRecord b = NewVehicle();
  b.Description = "Plain";
  b.Price = 1e9;
  p.AppendVehicle(b);
  p.RecalcRatings();
  return p;
}

// Everything an import gives back: the rating is worked out anew.
TVehicleRecord Unrated(TVehicleRecord r) {
  // The parameter is a copy, so the project being compared keeps its rating.
  r.Rating = 0;
  return r;
}

// A refused file leaves here as an ECsvFileError. Tests that expect a refusal go through Problems,
// which catches it.
std::vector<TVehicleRecord> Import(const std::string& csv, int room = MaxVehicles) { return DecodeCsv(csv, room); }

// The message an import throws, after its first line.
std::string Problems(const std::string& csv, int room = MaxVehicles) {
  // Searching backwards from position 0 can match only at the very start, so the check demands
  // that the message begins with the fixed line. What follows the first line break is returned,
  // with one problem on each line.
  try {
    Import(csv, room);
  } catch (const ECsvFileError& e) {
    const std::string text = e.what();
    EXPECT_EQ(text.rfind("cannot be imported, so nothing was added:\n", 0), 0u) << text;
    return text.substr(text.find('\n') + 1);
  }
  // Reached only when the import throws nothing. The failure is recorded here, and the empty text
  // returned then differs from the expected problems as well.
  ADD_FAILURE() << "imported: " << csv;
  return {};
}

// The separator is global state, so it is put back before the first check: an ASSERT that fails
// leaves the test at once and would otherwise pass the comma on to the tests that run later.
TEST(CsvExport, WritesNamesAndQuotedUtf8CellsWithPointDecimals) {
  // A comma locale must not leak into the file.
  SystemData.SetDecimalSeparator(',');
  const std::string csv = EncodeCsv(TwoVehicles());
  SystemData.SetDecimalSeparator('.');
  // The first row up to the value of accessory 3. The é becomes two UTF-8 bytes, the byte 0x80 the
  // three of the euro sign, and the line break the pictures U+240D and U+240A. Quotes in the text
  // are doubled, and the leading space puts \" Clio\" in quotes. Each code is followed by its
  // word, as in 4,New for the tires and 0,Poor for the reliability.
  const std::string first =
      "1,\"Caf\xC3\xA9, \"\"the\"\" coup\xC3\xA9\u240D\u240Aline two\",Renault,\" Clio\",2019,10000.5,0.1,"
      "4,New,2,Average,2,Average,2,Average,0,Poor,Tow bar \xE2\x82\xAC,-50.25,,0,,0,";
  // Row 1 starts with its number, so this match is where the line of names ends. Adding 2 below
  // skips the CR and LF.
  const std::size_t at = csv.find("\r\n1,");
  ASSERT_NE(at, std::string::npos) << csv;
  EXPECT_EQ(csv.substr(0, at), Bom + Header);
  const std::string rows = csv.substr(at + 2);
  EXPECT_EQ(rows.substr(0, first.size()), first);
  // The rating with two decimals and its band, as the grid shows them; no
  // details, and the cost over 5 years and a year: 520.28 a unit times
  // (8.55 + 15) - (3.75 + 4.80) units = 7804.14, and 470590332.77 for the
  // second (130719536.88 x 3.60).
  EXPECT_NE(rows.find(",Best,,,,,,,,7804.14,1560.83\r\n2,Plain,,,1990,1000000000,50000,"), std::string::npos) << rows;
  // The last column is the cost divided by the years: 470590332.77 / 5 = 94118066.55, as 7804.14 /
  // 5 = 1560.83 in the first row. Checking the end of the text also shows that nothing follows the
  // last row's line break.
  EXPECT_TRUE(rows.ends_with(",Worst,,,,,,,,470590332.77,94118066.55\r\n")) << rows;
}

// The cell an export writes for a description.
std::string DescriptionCell(const std::string& description) {
  // The project holds one new vehicle with only its description set. The cell starts 4 characters
  // after the match, past CR, LF, the 1 and its comma. It ends at \",,,1990,\", which is an empty
  // make, an empty model and the year of a new vehicle. The next comma would not do as an end,
  // since a quoted description may hold commas. If those starting values change, this marker must
  // change too.
  TProject p;
  p.Today = [] { return TDate{2024, 6, 1}; };
  TVehicleRecord r = NewVehicle();
  r.Description = description;
  p.AppendVehicle(r);
  const std::string csv = EncodeCsv(p);
  const std::size_t start = csv.find("\r\n1,") + 4;
  const std::size_t end = csv.find(",,,1990,", start);
  EXPECT_NE(end, std::string::npos) << csv;
  return csv.substr(start, end - start);
}

// As OWASP advises against CSV injection: a text a spreadsheet would take
// as a formula is written after an apostrophe, in quotes, and comes back
// from an import as it was.
TEST(CsvExport, AFormulaIsWrittenAsText) {
  // Each pair is a description and the exact cell written for it. An apostrophe is added when the
  // text, after any apostrophes of its own, starts as a formula does: '=1+1 gets a second one,
  // while 'plain stays as it is. The raw strings need the x delimiter because a cell such as
  // \"'@SUM(A1)\" contains a bracket followed by a quote, which would end a plain raw string
  // early.
  const std::pair<std::string, std::string> cases[] = {
      {R"x(=HYPERLINK("http://x","Click"))x", R"x("'=HYPERLINK(""http://x"",""Click"")")x"},
      {"+1+cmd|' /C calc'!A0", R"x("'+1+cmd|' /C calc'!A0")x"},
      {"-2", R"x("'-2")x"},
      {"@SUM(A1)", R"x("'@SUM(A1)")x"},
      // Apostrophes of its own before a formula: one more, and all come back.
      {"'=1+1", R"x("''=1+1")x"},
      {"''-x", R"x("'''-x")x"},
      // Not formulas.
      {"'plain", "'plain"},
      {"'", "'"},
      {"a=b", "a=b"},
      {" =1", R"x(" =1")x"},
      // A tab or carriage return in front shows as its picture, which no spreadsheet runs.
      {"\t=1", "\u2409=1"},
      {"\r=1", "\u240D=1"},
  };
  for (const auto& [text, cell] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(DescriptionCell(text), cell);
    // The expected cell is read back under a single column name, so the import is tested on the
    // same text as the export and not on whatever the export happened to write.
    const std::vector<TVehicleRecord> back = DecodeCsv("Description\n" + cell + "\n", MaxVehicles);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].Description, text);
  }
}

// Control characters, which a project file may hold, never break a row or
// a column: each is written as its picture, which an import takes back.
TEST(CsvExport, ControlCharactersAreWrittenAsTheirPictures) {
  // The length is given because the text holds a NUL, at which a string built from the literal
  // alone would end. The 10 counts a, tab, b, CR, LF, c, NUL, d, DEL and escape.
  const std::string text("a\tb\r\nc\0d\x7f\x1b", 10);
  const std::string cell = "a\u2409b\u240D\u240Ac\u2400d\u2421\u241B";
  EXPECT_EQ(DescriptionCell(text), cell);
  const std::vector<TVehicleRecord> back = DecodeCsv("Description\n" + cell + "\n", MaxVehicles);
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0].Description, text);
}

// What an import of the export would refuse: what a file may hold but the
// wizard cannot enter.
TEST(CsvExport, NamesTheVehiclesAnImportWouldRefuse) {
  TProject p = TwoVehicles();
  EXPECT_TRUE(VehiclesAnImportRefuses(p).empty());
  p.Vehicles[0].Year = 12345;
  p.Vehicles[0].Body = 7;
  p.Vehicles[1].Reliability = -1;
  p.Vehicles[1].Description = "  ";
  EXPECT_EQ(
      VehiclesAnImportRefuses(p),
      (std::vector<std::string>{"#1 (\"Caf\u00e9, \"the\" coup\u00e9\u240D\u240Aline two\"): Year '12345' is not a "
                                "year from 1900 to 2050; Body '7' is not a code from 0 to 4",
                                "#2: Reliability '-1' is not a code from 0 to 4"}));
  // And so it would, in the same words.
  EXPECT_EQ(Problems(EncodeCsv(p)),
            "line 2, Year: '12345' is not a year from 1900 to 2050\nline 2, Body: '7' is not a code from 0 to 4\n"
            "line 3, Reliability: '-1' is not a code from 0 to 4");
}

TEST(CsvExport, EmptyProjectIsTheHeaderAlone) {
  TProject p;
  EXPECT_EQ(EncodeCsv(p), Bom + Header + "\r\n");
}

// Expected lists the vehicles in the order of their rows, each compared as a whole record, so a
// column that wrongly changes another field fails the case.
struct TGoodCase {
  const char* Name;
  std::string Csv;
  std::vector<TVehicleRecord> Expected;
};

// Starts from a new vehicle, whose values an import also gives to missing columns and empty cells.
// An expected record therefore states only what its file sets.
TVehicleRecord With(std::function<void(TVehicleRecord&)> change) {
  TVehicleRecord r = NewVehicle();
  change(r);
  return r;
}

TEST(CsvImport, TakesWhatSpreadsheetsWrite) {
  // Some results worth tracing: \" good \" is trimmed, matched in any case and gives code 3. Lines
  // of blanks or of commas alone add no vehicle, and \"2500,\" leaves the year as a new vehicle
  // has it. A Chinese letter has no place in Windows-1252 and becomes '?'. The 24 digits of the
  // accessory name are cut to 20 without a refusal.
  const TGoodCase cases[] = {
      {"missing columns take the wizard's values", "Description\nWagon\n", {With([](auto& r) {
         r.Description = "Wagon";
       })}},
      {"CRLF, a BOM and empty lines",
       Bom + "Price,Year\r\n\r\n1500,2001\r\n   \r\n,,\r\n2500,\r\n",
       {With([](auto& r) { r.Price = 1500, r.Year = 2001; }), With([](auto& r) { r.Price = 2500; })}},
      {"a lone CR ends a line too", "Price\r7\r", {With([](auto& r) { r.Price = 7; })}},
      {"names in any case and order, unknown columns ignored",
       "remarks,MILEAGE, price ,extra\nx,12.5,+3e3,y\n",
       {With([](auto& r) { r.Mileage = 12.5, r.Price = 3000; })}},
      {"quoted commas and quotes; a line break in a column not read",
       "Description,Model,Remarks\n\"a, \"\"b\"\"\",\"\",\"c\nd\"\n",
       {With([](auto& r) { r.Description = "a, \"b\""; })}},
      {"words alone set the codes; a matching word is fine",
       "Body (word),Tires,tires (WORD)\n good ,1,Fair\n",
       {With([](auto& r) { r.Body = 3, r.Tires = 1; })}},
      {"UTF-8 texts become Windows-1252, others '?', cut to capacity",
       "Make,Accessory 2,Accessory 2 value\n\xE2\x82\xAC\xE4\xB8\xAD,123456789012345678901234,-0.5\n",
       {With([](auto& r) {
         r.Make = "\x80?", r.Accessories[1] = {"12345678901234567890", -0.5};
       })}},
      {"a file that is not UTF-8 is Windows-1252", "Description\nCaf\xe9\n", {With([](auto& r) {
         r.Description = "Caf\xe9";
       })}},
      {"short rows; blanks after a closing quote; no final line break",
       "Make,Model,Year\n\"VW\"  \nOpel,\"Astra\",1999",
       {With([](auto& r) { r.Make = "VW"; }),
        With([](auto& r) { r.Make = "Opel", r.Model = "Astra", r.Year = 1999; })}},
      {"rating, band and number are not read", "#,Rating,Band,Price\n99,abc,Worst,1\n", {With([](auto& r) {
         r.Price = 1;
       })}},
      {"the limits themselves",
       "Year,Price,Mileage\n1900,-1000000000,-100000000\n2050,1e9,1e8\n",
       {With([](auto& r) { r.Year = 1900, r.Price = -1e9, r.Mileage = -1e8; }),
        With([](auto& r) { r.Year = 2050, r.Price = 1e9, r.Mileage = 1e8; })}},
  };
  for (const TGoodCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Catching the refusal inside the loop reports its message under the case's name and lets the
    // remaining cases run.
    try {
      EXPECT_EQ(Import(c.Csv), c.Expected);
    } catch (const ECsvFileError& e) {
      ADD_FAILURE() << e.what();
    }
  }
  // A file with exactly as many vehicles as there is room for is taken. The refusals for too many
  // are among the cases of the next test.
  EXPECT_EQ(Import("Description\nx\n", 1).size(), 1u);
}

// Problems is the text after the fixed first line of the message, as the function Problems returns
// it. Room is how many more vehicles the project can take.
struct TBadCase {
  const char* Name;
  std::string Csv;
  std::string Problems;
  int Room = MaxVehicles;
};

TEST(CsvImport, RefusesTheWholeFileWithTheFirstProblems) {
  const std::string P = "Description,Price\n";
  const TBadCase cases[] = {
      {"not a number, on the line an editor shows", "Description,Price,Notes\na,1\nb,2\n\nc,3,\"x\ny\"\ne,abc\n",
       "line 7, Price: 'abc' is not a number"},
      {"grouped or comma decimals", "Price,Mileage\n\"1,000\",\"2,5\"\n",
       "line 2, Price: '1,000' is not a number\nline 2, Mileage: '2,5' is not a number"},
      {"non-finite and out of range", "Price,Mileage,Accessory 3 value\nnan,inf,1e999\n-1000000001,1e8,0\n",
       "line 2, Price: 'nan' is not a number\nline 2, Mileage: 'inf' is not a finite number\n"
       "line 2, Accessory 3 value: '1e999' is not between $-1,000,000,000 and $1,000,000,000\n"
       "line 3, Price: '-1000000001' is not between $-1,000,000,000 and $1,000,000,000"},
      {"years and codes", "Year,Engine,Reliability\n1899,2.5,-1\n2051,5,4\n1990.5,x,0\n",
       "line 2, Year: '1899' is not a year from 1900 to 2050\nline 2, Engine: '2.5' is not a code from 0 to 4\n"
       "line 2, Reliability: '-1' is not a code from 0 to 4\nline 3, Year: '2051' is not a year from 1900 to 2050\n"
       "line 3, Engine: '5' is not a code from 0 to 4\nline 4, Year: '1990.5' is not a year from 1900 to 2050\n"
       "line 4, Engine: 'x' is not a number"},
      {"words", "Tires,Tires (word),Reliability (word)\n3,Fair,Great\n",
       "line 2, Tires (word): 'Fair' does not match the code 3 in Tires\n"
       "line 2, Reliability (word): 'Great' is not one of Poor, Fair, Average, Good, Excellent"},
      {"quotes", P + "\"a\"b,1\n\"open,2\n",
       "line 2, Description: text follows the closing quote\n"
       "line 3, Description: a quoted cell is not closed before the end of the file"},
      {"cells past the named columns", P + "a,1,,\nb,2,x\n",
       "line 3: it has 3 cells, but the first line names only 2 columns"},
      {"no line of names", "Blue sedan,Toyota,10000\n",
       "line 1: this line names none of the columns of a Velmora CSV file, such as Description, Year or Price."},
      {"only ignored names", "#,Rating,Band\n1,2,Best\n",
       "line 1: this line names none of the columns of a Velmora CSV file, such as Description, Year or Price."},
      {"a name twice", "Price,price\n1,2\n", "line 1, price: the column is named twice."},
      {"empty", "\r\n\r\n", "it holds no vehicles: it is empty."},
      {"names alone", Bom + P, "it holds no vehicles, only the line that names the columns."},
      {"too many vehicles", P + "a,1\nb,x\nc,3\n",
       "it holds 3 vehicles, but the project has room for only 2 more: a project holds at most 100.\n"
       "line 3, Price: 'x' is not a number",
       2},
      {"a full project", P + "a,1\n",
       "it holds 1 vehicle, but the project has room for no more: a project holds at most 100.", 0},
      {"long cells are cut in the message", "Price\n" + std::string(50, '9') + "x\n",
       "line 2, Price: '" + std::string(40, '9') + "...' is not a number"},
  };
  for (const TBadCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(Problems(c.Csv, c.Room), c.Problems);
  }
}

// A text may hold no control character: a tab or a line break would break
// the rows and columns of the evaluation and the copied text.
TEST(CsvImport, RefusesControlCharactersInTexts) {
  // A raw control character is refused, although its picture would be read back as that character.
  // Only the first one in a cell is named: CR LF is reported as a carriage return, while the
  // quoted cell shows both pictures. The apostrophe before a formula is gone by the time of the
  // check, so the message shows the cell without it. The third case gives its length, 48, because
  // it holds a NUL.
  const TBadCase cases[] = {
      {"a tab", "Description\n\"a\tb\"\n",
       "line 2, Description: 'a\u2409b' holds a control character (tab), which a text may not hold"},
      {"a line break", "Make,Model\nx,\"two\r\nlines\"\n",
       "line 2, Model: 'two\u240D\u240Alines' holds a control character (carriage return), which a text may not "
       "hold"},
      {"NUL, DEL and escape", std::string("Accessory 1,Accessory 2,Description\nn\0l,\x7f,\x1b[31m\n", 48),
       "line 2, Accessory 1: 'n\u2400l' holds a control character (NUL), which a text may not hold\n"
       "line 2, Accessory 2: '\u2421' holds a control character (DEL), which a text may not hold\n"
       "line 2, Description: '\u241B[31m' holds a control character (U+001B), which a text may not hold"},
      {"in a Windows-1252 file", "Description\nCaf\xe9\x01\n",
       "line 2, Description: 'Caf\u00e9\u2401' holds a control character (U+0001), which a text may not hold"},
      {"after the apostrophe of a formula", "Description\n\"'\t=1\"\n",
       "line 2, Description: '\u2409=1' holds a control character (tab), which a text may not hold"},
  };
  for (const TBadCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(Problems(c.Csv, c.Room), c.Problems);
  }
}

// A file saved as UTF-16, or with ";" between cells as spreadsheets write
// it where the comma is the decimal mark, is told for what it is.
TEST(CsvImport, HintsAtUtf16AndSemicolons) {
  const std::string utf16 =
      "it is saved as UTF-16 text, which an import does not read; save it as CSV in UTF-8 and import it again.";
  const std::string semicolons =
      "line 1: its cells are separated by ';', as spreadsheets write CSV where the comma is the decimal mark; save it "
      "with ',' between cells and '.' in numbers, and import it again.";
  // The UTF-16 texts hold NULs, so their length is given: 2 bytes for the mark and 10 for five
  // characters in the first, 12 for six characters in the second. The first literal is split after
  // \\xFE because the D that follows is a hex digit and would be taken into the escape. The hint
  // about semicolons needs a known column name: Name;Cost gets the ordinary message instead.
  const TBadCase cases[] = {
      {"UTF-16, little-endian with its mark",
       std::string("\xFF\xFE"
                   "D\0e\0s\0c\0\n\0",
                   12),
       utf16},
      {"UTF-16, big-endian without a mark", std::string("\0P\0r\0i\0c\0e\0\n", 12), utf16},
      {"semicolons", "Description;Price;Year\r\nWagon;1500,50;2001\r\n", semicolons},
      {"semicolons and quotes", "\"#\";\"Description\";\"Price\"\r\n1;Wagon;1500\r\n", semicolons},
      {"semicolons, but no known name", "Name;Cost\nWagon;1\n",
       "line 1: this line names none of the columns of a Velmora CSV file, such as Description, Year or Price."},
  };
  for (const TBadCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(Problems(c.Csv, c.Room), c.Problems);
  }
  // A semicolon in a text is just a character.
  EXPECT_EQ(Import("Description\na;b\n").at(0).Description, "a;b");
}

TEST(CsvImport, ListsTenProblemsAndCountsTheRest) {
  std::string csv = "Year\n";
  for (int i = 0; i < 25; ++i) csv += "1\n";
  try {
    Import(csv);
    // Reached only when the import throws nothing, which would otherwise let the test pass without
    // a check.
    FAIL();
  } catch (const ECsvFileError& e) {
    EXPECT_EQ(e.Count(), 25u);
    ASSERT_EQ(e.Problems().size(), ListedCsvProblems);
    EXPECT_EQ(e.Problems()[9], (TCsvProblem{11, "Year", "'1' is not a year from 1900 to 2050"}));
    EXPECT_TRUE(std::string(e.what()).ends_with("\n... and 15 more."));
  }
}

TEST(CsvImport, RefusesAFileLargerThanAnyProjectNeeds) {
  // The limit is inclusive: a file of exactly this size passes and one byte more is refused.
  EXPECT_NO_THROW(CheckCsvFileSize(MaxCsvFileBytes));
  EXPECT_THROW(CheckCsvFileSize(MaxCsvFileBytes + 1), ECsvFileError);
  EXPECT_THROW(DecodeCsv(std::string(MaxCsvFileBytes + 1, '\n'), MaxVehicles), ECsvFileError);
}

// A project of 100 vehicles whose texts and numbers try every corner a CSV
// file has: separators, quotes and line breaks in texts, Windows-1252
// letters, fractions that have no short decimal form, signs, the limits.
TProject RandomProject(unsigned seed) {
  // A fixed seed gives the same project on each run with the same standard library, so a failure
  // can be repeated.
  std::mt19937 random(seed);
  auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  // The separators, quotes and line breaks test the quoting, the tab its picture, and ' and = the
  // apostrophe put before formulas. The four high bytes each have a character in Windows-1252,
  // which they need to survive the way through UTF-8 and back. The first part is made a
  // std::string because two literals cannot be joined with +.
  const std::string alphabet = std::string("abc XYZ,\"\r\n;\t'=") + "\x80\xe9\xff\x9f";
  auto text = [&](std::size_t capacity) {
    std::string s;
    for (int n = pick(0, static_cast<int>(capacity)); n > 0; --n) s += alphabet[pick(0, alphabet.size() - 1)];
    return s;
  };
  // One draw in five gives the limit with either sign, one a whole number and one a negative zero.
  // The other two give a fraction divided by up to 10^12, which tests whether the export writes
  // enough digits for the same double to come back.
  auto amount = [&](double limit) {
    switch (pick(0, 4)) {
      case 0: return limit * (pick(0, 1) ? 1 : -1);
      case 1: return static_cast<double>(pick(-100000, 100000));
      case 2: return -0.0;
      default: return std::uniform_real_distribution<double>(-limit, limit)(random) / std::pow(10.0, pick(0, 12));
    }
  };
  TProject p;
  p.Today = [] { return TDate{2024, 6, 1}; };
  for (int i = 0; i < MaxVehicles; ++i) {
    TVehicleRecord r;
    r.Description = text(DescriptionCapacity);
    r.Make = text(MakeCapacity);
    r.Model = text(ModelCapacity);
    r.Year = pick(MinYear, MaxYear);
    r.Price = amount(MaxAmount);
    r.Mileage = amount(MaxMileage);
    r.Tires = pick(0, 4);
    r.Body = pick(0, 4);
    r.Engine = pick(0, 4);
    r.Drivetrain = pick(0, 4);
    r.Reliability = pick(0, 4);
    for (TAccessory& a : r.Accessories) a = {text(AccessoryNameCapacity), amount(MaxAmount)};
    p.AppendVehicle(r);
  }
  p.RecalcRatings();
  return p;
}

TEST(CsvRoundTrip, HundredRandomVehiclesComeBackTheSame) {
  const TProject project = RandomProject(20241216);
  const std::vector<TVehicleRecord> back = Import(EncodeCsv(project));
  ASSERT_EQ(back.size(), static_cast<std::size_t>(MaxVehicles));
  for (int i = 0; i < MaxVehicles; ++i) {
    SCOPED_TRACE(i);
    // The sign needs its own check below because -0.0 == 0.0 is true, so comparing the records
    // cannot tell the two apart.
    EXPECT_EQ(back[i], Unrated(project.Vehicles[i]));
    // Even the sign of a zero survives.
    EXPECT_EQ(std::signbit(back[i].Price), std::signbit(project.Vehicles[i].Price));
  }
}

// --- A car's details ------------------------------------------------------------------

TProject DetailedProject() {
  // The details hold UTF-8, as the dash in the notes shows, while the description is Windows-1252.
  // The VIN starts like a formula. The notes have a line that starts with '-', but not at the
  // start of the text, so they get no apostrophe. Fees of 0 are a value that was given and must
  // not come back as empty. One year changes the column name to \"Cost over 1 year\".
  TProject p = TwoVehicles();
  TVehicleDetails& d = p.Vehicles[0].Details;
  d.Listing = "https://cars.example/ad?id=7&x=\"y\"";
  d.Vin = "=1M8GDM9AXKP042788";
  d.Notes = "Seller: Ann \xE2\x80\x94 call after six\n\tnew tyres, \"March\"\n\n-rust on the sill";
  d.MilesPerGallon = 31.5;
  d.InsurancePerYear = 912.4;
  d.FeesPerYear = 0;
  d.UpkeepPerYear = 650;
  p.Assumptions.Years = 1;
  return p;
}

TEST(CsvDetails, EveryFieldGoesOutAndComesBackInEitherUnit) {
  const TProject p = DetailedProject();
  const std::string miles = EncodeCsv(p);
  EXPECT_NE(miles.find(",Fuel use (mpg),Insurance per year,Fees per year,Upkeep per year,Cost over 1 year,"),
            std::string::npos);
  // The notes keep their line breaks in quotes; a tab is shown by its
  // picture, a formula made harmless.
  EXPECT_NE(
      miles.find(",\"https://cars.example/ad?id=7&x=\"\"y\"\"\",\"'=1M8GDM9AXKP042788\",\"Seller: Ann \xE2\x80\x94 "
                 "call after six\n\u2409new tyres, \"\"March\"\"\n\n-rust on the sill\",31.5,912.4,0,650,"),
      std::string::npos)
      << miles;
  std::vector<TVehicleRecord> back = Import(miles);
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[0].Details, p.Vehicles[0].Details);
  EXPECT_TRUE(back[1].Details.IsEmpty());

  // The inner block ends the life of the units object before the file is read back, so the import
  // has to take the unit from the column name.
  std::string km;
  {
    const TShownUnits kilometres(TDistanceUnit::Kilometres, TMoneyFormat{});
    km = EncodeCsv(p);
  }
  EXPECT_NE(km.find(",Notes,Fuel use (L/100 km),Insurance"), std::string::npos);
  EXPECT_EQ(km.find("(mpg)"), std::string::npos);
  // 235.2146 / 31.5 = 7.4671296296 L/100 km, to ten digits.
  EXPECT_NE(km.find(",7.46712963,"), std::string::npos) << km;
  back = Import(km);
  ASSERT_TRUE(back[0].Details.MilesPerGallon);
  EXPECT_NEAR(*back[0].Details.MilesPerGallon, 31.5, 1e-8);
  // Ten digits bring the fuel use back only to within 1e-8. With that checked, the exact figure is
  // put in so that one comparison can cover all the other details.
  back[0].Details.MilesPerGallon = 31.5;
  EXPECT_EQ(back[0].Details, p.Vehicles[0].Details);
}

TEST(CsvDetails, ImportTakesAndRefusesDetailsAsTheDialogDoes) {
  // The link is trimmed, and both CR LF and a lone CR in the notes become LF. The picture of a tab
  // turns into a tab, and the empty insurance cell stays unset instead of becoming 0. The 8 L/100
  // km become about 235.21 / 8 = 29.40 mpg.
  const std::vector<TVehicleRecord> back = Import(
      "Listing,Notes,Fuel use (L/100 km),Insurance per year,vin\n"
      "  http://a.example/1  ,\"one\r\ntwo\rthree \u2409 tab\",8,,\u00e9\n");
  ASSERT_EQ(back.size(), 1u);
  const TVehicleDetails& d = back[0].Details;
  EXPECT_EQ(d.Listing, "http://a.example/1");
  EXPECT_EQ(d.Notes, "one\ntwo\nthree \t tab");
  EXPECT_NEAR(*d.MilesPerGallon, 29.40182, 1e-5);
  EXPECT_FALSE(d.InsurancePerYear);
  EXPECT_EQ(d.Vin, "\xC3\xA9") << "details stay UTF-8";
  EXPECT_EQ(Import("Notes\nCaf\xe9\n")[0].Details.Notes, "Caf\xC3\xA9") << "a Windows-1252 file";

  EXPECT_EQ(Problems("Listing,VIN,Notes,Fuel use (mpg),Fuel use (L/100 km),Upkeep per year,Fees per year\n"
                     "ftp://a.example,\"a\tb\",\"x\ty\",0.5,,-1,1e7\n"
                     "https://ok.example,,,30,7,,\n"),
            "line 2, Listing: 'ftp://a.example' is not an http or https link\n"
            "line 2, VIN: 'a\u2409b' holds a control character (tab), which a text may not hold\n"
            "line 2, Notes: 'x\u2409y' holds a control character (tab), which a text may not hold\n"
            "line 2, Fuel use (mpg): '0.5' is not a number from 1 to 1000\n"
            "line 2, Upkeep per year: '-1' is not a number from 0 to 1000000\n"
            "line 2, Fees per year: '1e7' is not a number from 0 to 1000000\n"
            "line 3, Fuel use (L/100 km): gives the fuel use again, after Fuel use (mpg)");
  // One character over the limit. Unlike an accessory name, a VIN that is too long is refused and
  // not cut.
  EXPECT_EQ(Problems("VIN\n" + std::string(41, 'A') + "\n"),
            "line 2, VIN: '" + std::string(40, 'A') + "...' is longer than 40 characters");
}

// The mileage goes out in the unit shown, which its column names, and comes
// in from the unit its column names.
TEST(CsvUnits, TheMileageColumnSaysItsUnit) {
  const TProject plain = TwoVehicles();
  const TShownUnits euro(TDistanceUnit::Kilometres, EuroAfter);
  TProject p = TwoVehicles();
  // Mileage is held in miles, so 80000 km is converted on the way in. The file must show exactly
  // 80000 again, and reading it must give the same double.
  p.Vehicles[1].Mileage = MilesFrom(80000, TDistanceUnit::Kilometres);
  const std::string csv = EncodeCsv(p);
  EXPECT_TRUE(csv.starts_with(Bom + "#,Description,Make,Model,Year,Price,Mileage (km),Tires,")) << csv;
  // Amounts are numbers: no symbol in the file.
  EXPECT_NE(csv.find(",1000000000,80000,"), std::string::npos) << csv;
  EXPECT_EQ(Import(csv)[1].Mileage, p.Vehicles[1].Mileage);
  // Miles that no kilometre figure gives exactly come back within a few
  // units of the last place.
  EXPECT_DOUBLE_EQ(Import(EncodeCsv(plain))[0].Mileage, plain.Vehicles[0].Mileage);

  struct TCase {
    const char* Name;
    double Miles;
  };
  // A name without a unit means miles, even though kilometres are the unit shown while this runs.
  // Case and extra blanks in the name make no difference.
  const TCase cases[] = {{"Mileage", 50000},
                         {"mileage (mi)", 50000},
                         {"Mileage (Miles)", 50000},
                         {"Mileage (km)", 50000 / KilometresPerMile},
                         {" MILEAGE  ( KM ) ", 50000 / KilometresPerMile}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(Import(std::string("Description,\"") + c.Name + "\"\na,50000\n")[0].Mileage, c.Miles);
  }
}

TEST(CsvUnits, RefusalsNameTheUnitAndTheSymbol) {
  const TShownUnits euro(TDistanceUnit::Miles, EuroAfter);
  EXPECT_EQ(Problems("Description,Mileage (km),Price\na,160934401,2e9\nb,160934400,1\n"),
            "line 2, Mileage (km): '160934401' is not between -160,934,400 km and 160,934,400 km\n"
            "line 2, Price: '2e9' is not between -1,000,000,000\u00A0\u20AC and 1,000,000,000\u00A0\u20AC");
  EXPECT_EQ(Problems("Description,Mileage (furlongs)\na,1\n"),
            "line 1, Mileage (furlongs): 'furlongs' is not a unit an import reads: name the column Mileage (km) "
            "for kilometres or Mileage (mi) for miles.");
  // The two names differ in their unit but stand for the same column.
  EXPECT_EQ(Problems("Mileage,Mileage (km)\n1,2\n"), "line 1, Mileage (km): the column is named twice.");
}

// Mileages entered in kilometres, as a buyer who counts in kilometres has
// them, come back to the last bit through a file in kilometres.
TEST(CsvUnits, KilometresComeBackTheSame) {
  const TShownUnits km(TDistanceUnit::Kilometres, TMoneyFormat{});
  TProject project = RandomProject(20261219);
  std::mt19937 random(7);
  // Replaces the mileages of the random project, which were drawn in miles. Dividing by 1, 10, 100
  // and 1000 in turn varies the size of the figures.
  for (int i = 0; i < MaxVehicles; ++i)
    project.Vehicles[i].Mileage = MilesFrom(
        std::uniform_real_distribution<double>(0, 1e6)(random) / std::pow(10.0, i % 4), TDistanceUnit::Kilometres);
  const std::vector<TVehicleRecord> back = Import(EncodeCsv(project));
  ASSERT_EQ(back.size(), static_cast<std::size_t>(MaxVehicles));
  for (int i = 0; i < MaxVehicles; ++i) EXPECT_EQ(back[i], Unrated(project.Vehicles[i])) << i;
}

}  // namespace
