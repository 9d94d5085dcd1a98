// The rating bands on the screen: the Options dialog switches between the
// classic colours and high contrast at once and for later starts; in high
// contrast every text the grid and the legend draw, the current cell's too,
// reads at WCAG AA or better, measured on the drawn pixels, and each row
// carries its band's mark; screen readers hear the band with every row.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QPushButton>
#include <QTest>

#include "app/BandLegend.h"
#include "app/MainWindow.h"
#include "support/Contrast.h"
#include "support/DialogDriver.h"
#include "support/MainWindowParts.h"
#include "support/ProgramTest.h"
#include "welcome/OptionsDialog.h"

namespace {

TRgb RgbOf(const QColor& c) { return {c.red(), c.green(), c.blue()}; }

// The text colour drawn in a rectangle of an image: the pixel that stands
// out most from the background (anti-aliased edges stand out less).
TRgb TextColorIn(const QImage& image, const QRect& rect, TRgb background) {
  TRgb best = background;
  for (int y = rect.top(); y <= rect.bottom(); ++y)
    for (int x = rect.left(); x <= rect.right(); ++x) {
      const TRgb p = RgbOf(image.pixelColor(x, y));
      if (ContrastRatio(p, background) > ContrastRatio(best, background)) best = p;
    }
  return best;
}

class BandColorsOnScreen : public TProgramTest, public TDialogDriver {
 protected:
  void SetUp() override {
    TProgramTest::SetUp();
    FillSample();  // row 1 average, row 2 best, row 3 worst
  }
  void TearDown() override {
    SetColorSet(TColorSet::Classic);
    TProgramTest::TearDown();
  }
  // The Options dialog with the box set as asked, applied, then closed.
  void ApplyHighContrast(bool on) {
    Drive([&] {
      auto* options = Child<TCarOptionsDlg>(Window);
      Child<QCheckBox>(options, "HighContrastChk")->setChecked(on);
      QTest::mouseClick(Child<QPushButton>(options, "ApplyBtn"), Qt::LeftButton);
      // Shown at once, behind the dialog that stays open.
      EXPECT_TRUE(options->isVisible());
      EXPECT_EQ(Grid(Window)->Color, on ? QColor(0, 0, 0) : QColor(128, 128, 128));
      QTest::mouseClick(Child<QPushButton>(options, "CancelBtn"), Qt::LeftButton);
    });
    Window->ProgramOptionsClick();
  }
  // Shown and active, the welcome flow of the first activation over.
  void ShowWindow() {
    Window->show();
    QApplication::setActiveWindow(Window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window));
    QCoreApplication::processEvents();
    ASSERT_FALSE(Window->FirstActivation());
  }
  // Inside the grid lines and the current cell's focus frame.
  QRect Cell(int col, int row) const {
    return Grid(Window)->visualRect(Grid(Window)->model()->index(row - 1, col - 1)).adjusted(2, 2, -3, -3);
  }
  QString SettingsText() const {
    QFile file(Config.SettingsPath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }
};

TEST_F(BandColorsOnScreen, OptionsSwitchTheColoursAtOnceAndForTheNextStart) {
  EXPECT_EQ(CurrentColorSet(), TColorSet::Classic);
  EXPECT_FALSE(Child<QCheckBox>(Child<TCarOptionsDlg>(Window), "HighContrastChk")->isChecked());
  ApplyHighContrast(true);
  EXPECT_TRUE(SettingsText().contains("[Display]\nHighContrast=1\n"));
  StartProgram();
  EXPECT_EQ(CurrentColorSet(), TColorSet::HighContrast);
  EXPECT_EQ(Grid(Window)->Color, QColor(0, 0, 0));
  ApplyHighContrast(false);
  EXPECT_EQ(CurrentColorSet(), TColorSet::Classic);
  EXPECT_EQ(Label(Window, "Panel8")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

TEST_F(BandColorsOnScreen, EveryDrawnTextReadsAtAaInHighContrast) {
  ShowWindow();
  ApplyHighContrast(true);
  const TRatingBand rowBand[] = {TRatingBand::Average, TRatingBand::Best, TRatingBand::Worst};
  for (int current : {1, 3}) {
    Grid(Window)->SetCurrentCell(1, current);
    const QImage image = Grid(Window)->viewport()->grab().toImage();
    for (int row = 1; row <= 3; ++row)
      for (int col : {1, 2, 5}) {
        SCOPED_TRACE(testing::Message() << "col " << col << " row " << row << " current " << current);
        const QRect cell = Cell(col, row);
        const TRgb background = RgbOf(image.pixelColor(cell.bottomLeft()));
        const TRgb text = TextColorIn(image, cell, background);
        const TBandLook look = BandLook(rowBand[row - 1]);
        const bool selected = col == 1 && row == current;
        EXPECT_EQ(background, selected ? *look.SelectedBackground : CellBackground());
        EXPECT_EQ(text, selected ? look.SelectedText : look.Text);
        EXPECT_GE(ContrastRatio(text, background), 4.5);
      }
  }
  for (const char* name : {"Panel6", "Panel7", "Panel8"}) {
    SCOPED_TRACE(name);
    QLabel* legend = Label(Window, name);
    const QImage image = legend->grab().toImage();
    const QRect inside = legend->contentsRect().adjusted(1, 1, -1, -1);
    const TRgb background = RgbOf(image.pixelColor(inside.topRight()));
    EXPECT_EQ(background, CellBackground());
    EXPECT_GE(ContrastRatio(TextColorIn(image, inside, background), background), 4.5);
  }
}

TEST_F(BandColorsOnScreen, EachRowCarriesItsBandsMarkOnlyInHighContrast) {
  ShowWindow();
  // The right end of each row number's cell, where the mark goes.
  const auto marks = [this] {
    QHeaderView* numbers = Grid(Window)->verticalHeader();
    const QImage image = numbers->grab().toImage();
    std::vector<QImage> shapes;
    for (int row = 1; row <= 4; ++row) {
      const int top = numbers->sectionViewportPosition(row - 1);
      shapes.push_back(image.copy(QRect(numbers->width() - BandMarkSide - 3, top + 2, BandMarkSide + 2, 18)));
    }
    return shapes;
  };
  const auto inked = [](const QImage& shape) {
    int n = 0;
    for (int y = 0; y < shape.height(); ++y)
      for (int x = 0; x < shape.width(); ++x) n += qGray(shape.pixel(x, y)) < 96;
    return n;
  };
  for (const QImage& shape : marks()) EXPECT_EQ(inked(shape), 0);

  ApplyHighContrast(true);
  const std::vector<QImage> shapes = marks();
  for (int row = 0; row < 3; ++row) EXPECT_GT(inked(shapes[row]), 4) << "row " << row + 1;
  EXPECT_EQ(inked(shapes[3]), 0);  // no vehicle, no mark
  EXPECT_NE(shapes[0], shapes[1]);
  EXPECT_NE(shapes[1], shapes[2]);
  EXPECT_NE(shapes[0], shapes[2]);
  // The legend shows the same marks and grows where they need room.
  for (const char* name : {"Panel6", "Panel7", "Panel8"}) EXPECT_TRUE(Child<TBandLegend>(Window, name)->HasMark());
  EXPECT_GE(Label(Window, "Panel7")->width(), Child<TBandLegend>(Window, "Panel7")->NeededWidth());
}

TEST_F(BandColorsOnScreen, ScreenReadersHearTheBandWithEachRow) {
  ShowWindow();
  const QAbstractItemModel* model = Grid(Window)->model();
  EXPECT_EQ(model->headerData(1, Qt::Vertical, Qt::AccessibleTextRole).toString(), "2, best buy");
  EXPECT_EQ(model->headerData(3, Qt::Vertical, Qt::AccessibleTextRole).toString(), "4");
  EXPECT_EQ(model->headerData(1, Qt::Vertical).toString(), "2");  // what the grid shows

  QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(Grid(Window));
  ASSERT_TRUE(grid && grid->tableInterface());
  QAccessibleInterface* cell = grid->tableInterface()->cellAt(2, 0);
  ASSERT_TRUE(cell && cell->tableCellInterface());
  EXPECT_EQ(cell->text(QAccessible::Name), "Old estate");
  EXPECT_EQ(cell->text(QAccessible::Description), "worst");
  const QList<QAccessibleInterface*> headers = cell->tableCellInterface()->rowHeaderCells();
  ASSERT_EQ(headers.size(), 1);
  EXPECT_EQ(headers[0]->text(QAccessible::Name), "3, worst");
  // Qt makes the header cells afresh for each call and leaves them to the caller.
  for (QAccessibleInterface* header : headers)
    QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(header));
  // The names follow the project.
  Window->SortRatingsClick();
  EXPECT_EQ(model->headerData(0, Qt::Vertical, Qt::AccessibleTextRole).toString(), "1, best buy");
  EXPECT_EQ(Label(Window, "Panel6")->accessibleName(), "Best: best buy");
}

}  // namespace
