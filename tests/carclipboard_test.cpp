// The clipboard export: the exact bytes of the text (UTF-8) and its way onto
// the clipboard.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <algorithm>

#include "core/Formatting.h"
#include "core/SystemData.h"
#include "output/CarClipboard.h"
#include "platform/LocaleSeparators.h"
#include "platform/QtText.h"
#include "support/EvaluationSample.h"
#include "support/ShownUnits.h"

namespace {

// Checks the tab-separated text that a project is turned into, mostly by comparing whole lines so
// that each tab, CRLF and symbol counts. The tests fill a project, pass it with a fixed day to
// BuildEvaluationText and compare or search the result; some go on through CopyEvaluation and read
// the clipboard back. The separators are shared state, so the fixture sets them around each test.
// The heading row below is part of the expected texts and also marks where the first vehicle line
// starts.
const std::string Columns =
    "#\tDescription\tMake\tModel\tYear\tPrice\tMileage\tRating\tTires\tBody\tEngine\tDriveTrain\tOverall\t"
    "Accessories\r\n";

class CarClipboardTest : public ::testing::Test {
 protected:
  void SetUp() override { SetSeparators(false); }
  // Runs after a failed test too, which is why the test that sets a decimal comma doesn't undo it
  // itself.
  void TearDown() override { SetSeparators(true); }
};

TEST_F(CarClipboardTest, EmptyProjectGivesTheFourHeadingLines) {
  TProject p;
  p.ProjectFileName = "/home/ann/cars/wish list.car";
  // Only the name after the last slash is shown.
  EXPECT_EQ(BuildEvaluationText(p, {2024, 12, 25}),
            "VELMORA EVALUATION INFORMATION\r\nProject: wish list.car\r\nDate: 12/25/2024\r\n" + Columns);
  // Without a file name the Project line stays, with nothing after the blank, so the count of
  // lines is the same.
  p.ProjectFileName.clear();
  EXPECT_EQ(BuildEvaluationText(p, SampleDay),
            "VELMORA EVALUATION INFORMATION\r\nProject: \r\nDate: 3/7/2024\r\n" + Columns);
}

TEST_F(CarClipboardTest, VehicleLinesCarryEveryFieldAsStored) {
  // Row 2 has an empty engine cell: its two tabs in a row keep the later columns in place.
  const std::string expected =
      "VELMORA EVALUATION INFORMATION\r\n"
      "Project: Caf\u00e9 run.car\r\n"
      "Date: 3/7/2024\r\n" +
      Columns +
      "1\tFamily sedan\tFord\tTaurus\t1990\t$3500.00\t85000\t$1234.57/Unit\tGood\tAverage\tGood\tFair\tExcellent"
      "\tNone\r\n"
      "2\tRed coupe\tHonda\tCivic\t1995\t$5200.50\t52001\t$987.65/Unit\tGood\tAverage\t\tFair\tExcellent"
      "\t$0.00\r\n"
      "3\tCaf\u00e9 wagon\tVolvo\t240\t1988\t$2500.00\t120000\t$1500.00/Unit\tGood\tAverage\tGood\tFair\tExcellent"
      "\t$-50.00\r\n";
  EXPECT_EQ(BuildEvaluationText(ThreeVehicleProject(), SampleDay), expected);
}

// In kilometres and a currency outside Windows-1252: the column says its
// unit, and the symbol comes through whole.
TEST_F(CarClipboardTest, KilometresAndASymbolOutsideWindows1252) {
  TProject p = ThreeVehicleProject();
  // 80000 km goes in as miles and must come out as 80000 again, so the way there and back may not
  // lose a unit.
  p.Vehicles[0].Mileage = MilesFrom(80000, TDistanceUnit::Kilometres);
  const TShownUnits zloty(TDistanceUnit::Kilometres, ZlotyAfter);
  const std::string text = BuildEvaluationText(p, SampleDay);
  EXPECT_NE(text.find("\tPrice\tMileage (km)\tRating\t"), std::string::npos) << text;
  // The amounts keep their numbers, 3500.00 and 1234.57; only the symbol moves behind them, after
  // a no-break space.
  EXPECT_NE(text.find("\r\n1\tFamily sedan\tFord\tTaurus\t1990\t3500.00\u00A0z\u0142\t80000\t"
                      "1234.57\u00A0z\u0142/Unit\t"),
            std::string::npos)
      << text;
  // Row 3 holds 120000 miles: 120000 × 1.609344 = 193121.28, shown as 193121.
  EXPECT_NE(text.find("\t193121\t"), std::string::npos);
  EXPECT_TRUE(text.ends_with("\t-50.00\u00A0z\u0142\r\n")) << text;
}

TEST_F(CarClipboardTest, AccessoriesCell) {
  struct TCase {
    TAccessory Slots[3];
    const char* Cell;
  } cases[] = {
      {{{"", 0}, {"", 0}, {"", 0}}, "\tNone"},          {{{"", 0}, {"Roof rack", 0}, {"", 0}}, "\t$0.00"},
      {{{"", 0}, {"", 75.5}, {"", 0}}, "\t$75.50"},     {{{"Trailer", -50}, {"", 0}, {"", 0}}, "\t$-50.00"},
      {{{"Radio", 25}, {"", -25}, {"", 0}}, "\t$0.00"},
  };
  // "None" needs every slot to be without both name and amount. A name alone gives $0.00, and 25
  // with -25 also gives $0.00, so the sum doesn't decide it.
  for (const TCase& c : cases) {
    TVehicleRecord r;
    for (int i = 0; i < 3; ++i) r.Accessories[i] = c.Slots[i];
    std::string cell;
    AppendAccessoriesCell(r, cell);
    EXPECT_EQ(cell, c.Cell);
  }
}

TEST_F(CarClipboardTest, FollowsTheTableOrderAndTheDecimalSeparator) {
  TProject p = ThreeVehicleProject();
  // Both indexes are inclusive. The lowest rating comes first, so the coupe at 987.65 moves from
  // row 2 to row 1: the number follows the position, not the vehicle.
  p.SortByRating(0, p.VehicleCount - 1);
  SystemData.SetDecimalSeparator(',');
  const std::string text = BuildEvaluationText(p, SampleDay);
  const std::size_t firstRow = text.find(Columns) + Columns.size();
  // The + 2 takes in the closing CRLF, and - firstRow turns the end position into a length.
  EXPECT_EQ(text.substr(firstRow, text.find("\r\n", firstRow) + 2 - firstRow),
            "1\tRed coupe\tHonda\tCivic\t1995\t$5200,50\t52001\t$987,65/Unit\tGood\tAverage\t\tFair\tExcellent"
            "\t$0,00\r\n");
  EXPECT_NE(text.find("\r\n3\tCaf\u00e9 wagon\t"), std::string::npos);
}

TEST_F(CarClipboardTest, CopyPutsTheTextOnTheClipboard) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  // Other text goes in first, so a copy that did nothing would be noticed.
  clipboard->setText(QStringLiteral("earlier content"));
  const TProject p = ThreeVehicleProject();
  CopyEvaluation(p, SampleDay);
  const QString copied = clipboard->text();
  EXPECT_EQ(copied, QString::fromStdString(BuildEvaluationText(p, SampleDay)));
  // These texts don't come from BuildEvaluationText, so they would also catch an encoding error
  // that both sides of the comparison above share.
  EXPECT_TRUE(copied.contains(QString::fromUtf8("Project: Café run.car\r\n")));
  EXPECT_TRUE(copied.contains(QString::fromUtf8("\tCafé wagon\t")));
}

// The project's file is named whole, whatever its characters: the text is
// Unicode; only the fields of the records are Windows-1252.
TEST_F(CarClipboardTest, TheFileNameIsShownWhole) {
  TProject p;
  // One letter inside Windows-1252, one character outside it, and one beyond U+FFFF that takes a
  // surrogate pair in a QString.
  p.ProjectFileName = "/home/ann/K\u00e4fer \u8eca \U0001F697.car";
  EXPECT_NE(BuildEvaluationText(p, SampleDay).find("\r\nProject: K\u00e4fer \u8eca \U0001F697.car\r\n"),
            std::string::npos);
  CopyEvaluation(p, SampleDay);
  EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(
      QString::fromUtf8("Project: K\u00e4fer \u8eca \U0001F697.car\r\n")));
}

// A control character that a project file holds never breaks a row or
// shifts a column: it shows as its picture. A text that looks like a
// formula stays as it is.
TEST_F(CarClipboardTest, ControlCharactersShowAsPicturesAndFormulasStay) {
  TProject p;
  p.ProjectFileName = "/tmp/odd\nname.car";
  TVehicleRecord r = SampleVehicle("Two\r\nlines\tand a tab", "=HYPERLINK(\"x\")", "-1", 1990, 1, 1, 1);
  // The length 4 keeps the NUL in the name; without it the string would end at "nul".
  r.Accessories[0] = {std::string("nul\0", 4), 5};
  p.AppendVehicle(r);
  const std::string text = BuildEvaluationText(p, SampleDay);
  EXPECT_NE(text.find("Project: odd\u240Aname.car\r\n"), std::string::npos);
  const std::string row = text.substr(text.find(Columns) + Columns.size());
  EXPECT_EQ(row,
            "1\tTwo\u240D\u240Alines\u2409and a tab\t=HYPERLINK(\"x\")\t-1\t1990\t$1.00\t1\t$1.00/Unit\tGood\tAverage\t"
            "Good\tFair\tExcellent\t$5.00\r\n");
  // Fourteen cells on one line.
  EXPECT_EQ(std::count(row.begin(), row.end(), '\t'), 13);
  EXPECT_EQ(std::count(row.begin(), row.end(), '\n'), 1);
}

}  // namespace
