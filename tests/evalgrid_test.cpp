// The evaluation grid: what every cell reads, how it is coloured, and which
// cells may become current.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QHeaderView>
#include <QImage>
#include <QTest>

#include "app/MainWindow.h"
#include "core/Formatting.h"
#include "core/GridText.h"
#include "platform/Settings.h"
#include "support/DialogAnswers.h"
#include "support/EvalSample.h"
#include "support/MainWindowParts.h"

namespace {

// Checks the evaluation grid at two levels. The EvalGridText tests call the text and band
// functions directly on a sample project of three vehicles, with no window; the EvalGridOnWindow
// tests load the same sample into a real main window, then grab pixels, send clicks and keys, and
// query the model. Cells are named column first, with row 0 for the captions and column 0 for the
// row numbers, so vehicle index n stands on row n + 1. The Qt model leaves out both fixed parts
// and counts from 0, so positions are shifted by one where the tests reach into it.
const std::string Blank13(13, ' ');

TEST(EvalGridText, ThreeVehicleProjectCellByCell) {
  TProject project;
  FillSampleProject(project);
  // Ratings are padded on the left to 20 characters: 13 blanks before the 7 of $788.84, 12 before
  // the 8 of $1628.48. Prices and accessories fill 7 characters and mileage 6, but a longer number
  // is shown whole, as 1234567 is.
  const std::vector<std::vector<std::string>> expected = {
      {"#", "Description", "Make", "Model", "Year", "Rating (cost/unit)", "Price", "Mileage", "Tires", "Body", "Engine",
       "Drivetrn.", "Reliabilty", "Access."},
      {"1", "Blue sedan", "Toyota", "Camry", "2019", Blank13 + "$788.84", " $10000", " 50000", "50%", "Average",
       "Average", "Average", "Average", "     $0"},
      {"2", "Caf\xe9 coup\xe9", "Renault", "Clio", "2024", Blank13 + "$333.33", " $10000", "     0", "100%", "New",
       "New", "New", "Excellent", "     $0"},
      {"3", "Old estate", "Volvo", "V70", "2014", std::string(12, ' ') + "$1628.48", "  $4500", "1234567", "75%", "",
       "Poor", "Fair", "Poor", "   $351"},
  };
  for (int row = 0; row < int(expected.size()); ++row)
    for (int col = 0; col < EvalGridColCount; ++col)
      EXPECT_EQ(EvalGridCellText(project, col, row), expected[row][col]) << "col " << col << " row " << row;
  // Rows past the last vehicle keep their number and are otherwise empty.
  for (int row = 4; row < EvalGridRowCount; ++row) {
    EXPECT_EQ(EvalGridCellText(project, 0, row), std::to_string(row));
    for (int col = 1; col < EvalGridColCount; ++col) EXPECT_EQ(EvalGridCellText(project, col, row), "");
  }
}

// The sample ratings cover all three colours: 788.84 is yellow, 333.33 lime and 1628.48 red. The
// caption row, the number column and the first unused row must have no band at all.
TEST(EvalGridText, BandsColourOnlyTheDataCellsOfUsedRows) {
  TProject project;
  FillSampleProject(project);
  const TRgb lime{0, 255, 0}, yellow{255, 255, 0}, red{255, 0, 0};
  const TRgb rowColour[] = {yellow, lime, red};
  for (int row = 1; row <= 3; ++row)
    for (int col = 1; col < EvalGridColCount; ++col) {
      const auto band = EvalGridCellBand(project, col, row);
      // Fatal, because the next line dereferences the optional.
      ASSERT_TRUE(band) << col << "," << row;
      EXPECT_EQ(BandLook(*band, TColorSet::Classic).Text, rowColour[row - 1]);
    }
  for (int col = 0; col < EvalGridColCount; ++col) {
    EXPECT_FALSE(EvalGridCellBand(project, col, 0));
    EXPECT_FALSE(EvalGridCellBand(project, col, 4));
  }
  for (int row = 1; row <= 3; ++row) EXPECT_FALSE(EvalGridCellBand(project, 0, row));
}

TEST(EvalGridText, NumberForms) {
  TVehicleRecord v;
  // One column, the change made to a fresh record, and the text expected. Set is a plain function
  // pointer, so the lambdas cannot capture anything.
  struct TCase {
    int Col;
    void (*Set)(TVehicleRecord&);
    std::string Text;
  };
  const TCase cases[] = {
      {6, [](TVehicleRecord& r) { r.Price = 12345.6; }, " $12346"},
      {6, [](TVehicleRecord& r) { r.Price = 1234567; }, "$1234567"},
      {5, [](TVehicleRecord& r) { r.Rating = -12.5; }, std::string(13, ' ') + "$-12.50"},
      {7, [](TVehicleRecord& r) { r.Mileage = 49999.5; }, " 50000"},
      {8, [](TVehicleRecord& r) { r.Tires = 0; }, "0%"},
      {9, [](TVehicleRecord& r) { r.Body = 5; }, ""},
      {12, [](TVehicleRecord& r) { r.Reliability = -1; }, ""},
      {13,
       [](TVehicleRecord& r) {
         // The unnamed accessory and the negative price both count: 0.5 + 1000 - 2 = 998.5, shown
         // rounded up as $999.
         r.Accessories = {{{"A", 0.5}, {"", 1000}, {"B", -2}}};
       },
       "   $999"},
  };
  for (const TCase& c : cases) {
    // A new record for each case, so no value set by an earlier one carries over.
    TVehicleRecord r;
    c.Set(r);
    EXPECT_EQ(VehicleCellText(r, c.Col), c.Text) << "col " << c.Col;
  }
  // The mileage column sets its own aligned format whatever was set before.
  SetAlignedFormat(0, 3);
  TVehicleRecord r;
  r.Mileage = 7;
  EXPECT_EQ(VehicleCellText(r, 7), "     7");
}

// The settings of a user who chose the classic colours, the earlier look.
struct TClassicColorsChosen {
  // Must run before the main window is built for the window to start in these colours.
  TClassicColorsChosen() { TSettings().SetColorSet(TColorSet::Classic); }
  // The colour set in use is program-wide and outlives the fixture, so it is put back for the
  // tests that follow.
  ~TClassicColorsChosen() { SetColorSet(TColorSet::Standard); }
};

// The grid on the main window in the classic colours, drawn offscreen.
class EvalGridOnWindow : public ::testing::Test {
 protected:
  // Cell positions and grabbed pixels need a window that is laid out and exposed; if it never is,
  // the fatal assertion keeps the test body from running.
  void SetUp() override {
    Form.ApplyProjectChange(TProjectChange::OpenProject, FillSampleProject);
    Form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form));
  }
  // Takes grid coordinates from 1, so Cell(3, 2) is model index (1, 2). The rectangle is in
  // viewport coordinates, which is why clicks and grabs go to the viewport and not to the grid.
  QRect Cell(int col, int row) const { return Grid(&Form)->visualRect(Grid(&Form)->model()->index(row - 1, col - 1)); }
  void Click(int col, int row) {
    QTest::mouseClick(Grid(&Form)->viewport(), Qt::LeftButton, {}, Cell(col, row).center());
  }
  std::pair<int, int> Current() const { return {Grid(&Form)->Col(), Grid(&Form)->Row()}; }

  // The order of these members matters: the settings folder comes first, then the colour choice,
  // then the window, and they are destroyed in reverse.
  TConfigFolder Config;
  TClassicColorsChosen Classic;
  TMainWindow Form;
};

// Pixels that read plainly as the colour: text cores, not the background.
int PixelsLike(const QImage& image, const QRect& rect, QColor colour) {
  // Each channel may be off by less than 60, which admits slightly blended text edges. The grey
  // background is at least 127 away from the band colours in every channel, so it is never
  // counted.
  int n = 0;
  for (int y = rect.top(); y <= rect.bottom(); ++y)
    for (int x = rect.left(); x <= rect.right(); ++x) {
      const QColor p = image.pixelColor(x, y);
      if (std::abs(p.red() - colour.red()) < 60 && std::abs(p.green() - colour.green()) < 60 &&
          std::abs(p.blue() - colour.blue()) < 60)
        ++n;
    }
  return n;
}

TEST_F(EvalGridOnWindow, DrawsBandColoursOverGreyAndTheCurrentCellHighlighted) {
  const QImage image = Grid(&Form)->viewport()->grab().toImage();
  const QColor grey(128, 128, 128), highlight = Grid(&Form)->palette().color(QPalette::Active, QPalette::Highlight);
  const QColor rowColour[] = {QColor(255, 255, 0), QColor(0, 255, 0), QColor(255, 0, 0)};
  for (int row = 1; row <= 4; ++row)
    for (int col = 1; col <= 4; ++col) {
      const QRect cell = Cell(col, row);
      const bool current = col == 1 && row == 1;
      // A single pixel near the left edge stands for the background of the cell.
      EXPECT_EQ(image.pixelColor(cell.left() + 1, cell.top() + 20), current ? highlight : grey) << col << "," << row;
      for (const QColor& c : rowColour) {
        // The row test comes first: row 4 has no entry in rowColour. The current cell must still
        // show its band colour over the highlight.
        const bool expected = row <= 3 && c == rowColour[row - 1];
        EXPECT_EQ(PixelsLike(image, cell, c) > 0, expected) << col << "," << row << " " << c.name().toStdString();
      }
    }
  // Fixed cells: silver, with black text.
  const QImage header = Grid(&Form)->horizontalHeader()->grab().toImage();
  const QRect first(0, 0, Grid(&Form)->columnWidth(0) - 1, header.height() - 1);
  EXPECT_EQ(header.pixelColor(first.right() - 2, first.bottom() - 2), QColor(192, 192, 192));
  EXPECT_GT(PixelsLike(header, first, Qt::black), 0);
  for (const QColor& c : rowColour) EXPECT_EQ(PixelsLike(header, first, c), 0);
}

TEST_F(EvalGridOnWindow, SelectCellKeepsTheCurrentCellOnVehicleRows) {
  EXPECT_EQ(Current(), std::make_pair(1, 1));
  Click(3, 2);
  EXPECT_EQ(Current(), std::make_pair(3, 2));
  Click(2, 4);  // no vehicle in row 4
  EXPECT_EQ(Current(), std::make_pair(3, 2));
  Click(5, 3);
  EXPECT_EQ(Current(), std::make_pair(5, 3));
  // Row 3 holds the last vehicle, so neither Down nor Page Down may move on.
  QTest::keyClick(Grid(&Form), Qt::Key_Down);
  EXPECT_EQ(Current(), std::make_pair(5, 3));
  QTest::keyClick(Grid(&Form), Qt::Key_PageDown);
  EXPECT_EQ(Current(), std::make_pair(5, 3));
  QTest::keyClick(Grid(&Form), Qt::Key_Up);
  QTest::keyClick(Grid(&Form), Qt::Key_Right);
  EXPECT_EQ(Current(), std::make_pair(6, 2));
  EXPECT_EQ(Form.SelectedIndex(), 1);
  EXPECT_EQ(Form.SelectedColumn(), 6);

  bool canSelect = true;
  // The caption row, the first row without a vehicle, and one far below.
  for (int row : {0, 4, 100}) {
    Form.EvalGridSelectCell(1, row, canSelect);
    EXPECT_FALSE(canSelect) << row;
  }
  // canSelect is still false from the loop, so the call itself has to set it to true. This is the
  // last column of the last vehicle.
  Form.EvalGridSelectCell(13, 3, canSelect);
  EXPECT_TRUE(canSelect);
}

TEST_F(EvalGridOnWindow, EmptyProjectKeepsRowOneColumnOneCurrent) {
  Form.ResetProject();
  Click(3, 1);
  Click(2, 2);
  QTest::keyClick(Grid(&Form), Qt::Key_Right);
  EXPECT_EQ(Current(), std::make_pair(1, 1));
  // The index is 0 even with no vehicle, so it has to pass IsValidIndex before it is used.
  EXPECT_EQ(Form.SelectedIndex(), 0);
  EXPECT_FALSE(Form.IsValidIndex(Form.SelectedIndex()));
}

TEST_F(EvalGridOnWindow, ScreenReadersReadCellsAndHeaders) {
  const QAbstractItemModel* model = Grid(&Form)->model();
  // The record holds the accents as single Latin-1 bytes; the model must hand them out as Unicode.
  EXPECT_EQ(model->data(model->index(1, 0)).toString(), QStringLiteral("Caf\u00e9 coup\u00e9"));
  EXPECT_EQ(model->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Rating (cost/unit)"));
  EXPECT_EQ(model->headerData(99, Qt::Vertical).toString(), QStringLiteral("100"));

  QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(Grid(&Form));
  ASSERT_TRUE(grid && grid->tableInterface());
  // Row 2, column 11 counted from 0 is the reliability of the third vehicle.
  QAccessibleInterface* cell = grid->tableInterface()->cellAt(2, 11);
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->text(QAccessible::Name), QStringLiteral("Poor"));
}

}  // namespace
