// The main window's CSV commands: export and import through the File menu,
// the import as one change of the project, a refused file that adds
// nothing and says why in one message, and an export that never replaces a
// project.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QFile>
#include <QSignalSpy>

#include "core/CsvFile.h"
#include "support/FileTraps.h"
#include "support/MainWindowParts.h"
#include "support/ProgramTest.h"
#include "support/QtPrinters.h"
#include "support/RecordPrinter.h"

namespace {

class CsvCommands : public TProgramTest {
 protected:
  std::vector<TVehicleRecord> Vehicles() const {
    return {Window->Project().Vehicles.begin(), Window->Project().Vehicles.begin() + Window->Project().VehicleCount};
  }
};

TEST_F(CsvCommands, ExportThenImportIntoANewProjectGivesTheSameVehicles) {
  FillSample();
  // The sample's damaged body code would be refused: an import takes 0..4 only.
  Window->ApplyProjectChange(TProjectChange::EditVehicle, [](TProject& project) { project.Vehicles[2].Body = 1; });
  const std::vector<TVehicleRecord> sample = Vehicles();
  Window->SaveProject(PathOf("family.car"));
  Files.Answer(PathOf("family.csv"));
  Action(Window, "ExportCsvAction")->trigger();
  ASSERT_EQ(Files.Asked.size(), 1u);
  EXPECT_EQ(Files.Asked[0].Kind, TFileDialogKind::Save);
  EXPECT_EQ(Files.Asked[0].Title, "Export as CSV");
  EXPECT_EQ(Files.Asked[0].Filter, "CSV Files|*.csv|All Files|*.*");
  EXPECT_EQ(Files.Asked[0].FileName, "family.csv");
  EXPECT_TRUE(Files.Asked[0].OverwritePrompt);
  EXPECT_EQ(FileBytes(PathOf("family.csv")).toStdString(), EncodeCsv(Window->Project()));
  EXPECT_EQ(Label(Window, "ModifiedDis")->text(), "No");

  Window->NewProject();
  QSignalSpy changes(&Window->Document(), &TProjectDocument::Changed);
  Files.Answer(PathOf("family.csv"));
  Action(Window, "ImportCsvAction")->trigger();
  EXPECT_TRUE(Errors().isEmpty()) << Errors().join("\n").toStdString();
  EXPECT_EQ(Files.Asked.back().Title, "Import from CSV");
  EXPECT_EQ(Files.Asked.back().Kind, TFileDialogKind::Open);
  // One change, named for the undo history; rated and marked unsaved.
  ASSERT_EQ(changes.size(), 1);
  EXPECT_EQ(changes[0][0].toString(), "Import from CSV");
  EXPECT_EQ(Vehicles(), sample);
  EXPECT_EQ(Label(Window, "CarCountDis")->text(), "3");
  EXPECT_EQ(Label(Window, "ModifiedDis")->text(), "Yes");
  // The vehicles join those already there; the first new one is current.
  Files.Answer(PathOf("family.csv"));
  Action(Window, "ImportCsvAction")->trigger();
  EXPECT_EQ(Window->Project().VehicleCount, 6);
  EXPECT_EQ(Window->Project().Vehicles[3], sample[0]);
  EXPECT_EQ(Grid(Window)->Row(), 4);

  // Each import is one step of the undo history.
  EXPECT_EQ(Action(Window, "UndoAction")->text(), "&Undo Import from CSV");
  Action(Window, "UndoAction")->trigger();
  EXPECT_EQ(Vehicles(), sample);
  Action(Window, "UndoAction")->trigger();
  EXPECT_EQ(Window->Project().VehicleCount, 0);
  EXPECT_EQ(Label(Window, "ModifiedDis")->text(), "No");
  EXPECT_FALSE(Action(Window, "UndoAction")->isEnabled());
  Action(Window, "RedoAction")->trigger();
  EXPECT_EQ(Vehicles(), sample);
  EXPECT_EQ(Label(Window, "ModifiedDis")->text(), "Yes");
}

TEST_F(CsvCommands, ARefusedFileAddsNothingAndListsItsProblemsInOneMessage) {
  FillSample();
  const std::vector<TVehicleRecord> before = Vehicles();
  PutFile(PathOf("typed.csv"), "Description,Price,Year\nGood one,1000,2001\nBad,abc,1850\n");
  QSignalSpy changes(&Window->Document(), &TProjectDocument::Changed);
  Files.Answer(PathOf("typed.csv"));
  Action(Window, "ImportCsvAction")->trigger();
  EXPECT_EQ(Errors(), QStringList{"typed.csv cannot be imported, so nothing was added:\n"
                                  "line 3, Price: 'abc' is not a number\n"
                                  "line 3, Year: '1850' is not a year from 1900 to 2050"});
  EXPECT_EQ(changes.size(), 0);
  EXPECT_EQ(Vehicles(), before);

  // Room for 97 more: a file of 98 is refused whole.
  std::string rows = "Description\n";
  for (int i = 0; i < 98; ++i) rows += "car\n";
  PutFile(PathOf("many.csv"), QByteArray::fromStdString(rows));
  Files.Answer(PathOf("many.csv"));
  Action(Window, "ImportCsvAction")->trigger();
  ASSERT_EQ(Errors().size(), 2);
  EXPECT_EQ(Errors()[1],
            "many.csv cannot be imported, so nothing was added:\n"
            "it holds 98 vehicles, but the project has room for only 97 more: a project holds at "
            "most 100.");
  EXPECT_EQ(Vehicles(), before);
  EXPECT_EQ(Label(Window, "ModifiedDis")->text(), "Yes");
}

TEST_F(CsvCommands, CancelledDialogsDoNothing) {
  FillSample();
  Window->SaveProject(PathOf("kept.car"));
  Action(Window, "ExportCsvAction")->trigger();
  Action(Window, "ImportCsvAction")->trigger();
  EXPECT_EQ(Files.Asked.size(), 2u);
  EXPECT_EQ(Window->Project().VehicleCount, 3);
  EXPECT_EQ(Label(Window, "ModifiedDis")->text(), "No");
  EXPECT_TRUE(Errors().isEmpty());
}

// Export as CSV onto the open project, or onto any other project, is
// refused with a message naming the file, and nothing is written.
TEST_F(CsvCommands, AnExportNeverReplacesAProject) {
  const QString project = SavedSample("fam.car");
  const QByteArray saved = FileBytes(project);
  const QString other = SavedSample("other.car");
  const QByteArray otherSaved = FileBytes(other);
  Window->LoadProject(project);
  QFile::link(project, PathOf("fam-link.csv"));
  const std::pair<QString, QString> cases[] = {
      {project, project + ": is the project itself; an export never replaces a project file"},
      {PathOf("fam-link.csv"),
       PathOf("fam-link.csv") + ": is the project itself; an export never replaces a project file"},
      {other, other + ": holds a Velmora project; an export never replaces a project file"},
  };
  for (const auto& [path, error] : cases) {
    SCOPED_TRACE(path.toStdString());
    Answers.Asked.clear();
    Files.Answer(path);
    Action(Window, "ExportCsvAction")->trigger();
    EXPECT_EQ(Errors(), QStringList{error});
  }
  EXPECT_EQ(FileBytes(project), saved);
  EXPECT_EQ(FileBytes(other), otherSaved);
  EXPECT_EQ(Label(Window, "ModifiedDis")->text(), "No");
  // The project still opens.
  Window->LoadProject(project);
  EXPECT_EQ(Window->Project().VehicleCount, 3);
}

// A vehicle of an old file may hold what the wizard cannot enter (the
// sample's body code 7): the file is written, and a warning names it.
TEST_F(CsvCommands, TheExportNamesTheVehiclesAnImportWouldRefuse) {
  FillSample();
  Files.Answer(PathOf("family.csv"));
  Action(Window, "ExportCsvAction")->trigger();
  EXPECT_EQ(FileBytes(PathOf("family.csv")).toStdString(), EncodeCsv(Window->Project()));
  EXPECT_TRUE(Errors().isEmpty());
  ASSERT_EQ(Answers.Asked.size(), 1u);
  EXPECT_EQ(Answers.Asked[0].Type, TMsgDlgType::mtWarning);
  EXPECT_EQ(Answers.Asked[0].Text, PathOf("family.csv") +
                                       " was written, but an import of it would refuse these vehicles:\n"
                                       "#3 (\"Old estate\"): Body '7' is not a code from 0 to 4");
}

// The import names what it refuses: a pipe, a file saved as UTF-16 or with
// ";" between its cells.
TEST_F(CsvCommands, AnImportRefusalNamesTheFileAndWhatItIs) {
  FillSample();
  ASSERT_EQ(mkfifo(QFile::encodeName(PathOf("pipe.csv")).constData(), 0600), 0);
  PutFile(PathOf("semicolons.csv"), "Description;Price\r\nWagon;1500,50\r\n");
  PutFile(PathOf("utf16.csv"), QByteArray("\xFF\xFE"
                                          "D\0e\0s\0c\0r\0\n\0",
                                          14));
  const std::pair<QString, QString> cases[] = {
      {"pipe.csv", PathOf("pipe.csv") + ": is a pipe, not a file"},
      {"semicolons.csv",
       "semicolons.csv cannot be imported, so nothing was added:\nline 1: its cells are separated "
       "by ';', as spreadsheets write CSV where the comma is the decimal mark; save it with ',' "
       "between cells and '.' in numbers, and import it again."},
      {"utf16.csv",
       "utf16.csv cannot be imported, so nothing was added:\nit is saved as UTF-16 text, which an "
       "import does not read; save it as CSV in UTF-8 and import it again."},
  };
  for (const auto& [name, error] : cases) {
    SCOPED_TRACE(name.toStdString());
    Answers.Asked.clear();
    Files.Answer(PathOf(name));
    Action(Window, "ImportCsvAction")->trigger();
    EXPECT_EQ(Errors(), QStringList{error});
    EXPECT_EQ(Window->Project().VehicleCount, 3);
  }
}

}  // namespace
