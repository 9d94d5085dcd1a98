// The welcome flow at start and from the File menu, and the options dialog
// that switches it back on: what they show, what they store in the settings
// file and which start the main window carries out.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "app/MainWindow.h"
#include "platform/Application.h"
#include "platform/Command.h"
#include "platform/Settings.h"
#include "support/FileTraps.h"
#include "support/MainWindowParts.h"
#include "support/ProgramTest.h"
#include "support/Widgets.h"
#include "welcome/OptionsDialog.h"
#include "welcome/WelcomeDialog.h"
#include "widgets/RecentFilesMenu.h"

namespace {

// What the welcome dialog offered when it was shown.
struct TOffer {
  // Whether the last project can be picked at all is noted apart from whether it is picked, since
  // the dialog greys the choice out when there is no last project.
  bool LastEnabled = false;
  bool Last = false;
  bool New = false;
  bool Exist = false;
  bool NoShow = false;
  // Lets a whole offer, or a vector of offers, be compared in one expectation. FirstOffer,
  // LastOffer and the handler in AnswerWelcome fill the fields by position, so a change to their
  // order has to be made there too.
  bool operator==(const TOffer&) const = default;
};

// GoogleTest finds this through the namespace of TOffer, so it has to stay beside the struct.
// Without it a failed comparison would print the raw bytes of the offer.
std::ostream& operator<<(std::ostream& os, const TOffer& o) {
  return os << "LastEnabled " << o.LastEnabled << " Last " << o.Last << " New " << o.New << " Exist " << o.Exist
            << " NoShow " << o.NoShow;
}

// The fixture answers dialogs from code. A test first calls AnswerWelcome, which only installs a
// handler, and then sets the flow going with ShowMainWindow or RunFromMenu. The handler adds an
// entry to Offers at each showing, for the test to check afterwards.
class Welcome : public TProgramTest {
 protected:
  // Looked up from Window at each call and not kept, so a handler installed before StartProgram
  // still finds the dialog of the window in use afterwards.
  TWelcomeDlg* WelcomeDlg() const { return Child<TWelcomeDlg>(Window); }
  TCarOptionsDlg* CarOptionsDlg() const { return Child<TCarOptionsDlg>(Window); }

  // The main window shown and activated, as at start.
  void ShowMainWindow() {
    // The order matters: the window has to be exposed before it is activated, and FirstActivation
    // turning false proves that the activation has been handled. A failed ASSERT leaves only this
    // helper, and the calling test goes on.
    Window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window));
    QApplication::setActiveWindow(Window);
    ASSERT_FALSE(Window->FirstActivation());
    // The flow runs once the activation is through.
    QCoreApplication::processEvents();
  }

  // Drives the welcome dialog as a user would: notes what it offers, then
  // picks, ticks and presses as asked.
  // `choice` and `button` by their object names; no choice: the one offered.
  void AnswerWelcome(const char* choice, bool noShow, const char* button) {
    // The arguments are captured by value because the handler runs after AnswerWelcome has
    // returned. It stays installed for later dialogs too, so one call can answer several showings.
    Dialogs.Handler = [=, this](QDialog& dialog) {
      // Other dialogs that the chosen start brings up, such as CarEditDlg after "NewRadio", are
      // turned down at once. They still count in Dialogs.Shown.
      if (&dialog != WelcomeDlg()) return int(QDialog::Rejected);
      dialog.show();
      EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
      EXPECT_TRUE(Child<QPushButton>(WelcomeDlg(), "OKBtn")->hasFocus());
      // Noted before the first click, so that the entry holds what the dialog proposed and not
      // what was picked.
      Offers.push_back({Child<QRadioButton>(WelcomeDlg(), "LastRadio")->isEnabled(),
                        Child<QRadioButton>(WelcomeDlg(), "LastRadio")->isChecked(),
                        Child<QRadioButton>(WelcomeDlg(), "NewRadio")->isChecked(),
                        Child<QRadioButton>(WelcomeDlg(), "ExistRadio")->isChecked(),
                        Child<QCheckBox>(WelcomeDlg(), "NoShowChk")->isChecked()});
      // The point lies near the left edge, on the button's indicator. The default is the centre of
      // the widget, which may fall beyond a short caption, where a click has no effect.
      if (choice) QTest::mouseClick(Child<QRadioButton>(WelcomeDlg(), choice), Qt::LeftButton, {}, QPoint(4, 8));
      // A click toggles the box, so this ticks it only because each showing starts with it clear.
      if (noShow) QTest::mouseClick(Child<QCheckBox>(WelcomeDlg(), "NoShowChk"), Qt::LeftButton, {}, QPoint(4, 8));
      QTest::mouseClick(Child<QPushButton>(WelcomeDlg(), button), Qt::LeftButton);
      // The click alone has to close the dialog; its result is then handed back in place of what a
      // user's answer would give.
      EXPECT_FALSE(dialog.isVisible());
      return dialog.result();
    };
  }
  void RunFromMenu() {
    RunReportingErrors([this] { Window->WelcomeWizardClick(); });
  }

  // The raw bytes, so expectations also pin the order of the sections, the blank lines and the
  // line ends.
  QByteArray Settings() const { return FileBytes(Config.SettingsPath()); }
  void PutSettings(const QByteArray& text) {
    // The settings folder need not exist yet in a new test; mkpath also succeeds when it is
    // already there.
    QDir().mkpath(QFileInfo(Config.SettingsPath()).path());
    PutFile(Config.SettingsPath(), text);
  }

  // One entry per showing, oldest first. It belongs to the fixture, so it goes on growing across
  // StartProgram within a test.
  std::vector<TOffer> Offers;
};

// Without a last project the first choice is disabled and a new project is picked.
const TOffer FirstOffer = {false, false, true, false, false};
// With a last project that choice is both enabled and picked.
const TOffer LastOffer = {true, true, false, false, false};

TEST_F(Welcome, FirstStartOffersANewProjectOnceAndCancelStoresNothing) {
  // The box is ticked and the dialog then cancelled, so a missing settings file below proves that
  // the tick was dropped.
  AnswerWelcome(nullptr, true, "CancelBtn");
  ShowMainWindow();
  EXPECT_EQ(Dialogs.Shown, QStringList({"WelcomeDlg"}));
  ASSERT_EQ(Offers.size(), 1u);
  EXPECT_EQ(Offers[0], FirstOffer);
  EXPECT_FALSE(QFile::exists(Config.SettingsPath()));
  EXPECT_EQ(Window->Project().VehicleCount, 0);

  // Later activations leave it alone.
  Window->activateWindow();
  // Moving the activation to another window and back gives the main window a real second
  // activation.
  QApplication::setActiveWindow(WelcomeDlg());
  QApplication::setActiveWindow(Window);
  QCoreApplication::processEvents();
  EXPECT_EQ(Dialogs.Shown.size(), 1);

  // The menu and the next start show it again, with the box clear.
  RunFromMenu();
  StartProgram();
  ShowMainWindow();
  // The three entries come from the first start, the menu and the second start.
  EXPECT_EQ(Offers, std::vector<TOffer>({FirstOffer, FirstOffer, FirstOffer}));
  EXPECT_FALSE(QFile::exists(Config.SettingsPath()));
}

TEST_F(Welcome, AfterASaveTheLastProjectIsOfferedAndOkOpensIt) {
  const QString path = SavedSample("last.car");
  // A new start after the save, so the offer has to come from what was stored.
  StartProgram();
  AnswerWelcome(nullptr, false, "OKBtn");
  ShowMainWindow();
  ASSERT_EQ(Offers.size(), 1u);
  EXPECT_EQ(Offers[0], LastOffer);
  EXPECT_EQ(Window->windowTitle(), "Velmora - last.car");
  EXPECT_EQ(Window->Project().VehicleCount, 3);
  EXPECT_EQ(WelcomeDlg()->LastProjectPath(), path);
  // Opening the last project leaves the current folder alone.
  EXPECT_EQ(QDir::currentPath(), StartFolder);
  // Nothing was modified, so opening must not ask about saving.
  EXPECT_TRUE(Answers.Asked.empty());
}

TEST_F(Welcome, DontShowAgainIsStoredAndTheChosenStartCarriedOut) {
  AnswerWelcome("NewRadio", true, "OKBtn");
  ShowMainWindow();
  EXPECT_EQ(Settings(), "[Welcome]\nShow=0\n");
  // CarEditDlg shows that the new project was really begun after the setting had been stored.
  EXPECT_EQ(Dialogs.Shown, QStringList({"WelcomeDlg", "CarEditDlg"}));

  StartProgram();
  ShowMainWindow();
  RunFromMenu();
  // Neither the new start nor the menu adds to the two dialogs shown before, since Show=0 holds
  // for both.
  EXPECT_EQ(Dialogs.Shown.size(), 2);
  EXPECT_FALSE(TSettings().ShowWelcome());
}

TEST_F(Welcome, ExistingProjectGoesThroughTheOpenDialog) {
  const QString path = SavedSample("other.car");
  // The saved sample is still open in the window, so a new project is begun first; otherwise the
  // title check would pass without anything being opened.
  Window->NewProject();
  AnswerWelcome("ExistRadio", false, "OKBtn");
  Files.Answer(path);
  RunFromMenu();
  ASSERT_EQ(Files.Asked.size(), 1u);
  EXPECT_EQ(Files.Asked[0].Title, "Open Car Rating File");
  EXPECT_EQ(Window->windowTitle(), "Velmora - other.car");
  // Each showing starts from the last project again, never from "existing".
  RunFromMenu();
  ASSERT_EQ(Offers.size(), 2u);
  EXPECT_EQ(Offers[1], LastOffer);
}

TEST_F(Welcome, OpeningAskedFirstWhenThereAreUnsavedChanges) {
  SavedSample("mine.car");
  Window->Document().SetModified(true);
  for (auto choice : {"LastRadio", "ExistRadio"}) {
    // Cancels the question about saving, which has to stop the opening for either choice.
    Answers.Answer({mrCancel});
    AnswerWelcome(choice, false, "OKBtn");
    RunFromMenu();
  }
  ASSERT_EQ(Answers.Asked.size(), 2u);
  EXPECT_EQ(Answers.Asked[1].Text, "Save Changes To mine.car?");
  // The question comes before the file dialog, so cancelling it means that no file is ever asked
  // for.
  EXPECT_TRUE(Files.Asked.empty());
  EXPECT_EQ(Label(Window, "ModifiedDis")->text(), "Yes");
  EXPECT_EQ(Window->Project().VehicleCount, 3);
}

TEST_F(Welcome, AMissingLastProjectShowsTheErrorAndChangesNothing) {
  PutSettings("[FileHistory]\nCount=1\nPath0=" + PathOf("gone.car").toUtf8() + "\n");
  StartProgram();
  AnswerWelcome(nullptr, false, "OKBtn");
  ShowMainWindow();
  // The last project is offered from the stored history alone; that its file is gone only shows
  // when it is opened.
  EXPECT_EQ(Offers, std::vector<TOffer>({LastOffer}));
  EXPECT_EQ(Errors(), QStringList({PathOf("gone.car") + ": File not found"}));
  EXPECT_EQ(Window->windowTitle(), "Velmora");
  EXPECT_EQ(Window->Project().VehicleCount, 0);
  EXPECT_TRUE(Window->isVisible());
}

TEST_F(Welcome, OptionsShowTheStoredValueAndApplyStoresIt) {
  PutSettings("[Welcome]\nShow=yes\n");
  bool visibleAfterApply = false;
  // Holds the state of the box at each showing; its size also tells the handler which showing it
  // is in.
  std::vector<bool> shown;
  Dialogs.Handler = [&](QDialog& dialog) {
    TCarOptionsDlg& o = *CarOptionsDlg();
    dialog.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    shown.push_back(Child<QCheckBox>(&o, "WelcomeChk")->isChecked());
    EXPECT_FALSE(Child<QPushButton>(&o, "ApplyBtn")->icon().isNull());
    EXPECT_TRUE(Child<QPushButton>(&o, "ApplyBtn")->hasFocus());
    if (shown.size() == 1) {
      // Text that is no number counts as switched on; Apply (also Enter) stores the box.
      Child<QCheckBox>(&o, "WelcomeChk")->setChecked(false);
      QTest::mouseClick(Child<QPushButton>(&o, "ApplyBtn"), Qt::LeftButton);
      // Apply writes the display settings along with the welcome setting, although only the box
      // was changed.
      EXPECT_EQ(Settings(), "[Welcome]\nShow=0\n\n[Display]\nColors=Standard\nHighContrast=0\n");
      Child<QCheckBox>(&o, "WelcomeChk")->setChecked(true);
      QApplication::setActiveWindow(&dialog);
      // The key goes to the dialog itself, which passes Return on to its default button, Apply.
      QTest::keyClick(&dialog, Qt::Key_Return);
      EXPECT_EQ(Settings(), "[Welcome]\nShow=1\n\n[Display]\nColors=Standard\nHighContrast=0\n");
      Child<QCheckBox>(&o, "WelcomeChk")->setChecked(false);
      QTest::keyClick(&dialog, Qt::Key_Return);
      visibleAfterApply = dialog.isVisible();
    } else {
      // Close without Apply stores nothing.
      Child<QCheckBox>(&o, "WelcomeChk")->setChecked(true);
    }
    QTest::mouseClick(Child<QPushButton>(&o, "CancelBtn"), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    return dialog.result();
  };
  Window->ProgramOptionsClick();
  EXPECT_TRUE(visibleAfterApply);
  Window->ProgramOptionsClick();
  // "yes" gave a ticked box at first; the last Apply stored 0, so the second showing starts clear.
  EXPECT_EQ(shown, std::vector<bool>({true, false}));
  EXPECT_EQ(Settings(), "[Welcome]\nShow=0\n\n[Display]\nColors=Standard\nHighContrast=0\n");
}

TEST_F(Welcome, AStoredShowBringsTheDialogBack) {
  PutSettings("[Welcome]\nShow=0\n");
  // The file is changed under a running window with no new start, so each run of the command has
  // to read it afresh.
  RunFromMenu();
  EXPECT_TRUE(Dialogs.Shown.isEmpty());
  PutSettings("[Welcome]\nShow=1\n");
  RunFromMenu();
  PutSettings("[Welcome]\nShow=yes\n");
  RunFromMenu();
  EXPECT_EQ(Dialogs.Shown, QStringList({"WelcomeDlg", "WelcomeDlg"}));
}

TEST_F(Welcome, StartReadsTheSettingsFileOncePerCommand) {
  QByteArray text = "[FileHistory]\nCount=5\n";
  for (int i = 0; i < 5; ++i)
    text += "Path" + QByteArray::number(i) + "=" + PathOf(QString("%1.car").arg(i)).toUtf8() + "\n";
  PutSettings(text + "[Welcome]\nShow=1\n");
  // Created after PutSettings and before StartProgram, so that the test's own writing is not
  // counted but every opening by the start is.
  TOpenCounter opened(Config.SettingsPath());
  StartProgram();
  AnswerWelcome(nullptr, false, "CancelBtn");
  ShowMainWindow();
  EXPECT_EQ(Window->RecentFiles().Paths().size(), 5);
  EXPECT_EQ(Offers, std::vector<TOffer>({LastOffer}));
  // The recent list, and the window's layout with the colour set, when the
  // window is made; the welcome dialog's settings when it opens.
  EXPECT_EQ(opened.Count(), 3);
}

TEST_F(Welcome, ASettingsFileThatIsNoFileGivesTheDefaults) {
  QDir().mkpath(QFileInfo(Config.SettingsPath()).path());
  // Reading /dev/zero never reaches an end, so a start that read the settings to their end would
  // hang here.
  ASSERT_EQ(symlink("/dev/zero", QFile::encodeName(Config.SettingsPath()).constData()), 0);
  StartProgram();
  AnswerWelcome(nullptr, false, "CancelBtn");
  ShowMainWindow();
  EXPECT_EQ(Offers, std::vector<TOffer>({FirstOffer}));
  EXPECT_TRUE(Window->RecentFiles().Paths().isEmpty());

  Dialogs.Handler = [&](QDialog& dialog) {
    dialog.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_TRUE(Child<QCheckBox>(CarOptionsDlg(), "WelcomeChk")->isChecked());
    QTest::mouseClick(Child<QPushButton>(CarOptionsDlg(), "ApplyBtn"), Qt::LeftButton);
    dialog.reject();
    return dialog.result();
  };
  Window->ProgramOptionsClick();
  EXPECT_EQ(Errors(), QStringList({"Unable to write to " + Config.SettingsPath()}));
  // The link still being there shows that the failed write did not put a new file in its place.
  EXPECT_EQ(QFileInfo(Config.SettingsPath()).symLinkTarget(), "/dev/zero");
}

TEST_F(Welcome, AnUnwritableSettingsFileIsReported) {
  PutSettings("[Welcome]\nShow=1\n");
  // The immutable flag stops root as well, which plain permission bits would not.
  const TImmutable locked(QFileInfo(Config.SettingsPath()).path());
  if (!locked.Available()) GTEST_SKIP() << "no immutable flag here";
  const QString message = "Unable to write to " + Config.SettingsPath();

  // The welcome flow stops before the chosen start.
  AnswerWelcome("NewRadio", true, "OKBtn");
  RunFromMenu();
  EXPECT_EQ(Errors(), QStringList({message}));
  // With a writable file the same answers also bring up CarEditDlg; its absence shows that storing
  // comes before the start.
  EXPECT_EQ(Dialogs.Shown, QStringList({"WelcomeDlg"}));

  // The options dialog stays open.
  bool visibleAfterApply = false;
  Dialogs.Handler = [&](QDialog& dialog) {
    dialog.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(Child<QPushButton>(CarOptionsDlg(), "ApplyBtn"), Qt::LeftButton);
    // Has to be read before reject, which hides the dialog in any case.
    visibleAfterApply = dialog.isVisible();
    dialog.reject();
    return dialog.result();
  };
  Window->ProgramOptionsClick();
  // The list adds up over the test: one message from the welcome flow and one from Apply.
  EXPECT_EQ(Errors(), QStringList({message, message}));
  EXPECT_TRUE(visibleAfterApply);
  EXPECT_EQ(Settings(), "[Welcome]\nShow=1\n");
}

}  // namespace
