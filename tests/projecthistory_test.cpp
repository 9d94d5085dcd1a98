// Undo and redo: every change of the project can be taken back and made
// again, the Edit menu names what, "Modified" follows the history back to
// the saved project, and opening or starting a project forgets it.

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "app/MainWindow.h"
#include "document/ProjectDocument.h"
#include "support/EvalSample.h"
#include "support/MainWindowParts.h"
#include "support/ProgramTest.h"

namespace {

// Takes copies of the vehicle table before and after each change and checks that undo and redo
// bring back exactly those tables. Each test starts from a sample project that was written to disk
// and loaded again, so its history begins empty and there is a saved state to return to. Steps go
// in through the window's handlers, ApplyProjectChange or real key presses; results are read from
// the project, the labels, the menu actions and the current grid cell. Dialogs take their replies
// from Answers, so a reply has to be queued before the call that asks.
class History : public TProgramTest {
 protected:
  void SetUp() override {
    TProgramTest::SetUp();
    Saved = SavedSample(QStringLiteral("sample.car"));
    Window->LoadProject(Saved);
    // Key sends to windowHandle(), which is null until the widget has a native window, so showing
    // has to come first.
    Window->show();
    QApplication::setActiveWindow(Window);
    // Shortcuts need an active window, and activation may arrive late. A fatal failure here makes
    // googletest skip the test's body.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window));
  }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
    QTest::keyClick(Window->windowHandle(), key, modifiers);
  }
  QString Modified() const { return Label(Window, "ModifiedDis")->text(); }
  QString UndoText() const { return Action(Window, "UndoAction")->text(); }
  QString RedoText() const { return Action(Window, "RedoAction")->text(); }
  QStringList Descriptions() const {
    QStringList list;
    for (int i = 0; i < Window->Project().VehicleCount; ++i)
      list << QString::fromLatin1(Window->Project().Vehicles[i].Description);
    return list;
  }
  // Takes a zero-based vehicle index. Grid row 0 is not a vehicle, so Delete(1) moves to row 2;
  // the column comes first in SetCurrentCell.
  void Delete(int index) {
    Grid(Window)->SetCurrentCell(1, index + 1);
    Answers.Answer({mrOk});
    Window->DeleteVehicleClick();
  }

  QString Saved;
};

TEST_F(History, UndoAndRedoADeleteWithTheDesktopsKeys) {
  EXPECT_EQ(UndoText(), "&Undo");
  EXPECT_FALSE(Action(Window, "UndoAction")->isEnabled());
  const TVehicleTable before = Window->Project().Table();
  Delete(1);
  const TVehicleTable after = Window->Project().Table();
  EXPECT_EQ(Modified(), "Yes");
  EXPECT_EQ(UndoText(), "&Undo Delete Vehicle");

  // Made after the delete, so that entry 0 is the undo and entry 1 the redo.
  QSignalSpy changes(&Window->Document(), &TProjectDocument::Changed);
  Key(Qt::Key_Z);
  EXPECT_EQ(Window->Project().Table(), before);
  EXPECT_EQ(Label(Window, "CarCountDis")->text(), "3");
  EXPECT_EQ(Modified(), "No");            // back to the saved project
  EXPECT_EQ(Window->SelectedIndex(), 1);  // on the vehicle that came back
  EXPECT_EQ(UndoText(), "&Undo");
  EXPECT_EQ(RedoText(), "&Redo Delete Vehicle");
  // Fatal, because the next line indexes the first recorded signal.
  ASSERT_EQ(changes.count(), 1);
  EXPECT_EQ(changes[0][0].toString(), "Undo Delete Vehicle");

  Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Window->Project().Table(), after);
  EXPECT_EQ(Modified(), "Yes");
  EXPECT_EQ(changes[1][0].toString(), "Redo Delete Vehicle");
  // Redo has two shortcuts. This undo makes room to try Ctrl+Y after Ctrl+Shift+Z.
  Key(Qt::Key_Z);
  Key(Qt::Key_Y);
  EXPECT_EQ(Window->Project().Table(), after);
  EXPECT_FALSE(Window->Document().History().canRedo());
  EXPECT_EQ(RedoText(), "&Redo");
  EXPECT_FALSE(Action(Window, "RedoAction")->isEnabled());
}

// The cases build on each other: each ends redone, so the next one starts from its result and four
// steps are on the history after the loop.
TEST_F(History, EveryKindOfChangeIsUndoneAndRedoneWhole) {
  struct TCase {
    const char* Name;
    std::function<void()> Change;
  };
  TProject sample;
  FillSampleProject(sample);
  const TCase cases[] = {
      {"Sort Ratings", [&] { Window->SortRatingsClick(); }},
      {"Add Vehicle",
       [&] {
         // The last argument is the index to select afterwards. It is evaluated before the change
         // runs, so with three vehicles it is 3, the place the appended one takes.
         Window->ApplyProjectChange(
             TProjectChange::AddVehicle, [&](TProject& project) { project.AppendVehicle(sample.Vehicles[2]); },
             Window->Project().VehicleCount);
       }},
      {"Edit Vehicle",
       [&] {
         Window->ApplyProjectChange(
             TProjectChange::EditVehicle, [](TProject& project) { project.Vehicles[0].Price = 1; }, 0);
       }},
      {"Delete Vehicle", [&] { Delete(0); }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const TVehicleTable before = Window->Project().Table();
    c.Change();
    const TVehicleTable after = Window->Project().Table();
    // A change that altered nothing would let the comparisons below pass without proving anything.
    ASSERT_NE(before, after);
    EXPECT_EQ(UndoText(), QStringLiteral("&Undo ") + c.Name);
    Window->UndoClick();
    EXPECT_EQ(Window->Project().Table(), before);
    Window->RedoClick();
    EXPECT_EQ(Window->Project().Table(), after);
  }
  // Four steps back lead to the saved project.
  for (int i = 0; i < 4; ++i) Window->UndoClick();
  EXPECT_EQ(Descriptions(), QStringList({"Blue sedan", QString::fromUtf8("Caf\u00e9 coup\u00e9"), "Old estate"}));
  EXPECT_EQ(Modified(), "No");
  EXPECT_FALSE(Window->Document().History().canUndo());
  // Counted beforehand because the delete's confirmation may already be in the list; only a new
  // question would raise the number.
  const std::size_t asked = Answers.Asked.size();
  EXPECT_TRUE(Window->QuerySaveChanges());
  EXPECT_EQ(Answers.Asked.size(), asked);  // nothing to save, nothing asked
}

TEST_F(History, ModifiedFollowsTheHistoryToWhereTheProjectWasSaved) {
  Delete(2);  // step A
  Window->SaveProject(Saved);
  EXPECT_EQ(Modified(), "No");
  EXPECT_EQ(UndoText(), "&Undo Delete Vehicle");  // saving keeps the history
  Window->SortRatingsClick();                     // step B
  EXPECT_EQ(Modified(), "Yes");
  Window->UndoClick();  // B undone: as saved
  EXPECT_EQ(Modified(), "No");
  Window->UndoClick();  // A undone: not as saved
  EXPECT_EQ(Modified(), "Yes");
  Window->RedoClick();
  EXPECT_EQ(Modified(), "No");

  // A new change after an undo drops what could have been redone.
  Window->UndoClick();
  // The saved state was one step in. This delete also stands one step in, but it replaces the step
  // that was saved, so the project must still count as modified.
  Delete(0);
  EXPECT_FALSE(Window->Document().History().canRedo());
  EXPECT_EQ(Modified(), "Yes");
}

TEST_F(History, UndoAndRedoPutTheCurrentRowOnTheVehicleConcerned) {
  // Column 3, row 1: vehicle 0. The undo below must restore both, although adding moved the row to
  // the new vehicle.
  Grid(Window)->SetCurrentCell(3, 1);
  TProject sample;
  FillSampleProject(sample);
  Window->ApplyProjectChange(
      TProjectChange::AddVehicle, [&](TProject& project) { project.AppendVehicle(sample.Vehicles[1]); }, 3);
  EXPECT_EQ(Window->SelectedIndex(), 3);  // on the new vehicle
  Window->UndoClick();
  EXPECT_EQ(Window->SelectedIndex(), 0);  // back where it was
  EXPECT_EQ(Window->SelectedColumn(), 3);
  Window->RedoClick();
  EXPECT_EQ(Window->SelectedIndex(), 3);

  Delete(3);
  // Three vehicles remain, so the current row falls back to the last of them, index 2.
  EXPECT_EQ(Window->SelectedIndex(), 2);
  Window->UndoClick();
  EXPECT_EQ(Window->SelectedIndex(), 3);
}

TEST_F(History, OpeningOrStartingAProjectForgetsTheHistory) {
  Delete(0);
  Window->SortRatingsClick();
  Window->LoadProject(Saved);
  EXPECT_FALSE(Window->Document().History().canUndo());
  EXPECT_EQ(UndoText(), "&Undo");
  EXPECT_EQ(Modified(), "No");
  // With the history empty, the shortcut must leave the three loaded vehicles alone.
  Key(Qt::Key_Z);
  EXPECT_EQ(Window->Project().VehicleCount, 3);

  Delete(0);
  // The delete left unsaved changes, so NewProject asks; No lets it go on without saving.
  Answers.Answer({mrNo});  // the save question
  Window->NewProject();
  EXPECT_FALSE(Window->Document().History().canUndo());
  EXPECT_EQ(Window->Project().VehicleCount, 0);
  EXPECT_EQ(Modified(), "No");
}

}  // namespace
