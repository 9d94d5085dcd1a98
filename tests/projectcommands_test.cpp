// The document commands of the main window: saving and loading projects,
// the recent list and the caption that follow the file name, the save
// question, and what a failed load or save leaves behind.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "app/MainWindow.h"
#include "core/ProjectFile.h"
#include "platform/Application.h"
#include "platform/Command.h"
#include "support/FileTraps.h"
#include "support/MainWindowParts.h"
#include "support/ProgramTest.h"
#include "widgets/RecentFilesMenu.h"

namespace {

class ProjectCommands : public TProgramTest {
 protected:
  QStringList StatusTexts() const {
    return {Label(Window, "CarCountDis")->text(), Label(Window, "BestDis")->text(), Label(Window, "WorstDis")->text(),
            Label(Window, "ModifiedDis")->text()};
  }
  QStringList Descriptions() const {
    QStringList list;
    for (int i = 0; i < Window->Project().VehicleCount; ++i)
      list << QString::fromLatin1(Window->Project().Vehicles[i].Description);
    return list;
  }
  QString FileName() const { return QString::fromStdString(Window->Project().ProjectFileName); }
  QStringList Recent() const { return Window->RecentFiles().Paths(); }
  // Runs a command as the program does: what it throws goes to the error report.
  static void Run(const std::function<void()>& command) { RunReportingErrors(command); }
};

const QStringList SampleStatus = {"3", "$333.33", "$1628.48", "No"};
const QStringList SampleDescriptions = {"Blue sedan", "Caf\u00e9 coup\u00e9", "Old estate"};

TEST_F(ProjectCommands, SaveAsThenOpenRoundTrip) {
  FillSample();
  // A name typed without an extension is used as typed.
  const QString path = PathOf("ratings");
  Files.Answer(path);
  ToolButton(Window, "SaveBtn")->click();
  ASSERT_EQ(Files.Asked.size(), 1u);
  const TFileDialogRequest& save = Files.Asked[0];
  EXPECT_EQ(save.Kind, TFileDialogKind::Save);
  EXPECT_EQ(save.Title, "Save Car Rating As");
  EXPECT_EQ(save.Filter, "Car Rating Files|*.car");
  EXPECT_EQ(save.FileName, "*.car");
  EXPECT_TRUE(save.OverwritePrompt);
  EXPECT_TRUE(save.DefaultExt.isEmpty());
  EXPECT_EQ(QFileInfo(path).size(), 3 * 232);
  EXPECT_EQ(Window->windowTitle(), "Velmora - ratings");
  EXPECT_EQ(FileName(), path);
  EXPECT_EQ(Label(Window, "ModifiedDis")->text(), "No");
  EXPECT_EQ(Recent(), QStringList({path}));

  // A new project drops the name but not the recent list.
  Window->NewProject();
  EXPECT_EQ(Window->windowTitle(), "Velmora");
  EXPECT_TRUE(FileName().isEmpty());
  EXPECT_EQ(StatusTexts(), QStringList({"0", "$0.00", "$0.00", "No"}));
  EXPECT_EQ(Recent(), QStringList({path}));

  Files.Answer(path);
  Action(Window, "Open1")->trigger();
  ASSERT_EQ(Files.Asked.size(), 2u);
  const TFileDialogRequest& open = Files.Asked[1];
  EXPECT_EQ(open.Kind, TFileDialogKind::Open);
  EXPECT_EQ(open.Title, "Open Car Rating File");
  EXPECT_EQ(open.Filter, "Car Rating Files|*.car|All Files|*.*");
  EXPECT_EQ(open.FilterIndex, 1);
  EXPECT_EQ(open.FileName, "*.car");
  EXPECT_TRUE(open.InitialDir.isEmpty());
  EXPECT_EQ(Descriptions(), SampleDescriptions);
  EXPECT_EQ(StatusTexts(), SampleStatus);
  EXPECT_EQ(Window->windowTitle(), "Velmora - ratings");
  // Nothing was unsaved, so nothing was asked.
  EXPECT_TRUE(Answers.Asked.empty());
}

TEST_F(ProjectCommands, FileSizesAndStaleRatings) {
  // An empty project is a file of no bytes, and loads as one.
  Window->SaveProject(PathOf("empty.car"));
  EXPECT_EQ(QFileInfo(PathOf("empty.car")).size(), 0);
  Window->LoadProject(PathOf("empty.car"));
  EXPECT_EQ(StatusTexts(), QStringList({"0", "$0.00", "$0.00", "No"}));

  // Two records whose stored ratings are wrong, and one stray byte.
  TProject stale;
  FillSampleProject(stale);
  stale.VehicleCount = 2;
  stale.Vehicles[0].Rating = 1.0;
  stale.Vehicles[1].Rating = 99999.0;
  const std::vector<std::uint8_t> bytes = EncodeProject(stale);
  PutFile(PathOf("two.car"), QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())) + 'x');
  ASSERT_EQ(QFileInfo(PathOf("two.car")).size(), 465);
  Window->LoadProject(PathOf("two.car"));
  EXPECT_EQ(Descriptions(), QStringList({"Blue sedan", "Caf\u00e9 coup\u00e9"}));
  EXPECT_EQ(StatusTexts(), QStringList({"2", "$333.33", "$788.84", "No"}));
  EXPECT_NEAR(Window->Project().Vehicles[0].Rating, 788.84, 0.005);
}

TEST_F(ProjectCommands, RecentListFollowsEverySave) {
  const QString a = SavedSample("a.car");
  Files.Answer(PathOf("b.car"));
  Action(Window, "SaveAs1")->trigger();
  EXPECT_EQ(Window->windowTitle(), "Velmora - b.car");
  EXPECT_EQ(Recent(), QStringList({PathOf("b.car"), a}));
  EXPECT_EQ(FileBytes(Config.SettingsPath()),
            ("[FileHistory]\nCount=2\nPath0=" + PathOf("b.car") + "\nPath1=" + a + "\n").toUtf8());

  // Opened from the third entry, then saved: the entry moves to the top.
  Window->SaveProject(PathOf("c.car"));
  ASSERT_EQ(Recent(), QStringList({PathOf("c.car"), PathOf("b.car"), a}));
  Menu(Window, "ReopenMnu")->actions()[2]->trigger();
  EXPECT_EQ(Window->windowTitle(), "Velmora - a.car");
  EXPECT_EQ(QDir::currentPath(), Dir.path());
  Run([&] { Window->LoadProject(PathOf("gone.car")); });
  ASSERT_EQ(Recent(), QStringList({PathOf("gone.car"), a, PathOf("c.car"), PathOf("b.car")}));
  // The failed load left the project named after a; a plain Save puts it on top.
  Window->Document().SetModified(true);
  Action(Window, "Save1")->trigger();
  EXPECT_EQ(Recent(), QStringList({a, PathOf("gone.car"), PathOf("c.car"), PathOf("b.car")}));
  EXPECT_EQ(Files.Asked.size(), 1u);
  EXPECT_EQ(Label(Window, "ModifiedDis")->text(), "No");
}

struct TQueryCase {
  const char* Name;
  bool Modified;
  bool Named;
  int Answer;            // to the save question
  bool SaveAsAnswered;   // a name given in the Save As dialog
  const char* Question;  // empty: none asked
  bool Result;
  bool Saved;
};

void PrintTo(const TQueryCase& c, std::ostream* os) { *os << c.Name; }

class QuerySaveChanges : public ProjectCommands, public ::testing::WithParamInterface<TQueryCase> {};

TEST_P(QuerySaveChanges, AnswersAndSaves) {
  const TQueryCase& c = GetParam();
  FillSample();
  if (c.Named) Window->SaveProject(PathOf("named.car"));
  QFile::remove(PathOf("named.car"));
  Window->Document().SetModified(c.Modified);
  Answers.Answer({c.Answer});
  if (c.SaveAsAnswered) Files.Answer(PathOf("named.car"));

  EXPECT_EQ(Window->QuerySaveChanges(), c.Result);
  if (*c.Question) {
    ASSERT_EQ(Answers.Asked.size(), 1u);
    EXPECT_EQ(Answers.Asked[0].Text, c.Question);
    EXPECT_EQ(Answers.Asked[0].Type, TMsgDlgType::mtConfirmation);
    EXPECT_EQ(Answers.Asked[0].Buttons, TMsgDlgButtons(mbYes | mbNo | mbCancel));
  } else {
    EXPECT_TRUE(Answers.Asked.empty());
  }
  EXPECT_EQ(QFile::exists(PathOf("named.car")), c.Saved);
  EXPECT_EQ(Window->Project().ProjectModified, c.Modified && !c.Saved);
  EXPECT_EQ(Window->Project().VehicleCount, 3);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QuerySaveChanges,
    ::testing::Values(TQueryCase{"NothingUnsaved", false, true, mrYes, false, "", true, false},
                      TQueryCase{"No", true, false, mrNo, false, "Save Changes?", true, false},
                      TQueryCase{"Cancel", true, true, mrCancel, false, "Save Changes To named.car?", false, false},
                      TQueryCase{"YesWithAName", true, true, mrYes, false, "Save Changes To named.car?", true, true},
                      TQueryCase{"YesThenSaveAs", true, false, mrYes, true, "Save Changes?", true, true},
                      TQueryCase{"YesThenSaveAsCancelled", true, false, mrYes, false, "Save Changes?", false, false}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ProjectCommands, NewAfterCancelKeepsTheProjectAndStillOpensTheWizard) {
  const QString path = SavedSample("kept.car");
  Window->Document().SetModified(true);
  Answers.Answer({mrCancel});
  Action(Window, "New1")->trigger();
  EXPECT_EQ(Answers.Asked.size(), 1u);
  EXPECT_EQ(Descriptions(), SampleDescriptions);
  EXPECT_EQ(FileName(), path);
  EXPECT_EQ(Window->windowTitle(), "Velmora - kept.car");
  EXPECT_EQ(Label(Window, "ModifiedDis")->text(), "Yes");
  EXPECT_EQ(Dialogs.Shown, QStringList({"CarEditDlg"}));

  Answers.Answer({mrNo});
  Action(Window, "New1")->trigger();
  EXPECT_EQ(Window->Project().VehicleCount, 0);
  EXPECT_TRUE(FileName().isEmpty());
  EXPECT_EQ(Window->windowTitle(), "Velmora");
  EXPECT_EQ(StatusTexts(), QStringList({"0", "$0.00", "$0.00", "No"}));
  EXPECT_EQ(Recent(), QStringList({path}));
  EXPECT_EQ(Dialogs.Shown, QStringList({"CarEditDlg", "CarEditDlg"}));
}

// Every command that changes the project announces it once, by its name,
// through the one function that applies a change; a command that changes
// nothing announces nothing.
TEST_F(ProjectCommands, EveryChangeIsAnnouncedOnceByItsCommand) {
  const QString path = SavedSample("a.car");
  QSignalSpy changes(&Window->Document(), &TProjectDocument::Changed);
  Dialogs.Handler = [](QDialog&) { return int(QDialog::Accepted); };  // the wizard's OK
  Action(Window, "AddNewVehicle1")->trigger();
  Action(Window, "EditVehilce1")->trigger();
  Answers.Answer({mrOk, mrCancel});
  Action(Window, "DeleteVechile1")->trigger();
  Action(Window, "DeleteVechile1")->trigger();
  Action(Window, "SortRatings1")->trigger();
  Action(Window, "Save1")->trigger();
  Files.Answer(path);
  Action(Window, "Open1")->trigger();
  Action(Window, "New1")->trigger();
  QStringList announced;
  for (const QList<QVariant>& change : changes) announced << change.at(0).toString();
  EXPECT_EQ(announced, QStringList({"Add Vehicle", "Edit Vehicle", "Delete Vehicle", "Sort Ratings", "Open Project",
                                    "New Project", "Add Vehicle"}));
  EXPECT_EQ(Errors(), QStringList());
}

// --- Nothing is lost ----------------------------------------------------------------

// The sample, loaded from a.car and then changed: what a failed command must keep.
class AfterAFailure : public ProjectCommands {
 protected:
  void SetUp() override {
    ProjectCommands::SetUp();
    Loaded = SavedSample("a.car");
    Window->LoadProject(Loaded);
    Window->Document().SetModified(true);
  }
  void ExpectProjectKept() const {
    EXPECT_EQ(Descriptions(), SampleDescriptions);
    EXPECT_EQ(StatusTexts(), QStringList({"3", "$333.33", "$1628.48", "Yes"}));
    EXPECT_EQ(FileName(), Loaded);
    EXPECT_EQ(Window->windowTitle(), "Velmora - a.car");
  }
  QString Loaded;
};

TEST_F(AfterAFailure, AFailedLoadChangesNothingButTheRecentList) {
  PutFile(PathOf("big.car"), QByteArray(101 * 232, '\0'));
  QDir().mkdir(PathOf("folder.car"));
  // Accessories whose sum no rating survives.
  TProject huge;
  FillSampleProject(huge);
  for (TAccessory& a : huge.Vehicles[1].Accessories) a.Value = 1e308;
  const std::vector<std::uint8_t> hugeBytes = EncodeProject(huge);
  PutFile(PathOf("huge.car"), QByteArray(reinterpret_cast<const char*>(hugeBytes.data()), qsizetype(hugeBytes.size())));
  const struct {
    const char* Name;
    const char* Error;
  } cases[] = {{"missing.car", "File not found"},
               {"big.car", "big.car holds 101 vehicles"},
               {"huge.car",
                "huge.car has a damaged vehicle #2 (\"Caf\u00e9 coup\u00e9\"): its accessory value is "
                "not between $-1,000,000,000 and $1,000,000,000."},
               {"folder.car", "folder.car: is a folder, not a file"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Answers.Asked.clear();
    Run([&] { Window->LoadProject(PathOf(c.Name)); });
    ASSERT_EQ(Errors().size(), 1u);
    // The error names the file.
    EXPECT_TRUE(Errors()[0].contains(c.Error)) << Errors()[0].toStdString();
    EXPECT_TRUE(Errors()[0].contains(c.Name)) << Errors()[0].toStdString();
    ExpectProjectKept();
    EXPECT_EQ(Recent().value(0), PathOf(c.Name));
  }
}

TEST_F(AfterAFailure, AReadOnlyFileOpens) {
  const QString path = SavedSample("locked.car");
  const TImmutable locked(path);
  if (!locked.Available()) GTEST_SKIP() << "no immutable flag here";
  Window->ResetProject();
  Window->LoadProject(path);
  EXPECT_EQ(Descriptions(), SampleDescriptions);
  EXPECT_EQ(Window->windowTitle(), "Velmora - locked.car");
}

TEST_F(AfterAFailure, AFailedSaveKeepsTheOldFileAndTheChanges) {
  const QByteArray before = FileBytes(Loaded);
  Window->ApplyProjectChange(TProjectChange::DeleteVehicle, [](TProject& project) { project.DeleteVehicle(0); });
  Window->Document().SetModified(true);
  const TImmutable locked(Dir.path());
  if (!locked.Available()) GTEST_SKIP() << "no immutable flag here";
  Run([&] { Window->SaveProjectClick(); });
  EXPECT_EQ(Errors().size(), 1u);
  EXPECT_EQ(FileBytes(Loaded), before);
  EXPECT_EQ(Label(Window, "ModifiedDis")->text(), "Yes");

  // Asked on closing, Yes and a failed save: the error shows and nothing is discarded.
  Answers.Answer({mrYes});
  EXPECT_FALSE(Window->QuerySaveChanges());
  EXPECT_EQ(Errors().size(), 2u);
  EXPECT_EQ(FileBytes(Loaded), before);
  EXPECT_EQ(Window->Project().VehicleCount, 2);
}

TEST_F(AfterAFailure, AReadOnlyProjectIsNotReplacedAndStaysUnsaved) {
  const QByteArray before = FileBytes(Loaded);
  Window->ApplyProjectChange(TProjectChange::DeleteVehicle, [](TProject& project) { project.DeleteVehicle(0); });
  ASSERT_EQ(chmod(QFile::encodeName(Loaded).constData(), 0444), 0);
  const std::string outcome = AsUnprivilegedUser(Dir.path(), [&] {
    Run([&] { Window->SaveProjectClick(); });
    return (Errors().join('|') + " / Modified: " + Label(Window, "ModifiedDis")->text()).toStdString();
  });
  EXPECT_EQ(outcome, (Loaded + ": File access denied / Modified: Yes").toStdString());
  EXPECT_EQ(FileBytes(Loaded), before);
  EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"a.car"}));
}

TEST_F(AfterAFailure, SavingIntoAFolderThatIsAFile) {
  const QString path = PathOf("a.car/inside.car");
  Files.Answer(path);
  Run([&] { Window->SaveProjectAsClick(); });
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_EQ(Label(Window, "ModifiedDis")->text(), "Yes");
  EXPECT_EQ(QFileInfo(Loaded).size(), 3 * 232);
}

// A command reports its own error where it is connected: the menu entry's
// trigger comes back, the error report has been shown, the program goes on
// and the project is as the command left it (named after the file it could
// not write, its changes still unsaved).
TEST_F(AfterAFailure, AFailedSaveFromTheMenuIsReportedAndTheProgramGoesOn) {
  Window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Window));
  QDir().mkdir(PathOf("folder.car"));
  Files.Answer(PathOf("folder.car"));
  Action(Window, "SaveAs1")->trigger();
  EXPECT_EQ(Errors(), QStringList({PathOf("folder.car") + ": File access denied"}));
  EXPECT_TRUE(Window->isVisible());
  EXPECT_EQ(Descriptions(), SampleDescriptions);
  EXPECT_EQ(FileName(), PathOf("folder.car"));
  EXPECT_EQ(Window->windowTitle(), "Velmora - folder.car");
  EXPECT_EQ(Label(Window, "ModifiedDis")->text(), "Yes");
  EXPECT_EQ(FileBytes(Loaded).size(), 3 * 232);
  Action(Window, "SortRatings1")->trigger();
  EXPECT_EQ(Descriptions(), QStringList({"Caf\u00e9 coup\u00e9", "Blue sedan", "Old estate"}));
}

TEST_F(AfterAFailure, OpenAndReopenAskFirstAndCancelKeepsAll) {
  Answers.Answer({mrCancel, mrCancel});
  Action(Window, "Open1")->trigger();
  Menu(Window, "ReopenMnu")->actions()[0]->trigger();
  ASSERT_EQ(Answers.Asked.size(), 2u);
  EXPECT_EQ(Answers.Asked[0].Text, "Save Changes To a.car?");
  // Asked before the Open dialog, which then never showed.
  EXPECT_TRUE(Files.Asked.empty());
  ExpectProjectKept();
  EXPECT_EQ(QDir::currentPath(), StartFolder);
}

TEST_F(AfterAFailure, ReopeningAMissingFileOrFolder) {
  // The file is gone but its folder is there: the error shows, the project stays.
  QDir().mkdir(PathOf("sub"));
  const QString gone = PathOf("sub/gone.car");
  Window->SaveProject(gone);
  Window->SaveProject(Loaded);
  Window->Document().SetModified(true);
  QFile::remove(gone);
  Answers.Answer({mrNo});
  Menu(Window, "ReopenMnu")->actions()[1]->trigger();
  EXPECT_EQ(Errors(), QStringList({gone + ": File not found"}));
  ExpectProjectKept();
  EXPECT_EQ(Recent().value(0), gone);
  EXPECT_EQ(QDir::currentPath(), PathOf("sub"));

  // The folder has gone too: no load is tried, so the list stays as it was.
  QDir::setCurrent(StartFolder);
  QDir(PathOf("sub")).removeRecursively();
  Answers.Asked.clear();
  Answers.Answer({mrNo});
  const QStringList recent = Recent();
  Menu(Window, "ReopenMnu")->actions()[0]->trigger();
  EXPECT_EQ(Errors(), QStringList({PathOf("sub") + ": File not found"}));
  EXPECT_EQ(Recent(), recent);
  EXPECT_EQ(QDir::currentPath(), StartFolder);
  ExpectProjectKept();
}

TEST_F(AfterAFailure, ClosingWithUnsavedChangesAsksAndCancelKeepsTheWindowOpen) {
  Window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Window));
  Answers.Answer({mrCancel});
  EXPECT_FALSE(Window->close());
  EXPECT_TRUE(Window->isVisible());
  ExpectProjectKept();
  Answers.Answer({mrNo});
  Action(Window, "Exit1")->trigger();
  EXPECT_FALSE(Window->isVisible());
  EXPECT_EQ(Answers.Asked.size(), 2u);
}

}  // namespace
