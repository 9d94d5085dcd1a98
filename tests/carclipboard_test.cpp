// The clipboard export: the exact bytes of the text and its way onto the
// clipboard.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include "core/Formatting.h"
#include "core/SystemData.h"
#include "output/CarClipboard.h"
#include "platform/LocaleSeparators.h"
#include "platform/QtText.h"
#include "support/EvaluationSample.h"

namespace {

const std::string Columns =
    "#\tDescription\tMake\tModel\tYear\tPrice\tMileage\tRating\tTires\tBody\tEngine\tDriveTrain\tOverall\t"
    "Accessories\r\n";

class CarClipboardTest : public ::testing::Test {
 protected:
  void SetUp() override { SetSeparators(false); }
  void TearDown() override { SetSeparators(true); }
};

TEST_F(CarClipboardTest, EmptyProjectGivesTheFourHeadingLines) {
  TProject p;
  p.ProjectFileName = "/home/ann/cars/wish list.car";
  EXPECT_EQ(BuildEvaluationText(p, {2024, 12, 25}),
            "VELMORA EVALUATION INFORMATION\r\nProject: wish list.car\r\nDate: 12/25/2024\r\n" + Columns);
  p.ProjectFileName.clear();
  EXPECT_EQ(BuildEvaluationText(p, SampleDay),
            "VELMORA EVALUATION INFORMATION\r\nProject: \r\nDate: 3/7/2024\r\n" + Columns);
}

TEST_F(CarClipboardTest, VehicleLinesCarryEveryFieldAsStored) {
  const std::string expected =
      "VELMORA EVALUATION INFORMATION\r\n"
      "Project: Caf\xe9 run.car\r\n"
      "Date: 3/7/2024\r\n" +
      Columns +
      "1\tFamily sedan\tFord\tTaurus\t1990\t$3500.00\t85000\t$1234.57/Unit\tGood\tAverage\tGood\tFair\tExcellent"
      "\tNone\r\n"
      "2\tRed coupe\tHonda\tCivic\t1995\t$5200.50\t52001\t$987.65/Unit\tGood\tAverage\t\tFair\tExcellent"
      "\t$0.00\r\n"
      "3\tCaf\xe9 wagon\tVolvo\t240\t1988\t$2500.00\t120000\t$1500.00/Unit\tGood\tAverage\tGood\tFair\tExcellent"
      "\t$-50.00\r\n";
  EXPECT_EQ(BuildEvaluationText(ThreeVehicleProject(), SampleDay), expected);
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
  p.SortByRating(0, p.VehicleCount - 1);
  SystemData.SetDecimalSeparator(',');
  const std::string text = BuildEvaluationText(p, SampleDay);
  const std::size_t firstRow = text.find(Columns) + Columns.size();
  EXPECT_EQ(text.substr(firstRow, text.find("\r\n", firstRow) + 2 - firstRow),
            "1\tRed coupe\tHonda\tCivic\t1995\t$5200,50\t52001\t$987,65/Unit\tGood\tAverage\t\tFair\tExcellent"
            "\t$0,00\r\n");
  EXPECT_NE(text.find("\r\n3\tCaf\xe9 wagon\t"), std::string::npos);
}

TEST_F(CarClipboardTest, CopyPutsTheTextOnTheClipboard) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->setText(QStringLiteral("earlier content"));
  const TProject p = ThreeVehicleProject();
  CopyEvaluation(p, SampleDay);
  const QString copied = clipboard->text();
  EXPECT_EQ(copied, FromAnsi(BuildEvaluationText(p, SampleDay)));
  EXPECT_TRUE(copied.contains(QString::fromUtf8("Project: Café run.car\r\n")));
  EXPECT_TRUE(copied.contains(QString::fromUtf8("\tCafé wagon\t")));
}

}  // namespace
