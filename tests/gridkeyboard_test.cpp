// The main window without a mouse: the grid has the keyboard from the start,
// its keys move among the vehicles, Enter edits and Delete deletes the
// current one, the Menu key opens the grid's commands, and Edit and Delete
// are greyed while there is no vehicle. Keys go through the window, as the
// window system delivers them.

#include <gtest/gtest.h>

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QStackedWidget>
#include <QTest>

#include "app/MainWindow.h"
#include "entry/VehicleWizard.h"
#include "support/DialogDriver.h"
#include "support/EvalSample.h"
#include "support/MainWindowParts.h"
#include "support/ProgramTest.h"

namespace {

class GridKeys : public TProgramTest, public TDialogDriver {
 protected:
  void SetUp() override {
    TProgramTest::SetUp();
    FillSample();
    Show();
  }
  void Show() {
    Window->show();
    QApplication::setActiveWindow(Window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window));
  }
  // The sample three times over, and then some: 30 vehicles.
  void FillThirty() {
    TProject sample;
    FillSampleProject(sample);
    Window->ApplyProjectChange(TProjectChange::OpenProject, [&](TProject& project) {
      for (int i = project.VehicleCount; i < 30; ++i) project.AppendVehicle(sample.Vehicles[i % 3]);
    });
  }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(Window->windowHandle(), key, modifiers);
  }
  std::pair<int, int> Current() const { return {Grid(Window)->Col(), Grid(Window)->Row()}; }
  bool CurrentCellInView() const {
    const TDrawGrid* grid = Grid(Window);
    return grid->viewport()->rect().contains(grid->visualRect(grid->currentIndex()));
  }
  QMenu* GridMenu() const { return Child<QMenu>(Window, "GridMenu"); }
};

TEST_F(GridKeys, TheGridHasTheKeyboardFromTheStartAndAfterTab) {
  // Tab goes from the grid through the deal pane, its text and its buttons
  // (the listing's greyed: the car has none), and back; it stays on the
  // grid when the pane is hidden.
  QWidget* pane = Child<QWidget>(Window, "DealBrowser");
  const QList<QWidget*> round = {pane, Child<QWidget>(Window, "DealDetailsBtn"),
                                 Child<QWidget>(Window, "DealAssumptionsBtn"), Grid(Window)};
  EXPECT_EQ(QApplication::focusWidget(), Grid(Window));
  for (QWidget* next : round) {
    Key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next);
  }
  for (auto back = round.rbegin() + 1; back != round.rend(); ++back) {
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), *back);
  }
  Key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), Grid(Window));
  Action(Window, "DealDetailsAction")->trigger();
  Key(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), Grid(Window));
  Key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), Grid(Window));
}

TEST_F(GridKeys, KeysMoveAmongTheRowsThatHoldVehicles) {
  FillThirty();
  struct TStep {
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    std::pair<int, int> Current;  // column, row
  };
  const TStep steps[] = {
      {Qt::Key_Down, {}, {1, 2}},
      {Qt::Key_Right, {}, {2, 2}},
      {Qt::Key_Up, {}, {2, 1}},
      {Qt::Key_Up, {}, {2, 1}},  // nothing above the first vehicle
      {Qt::Key_End, {}, {2, 30}},
      {Qt::Key_Down, {}, {2, 30}},  // nor below the last
      {Qt::Key_Home, {}, {2, 1}},
      {Qt::Key_End, Qt::ControlModifier, {2, 30}},
      {Qt::Key_Home, Qt::ControlModifier, {2, 1}},
      {Qt::Key_Left, {}, {1, 1}},
  };
  for (const TStep& s : steps) {
    SCOPED_TRACE(QKeySequence(s.Key | s.Modifiers).toString().toStdString());
    Key(s.Key, s.Modifiers);
    EXPECT_EQ(Current(), s.Current);
    EXPECT_TRUE(CurrentCellInView());
  }
  // Page Down goes a page at a time and stops on the last vehicle.
  Key(Qt::Key_PageDown);
  const int pageRow = Current().second;
  EXPECT_GT(pageRow, 2);
  EXPECT_LT(pageRow, 30);
  for (int i = 0; i < 30 && Current().second < 30; ++i) Key(Qt::Key_PageDown);
  EXPECT_EQ(Current(), std::make_pair(1, 30));
  EXPECT_TRUE(CurrentCellInView());
  Key(Qt::Key_PageUp);
  EXPECT_LT(Current().second, 30);
}

TEST_F(GridKeys, PageDownInAShortListReachesTheLastVehicle) {
  Key(Qt::Key_PageDown);
  EXPECT_EQ(Current(), std::make_pair(1, 3));
  Key(Qt::Key_PageUp);
  EXPECT_EQ(Current(), std::make_pair(1, 1));
}

TEST_F(GridKeys, EnterEditsAndDeleteDeletesTheVehicleReachedByKeys) {
  Key(Qt::Key_Down);
  Key(Qt::Key_Down);
  Key(Qt::Key_Right);
  Key(Qt::Key_Right);
  int page = -1;
  Drive([&] { page = Child<QStackedWidget>(Child<TCarEditDlg>(Window), "Notebook1")->currentIndex(); });
  Key(Qt::Key_Return);
  EXPECT_EQ(Opened, 1);
  EXPECT_EQ(page, 1);  // the Make column opens the Make page

  Answers.Answer({mrOk});
  Key(Qt::Key_Delete);
  ASSERT_EQ(Answers.Asked.size(), 1u);
  EXPECT_TRUE(Answers.Asked[0].Text.endsWith("Old estate"));
  EXPECT_EQ(Window->Project().VehicleCount, 2);
  // The current row moved onto the vehicle that is now last.
  EXPECT_EQ(Current(), std::make_pair(3, 2));
}

TEST_F(GridKeys, TypedLettersDoNotMoveTheCurrentRow) {
  Key(Qt::Key_Down);
  for (char letter : {'O', 'l', 'd'}) QTest::keyClick(Window->windowHandle(), letter);
  EXPECT_EQ(Current(), std::make_pair(1, 2));
  Key(Qt::Key_Delete);
  ASSERT_EQ(Answers.Asked.size(), 1u);
  EXPECT_TRUE(Answers.Asked[0].Text.endsWith(QString::fromUtf8("Caf\u00e9 coup\u00e9")));
}

TEST_F(GridKeys, TheMenuKeyAndShiftF10OpenTheGridsCommandsAtTheCurrentCell) {
  // With the deal pane beside it the window is wider than the test screen; a
  // menu is kept on the screen, so the cell must be on it too.
  Window->move(0, Window->y());
  Key(Qt::Key_Down);
  for (const auto& [key, modifiers] : {std::pair{Qt::Key_Menu, Qt::KeyboardModifiers()},
                                       std::pair{Qt::Key_F10, Qt::KeyboardModifiers(Qt::ShiftModifier)}}) {
    SCOPED_TRACE(QKeySequence(key | modifiers).toString().toStdString());
    Key(key, modifiers);
    QMenu* menu = GridMenu();
    ASSERT_TRUE(menu->isVisible());
    QStringList texts;
    for (const QAction* a : menu->actions()) texts << a->text();
    EXPECT_EQ(texts, QStringList({"&Edit Vehilce...", "&Delete Vechile", "Car Deta&ils...", "&Copy", "&Sort Ratings"}));
    EXPECT_EQ(menu->activeAction(), Action(Window, "EditVehilce1"));
    const TDrawGrid* grid = Grid(Window);
    const QPoint cell = grid->viewport()->mapToGlobal(grid->visualRect(grid->currentIndex()).bottomLeft());
    EXPECT_LE((menu->pos() - cell).manhattanLength(), 4);
    // Enter in the menu runs the command on the current vehicle.
    Drive([] {});
    QTest::keyClick(menu->windowHandle(), Qt::Key_Return);
    EXPECT_FALSE(menu->isVisible());
  }
  EXPECT_EQ(Opened, 2);

  // Without a vehicle, Edit and Delete are greyed there too.
  Window->ResetProject();
  Key(Qt::Key_Menu);
  ASSERT_TRUE(GridMenu()->isVisible());
  EXPECT_FALSE(GridMenu()->actions()[0]->isEnabled());
  EXPECT_FALSE(GridMenu()->actions()[1]->isEnabled());
  EXPECT_EQ(GridMenu()->activeAction(), Action(Window, "Copy1"));
  GridMenu()->hide();
}

TEST_F(GridKeys, TheEnterThatClosedTheWizardDoesNotOpenItAgain) {
  // OK in the wizard, with Enter pressed and still held down.
  Drive([] { QTest::keyPress(QApplication::activeModalWidget()->windowHandle(), Qt::Key_Return); });
  Key(Qt::Key_Down);
  Window->EditVehicleClick();
  ASSERT_EQ(Opened, 1);

  // The held key repeats into the main window, then comes up.
  qt_handleKeyEvent(Window->windowHandle(), QEvent::KeyPress, Qt::Key_Return, {}, QStringLiteral("\r"), true);
  EXPECT_EQ(Opened, 1);
  // Repeats the system does not mark: a release and a press at one instant.
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  release.setTimestamp(5000);
  press.setTimestamp(5000);
  QApplication::sendEvent(Grid(Window), &release);
  QApplication::sendEvent(Grid(Window), &press);
  EXPECT_EQ(Opened, 1);
  QTest::keyRelease(Window->windowHandle(), Qt::Key_Return);

  // A new press is the user's: it edits.
  QTest::qWait(2);
  Key(Qt::Key_Return);
  EXPECT_EQ(Opened, 2);
  EXPECT_EQ(Window->SelectedIndex(), 1);
}

TEST_F(GridKeys, AfterNewLoadOrDeleteTheCurrentRowHoldsAVehicleAndIsInView) {
  const QString small = PathOf(QStringLiteral("small.car"));
  Window->SaveProject(small);
  FillThirty();
  Key(Qt::Key_End);
  ASSERT_EQ(Current().second, 30);
  Window->LoadProject(small);
  EXPECT_EQ(Current().second, 3);
  EXPECT_TRUE(CurrentCellInView());

  FillThirty();
  Key(Qt::Key_End);
  Answers.Answer({mrOk});
  Key(Qt::Key_Delete);
  EXPECT_EQ(Current().second, 29);
  EXPECT_TRUE(CurrentCellInView());

  Answers.Answer({mrNo});  // the save question
  Window->NewProject();
  EXPECT_EQ(Current().second, 1);
  EXPECT_FALSE(Action(Window, "EditVehilce1")->isEnabled());
  // The first vehicle added is the current one.
  TProject sample;
  FillSampleProject(sample);
  Window->ApplyProjectChange(
      TProjectChange::AddVehicle, [&](TProject& project) { project.AppendVehicle(sample.Vehicles[0]); }, 0);
  EXPECT_EQ(Current().second, 1);
  EXPECT_TRUE(Action(Window, "EditVehilce1")->isEnabled());
}

}  // namespace
