// The rating bands on the screen: a new user gets the standard colours; the
// Options dialog switches between standard, classic and high contrast at
// once and for later starts, and a settings file of an earlier version that
// asked for high contrast still gets it. In the standard and high-contrast
// sets every text the grid and the legend draw, the current cell's too,
// reads at WCAG AA or better on a light and on a dark desktop palette,
// measured on the drawn pixels, and each row carries its band's mark; the
// header row and the row numbers read at AA in every set; screen readers
// hear the band with every row.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "app/BandLegend.h"
#include "app/MainWindow.h"
#include "output/RatingChart.h"
#include "support/Contrast.h"
#include "support/DialogDriver.h"
#include "support/MainWindowParts.h"
#include "support/Palettes.h"
#include "support/ProgramTest.h"
#include "welcome/OptionsDialog.h"
#include "widgets/RadioGroup.h"

namespace {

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

const char* SetName(TColorSet set) {
  switch (set) {
    case TColorSet::Standard: return "standard";
    case TColorSet::Classic: return "classic";
    case TColorSet::HighContrast: return "high contrast";
  }
  return "";
}

class BandColorsOnScreen : public TProgramTest, public TDialogDriver {
 protected:
  void SetUp() override {
    TProgramTest::SetUp();
    FillSample();  // row 1 average, row 2 best, row 3 worst
  }
  void TearDown() override {
    TProgramTest::TearDown();
    SetColorSet(TColorSet::Standard);
    SetPaletteTone(TPaletteTone::Light);
  }
  // The Options dialog with the set chosen, applied, then closed.
  void ApplyColorSet(TColorSet set) {
    Drive([&] {
      auto* options = Child<TCarOptionsDlg>(Window);
      // The dialog shows the set in use.
      EXPECT_EQ(Child<TRadioGroup>(options, "ColorsGroup")->ItemIndex(), static_cast<int>(CurrentColorSet()));
      QRadioButton* choice = Child<TRadioGroup>(options, "ColorsGroup")->Button(static_cast<int>(set));
      QTest::mouseClick(choice, Qt::LeftButton, {}, QPoint(8, choice->height() / 2));
      QTest::mouseClick(Child<QPushButton>(options, "ApplyBtn"), Qt::LeftButton);
      // Shown at once, behind the dialog that stays open.
      EXPECT_TRUE(options->isVisible());
      EXPECT_EQ(CurrentColorSet(), set);
      EXPECT_EQ(Grid(Window)->Color, ColorOf(GridLook(set).Cell));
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
  void WriteSettings(const QByteArray& text) {
    QDir().mkpath(QFileInfo(Config.SettingsPath()).path());
    QFile file(Config.SettingsPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
  // Every band's text in the grid, the current cell's too, and the legend
  // read at AA or better, drawn in the current set's colours.
  void ExpectReadableBands() {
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
          EXPECT_EQ(background, selected ? *look.SelectedBackground : GridLook().Cell);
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
      EXPECT_EQ(background, GridLook().Cell);
      EXPECT_GE(ContrastRatio(TextColorIn(image, inside, background), background), 4.5);
    }
  }
  // The texts of the status boxes, the deal pane and the chart's labels
  // against what they stand on.
  void ExpectReadableElsewhere() {
    const auto readable = [](const QImage& image, const QRect& area) {
      const TRgb background = RgbOf(image.pixelColor(area.topLeft()));
      return ContrastRatio(TextColorIn(image, area, background), background);
    };
    for (const char* name : {"CarCountDis", "BestDis", "ModifiedDis"}) {
      QLabel* value = Label(Window, name);
      EXPECT_GE(readable(value->grab().toImage(), value->rect().adjusted(1, 1, -1, -1)), 4.5) << name;
    }
    QWidget* pane = Child<QWidget>(Window, "DealBrowser");
    EXPECT_GE(readable(pane->grab().toImage(), QRect(4, 4, pane->width() - 30, 60)), 4.5) << "deal pane";
    const QRect area(0, 0, 600, ChartHeight(Window->Project()));
    QImage chart(area.size(), QImage::Format_RGB32);
    {
      QPainter painter(&chart);
      DrawRatingChart(painter, area, Window->Project());
    }
    // The labels at the left of the bars, the band limits above them.
    EXPECT_GE(readable(chart, QRect(2, ChartBarRow(area, 0).top() + 2, 100, 16)), 4.5) << "chart labels";
    EXPECT_GE(readable(chart, QRect(2, 2, 598, ChartRowHeight - 6)), 4.5) << "chart band limits";
  }
  // The header row's and the row numbers' texts against their cells.
  void ExpectReadableFixedCells() {
    QHeaderView* headers = Grid(Window)->horizontalHeader();
    const QImage top = headers->grab().toImage();
    for (int col : {1, 5}) {
      const QRect cell(headers->sectionViewportPosition(col - 1) + 3, 3, headers->sectionSize(col - 1) - 7,
                       headers->height() - 7);
      const TRgb background = RgbOf(top.pixelColor(cell.bottomRight()));
      EXPECT_GE(ContrastRatio(TextColorIn(top, cell, background), background), 4.5) << "header " << col;
    }
    QHeaderView* numbers = Grid(Window)->verticalHeader();
    const QImage left = numbers->grab().toImage();
    const QRect number(3, numbers->sectionViewportPosition(4) + 3, 20, numbers->sectionSize(4) - 7);
    const TRgb background = RgbOf(left.pixelColor(number.bottomRight()));
    EXPECT_GE(ContrastRatio(TextColorIn(left, number, background), background), 4.5) << "row number 5";
  }
};

TEST_F(BandColorsOnScreen, ANewUserGetsTheStandardSetAndOptionsSwitchItAtOnceAndForTheNextStart) {
  EXPECT_EQ(CurrentColorSet(), TColorSet::Standard);
  ApplyColorSet(TColorSet::HighContrast);
  EXPECT_TRUE(SettingsText().contains("[Display]\nColors=HighContrast\nHighContrast=1\n"))
      << SettingsText().toStdString();
  StartProgram();
  EXPECT_EQ(CurrentColorSet(), TColorSet::HighContrast);
  EXPECT_EQ(Grid(Window)->Color, QColor(0, 0, 0));
  ApplyColorSet(TColorSet::Classic);
  EXPECT_EQ(Label(Window, "Panel8")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  EXPECT_EQ(Grid(Window)->Color, QColor(128, 128, 128));
  EXPECT_TRUE(SettingsText().contains("[Display]\nColors=Classic\nHighContrast=0\n")) << SettingsText().toStdString();
  StartProgram();
  EXPECT_EQ(CurrentColorSet(), TColorSet::Classic);
}

TEST_F(BandColorsOnScreen, AnEarlierVersionsHighContrastStillCounts) {
  const std::pair<QByteArray, TColorSet> files[] = {
      {"[Display]\nHighContrast=1\n", TColorSet::HighContrast},
      {"[Display]\nHighContrast=0\n", TColorSet::Standard},
      {"[Display]\nColors=Classic\nHighContrast=1\n", TColorSet::Classic},
      {"[Display]\nColors=Plaid\n", TColorSet::Standard},
  };
  for (const auto& [text, set] : files) {
    SCOPED_TRACE(text.toStdString());
    WriteSettings(text);
    StartProgram();
    EXPECT_EQ(CurrentColorSet(), set);
  }
}

TEST_F(BandColorsOnScreen, EveryDrawnTextReadsAtAaOnLightAndDarkPalettes) {
  const TPalettes palettes;
  ShowWindow();
  for (TColorSet set : {TColorSet::Standard, TColorSet::HighContrast})
    for (bool dark : {false, true}) {
      SCOPED_TRACE(std::string(SetName(set)) + (dark ? ", dark palette" : ", light palette"));
      // The window follows a change of the desktop's palette as it runs.
      QApplication::setPalette(dark ? palettes.Dark : palettes.Light);
      QCoreApplication::processEvents();
      ApplyColorSet(set);
      EXPECT_EQ(CurrentPaletteTone(), dark ? TPaletteTone::Dark : TPaletteTone::Light);
      ExpectReadableBands();
      ExpectReadableFixedCells();
      ExpectReadableElsewhere();
    }
}

TEST_F(BandColorsOnScreen, ClassicKeepsItsLookAndReadableHeadersOnADarkPalette) {
  const TPalettes palettes;
  QApplication::setPalette(palettes.Dark);
  ShowWindow();
  ApplyColorSet(TColorSet::Classic);
  EXPECT_EQ(Grid(Window)->Color, QColor(128, 128, 128));
  EXPECT_EQ(Grid(Window)->FixedColor, QColor(192, 192, 192));
  EXPECT_EQ(Label(Window, "Panel6")->palette().color(QPalette::WindowText), QColor(0, 255, 0));
  ExpectReadableFixedCells();
}

TEST_F(BandColorsOnScreen, EachRowCarriesItsBandsMarkExceptInClassic) {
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
  ApplyColorSet(TColorSet::Classic);
  for (const QImage& shape : marks()) EXPECT_EQ(inked(shape), 0);

  for (TColorSet set : {TColorSet::Standard, TColorSet::HighContrast}) {
    SCOPED_TRACE(SetName(set));
    ApplyColorSet(set);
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
