// The program from the command line: what the arguments ask for, and the
// program itself run as a script runs it, with no display: its output, its
// files, its errors and its exit status.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <algorithm>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "core/CsvFile.h"
#include "core/ProjectFile.h"
#include "core/Win1252.h"
#include "output/CarClipboard.h"
#include "output/PrintedReport.h"
#include "platform/ProjectFiles.h"
#include "platform/SystemClock.h"
#include "support/EvalSample.h"
#include "support/FileTraps.h"
#include "support/PdfText.h"
#include "support/QtPrinters.h"

// Checks the command line at two levels. The parser tests call ParseCommandLine and
// AsksForNoWindow directly on tables of arguments. The ProgramRun tests start the built program as
// a child process, with its output and errors sent to files of a temporary directory, and compare
// its exit status and bytes with what functions such as EncodeCsv and BuildEvaluationText give for
// the Sample in memory. SavedSample therefore has to run before Sample serves as an expectation,
// and a later change to Sample reaches the program only once it is written out again. The last
// test searches the documents of the source tree for the options and some wording.
extern char** environ;

namespace {

using TAction = TCommandLine::TAction;

// ParseCommandLine takes the whole argv, so a program path goes in at index 0 and the tables below
// list only what a user would type after it. The path itself is not run.
TCommandLine Parse(const std::vector<std::string>& args) {
  std::vector<std::string> all = {"/usr/bin/velmora"};
  all.insert(all.end(), args.begin(), args.end());
  return ParseCommandLine(all);
}

TEST(CommandLine, WhatTheArgumentsAskFor) {
  struct TCase {
    std::vector<std::string> Args;
    TAction Action;
    std::string Text;  // for wrong usage
  };
  // The rows fix some rules of reading: "--" ends the options, so "-odd.car" after it is a file;
  // options may stand before or after the project; a value may follow its option as the next
  // argument or after "=". A value that looks like an option is refused rather than taken, so in
  // "--export-csv --evaluation f.car" the file name counts as missing, while a lone "-" is
  // accepted as the export's output.
  const TCase cases[] = {
      {{}, TAction::Window, ""},
      {{"family.car"}, TAction::Window, ""},
      {{"--", "-odd.car"}, TAction::Window, ""},
      {{"--help"}, TAction::Help, ""},
      {{"-h"}, TAction::Help, ""},
      {{"-v"}, TAction::Version, ""},
      {{"--export-csv", "out.csv", "family.car"}, TAction::Export, ""},
      {{"--evaluation", "family.car", "--export-pdf=out.pdf"}, TAction::Export, ""},
      {{"--export-csv", "-", "family.car"}, TAction::Export, ""},
      {{"--import-csv", "cars.csv", "family.car"}, TAction::Import, ""},
      {{"--bogus"}, TAction::BadUsage, "Unknown option '--bogus'."},
      {{"-z", "family.car"}, TAction::BadUsage, "Unknown option '-z'."},
      {{"-?"}, TAction::BadUsage, "Unknown option '-?'."},
      {{"--help-all"}, TAction::BadUsage, "Unknown option '--help-all'."},
      {{"-platform", "xcb", "family.car"}, TAction::BadUsage, "Unknown option '-platform'."},
      {{"--export-csv"}, TAction::BadUsage, "--export-csv needs a file name."},
      {{"--export-csv", "--evaluation", "f.car"},
       TAction::BadUsage,
       "--export-csv needs a file name, not the option '--evaluation'."},
      {{"--export-csv", "out.csv"}, TAction::BadUsage, "Name the project to export."},
      {{"--export-pdf=", "family.car"}, TAction::BadUsage, "Name the file that --export-pdf writes."},
      {{"--evaluation=yes", "family.car"}, TAction::BadUsage, "--evaluation takes no value."},
      {{"a.car", "b.car"}, TAction::BadUsage, "Name one project only."},
      // Options twice, and --help or --version with anything else.
      {{"--export-csv", "a.csv", "--export-csv", "b.csv", "P.car"}, TAction::BadUsage, "--export-csv is given twice."},
      {{"--evaluation", "--evaluation", "P.car"}, TAction::BadUsage, "--evaluation is given twice."},
      {{"-h", "--help"}, TAction::BadUsage, "--help is given twice."},
      {{"--version", "--export-csv", "a.csv", "P.car"}, TAction::BadUsage, "--version cannot go with --export-csv."},
      {{"--evaluation", "P.car", "--help"}, TAction::BadUsage, "--help cannot go with --evaluation."},
      {{"--help", "--version"}, TAction::BadUsage, "--help cannot go with --version."},
      {{"--version", "P.car"}, TAction::BadUsage, "--version cannot go with the file P.car."},
      // Standard output once at most, and never as the project.
      {{"--export-csv", "-", "--evaluation", "P.car"},
       TAction::BadUsage,
       "Only one of --export-csv -, --export-pdf - and --evaluation can write to standard output."},
      {{"--evaluation", "-"}, TAction::BadUsage, "'-' cannot be the project, which must be a file: name it."},
      {{"-"},
       TAction::BadUsage,
       "'-' stands for standard output, where --export-csv and --export-pdf may write; name a project."},
      {{"--import-csv", "cars.csv"}, TAction::BadUsage, "Name the project that --import-csv makes."},
      {{"--import-csv", "cars.csv", "--export-pdf", "r.pdf", "P.car"},
       TAction::BadUsage,
       "--import-csv makes a new project; it cannot go with --export-pdf. Export the project once it is made."},
      {{"--import-csv", "-", "P.car"},
       TAction::BadUsage,
       "--import-csv reads a CSV file, not standard input: name the file."},
  };
  for (const TCase& c : cases) {
    std::string args;
    for (const std::string& a : c.Args) args += a + " ";
    SCOPED_TRACE(args);
    const TCommandLine line = Parse(c.Args);
    EXPECT_EQ(line.Action, c.Action);
    // Text is compared for wrong usage alone. The "" in the other rows is a filler and does not
    // claim that the parser leaves Text empty there.
    if (c.Action == TAction::BadUsage) {
      EXPECT_EQ(line.Text, c.Text);
    }
  }
  // The table checks only the action and the message. This shows where the values land: two
  // outputs may be asked for at once, and one that is not asked for leaves its path empty.
  const TCommandLine both = Parse({"--export-pdf", "r.pdf", "--evaluation", "f.car"});
  EXPECT_EQ(both.PdfPath, "r.pdf");
  EXPECT_TRUE(both.Evaluation && both.CsvPath.empty());
  EXPECT_EQ(both.Project, "f.car");
  // The bytes of a name exactly as given, UTF-8 or not.
  EXPECT_EQ(Parse({"--export-csv=o\xe9.csv", "--", "-caf\xe9.car"}).CsvPath, "o\xe9.csv");
  // The byte E9 with no continuation bytes after it is not valid UTF-8. A path that went through a
  // Unicode string on its way would come back with a replacement character instead, and neither
  // comparison would hold.
  EXPECT_EQ(Parse({"--export-csv=o\xe9.csv", "--", "-caf\xe9.car"}).Project, "-caf\xe9.car");
}

TEST(CommandLine, AnArgumentBeginningWithADashMeansNoWindow) {
  // Here the program name is part of each row, as AsksForNoWindow gets the whole argv. A dash
  // counts only before "--": "--odd name.car" after it is a file and still means a window. Unknown
  // options such as "-z" count too, as does a lone "-" after the project, so wrong usage can be
  // reported where no display exists.
  const struct {
    std::vector<std::string> Argv;
    bool NoWindow;
  } cases[] = {
      {{"velmora"}, false},
      {{"velmora", "family.car"}, false},
      {{"velmora", "--", "--odd name.car"}, false},
      {{"velmora", "-platform", "xcb", "family.car"}, true},
      {{"velmora", "-z", "family.car"}, true},
      {{"velmora", "family.car", "-"}, true},
      {{"velmora", "--evaluation", "family.car"}, true},
      {{"velmora", "-h"}, true},
  };
  for (const auto& c : cases) EXPECT_EQ(AsksForNoWindow(c.Argv), c.NoWindow) << c.Argv.back();
}

// The program run as a script runs it: no display, no platform chosen.
// Arguments are bytes, passed as they are (a name need not be UTF-8).
class ProgramRun : public ::testing::Test {
 protected:
  struct TResult {
    // The default also remains when the child could not be started. An exit status lies from 0 to
    // 255, so -1 cannot be mistaken for one.
    int Status = -1;  // -1: ended by a signal
    QByteArray Out, Err;
  };
  // Where standard output goes: captured, a file opened with these flags,
  // or closed.
  struct TStandardOutput {
    // Empty means captured in stdout.txt, and only then does Run fill TResult::Out. With a file
    // named here, the test has to read that file itself.
    std::string File;
    // The default creates the file and empties it. A test that passes O_WRONLY | O_APPEND instead
    // keeps the earlier content, and the file must then exist, since O_CREAT is missing.
    int Flags = O_WRONLY | O_CREAT | O_TRUNC;
    // Wins over File: the descriptor is closed in the child and nothing is opened in its place.
    bool Closed = false;
  };

  TResult Run(const std::vector<std::string>& args) { return Run(args, TStandardOutput{}); }
  // Starts the program, waits for its end and then reads what it wrote. Both streams go to files
  // rather than pipes, so a long output cannot fill a pipe and block the child while this process
  // is still waiting for it. Standard input is inherited. A variable in the last argument replaces
  // the inherited one of the same name.
  TResult Run(const std::vector<std::string>& args, const TStandardOutput& out,
              const std::vector<std::string>& environment = {}) {
    const std::string outFile = out.File.empty() ? Path("stdout.txt") : out.File;
    const std::string errFile = Path("stderr.txt");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (out.Closed)
      posix_spawn_file_actions_addclose(&actions, STDOUT_FILENO);
    else
      posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outFile.c_str(), out.Flags, 0644);
    // O_TRUNC starts each run with an empty error file, so several runs in one test do not mix
    // their messages.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> argv = {VELMORA_PROGRAM};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> argp;
    // The pointers lead into the strings of argv, so argv must be complete before this loop and
    // stay unchanged until the program is spawned; an insertion could move the strings and leave
    // the pointers dangling. The list ends with a null pointer, as exec requires. The environment
    // below is built in the same way.
    for (std::string& a : argv) argp.push_back(a.data());
    argp.push_back(nullptr);
    std::vector<std::string> env;
    // The test's own variables instead of those it inherits.
    const auto given = [&environment](const std::string& entry) {
      // Compares the names up to and including "=". For "LC_ALL=de_DE.UTF-8" that is "LC_ALL=",
      // and because the "=" belongs to it, "LANG=" does not match "LANGUAGE=".
      return std::any_of(environment.begin(), environment.end(), [&entry](const std::string& own) {
        return entry.substr(0, entry.find('=') + 1) == own.substr(0, own.find('=') + 1);
      });
    };
    for (char** e = environ; *e; ++e) {
      const std::string entry = *e;
      // The display and the Qt platform of the machine that runs the tests are taken out, so the
      // result does not depend on whether a desktop session is open there.
      if (!entry.starts_with("DISPLAY=") && !entry.starts_with("WAYLAND_DISPLAY=") &&
          !entry.starts_with("QT_QPA_PLATFORM=") && !given(entry))
        env.push_back(entry);
    }
    // Added after the filter, so a test can still set one of the variables dropped above, as the
    // one with DISPLAY=:4711 does.
    env.insert(env.end(), environment.begin(), environment.end());
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = -1;
    TResult result;
    // posix_spawn does not search PATH, so argv[0] has to be a path to the program. It returns an
    // error number rather than setting errno, and pid is meaningful only when it returns 0.
    const int spawned = posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, argp.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_EQ(spawned, 0);
    // Must come before waitpid: pid would still be -1, which asks waitpid to wait for any child at
    // all.
    if (spawned != 0) return result;
    int status = 0;
    EXPECT_EQ(waitpid(pid, &status, 0), pid);
    // WEXITSTATUS has a meaning only for a child that exited by itself, so an end by a signal is
    // turned into -1.
    result.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // Read only when captured here. A named output may be a device such as /dev/full, which reads
    // as zeros without end, and with a closed output stdout.txt could only be left over from an
    // earlier run.
    if (out.File.empty() && !out.Closed) result.Out = FileBytes(QString::fromStdString(outFile));
    result.Err = FileBytes(QString::fromStdString(errFile));
    return result;
  }

  std::string Path(const std::string& name) const { return Dir.path().toStdString() + "/" + name; }
  QString QPath(const QString& name) const { return Dir.filePath(name); }
  QByteArray Bytes(const std::string& path) const { return FileBytes(QString::fromStdString(path)); }

  // The sample saved as a project file, and the project as the program reads it.
  std::string SavedSample(const std::string& name = "family.car") {
    // The order matters: the body code and the clock are set first, then the ratings are
    // calculated, then the file is written, so the file and Sample hold the same ratings. Today is
    // given the function itself, not a date. ProjectFileName is set at the end so that a text
    // built from Sample names the same project as the program's output.
    FillSampleProject(Sample);
    Sample.Vehicles[2].Body = 1;  // an import takes codes 0..4 only
    Sample.Today = SystemToday;
    Sample.RecalcRatings();
    WriteProjectFile(Path(name), Sample);
    Sample.ProjectFileName = Path(name);
    return Path(name);
  }
  // Encodes Sample as it is in memory now, without reading a file. Taken right after SavedSample
  // it is the expected content of the saved project, and tests keep it as the state from before
  // their runs.
  QByteArray SampleBytes() {
    const std::vector<std::uint8_t> bytes = EncodeProject(Sample);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
  }

  // Each test gets its own fixture and so its own directory, which is removed with its files when
  // the fixture ends. Links, pipes and outputs of one test cannot disturb another.
  QTemporaryDir Dir;
  // Empty until SavedSample fills it. It is the source of the expected output, so it has to match
  // the file the program is given.
  TProject Sample;
};

std::string Text(const QByteArray& bytes) { return bytes.toStdString(); }

TEST_F(ProgramRun, HelpVersionAndWrongUsage) {
  TResult r = Run({"--version"});
  EXPECT_EQ(r.Status, ExitDone);
  EXPECT_EQ(r.Out, "velmora 1.2\n");
  EXPECT_EQ(r.Err, "");
  r = Run({"--export-csv", "a.csv"});
  EXPECT_EQ(r.Status, ExitBadUsage);
  EXPECT_EQ(r.Out, "");
  EXPECT_EQ(Text(r.Err),
            "velmora: Name the project to export.\n" + UsageText() + "Try 'velmora --help' for more information.\n");
}

// Any argument that begins with "-" is the program's: an unknown one is
// wrong usage, never a window that needs a display.
TEST_F(ProgramRun, AnUnknownOptionIsWrongUsageWithTheUsageLines) {
  const std::string project = SavedSample();
  // The first row spells out its type because the type of the list is deduced from it; the plain
  // braces of the other rows are then converted. Only the option is named in the message:
  // "-platform xcb" complains of "-platform" and not of its value.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"-z", project}, {"--bogus", project}, {"-platform", "xcb", project}}) {
    SCOPED_TRACE(args[0]);
    const TResult r = Run(args);
    EXPECT_EQ(r.Status, ExitBadUsage);
    EXPECT_EQ(r.Out, "");
    EXPECT_EQ(Text(r.Err), "velmora: Unknown option '" + args[0] + "'.\n" + UsageText() +
                               "Try 'velmora --help' for more information.\n");
  }
}

TEST_F(ProgramRun, TheWindowWithoutADisplayIsOneLineAndExitStatusOne) {
  const std::string project = SavedSample();
  // A project and an empty command line both ask for the window, and Run has removed the display
  // variables. Qt by itself aborts a program that finds no usable platform, which would appear
  // here as -1, so the program has to notice the missing display before that and exit in the
  // normal way.
  for (const std::vector<std::string>& args : {std::vector<std::string>{project}, std::vector<std::string>{}}) {
    const TResult r = Run(args);
    EXPECT_EQ(r.Status, ExitFailed) << "ended by a signal when -1";
    EXPECT_EQ(r.Out, "");
    EXPECT_EQ(Text(r.Err),
              "velmora: cannot open the window: there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set). "
              "The options of 'velmora --help' work without one.\n");
  }
  // A display named that cannot be reached.
  const TResult r = Run({project}, TStandardOutput{}, {"DISPLAY=:4711"});
  EXPECT_EQ(r.Status, ExitFailed);
  EXPECT_EQ(Text(r.Err), "velmora: cannot open the window: the display DISPLAY=:4711 cannot be reached.\n");
}

// Exports as the window shows the project: under a German locale in
// kilometres and euros, and as the user's settings choose.
TEST_F(ProgramRun, ExportsInTheUnitsOfTheLocaleAndTheSettings) {
  const std::string project = SavedSample();
  // LC_ALL overrides LANG and the other LC_ variables, so the locale of the machine running the
  // test has no say.
  const std::vector<std::string> german = {"LC_ALL=de_DE.UTF-8"};
  TResult r = Run({"--export-csv", "-", project}, TStandardOutput{}, german);
  EXPECT_EQ(r.Status, ExitDone) << Text(r.Err);
  EXPECT_NE(Text(r.Out).find(",Price,Mileage (km),Tires,"), std::string::npos) << Text(r.Out);
  r = Run({"--evaluation", project}, TStandardOutput{}, german);
  EXPECT_NE(Text(r.Out).find("\tPrice\tMileage (km)\tRating\t"), std::string::npos);
  // The sample's distance is 50000 miles: 50000 x 1.609344 is 80467.2, shown as 80467. The price
  // is not converted; 10000.00 stays as it is and only the currency sign follows the locale.
  EXPECT_NE(Text(r.Out).find("\tToyota\tCamry\t2019\t10000.00\u00A0\u20AC\t80467\t"), std::string::npos) << Text(r.Out);

  // A settings directory of the test's own, handed over through XDG_CONFIG_HOME below, so the
  // settings of the user who runs the test are neither read nor changed.
  QTemporaryDir config;
  QDir().mkpath(config.filePath("velmora"));
  QFile settings(config.filePath("velmora/quenlo.ini"));
  ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
  settings.write("[Display]\nDistance=Miles\nCurrency=\u20B9\n");
  // QFile buffers what is written, so the file has to be closed before the program starts, or it
  // could read an empty one.
  settings.close();
  r = Run({"--evaluation", project}, TStandardOutput{},
          {"LC_ALL=de_DE.UTF-8", "XDG_CONFIG_HOME=" + config.path().toStdString()});
  EXPECT_NE(Text(r.Out).find("\tPrice\tMileage\tRating\t"), std::string::npos) << Text(r.Out);
  // The locale is still German, yet the settings win: the distance stays at 50000 miles under a
  // plain "Mileage" heading, and the rupee sign takes the place of the euro.
  EXPECT_NE(Text(r.Out).find("\tToyota\tCamry\t2019\t10000.00\u00A0\u20B9\t50000\t"), std::string::npos) << Text(r.Out);
}

TEST_F(ProgramRun, OptionsTwiceAndHelpWithAnActionAreWrongUsage) {
  const std::string project = SavedSample();
  const std::vector<std::string> cases[] = {
      {"--export-csv", Path("a.csv"), "--export-csv", Path("b.csv"), project},
      {"--version", "--export-csv", Path("a.csv"), project},
      {"--export-csv", Path("a.csv"), "--help", project},
      {"--evaluation", "--evaluation", project},
  };
  for (const std::vector<std::string>& args : cases) {
    SCOPED_TRACE(args[0] + " " + args[1]);
    const TResult r = Run(args);
    EXPECT_EQ(r.Status, ExitBadUsage);
    EXPECT_EQ(r.Out, "");
    EXPECT_TRUE(r.Err.contains("Usage: velmora")) << Text(r.Err);
  }
  // Looked at once after the loop, which covers all the rows: nothing here removes files, so an
  // output written by any of the refused runs would still be there.
  EXPECT_FALSE(QFile::exists(QPath("a.csv")));
  EXPECT_FALSE(QFile::exists(QPath("b.csv")));
}

TEST_F(ProgramRun, HelpIsInTheProgramsOwnWordsWithAnExampleOfEachOption) {
  const TResult r = Run({"--help"});
  EXPECT_EQ(r.Status, ExitDone);
  EXPECT_EQ(r.Err, "");
  EXPECT_EQ(Text(r.Out), HelpText());
  // Qt's own command line parser describes its help and version options with "Displays ...". The
  // word must not occur, which shows that the text is the program's and not Qt's.
  EXPECT_FALSE(r.Out.contains("Displays")) << Text(r.Out);
  EXPECT_TRUE(r.Out.startsWith("Usage: velmora [PROJECT]\n"));
  const QByteArray example = "\n                       velmora ";
  // Each pair holds the start of an option's line and the start of its example. The example is
  // searched with its line break, its indentation and the program's name in front, so a change to
  // the help's column width has to be made in the string above as well.
  const std::pair<const char*, const char*> options[] = {
      {"  --export-csv FILE ", "--export-csv family.csv family.car"},
      {"  --export-pdf FILE ", "--export-pdf - family.car | lp"},
      {"  --evaluation ", "--evaluation family.car"},
      {"  --import-csv CSV ", "--import-csv cars.csv family.car"},
      {"  -h, --help ", "--help"},
      {"  -v, --version ", "--version"},
      {"  -- ", "--evaluation -- -old.car"},
  };
  for (const auto& [option, use] : options) {
    SCOPED_TRACE(option);
    EXPECT_TRUE(r.Out.contains(QByteArray("\n") + option)) << "listed";
    EXPECT_TRUE(r.Out.contains(example + use)) << "an example";
  }
}

TEST_F(ProgramRun, ExportsWithoutAWindow) {
  const std::string project = SavedSample();
  TResult r = Run({"--export-csv", Path("family.csv"), "--export-pdf", Path("family.pdf"), project});
  EXPECT_EQ(r.Status, ExitDone) << Text(r.Err);
  EXPECT_EQ(r.Out, "");
  EXPECT_EQ(r.Err, "");
  // Compared byte for byte, which works because SavedSample wrote the file from this same Sample.
  // Both exports come from one run, so this also shows that the two options can be combined.
  EXPECT_EQ(Text(Bytes(Path("family.csv"))), EncodeCsv(Sample));
  // The same pages as printing to PDF from the program.
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QPath("printed.pdf"));
  RenderReport(&printer, Sample, SystemToday());
  // The text and the page count are compared instead of the bytes, since a PDF file records when
  // it was made and two files of the same report differ in that.
  EXPECT_EQ(PdfLines(QPath("family.pdf")), PdfLines(QPath("printed.pdf")));
  EXPECT_EQ(PdfPageCount(QPath("family.pdf")), PdfPageCount(QPath("printed.pdf")));
  EXPECT_TRUE(PdfLines(QPath("family.pdf")).contains("Description: Old estate"));
}

// On standard output the evaluation's lines end in LF, as grep, cut and awk
// expect; the clipboard keeps CR LF.
TEST_F(ProgramRun, TheEvaluationOnStandardOutputEndsItsLinesInLf) {
  const std::string project = SavedSample();
  const TResult r = Run({"--evaluation", project});
  EXPECT_EQ(r.Status, ExitDone) << Text(r.Err);
  EXPECT_EQ(r.Err, "");
  std::string expected = BuildEvaluationText(Sample, SystemToday());
  // Makes sure that the text in memory really has CR LF. Without it, the conversion below could
  // find nothing to do and the test would no longer show a difference between the clipboard and
  // standard output.
  ASSERT_NE(expected.find("\r\n"), std::string::npos);
  // Removes only the CR at the place found, so "a\r\nb" becomes "a\nb". The search starts from the
  // beginning each time and ends because every pass takes one CR away.
  for (std::size_t at; (at = expected.find("\r\n")) != std::string::npos;) expected.erase(at, 1);
  EXPECT_EQ(Text(r.Out), expected);
  EXPECT_FALSE(r.Out.contains('\r'));
  // `cut -f 8`: the ratings, each line ending in "Unit".
  const QList<QByteArray> lines = r.Out.split('\n');
  int rated = 0;
  // Field 8 of cut, which counts from 1, is index 7 here. value() gives an empty array for a line
  // with fewer fields, so titles and blank lines are passed over instead of reading beyond the
  // end.
  for (const QByteArray& line : lines)
    if (line.split('\t').value(7).endsWith("/Unit")) ++rated;
  EXPECT_EQ(rated, Sample.VehicleCount);
}

TEST_F(ProgramRun, DashAsTheOutputIsStandardOutput) {
  const std::string project = SavedSample();
  TResult r = Run({"--export-csv", "-", project});
  EXPECT_EQ(r.Status, ExitDone) << Text(r.Err);
  EXPECT_EQ(Text(r.Out), EncodeCsv(Sample));
  // The child inherits the working directory, so an export that took "-" for a file name would
  // have left a file called "-" here.
  EXPECT_FALSE(QFile::exists(QDir::current().filePath("-")));

  r = Run({"--export-pdf", "-", project});
  EXPECT_EQ(r.Status, ExitDone) << Text(r.Err);
  // An assertion rather than an expectation: without the PDF signature the following steps would
  // only hand unreadable data to the PDF tools.
  ASSERT_TRUE(r.Out.startsWith("%PDF-"));
  PutFile(QPath("out.pdf"), r.Out);
  EXPECT_TRUE(PdfLines(QPath("out.pdf")).contains("Description: Old estate"));
  EXPECT_FALSE(QFile::exists(QDir::current().filePath("-")));
}

// File names are shown whole: the evaluation is Unicode, only the texts
// stored in a .car file are Windows-1252.
TEST_F(ProgramRun, FileNamesAreShownWhole) {
  // The literal is split after \xA4 because a hex escape takes in all the hex digits that follow
  // it, and the "f" of "fer" is one. Joined together, it would be read as a single escape that is
  // too large for a char.
  const std::string name =
      "K\xC3\xA4"
      "fer \xE8\xBB\x8A \xF0\x9F\x9A\x97.car";  // Käfer 車 🚗.car
  const std::string project = SavedSample(name);
  TResult r = Run({"--evaluation", project});
  EXPECT_EQ(r.Status, ExitDone) << Text(r.Err);
  // The line breaks on both sides make sure the name fills the rest of its line, with nothing cut
  // off or added.
  EXPECT_TRUE(r.Out.contains(QByteArray::fromStdString("\nProject: " + name + "\n"))) << Text(r.Out);
  // The report's title names it whole too.
  r = Run({"--export-pdf", Path("r.pdf"), project});
  EXPECT_EQ(r.Status, ExitDone) << Text(r.Err);
  EXPECT_TRUE(RunPoppler("pdfinfo", {QPath("r.pdf")}).contains(QString::fromStdString(name)));
}

// Paths are the system's bytes: a name that is not UTF-8 is found, and an
// output is written under exactly the name given.
TEST_F(ProgramRun, NamesThatAreNotUtf8AreTakenAsTheyAre) {
  const std::string project = Path("caf\xe9.car");
  SavedSample();
  // Saved under a plain name and then renamed by the system call, which takes the bytes of the new
  // name as they are.
  ASSERT_EQ(::rename(Path("family.car").c_str(), project.c_str()), 0);
  TResult r = Run({"--evaluation", project});
  EXPECT_EQ(r.Status, ExitDone) << Text(r.Err);
  // The evaluation is Unicode text, so the byte E9, which is not valid UTF-8, is shown as the
  // replacement character U+FFFD, bytes EF BF BD. Only the display changes; the file was still
  // found by its real name.
  EXPECT_TRUE(r.Out.contains("\nProject: caf\xEF\xBF\xBD.car\n")) << Text(r.Out);

  r = Run({"--export-csv", Path("o\xe9.csv"), project});
  EXPECT_EQ(r.Status, ExitDone) << Text(r.Err);
  struct stat st {};
  EXPECT_EQ(::stat(Path("o\xe9.csv").c_str(), &st), 0);
  // The second check rules out a file whose name went through Unicode and had its E9 replaced by
  // U+FFFD. stat takes raw bytes, so the lookup itself changes nothing.
  EXPECT_NE(::stat(Path("o\xef\xbf\xbd.csv").c_str(), &st), 0);

  r = Run({"--evaluation", Path("missing\xe9.car")});
  EXPECT_EQ(r.Status, ExitFailed);
  // Unlike the evaluation, the error message repeats the path with its original byte, so the name
  // can be matched exactly.
  EXPECT_EQ(Text(r.Err), "velmora: " + Path("missing\xe9.car") + ": file not found\n");
}

// Errors name the file and the real cause.
TEST_F(ProgramRun, ErrorsNameTheFileAndTheirRealCause) {
  const std::string project = SavedSample();
  // Two links that point at each other, so resolving either one never ends and the system reports
  // too many levels. The targets are relative and are looked up in the folder of the link.
  ASSERT_EQ(::symlink("loop1", Path("loop2").c_str()), 0);
  ASSERT_EQ(::symlink("loop2", Path("loop1").c_str()), 0);
  // With its ending the name has 304 bytes, more than the 255 that common file systems allow for
  // one component of a path.
  const std::string longName = Path(std::string(300, 'x') + ".csv");
  // Covers reading and writing, since the wording differs: a folder given as the output "is a
  // folder", while one given as the project "is a folder, not a file". /dev/zero has no end, so it
  // has to be refused for what it is and not after an attempt to read it whole.
  const struct {
    std::vector<std::string> Args;
    std::string Err;
  } cases[] = {
      {{"--evaluation", Path("missing.car")}, Path("missing.car") + ": file not found"},
      {{"--evaluation", Path("no/such/folder.car")}, Path("no/such/folder.car") + ": folder not found"},
      {{"--export-csv", Path("no/x.csv"), project}, Path("no/x.csv") + ": folder not found"},
      {{"--export-pdf", Dir.path().toStdString(), project}, Dir.path().toStdString() + ": is a folder"},
      {{"--evaluation", Dir.path().toStdString()}, Dir.path().toStdString() + ": is a folder, not a file"},
      {{"--export-csv", longName, project}, longName + ": name too long"},
      {{"--export-csv", Path("loop1"), project}, Path("loop1") + ": too many levels of links"},
      {{"--evaluation", Path("loop1")}, Path("loop1") + ": too many levels of links"},
      {{"--evaluation", "/dev/zero"}, "/dev/zero: is a device, not a file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Args[0] + " " + c.Args[1]);
    const TResult r = Run(c.Args);
    EXPECT_EQ(r.Status, ExitFailed);
    EXPECT_EQ(r.Out, "");
    EXPECT_EQ(Text(r.Err), "velmora: " + c.Err + "\n");
  }
  // 101 records of 232 bytes each, one more than a project may hold. The zeros do not matter, as
  // the count follows from the size of the file. This message gives the file's name without its
  // folder, unlike those in the table.
  PutFile(QPath("big.car"), QByteArray(232 * 101, '\0'));
  const TResult r = Run({"--export-csv", Path("out.csv"), Path("big.car")});
  EXPECT_EQ(r.Status, ExitFailed);
  EXPECT_EQ(r.Err, "velmora: big.car holds 101 vehicles; a project holds at most 100.\n");
  EXPECT_FALSE(QFile::exists(QPath("out.csv")));
}

// --- No output ever destroys a project -------------------------------------------------

TEST_F(ProgramRun, NoOutputIsEverTheProjectOrAnyProject) {
  const std::string project = SavedSample();
  const QByteArray saved = SampleBytes();
  // Two more ways to reach the same file. Comparing paths as text would miss both, and a hard link
  // cannot be found by resolving links either: it is an equal name for the same file.
  ASSERT_EQ(::symlink(project.c_str(), Path("link.csv").c_str()), 0);
  ASSERT_EQ(::link(project.c_str(), Path("hard.csv").c_str()), 0);
  PutFile(QPath("notes.txt"), "short notes, read as an empty project");
  // Two different refusals: the first when the output is the very file given as the project, the
  // second when it is some other file that holds a project. In the swapped rows notes.txt is the
  // project named, so only the content of the output can give it away.
  const std::string itself = ": is the project itself; an export never replaces a project file";
  const std::string another = ": holds a Velmora project; an export never replaces a project file";
  const struct {
    std::vector<std::string> Args;
    std::string Err;
  } cases[] = {
      {{"--export-csv", project, project}, project + itself},
      {{"--export-pdf", project, project}, project + itself},
      {{"--export-csv", Dir.path().toStdString() + "/./family.car", project},
       Dir.path().toStdString() + "/./family.car" + itself},
      {{"--export-csv", Path("link.csv"), project}, Path("link.csv") + itself},
      {{"--export-pdf", Path("hard.csv"), project}, Path("hard.csv") + itself},
      // Arguments swapped: the project is the output.
      {{"--export-csv", project, Path("notes.txt")}, project + another},
      {{"--export-csv", Path("out.csv"), "--export-pdf", project, Path("notes.txt")}, project + another},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Args[1]);
    const TResult r = Run(c.Args);
    EXPECT_EQ(r.Status, ExitFailed);
    EXPECT_EQ(Text(r.Err), "velmora: " + c.Err + "\n");
    // Compared with the bytes taken before the first run, after every case, so damage shows up at
    // the case that caused it.
    EXPECT_EQ(Bytes(project), saved);
    EXPECT_FALSE(QFile::exists(QPath("out.csv"))) << "nothing is written once one output is refused";
  }
  // Appending to the project through standard output.
  const TResult r = Run({"--evaluation", project}, {project, O_WRONLY | O_APPEND});
  // Run opened the project without O_TRUNC, so it is still whole when the program starts, and it
  // is the program that has to find out that its standard output is the project. The bytes below
  // show that nothing was added.
  EXPECT_EQ(r.Status, ExitFailed);
  EXPECT_EQ(Text(r.Err), "velmora: standard output" + itself + "\n");
  EXPECT_EQ(Bytes(project), saved);
}

// Standard output, a pipe or a device is written into, never renamed over:
// appending to a log through /dev/stdout keeps the log.
TEST_F(ProgramRun, OutputsThatAreNotRegularFilesAreWrittenInto) {
  const std::string project = SavedSample();
  PutFile(QPath("log"), "earlier lines\n");
  // Two runs, so that the second also has the output of the first to keep. On Linux, opening
  // /dev/stdout opens the file behind it anew, at its start and without the append flag, so
  // writing there in the usual way would overwrite the earlier lines.
  for (int i = 0; i < 2; ++i) {
    const TResult r = Run({"--export-csv", "/dev/stdout", project}, {Path("log"), O_WRONLY | O_APPEND});
    EXPECT_EQ(r.Status, ExitDone) << Text(r.Err);
  }
  EXPECT_EQ(Text(Bytes(Path("log"))), "earlier lines\n" + EncodeCsv(Sample) + EncodeCsv(Sample));
  const TResult r = Run({"--export-csv", "/dev/null", project});
  EXPECT_EQ(r.Status, ExitDone) << Text(r.Err);
  struct stat st {};
  ASSERT_EQ(::stat("/dev/null", &st), 0);
  // An export that wrote a temporary file and renamed it over the target would, given the rights,
  // have left a regular file in place of the device.
  EXPECT_TRUE(S_ISCHR(st.st_mode));
}

// Every write is checked to its end, standard output included.
TEST_F(ProgramRun, AFailedWriteIsAnErrorWithItsCause) {
  const std::string project = SavedSample();
  // /dev/full can be opened, but every write to it fails for lack of space, so the error comes up
  // only when data is written out. Help and version are checked in the same way as the exports. In
  // the last row standard output works and the named file fails, so the message has to name that
  // file.
  const struct {
    std::vector<std::string> Args;
    const char* Out;  // where standard output goes; nullptr: closed
    std::string Err;
  } cases[] = {
      {{"--evaluation", project}, "/dev/full", "standard output: disk full"},
      {{"--export-csv", "-", project}, "/dev/full", "standard output: disk full"},
      {{"--export-pdf", "-", project}, "/dev/full", "standard output: disk full"},
      {{"--help"}, "/dev/full", "standard output: disk full"},
      {{"--version"}, nullptr, "standard output: is closed"},
      {{"--evaluation", project}, nullptr, "standard output: is closed"},
      {{"--export-csv", "/dev/full", project}, "/dev/null", "/dev/full: disk full"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Args[0] + (c.Out ? std::string(" > ") + c.Out : " >&-"));
    TStandardOutput out;
    out.File = c.Out ? c.Out : "";
    // An empty File alone would mean capturing the output, so the closed case needs this flag as
    // well.
    out.Closed = !c.Out;
    const TResult r = Run(c.Args, out);
    EXPECT_EQ(r.Status, ExitFailed);
    EXPECT_EQ(Text(r.Err), "velmora: " + c.Err + "\n");
  }
}

// A pipe, a device or a folder is no project: refused at once, never read
// as an empty project.
TEST_F(ProgramRun, AProjectMustBeARegularFile) {
  // Nothing ever writes to this pipe, and opening a pipe for reading normally waits for a writer.
  // The program has to recognise it without such an open; otherwise it would hang, and Run with
  // it, since waitpid has no time limit.
  ASSERT_EQ(::mkfifo(Path("fifo.car").c_str(), 0600), 0);
  const struct {
    std::string Project;
    std::string Err;
  } cases[] = {
      {Path("fifo.car"), Path("fifo.car") + ": is a pipe, not a file"},
      {"/dev/null", "/dev/null: is a device, not a file"},
      {Dir.path().toStdString(), Dir.path().toStdString() + ": is a folder, not a file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Project);
    const TResult r = Run({"--export-csv", Path("o.csv"), c.Project});
    EXPECT_EQ(r.Status, ExitFailed);
    EXPECT_EQ(Text(r.Err), "velmora: " + c.Err + "\n");
    EXPECT_FALSE(QFile::exists(QPath("o.csv")));
  }
}

TEST_F(ProgramRun, LinksAreFollowedAndADanglingOneIsRefused) {
  const std::string project = SavedSample();
  PutFile(QPath("real.csv"), "old");
  ASSERT_EQ(::symlink("real.csv", Path("link.csv").c_str()), 0);
  TResult r = Run({"--export-csv", Path("link.csv"), project});
  EXPECT_EQ(r.Status, ExitDone) << Text(r.Err);
  // The text goes into the file the link points to, and the link itself stays a link. An export
  // that replaced the name given would have turned link.csv into a regular file and left "old" in
  // real.csv.
  EXPECT_EQ(Text(Bytes(Path("real.csv"))), EncodeCsv(Sample));
  EXPECT_TRUE(QFileInfo(QPath("link.csv")).isSymLink());

  ASSERT_EQ(::symlink("gone/missing.csv", Path("dangling.csv").c_str()), 0);
  r = Run({"--export-csv", Path("dangling.csv"), project});
  EXPECT_EQ(r.Status, ExitFailed);
  // The link holds the relative target "gone/missing.csv"; the message shows it joined to the
  // folder of the link, which is where the system would look for it.
  EXPECT_EQ(Text(r.Err), "velmora: " + Path("dangling.csv") + ": is a link to " + Path("gone/missing.csv") +
                             ", which does not exist\n");
  EXPECT_TRUE(QFileInfo(QPath("dangling.csv")).isSymLink());
}

// A vehicle of an old file may hold what the wizard cannot enter: the CSV
// keeps it, and the export says which vehicles an import would refuse.
TEST_F(ProgramRun, TheExportNamesTheVehiclesAnImportWouldRefuse) {
  SavedSample();
  // SavedSample has already written the file, so these changes reach the program only through the
  // second WriteProjectFile. Each value breaks one rule of the import: 12345 is outside 1900 to
  // 2050, and 7 is outside 0 to 4.
  Sample.Vehicles[0].Year = 12345;
  Sample.Vehicles[1].Tires = 7;
  Sample.RecalcRatings();
  WriteProjectFile(Path("family.car"), Sample);
  const TResult r = Run({"--export-csv", Path("out.csv"), Path("family.car")});
  // The list on standard error is a warning: the export is complete and the status is that of
  // success. A script that treats any text on standard error as a failure would be misled here.
  EXPECT_EQ(r.Status, ExitDone);
  EXPECT_EQ(Text(r.Err), "velmora: " + Path("out.csv") +
                             ": written, but an import would refuse these vehicles in it:\n"
                             "#1 (\"Blue sedan\"): Year '12345' is not a year from 1900 to 2050\n"
                             "#2 (\"Caf\u00e9 coup\u00e9\"): Tires '7' is not a code from 0 to 4\n");
  EXPECT_EQ(Text(Bytes(Path("out.csv"))), EncodeCsv(Sample));
}

// --- Import -------------------------------------------------------------------------

TEST_F(ProgramRun, ImportMakesANewProjectThatExportsToTheSameVehicles) {
  SavedSample();
  ASSERT_EQ(Run({"--export-csv", Path("cars.csv"), Path("family.car")}).Status, ExitDone);
  TResult r = Run({"--import-csv", Path("cars.csv"), Path("again.car")});
  EXPECT_EQ(r.Status, ExitDone) << Text(r.Err);
  EXPECT_EQ(r.Out, "");
  EXPECT_EQ(r.Err, "");
  // The same vehicles, rated anew.
  EXPECT_EQ(Bytes(Path("again.car")), Bytes(Path("family.car")));
  r = Run({"--export-csv", "-", Path("again.car")});
  EXPECT_EQ(r.Out, Bytes(Path("cars.csv")));
}

// The cars' details go with them: into the new project's details file, and
// out again into the CSV file; a damaged details file is told, and the cars
// go out without their details.
TEST_F(ProgramRun, ImportAndExportCarryTheDetailsFile) {
  SavedSample();
  // Set after the save and only in memory: family.car is not used in this test. The details reach
  // the program through the CSV file encoded from Sample below.
  Sample.Vehicles[0].Details.Listing = "https://cars.example/1";
  Sample.Vehicles[0].Details.Notes = "two\nlines";
  Sample.Vehicles[2].Details.MilesPerGallon = 28;
  PutFile(QPath("cars.csv"), QByteArray::fromStdString(EncodeCsv(Sample)));
  TResult r = Run({"--import-csv", Path("cars.csv"), Path("new.car")});
  EXPECT_EQ(r.Status, ExitDone) << Text(r.Err);
  EXPECT_EQ(Bytes(Path("new.car")), SampleBytes()) << "the records alone";
  // The line break in the notes is stored as the two characters backslash and n, the JSON escape;
  // the doubled backslash in this literal stands for one in the file.
  EXPECT_TRUE(Bytes(Path("new.car.json")).contains("\"notes\": \"two\\nlines\""));
  r = Run({"--export-csv", "-", Path("new.car")});
  EXPECT_EQ(r.Status, ExitDone) << Text(r.Err);
  EXPECT_EQ(r.Out, Bytes(Path("cars.csv")));

  PutFile(QPath("new.car.json"), "{\"format\": \"Velmora project details\", \"version\": 7}");
  r = Run({"--export-csv", "-", Path("new.car")});
  EXPECT_EQ(r.Status, ExitDone);
  EXPECT_EQ(Text(r.Err),
            "velmora: new.car.json cannot be read: it was written by a later Velmora (details version 7; "
            "this one reads version 1). The CSV file is written without the project's details.\n");
  // Only these two vehicles were given details above, so clearing them makes Sample match what the
  // export can still write. The cars come from new.car, which is undamaged, and so the run counts
  // as done.
  Sample.Vehicles[0].Details = Sample.Vehicles[2].Details = {};
  EXPECT_EQ(r.Out, QByteArray::fromStdString(EncodeCsv(Sample)));
  // Only the CSV file needs the details: the evaluation is said as ever.
  r = Run({"--evaluation", Path("new.car")});
  EXPECT_EQ(r.Status, ExitDone);
  EXPECT_EQ(r.Err, "");

  // A details file in the way of a new project's: nothing is written.
  r = Run({"--import-csv", Path("cars.csv"), Path("other.car")});
  // The first import makes both other.car and other.car.json. Removing only the project leaves the
  // details file behind, and the second import must stop at it before it writes the project.
  ASSERT_EQ(r.Status, ExitDone);
  ASSERT_TRUE(QFile::remove(QPath("other.car")));
  r = Run({"--import-csv", Path("cars.csv"), Path("other.car")});
  EXPECT_EQ(r.Status, ExitFailed);
  EXPECT_EQ(Text(r.Err), "velmora: " + Path("other.car.json") +
                             ": already exists; --import-csv makes the new project's details file and never replaces "
                             "a file.\n");
  EXPECT_FALSE(QFile::exists(QPath("other.car")));
}

TEST_F(ProgramRun, ImportNeverReplacesAFileAndWritesNothingOnAProblem) {
  const std::string project = SavedSample();
  const QByteArray saved = SampleBytes();
  PutFile(QPath("cars.csv"), "Description,Price\nWagon,1500\n");
  // A link to nothing: a check that follows links would report that no such file exists. The
  // import has to count the link itself as existing, or it would create nowhere.car through it.
  ASSERT_EQ(::symlink("nowhere.car", Path("dangling.car").c_str()), 0);
  for (const std::string& existing : {project, Path("dangling.car")}) {
    const TResult r = Run({"--import-csv", Path("cars.csv"), existing});
    EXPECT_EQ(r.Status, ExitFailed);
    EXPECT_EQ(Text(r.Err), "velmora: " + existing +
                               ": already exists; --import-csv makes a new project and never replaces a file.\n");
  }
  EXPECT_EQ(Bytes(project), saved);
  EXPECT_FALSE(QFile::exists(QPath("nowhere.car")));

  // The problems as the window lists them.
  PutFile(QPath("bad.csv"), "Description,Price\nWagon,abc\nCoupe,\"1,5\"\n");
  TResult r = Run({"--import-csv", Path("bad.csv"), Path("new.car")});
  EXPECT_EQ(r.Status, ExitFailed);
  EXPECT_EQ(Text(r.Err),
            "velmora: bad.csv cannot be imported, so nothing was written:\n"
            "line 2, Price: 'abc' is not a number\nline 3, Price: '1,5' is not a number\n");
  EXPECT_FALSE(QFile::exists(QPath("new.car")));
  r = Run({"--import-csv", Path("missing.csv"), Path("new.car")});
  EXPECT_EQ(r.Status, ExitFailed);
  EXPECT_EQ(Text(r.Err), "velmora: " + Path("missing.csv") + ": file not found\n");
  EXPECT_FALSE(QFile::exists(QPath("new.car")));
}

// A CSV file saved as UTF-16, or with ";" between its cells, is told apart.
TEST_F(ProgramRun, ImportHintsAtUtf16AndSemicolons) {
  const QString text = QStringLiteral("Description,Price\r\nWagon,1500\r\n");
  // FF FE is the byte order mark of little-endian UTF-16. The text is appended in the byte order
  // of the machine, so the mark matches it on a little-endian one. The length is doubled because
  // size() counts units of two bytes.
  QByteArray utf16("\xFF\xFE");
  utf16 += QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
  PutFile(QPath("utf16.csv"), utf16);
  PutFile(QPath("semicolons.csv"), "Description;Price\r\nWagon;1500,50\r\n");
  TResult r = Run({"--import-csv", Path("utf16.csv"), Path("a.car")});
  EXPECT_EQ(r.Status, ExitFailed);
  EXPECT_EQ(
      Text(r.Err),
      "velmora: utf16.csv cannot be imported, so nothing was written:\n"
      "it is saved as UTF-16 text, which an import does not read; save it as CSV in UTF-8 and import it again.\n");
  r = Run({"--import-csv", Path("semicolons.csv"), Path("a.car")});
  EXPECT_EQ(r.Status, ExitFailed);
  EXPECT_EQ(Text(r.Err),
            "velmora: semicolons.csv cannot be imported, so nothing was written:\n"
            "line 1: its cells are separated by ';', as spreadsheets write CSV where the comma is the decimal mark; "
            "save it with ',' between cells and '.' in numbers, and import it again.\n");
  // Both imports name the same target, so one look after the second run covers the two of them.
  EXPECT_FALSE(QFile::exists(QPath("a.car")));
}

// --- The manual, the README and the help topic ----------------------------------------------

TEST(CommandLineDocuments, DescribeEveryOptionAndWhatStandardOutputGets) {
  const QString sources = QStringLiteral(VELMORA_SOURCE_DIR);
  for (const QString& name :
       {QStringLiteral("desktop/velmora.1"), QStringLiteral("README.md"), QStringLiteral("help/command_line.html")}) {
    SCOPED_TRACE(name.toStdString());
    QString text = QString::fromUtf8(FileBytes(sources + "/" + name));
    // The manual page writes a hyphen in an option as "\-".
    text.replace(QStringLiteral("\\-"), QStringLiteral("-"));
    // A plain, case-sensitive search in each of the three documents. "standard output" has to
    // stand on one line there, as a line break between the words would not match. A new option is
    // checked only once it is added to this list. A document that cannot be read gives an empty
    // text and fails at each of the words.
    for (const char* words : {"--export-csv", "--export-pdf", "--evaluation", "--import-csv", "--help", "--version",
                              "standard output", "LF", "CR LF", "completion", "2"}) {
      EXPECT_TRUE(text.contains(QString::fromLatin1(words))) << words;
    }
  }
}

}  // namespace
