// The help window beside the program's dialogs: every dialog blocks only the
// main window, so a help topic can be read, clicked and paged through while
// the wizard, the options or a question is open; each request for help
// brings the window to the front, also out of the taskbar.

#include <gtest/gtest.h>

#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <functional>

#include "app/MainWindow.h"
#include "help/HelpWindow.h"
#include "help/HtmlHelp.h"
#include "platform/Application.h"
#include "support/DialogDriver.h"
#include "support/MainWindowParts.h"
#include "support/ProgramTest.h"

namespace {

class HelpBesideDialogs : public TProgramTest, public TDialogDriver {
 protected:
  void SetUp() override {
    TProgramTest::SetUp();
    FillSample();
    TApplication::Instance()->HelpFile = QStringLiteral(VELMORA_BIN_DIR "/QUENLO.chm");
    Window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window));
    Window->HelpContentsClick();
    ASSERT_EQ(HelpWindows().size(), 1);
    Help = HelpWindows().first();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Help));
  }
  void TearDown() override {
    HtmlHelpA(nullptr, QString(), HH_CLOSE_ALL, 0);
    TProgramTest::TearDown();
  }

  QTreeWidgetItem* ContentsItem(const QString& name) const {
    for (QTreeWidgetItemIterator it(Help->ContentsTree()); *it; ++it)
      if ((*it)->text(0) == name) return *it;
    return nullptr;
  }
  // A click as the window system delivers it: through the window, where a
  // modal dialog that blocks the window would swallow it.
  void ClickInHelp(QTreeWidgetItem* item) {
    QTreeWidget* tree = Help->ContentsTree();
    const QPoint at = tree->viewport()->mapTo(Help, tree->visualItemRect(item).center());
    QTest::mouseClick(Help->windowHandle(), Qt::LeftButton, {}, at);
  }

  THelpWindow* Help = nullptr;
};

TEST_F(HelpBesideDialogs, TheHelpWindowTakesClicksAndKeysWhileEachDialogIsOpen) {
  struct TCase {
    const char* Dialog;
    std::function<void()> Command;
  };
  const TCase cases[] = {{"CarEditDlg", [this] { Window->AddVehicleClick(); }},
                         {"CarOptionsDlg", [this] { Window->ProgramOptionsClick(); }},
                         {"CarAboutDlg", [this] { Window->AboutClick(); }},
                         {"WelcomeDlg", [this] { Window->WelcomeWizardClick(); }}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Dialog);
    Help->ShowTopic(QStringLiteral("/overview.html"));
    bool ran = false;
    Drive([&] {
      ran = true;
      QWidget* dialog = QApplication::activeModalWidget();
      ASSERT_TRUE(dialog);
      EXPECT_EQ(dialog->objectName(), c.Dialog);
      EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);

      ClickInHelp(ContentsItem(QStringLiteral("What the colors mean")));
      EXPECT_EQ(Help->CurrentTopic(), "/colors.html");
      QTest::keyClick(Help->windowHandle(), Qt::Key_Down);
      EXPECT_EQ(Help->CurrentTopic(), "/deal_pane.html");

      // The main window itself stays blocked: its Delete key asks nothing.
      QTest::keyClick(Window->windowHandle(), Qt::Key_Delete);
      EXPECT_TRUE(Answers.Asked.empty());
    });
    c.Command();
    EXPECT_TRUE(ran);
  }
  EXPECT_EQ(Help->parentWidget(), nullptr);
}

TEST_F(HelpBesideDialogs, HelpAskedForFromTheWizardIsTheSameFreeWindow) {
  Drive([&] {
    // The wizard's Help button on its first page.
    QWidget* wizard = QApplication::activeModalWidget();
    ASSERT_TRUE(wizard);
    QTest::keyClick(wizard, Qt::Key_F1);
    EXPECT_EQ(HelpWindows(), QList<THelpWindow*>{Help});
    EXPECT_EQ(Help->CurrentTopic(), "/page_description.html");
    EXPECT_EQ(Help->parentWidget(), nullptr);
    ClickInHelp(ContentsItem(QStringLiteral("What the colors mean")));
    EXPECT_EQ(Help->CurrentTopic(), "/colors.html");
  });
  Window->AddVehicleClick();
  EXPECT_EQ(Opened, 1);
  // The help outlives the wizard it was asked from.
  EXPECT_TRUE(Help->isVisible());
}

// F1 in a dialog with a Help button does what the button does.
TEST_F(HelpBesideDialogs, F1InADialogWithAHelpButtonOpensItsTopic) {
  const struct {
    std::function<void()> Command;
    const char* Topic;
  } cases[] = {{[this] { Window->ProgramOptionsClick(); }, "/welcome_options.html"},
               {[this] { Window->WelcomeWizardClick(); }, "/welcome_options.html"},
               {[this] { Window->EditDetailsClick(); }, "/ownership.html"},
               {[this] { Window->EditAssumptionsClick(); }, "/ownership.html"}};
  for (const auto& each : cases) {
    Help->ShowTopic(QStringLiteral("/overview.html"));
    Drive([&] {
      QWidget* dialog = QApplication::activeModalWidget();
      ASSERT_TRUE(dialog);
      QTest::keyClick(dialog->windowHandle(), Qt::Key_F1);
      EXPECT_EQ(Help->CurrentTopic(), each.Topic) << dialog->objectName().toStdString();
    });
    each.Command();
  }
  EXPECT_EQ(Opened, 4);
}

TEST_F(HelpBesideDialogs, AMinimisedHelpWindowComesBackOnTheNextRequest) {
  Help->showMinimized();
  ASSERT_TRUE(Help->isMinimized());
  QApplication::setActiveWindow(Window);
  QTest::keyClick(Window->windowHandle(), Qt::Key_F1);
  EXPECT_FALSE(Help->isMinimized());
  EXPECT_TRUE(Help->isVisible());

  Help->hide();
  Window->HelpContentsClick();
  EXPECT_TRUE(Help->isVisible());
}

}  // namespace
