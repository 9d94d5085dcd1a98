// The program from the command line: what the arguments ask for, and the
// program itself run as a script runs it, with no display: its output, its
// files, its errors and its exit status.

#include <gtest/gtest.h>

#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include "app/CommandLine.h"
#include "core/CsvFile.h"
#include "core/Win1252.h"
#include "output/CarClipboard.h"
#include "output/PrintedReport.h"
#include "platform/ProjectFiles.h"
#include "platform/SystemClock.h"
#include "support/EvalSample.h"
#include "support/FileTraps.h"
#include "support/PdfText.h"
#include "support/QtPrinters.h"

namespace {

using TAction = TCommandLine::TAction;

TEST(CommandLine, WhatTheArgumentsAskFor) {
  struct TCase {
    QStringList Args;
    TAction Action;
    QString Text;  // for wrong usage
  };
  const TCase cases[] = {
      {{}, TAction::Window, ""},
      {{"family.car"}, TAction::Window, ""},
      {{"--help"}, TAction::Help, ""},
      {{"--help-all"}, TAction::Help, ""},
      {{"-v"}, TAction::Version, ""},
      {{"--export-csv", "out.csv", "family.car"}, TAction::Export, ""},
      {{"--evaluation", "family.car", "--export-pdf=out.pdf"}, TAction::Export, ""},
      {{"--bogus"}, TAction::BadUsage, "Unknown option 'bogus'."},
      {{"--export-csv"}, TAction::BadUsage, "Missing value after '--export-csv'."},
      {{"--export-csv", "out.csv"}, TAction::BadUsage, "Name the project to export."},
      {{"--export-pdf=", "family.car"}, TAction::BadUsage, "Name the file that --export-pdf writes."},
      {{"a.car", "b.car"}, TAction::BadUsage, "Name one project only."},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Args.join(' ').toStdString());
    const TCommandLine line = ParseCommandLine(QStringList{"/usr/bin/velmora"} + c.Args);
    EXPECT_EQ(line.Action, c.Action);
    if (c.Action == TAction::BadUsage) {
      EXPECT_EQ(line.Text, c.Text);
    }
  }
  const TCommandLine both = ParseCommandLine({"velmora", "--export-pdf", "r.pdf", "--evaluation", "f.car"});
  EXPECT_EQ(both.PdfPath, "r.pdf");
  EXPECT_TRUE(both.Evaluation && both.CsvPath.isEmpty());
  EXPECT_EQ(both.Project, "f.car");
  EXPECT_TRUE(ParseCommandLine({"/usr/bin/velmora", "-h"}).Text.startsWith("Usage: velmora [options] [PROJECT]\n"));
}

TEST(CommandLine, OnlyAWindowNeedsADisplay) {
  const struct {
    std::vector<const char*> Argv;
    bool NoWindow;
  } cases[] = {
      {{"velmora"}, false},
      {{"velmora", "family.car"}, false},
      {{"velmora", "-platform", "xcb", "family.car"}, false},
      {{"velmora", "--", "--odd name.car"}, false},
      {{"velmora", "--evaluation", "family.car"}, true},
      {{"velmora", "--export-pdf=a.pdf", "family.car"}, true},
      {{"velmora", "-h"}, true},
      {{"velmora", "--no-such-option"}, true},
  };
  for (const auto& c : cases) EXPECT_EQ(AsksForNoWindow(int(c.Argv.size()), c.Argv.data()), c.NoWindow) << c.Argv[1];
}

// The program run as a script runs it: no display, no platform chosen.
class ProgramRun : public ::testing::Test {
 protected:
  struct TResult {
    int Status = -1;
    QByteArray Out, Err;
  };
  TResult Run(const QStringList& args) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    p.setProcessEnvironment(env);
    p.start(VELMORA_PROGRAM, args);
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
  }
  QString Path(const QString& name) const { return Dir.filePath(name); }
  // The sample saved as a project file, and the project as the program reads it.
  QString SavedSample() {
    FillSampleProject(Sample);
    Sample.Vehicles[2].Body = 1;  // an import takes codes 0..4 only
    Sample.Today = SystemToday;
    Sample.RecalcRatings();
    WriteProjectFile(Path("family.car").toStdString(), Sample);
    Sample.ProjectFileName = Path("family.car").toStdString();
    return Path("family.car");
  }
  QTemporaryDir Dir;
  TProject Sample;
};

TEST_F(ProgramRun, HelpVersionAndWrongUsage) {
  TResult r = Run({"--version"});
  EXPECT_EQ(r.Status, ExitDone);
  EXPECT_EQ(r.Out, "velmora 1.2\n");
  EXPECT_EQ(r.Err, "");
  r = Run({"--help"});
  EXPECT_EQ(r.Status, ExitDone);
  EXPECT_TRUE(r.Out.contains("--export-csv <FILE>")) << r.Out.toStdString();
  r = Run({"--export-csv", "a.csv"});
  EXPECT_EQ(r.Status, ExitBadUsage);
  EXPECT_EQ(r.Out, "");
  EXPECT_EQ(r.Err, "velmora: Name the project to export.\nTry 'velmora --help' for more information.\n");
}

TEST_F(ProgramRun, ExportsWithoutAWindow) {
  const QString project = SavedSample();
  TResult r = Run({"--evaluation", project});
  EXPECT_EQ(r.Status, ExitDone) << r.Err.toStdString();
  EXPECT_EQ(r.Err, "");
  EXPECT_EQ(r.Out.toStdString(), Win1252ToUtf8(BuildEvaluationText(Sample, SystemToday())));

  r = Run({"--export-csv", Path("family.csv"), "--export-pdf", Path("family.pdf"), project});
  EXPECT_EQ(r.Status, ExitDone) << r.Err.toStdString();
  EXPECT_EQ(r.Out, "");
  EXPECT_EQ(FileBytes(Path("family.csv")).toStdString(), EncodeCsv(Sample));
  // The same pages as printing to PDF from the program.
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(Path("printed.pdf"));
  RenderReport(&printer, Sample, SystemToday());
  EXPECT_EQ(PdfLines(Path("family.pdf")), PdfLines(Path("printed.pdf")));
  EXPECT_EQ(PdfPageCount(Path("family.pdf")), PdfPageCount(Path("printed.pdf")));
  EXPECT_TRUE(PdfLines(Path("family.pdf")).contains("Description: Old estate"));
}

TEST_F(ProgramRun, ErrorsGoToStandardErrorWithTheProgramsTexts) {
  const QString project = SavedSample();
  TResult r = Run({"--evaluation", Path("missing.car")});
  EXPECT_EQ(r.Status, ExitFailed);
  EXPECT_EQ(r.Out, "");
  EXPECT_EQ(QString::fromUtf8(r.Err), "velmora: " + Path("missing.car") + ": File not found\n");

  PutFile(Path("big.car"), QByteArray(232 * 101, '\0'));
  r = Run({"--export-csv", Path("out.csv"), Path("big.car")});
  EXPECT_EQ(r.Status, ExitFailed);
  EXPECT_EQ(r.Err, "velmora: big.car holds 101 vehicles; a project holds at most 100.\n");
  EXPECT_FALSE(QFile::exists(Path("out.csv")));

  r = Run({"--export-pdf", Dir.path(), project});
  EXPECT_EQ(r.Status, ExitFailed);
  EXPECT_EQ(QString::fromUtf8(r.Err), "velmora: " + Dir.path() + ": File access denied\n");
}

}  // namespace
