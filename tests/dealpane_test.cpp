// The Deal Details pane in the main window: its View menu item, how it
// follows the grid and the project, its copy and help keys, what screen
// readers get, and its place kept in the settings file.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <map>

#include "app/DealPane.h"
#include "app/MainWindow.h"
#include "core/GridText.h"
#include "output/CarClipboard.h"
#include "platform/Application.h"
#include "platform/QtText.h"
#include "support/FileTraps.h"
#include "support/HtmlHelpRecorder.h"
#include "support/MainWindowParts.h"
#include "support/ProgramTest.h"

namespace {

class DealPaneTest : public TProgramTest {
 protected:
  TDealPane* Pane() const { return Child<TDealPane>(Window, "DealPanel"); }
  TDealBrowser* Browser() const { return Child<TDealBrowser>(Window, "DealBrowser"); }
  // The pane's labels and values as it shows them.
  QStringList PaneLines() const { return Browser()->toPlainText().split(QRegularExpression("[\n\t]")); }
  QString GridRating(int row) const { return FromAnsi(EvalGridCellText(Window->Project(), 5, row)).trimmed(); }
  void ShowActive() {
    Window->show();
    QApplication::setActiveWindow(Window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window));
  }
  // Closed as the user closes it: nothing unsaved, so nothing is asked.
  void CloseAndStartAgain() {
    Window->Document().SetModified(false);
    ASSERT_TRUE(Window->close());
    StartProgram();
  }
};

}  // namespace

TEST_F(DealPaneTest, TheViewMenuShowsAndHidesThePane) {
  QStringList menus;
  for (QAction* a : Window->menuBar()->actions()) menus << a->text();
  EXPECT_EQ(menus, QStringList({"&File", "&Edit", "&View", "&Options", "&Help"}));

  QAction* item = Action(Window, "DealDetailsAction");
  EXPECT_EQ(item->text(), "&Deal Details");
  EXPECT_EQ(Menu(Window, "ViewMenu")->actions().value(0), item);
  EXPECT_TRUE(item->isCheckable());
  EXPECT_TRUE(item->isChecked());
  EXPECT_FALSE(Pane()->isHidden());
  EXPECT_EQ(Window->dockWidgetArea(Pane()), Qt::RightDockWidgetArea);

  // Its key is no other command's.
  EXPECT_EQ(item->shortcut(), QKeySequence(Qt::Key_F9));
  std::map<QString, QStringList> owners;
  for (QAction* a : Window->findChildren<QAction*>())
    for (const QKeySequence& key : a->shortcuts()) owners[key.toString()] << a->objectName();
  for (const auto& [key, names] : owners)
    EXPECT_EQ(names.size(), 1) << key.toStdString() << ": " << names.join(", ").toStdString();

  item->trigger();
  EXPECT_TRUE(Pane()->isHidden());
  EXPECT_FALSE(item->isChecked());
  ShowActive();
  QTest::keyClick(Window, Qt::Key_F9);
  EXPECT_FALSE(Pane()->isHidden());
  EXPECT_TRUE(item->isChecked());
}

TEST_F(DealPaneTest, FollowsTheCurrentRowAndEveryChange) {
  EXPECT_EQ(PaneLines().first(), "No car on this row");
  EXPECT_TRUE(PaneLines().join(' ').contains("Click Add Vehicle"));

  FillSample();
  EXPECT_EQ(PaneLines().first(), "Blue sedan");
  EXPECT_TRUE(PaneLines().contains("$788.84")) << PaneLines().join('\n').toStdString();

  Grid(Window)->SetCurrentCell(3, 2);
  EXPECT_EQ(PaneLines().first(), QString::fromUtf8("Caf\u00e9 coup\u00e9"));
  EXPECT_TRUE(PaneLines().contains(GridRating(2)));

  // An edit of the car on the row shows at once, as the grid shows it.
  Window->ApplyProjectChange(TProjectChange::EditVehicle, [](TProject& project) { project.Vehicles[1].Price = 7000; });
  EXPECT_TRUE(PaneLines().contains(GridRating(2))) << GridRating(2).toStdString();
  EXPECT_TRUE(PaneLines().contains("$7000.00"));
  // Only the changed lines were replaced: the text is what a fresh pane shows.
  const QString updated = Browser()->toPlainText();
  const std::vector<TDealLine> lines = Browser()->Lines();
  Browser()->ShowLines({});
  Browser()->ShowLines(lines);
  EXPECT_EQ(Browser()->toPlainText(), updated);

  // A hidden pane catches up when it shows again.
  ShowActive();
  Action(Window, "DealDetailsAction")->trigger();
  Window->ApplyProjectChange(TProjectChange::EditVehicle, [](TProject& project) { project.Vehicles[1].Price = 6000; });
  Action(Window, "DealDetailsAction")->trigger();
  EXPECT_TRUE(PaneLines().contains("$6000.00"));

  // The last car deleted under the current row: the row moves onto the car
  // above, and the pane with it.
  Grid(Window)->SetCurrentCell(1, 3);
  Window->ApplyProjectChange(TProjectChange::DeleteVehicle, [](TProject& project) { project.DeleteVehicle(2); });
  EXPECT_EQ(Grid(Window)->Row(), 2);
  EXPECT_EQ(PaneLines().first(), QString::fromLatin1(Window->Project().Vehicles[1].Description));

  // A project with no car: the pane says how to add one.
  Window->ResetProject();
  EXPECT_EQ(PaneLines().first(), "No car on this row");
  EXPECT_TRUE(PaneLines().join(' ').contains("Click Add Vehicle to enter the first car"));
}

// At the width the pane opens with, every value stands on the line that
// ends its label, whole: a long label breaks between its words instead.
TEST_F(DealPaneTest, AtTheDefaultWidthNoAmountWrapsAwayFromItsLabel) {
  FillSample();
  ShowActive();
  int broken = 0;
  for (int row = 1; row <= 3; ++row) {
    Grid(Window)->SetCurrentCell(1, row);
    QCoreApplication::processEvents();
    for (QTextBlock block = Browser()->document()->begin(); block.isValid(); block = block.next()) {
      const QString text = block.text();
      const qsizetype tab = text.indexOf('\t');
      if (tab < 0) continue;
      SCOPED_TRACE(text.toStdString());
      const QTextLine valueLine = block.layout()->lineForTextPosition(int(tab) + 1);
      ASSERT_TRUE(valueLine.isValid());
      EXPECT_LT(valueLine.textStart(), tab) << "the value stands on a line of its own";
      EXPECT_EQ(block.layout()->lineForTextPosition(int(text.size()) - 1).lineNumber(), valueLine.lineNumber())
          << "the value itself wraps";
      broken += block.layout()->lineCount() > 1;
    }
  }
  // The long labels are there, and broke.
  EXPECT_GT(broken, 0);
}

TEST_F(DealPaneTest, CtrlCCopiesThePaneOnlyWhileThePaneHasTheFocus) {
  FillSample();
  ShowActive();
  QClipboard* clipboard = QGuiApplication::clipboard();
  const QString evaluation = QString::fromStdString(BuildEvaluationText(Window->Project(), Window->Project().Today()));

  // At start the window holds the focus: Ctrl+C is the Edit menu's Copy.
  clipboard->clear();
  QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : Window, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(clipboard->text(), evaluation);

  Grid(Window)->setFocus();
  clipboard->clear();
  QTest::keyClick(Grid(Window), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(clipboard->text(), evaluation);

  Browser()->setFocus();
  ASSERT_TRUE(Browser()->hasFocus());
  clipboard->clear();
  QTest::keyClick(Browser(), Qt::Key_C, Qt::ControlModifier);
  const QString pane = clipboard->text();
  EXPECT_TRUE(pane.startsWith("Blue sedan\nRating\t$788.84 a unit\n")) << pane.toStdString();
  EXPECT_TRUE(pane.contains("\nEffective cost\t$11950.88\n"));

  // Only the part selected, when there is one.
  QTextCursor cursor = Browser()->document()->find(QStringLiteral("Effective cost"));
  ASSERT_FALSE(cursor.isNull());
  Browser()->setTextCursor(cursor);
  QTest::keyClick(Browser(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(clipboard->text(), "Effective cost");

  // The context menu's Copy copies the pane too.
  Browser()->moveCursor(QTextCursor::Start);
  clipboard->clear();
  const auto menu = Browser()->ContextMenu();
  QAction* copy = Child<QAction>(menu.get(), "DealCopyAction");
  EXPECT_EQ(copy->text(), "&Copy");
  copy->trigger();
  EXPECT_EQ(clipboard->text(), pane);
}

TEST_F(DealPaneTest, F1InThePaneOpensItsHelpTopic) {
  TApplication::Instance()->HelpFile = QStringLiteral("QUENLO.chm");
  StartProgram();
  FillSample();
  ShowActive();
  THtmlHelpRecorder recorder;
  Browser()->setFocus();
  QTest::keyClick(Browser(), Qt::Key_F1);
  Grid(Window)->setFocus();
  QTest::keyClick(Grid(Window), Qt::Key_F1);
  ASSERT_EQ(recorder.Calls.size(), 2u);
  EXPECT_EQ(recorder.Calls[0].Command, HH_HELP_CONTEXT);
  EXPECT_EQ(recorder.Calls[0].Data, DealHelpContext);
  EXPECT_EQ(recorder.Calls[1].Command, HH_DISPLAY_TOC);
}

TEST_F(DealPaneTest, ScreenReadersReadThePane) {
  FillSample();
  QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(Browser());
  ASSERT_NE(reader, nullptr);
  EXPECT_EQ(reader->text(QAccessible::Name), "Deal details");
  EXPECT_EQ(reader->text(QAccessible::Description), "Blue sedan");
  ASSERT_NE(reader->textInterface(), nullptr);
  const QString text = reader->textInterface()->text(0, reader->textInterface()->characterCount());
  EXPECT_TRUE(text.contains("$788.84")) << text.toStdString();
  EXPECT_TRUE(text.contains("What to offer"));
}

TEST_F(DealPaneTest, ItsPlaceAndVisibilityAreKeptInTheSettingsFile) {
  Window->addDockWidget(Qt::LeftDockWidgetArea, Pane());
  Action(Window, "DealDetailsAction")->trigger();
  Window->resize(Window->minimumWidth() + 30, 420);
  const QSize size = Window->size();
  CloseAndStartAgain();
  EXPECT_TRUE(Pane()->isHidden());
  EXPECT_FALSE(Action(Window, "DealDetailsAction")->isChecked());
  EXPECT_EQ(Window->dockWidgetArea(Pane()), Qt::LeftDockWidgetArea);
  EXPECT_EQ(Window->size(), size);

  // Plain text, one line a key.
  const QString settings = QString::fromUtf8(FileBytes(Config.SettingsPath()));
  const QStringList lines = settings.split('\n', Qt::SkipEmptyParts);
  const qsizetype section = lines.indexOf("[Window]");
  ASSERT_GE(section, 0) << settings.toStdString();
  QStringList keys = lines.mid(section + 1, 3);
  keys.sort();
  ASSERT_EQ(keys.size(), 3);
  EXPECT_EQ(keys[0], "DealDetails=0");
  EXPECT_EQ(keys[1], QString("Size=%1x%2").arg(size.width()).arg(size.height()));
  EXPECT_TRUE(keys[2].startsWith("State=")) << settings.toStdString();
  for (const QString& line : lines)
    for (QChar c : line) EXPECT_TRUE(c.unicode() >= 0x20 && c.unicode() < 0x7F) << line.toStdString();

  Action(Window, "DealDetailsAction")->trigger();
  CloseAndStartAgain();
  EXPECT_FALSE(Pane()->isHidden());
  EXPECT_EQ(Window->dockWidgetArea(Pane()), Qt::LeftDockWidgetArea);
}

TEST_F(DealPaneTest, APaneShownBesideTheGridGetsRoomOfItsOwn) {
  Action(Window, "DealDetailsAction")->trigger();
  CloseAndStartAgain();
  Window->resize(Window->minimumWidth(), Window->height());
  const int alone = Window->width();
  Action(Window, "DealDetailsAction")->trigger();
  EXPECT_GT(Window->width(), alone);
  EXPECT_GE(Window->minimumWidth(), alone + 200) << "neither the status panel nor the pane is squeezed";
  Action(Window, "DealDetailsAction")->trigger();
  EXPECT_EQ(Window->minimumWidth(), alone);
}

TEST_F(DealPaneTest, AWindowClosesQuietlyWhenItsLayoutCannotBeKept) {
  Action(Window, "DealDetailsAction")->trigger();
  const QString folder = QFileInfo(Config.SettingsPath()).path();
  QDir().mkpath(folder);
  const TImmutable locked(folder);
  if (!locked.Available()) GTEST_SKIP() << "no immutable flag here";
  Window->Document().SetModified(false);
  EXPECT_TRUE(Window->close());
  EXPECT_TRUE(Errors().isEmpty());
}
