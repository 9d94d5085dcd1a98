// The rating chart: its bars in rating order and band colours, the best buy,
// what screen readers hear, a bar that makes its vehicle current in the
// grid, a chart that follows every change, and the pictures it saves.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QDockWidget>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include "app/RatingChartDock.h"
#include "core/GridText.h"
#include "output/RatingChart.h"
#include "support/FileTraps.h"
#include "support/MainWindowParts.h"
#include "support/ProgramTest.h"
#include "support/QtPrinters.h"

namespace {

class RatingChartTest : public TProgramTest {
 protected:
  TRatingChart* Chart() const { return Window->RatingChart().Chart(); }
  // Shows the chart as the View menu does, in the window on screen, drawn
  // and laid out.
  void ShowChart() {
    Window->show();
    Action(Window, "RatingChartAction")->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window));
    QCoreApplication::processEvents();
    ASSERT_TRUE(Chart()->isVisible());
  }
  QStringList Spoken() const {
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(Chart());
    QStringList items;
    for (int i = 0; i < list->childCount(); ++i) items << list->child(i)->text(QAccessible::Name);
    return items;
  }
};

TEST_F(RatingChartTest, BarsRunFromTheBestRatingInTheirBandsWithTheBestBuyMarked) {
  FillSample();
  const std::vector<TChartBar> bars = ChartBars(Window->Project());
  ASSERT_EQ(bars.size(), 3u);
  // The sample: 1 average, 2 best, 3 worst.
  EXPECT_EQ((std::vector<int>{bars[0].Index, bars[1].Index, bars[2].Index}), (std::vector<int>{1, 0, 2}));
  EXPECT_EQ(bars[0].Band, TRatingBand::Best);
  EXPECT_EQ(bars[1].Band, TRatingBand::Average);
  EXPECT_EQ(bars[2].Band, TRatingBand::Worst);
  EXPECT_TRUE(bars[0].BestBuy);
  EXPECT_FALSE(bars[1].BestBuy || bars[2].BestBuy);
  EXPECT_EQ(ChartBarLabel(Window->Project(), bars[0]), "2 Caf\u00e9 coup\u00e9");

  // Each bar is drawn in the colour the grid gives its band: the middle of
  // the bar's last quarter lies inside every bar.
  const QRect area(0, 0, 600, ChartHeight(Window->Project()));
  QImage image(area.size(), QImage::Format_RGB32);
  QPainter painter(&image);
  DrawRatingChart(painter, area, Window->Project());
  painter.end();
  for (int place = 0; place < 3; ++place) {
    SCOPED_TRACE(place);
    const QRect row = ChartBarRow(area, place);
    bool found = false;
    const TRgb rgb = BandColor(bars[place].Band);
    for (int x = row.left(); x < row.right() && !found; ++x)
      found = image.pixelColor(x, row.center().y()) == QColor(rgb.Red, rgb.Green, rgb.Blue);
    EXPECT_TRUE(found);
  }
}

// The limits' labels stay inside the chart and never run into each other,
// however narrow the chart or close the limits' lines (at twice the scale a
// docked chart is barely wider than both labels together).
TEST_F(RatingChartTest, TheLimitsLabelsStayInsideAndApart) {
  FillSample();
  QFont font = QApplication::font();
  font.setPointSize(11);
  const QFontMetrics metrics(font);
  for (int width : {120, 240, 330, 600}) {
    const QRect area(0, 0, width, ChartHeight(Window->Project()));
    for (auto [best, worst] : {std::pair{0.1, 0.12}, {0.45, 0.55}, {0.5, 0.5}, {0.0, 1.0}, {0.9, 0.98}}) {
      SCOPED_TRACE(testing::Message() << width << " " << best << " " << worst);
      const int bestX = static_cast<int>(width * best), worstX = static_cast<int>(width * worst);
      const TChartLimitLabels labels = ChartLimitLabels(area, Window->Project(), bestX, worstX, metrics);
      EXPECT_TRUE(area.contains(labels.Best) && area.contains(labels.Worst));
      EXPECT_FALSE(labels.Best.intersects(labels.Worst));
      EXPECT_LT(labels.Worst.bottom(), ChartBarRow(area, 0).top());
      // Where there is room, each label lies on its own side of its line.
      if (bestX >= labels.Best.width()) {
        EXPECT_LE(labels.Best.right(), bestX);
      }
      if (width - worstX > labels.Worst.width()) {
        EXPECT_GT(labels.Worst.left(), worstX);
      }
    }
  }
}

TEST_F(RatingChartTest, TheFirstTimeItOpensDockedBesideTheDealPaneNeverOverOtherWindows) {
  FillSample();
  ShowChart();
  QDockWidget& chart = Window->RatingChart();
  EXPECT_FALSE(chart.isFloating());
  EXPECT_FALSE(chart.isWindow());
  auto* pane = Child<QDockWidget>(Window, "DealPanel");
  EXPECT_TRUE(Window->tabifiedDockWidgets(pane).contains(&chart));
  // The chart's tab is the one shown; the pane is a click away.
  EXPECT_FALSE(Chart()->visibleRegion().isEmpty());

  // Without the pane, it takes the pane's side of the grid.
  Action(Window, "RatingChartAction")->trigger();
  Action(Window, "DealDetailsAction")->trigger();
  StartProgram();
  FillSample();
  Action(Window, "DealDetailsAction")->trigger();
  ShowChart();
  EXPECT_FALSE(Window->RatingChart().isFloating());
  EXPECT_EQ(Window->dockWidgetArea(&Window->RatingChart()), Qt::RightDockWidgetArea);
}

TEST_F(RatingChartTest, ScreenReadersHearEveryBarAndCanChooseOne) {
  FillSample();
  ShowChart();
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(Chart());
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->role(), QAccessible::List);
  EXPECT_EQ(list->text(QAccessible::Name), "Rating chart");
  EXPECT_EQ(Spoken(), (QStringList{"2, Caf\u00e9 coup\u00e9, $333.33 per unit, Best band, best buy",
                                   "1, Blue sedan, $788.84 per unit, Average band",
                                   "3, Old estate, $1628.48 per unit, Worst band"}));
  QAccessibleInterface* worst = list->child(2);
  EXPECT_EQ(list->indexOfChild(worst), 2);
  EXPECT_EQ(worst->role(), QAccessible::ListItem);
  EXPECT_EQ(worst->parent(), list);
  worst->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(Grid(Window)->Row(), 3);
}

TEST_F(RatingChartTest, ClicksAndKeysMakeTheVehicleCurrentInTheGrid) {
  FillSample();
  ShowChart();
  // The middle bar is vehicle 1.
  QTest::mouseClick(Chart(), Qt::LeftButton, {}, ChartBarRow(Chart()->rect(), 1).center());
  EXPECT_EQ(Grid(Window)->Row(), 1);
  QTest::keyClick(Chart(), Qt::Key_Down);
  QTest::keyClick(Chart(), Qt::Key_Return);
  EXPECT_EQ(Grid(Window)->Row(), 3);
  QTest::keyClick(Chart(), Qt::Key_Home);
  QTest::keyClick(Chart(), Qt::Key_Space);
  EXPECT_EQ(Grid(Window)->Row(), 2);
  // Below the last bar there is nothing to choose.
  QTest::mouseClick(Chart(), Qt::LeftButton, {}, ChartBarRow(Chart()->rect(), 5).center());
  EXPECT_EQ(Grid(Window)->Row(), 2);
}

TEST_F(RatingChartTest, FollowsEveryChangeOfTheProject) {
  EXPECT_FALSE(Window->RatingChart().isVisible());
  ShowChart();
  EXPECT_TRUE(Action(Window, "RatingChartAction")->isChecked());
  EXPECT_TRUE(Spoken().isEmpty());
  FillSample();
  EXPECT_EQ(Spoken().size(), 3);
  const int threeHigh = Chart()->minimumHeight();
  Window->ApplyProjectChange(TProjectChange::DeleteVehicle, [](TProject& project) { project.DeleteVehicle(1); });
  EXPECT_EQ(Spoken(), (QStringList{"1, Blue sedan, $788.84 per unit, Best band, best buy",
                                   "2, Old estate, $1628.48 per unit, Worst band"}));
  EXPECT_LT(Chart()->minimumHeight(), threeHigh);
  Answers.Answer({mrNo});
  Window->NewProject();
  EXPECT_TRUE(Spoken().isEmpty());
  Action(Window, "RatingChartAction")->trigger();
  EXPECT_FALSE(Window->RatingChart().isVisible());
  EXPECT_FALSE(Action(Window, "RatingChartAction")->isChecked());
}

TEST_F(RatingChartTest, SavesPngOrSvgByTheName) {
  FillSample();
  Window->SaveProject(PathOf("family.car"));
  ShowChart();
  auto* save = Child<QPushButton>(&Window->RatingChart(), "SaveChartBtn");
  Files.Answer(PathOf("chart.png"));
  save->click();
  ASSERT_EQ(Files.Asked.size(), 1u);
  EXPECT_EQ(Files.Asked[0].Title, "Save Chart As");
  EXPECT_EQ(Files.Asked[0].Filter, "PNG Images|*.png|SVG Images|*.svg");
  EXPECT_EQ(Files.Asked[0].FileName, "family chart.png");
  QImage png(PathOf("chart.png"), "PNG");
  ASSERT_FALSE(png.isNull());
  EXPECT_GE(png.width(), 640);
  EXPECT_EQ(png.height(), ChartHeight(Window->Project()));

  Files.Answer(PathOf("chart.SVG"));
  save->click();
  const QString svg = QString::fromUtf8(FileBytes(PathOf("chart.SVG")));
  EXPECT_TRUE(svg.contains("<svg")) << svg.left(200).toStdString();
  EXPECT_TRUE(svg.contains("Old estate"));
  EXPECT_TRUE(svg.contains("$1628.48"));

  // A place that cannot be written gets the standard error report.
  Files.Answer(Dir.path());
  save->click();
  EXPECT_EQ(Errors(), QStringList{Dir.path() + ": File access denied"});

  // Never onto the project: nothing is written.
  const QByteArray project = FileBytes(PathOf("family.car"));
  Files.Answer(PathOf("family.car"));
  save->click();
  EXPECT_EQ(Errors().back(), PathOf("family.car") + ": is the project itself; an export never replaces a project file");
  EXPECT_EQ(FileBytes(PathOf("family.car")), project);
}

}  // namespace
