/*
 * Turns the program's arguments into one action and carries out those that need no window: help,
 * version, exports and the import. ParseCommandLine lets TArgumentReader sort options from
 * operands, then judges which may go together; RunCommandLine performs the resulting TCommandLine
 * and turns the exceptions of the file code into messages and an exit status. Exports and the
 * import check their targets before they write, so a refusal found there leaves no output half
 * done. The functions that prepare the standard files, the platform and Qt's messages serve the
 * start of the program, around the making of the application object.
 */
#include "app/CommandLine.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QString>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <span>
#include <utility>

#include "core/CsvFile.h"
#include "core/Formatting.h"
#include "core/ProjectFile.h"
#include "core/Sidecar.h"
#include "core/Texts.h"
#include "document/ProjectDocument.h"
#include "output/CarClipboard.h"
#include "output/ReportFiles.h"
#include "platform/CsvFiles.h"
#include "platform/InOutError.h"
#include "platform/ProjectFiles.h"
#include "platform/Settings.h"
#include "platform/UnitSettings.h"
#include "platform/WholeFile.h"

#ifndef VELMORA_VERSION
#define VELMORA_VERSION "0"
#endif

namespace {

using TAction = TCommandLine::TAction;

// The name standard output goes by in messages.
std::string StandardOutputName() { return CoreText("CommandLine", "standard output"); }

// --- Messages ------------------------------------------------------------------

// Standard error is written as it comes: nothing is lost when the program
// ends, and a failure there has nowhere else to go.
void WriteError(const std::string& text) {
  std::string_view rest = text;
  while (!rest.empty()) {
    // A write may take only part of the text, so what was taken is dropped and the rest tried
    // again. An interrupted write is repeated; any other failure, or a write of nothing, ends the
    // loop instead of spinning.
    const ssize_t n = ::write(STDERR_FILENO, rest.data(), rest.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    rest.remove_prefix(static_cast<std::size_t>(n));
  }
}

// An error as a command-line program writes it: "velmora: " and the text.
void Error(const std::string& text) { WriteError("velmora: " + text + "\n"); }

// An error about a file names it and the cause; one about no file (the
// report's pages) is the program's own text.
void FileError(const EInOutError& e) {
  Error(e.Path.empty() ? std::string(e.what()) : e.Path + ": " + CommandLineCause(e));
}

bool IsFolder(const std::string& path) {
  // stat follows links, so a link to a folder counts as a folder; a path that cannot be examined
  // does not.
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// --- The options -------------------------------------------------------------------

struct TOption {
  const char* Long;
  const char* Short;  // nullptr: none
  const char* Value;  // what the option takes, nullptr: nothing
};

// These values index Options, Given and Values, so a new option needs its row at the same place in
// the table, and OptionCount must stay last because it sizes all three.
enum TOptionIndex { HelpOption, VersionOption, CsvOption, PdfOption, EvaluationOption, ImportOption, OptionCount };

constexpr TOption Options[OptionCount] = {
    {"--help", "-h", nullptr},         {"--version", "-v", nullptr},       {"--export-csv", nullptr, "FILE"},
    {"--export-pdf", nullptr, "FILE"}, {"--evaluation", nullptr, nullptr}, {"--import-csv", nullptr, "CSV"},
};

// Names must match in full: an abbreviation such as --export is unknown and gives -1. The long and
// the short form of an option give the same index.
int FindOption(const std::string& name) {
  for (int i = 0; i < OptionCount; ++i)
    if (name == Options[i].Long || (Options[i].Short && name == Options[i].Short)) return i;
  return -1;
}

// The arguments as the options and operands they are, checked one by one.
class TArgumentReader {
 public:
  // The arguments are kept by reference, so the vector must outlive the reader.
  explicit TArgumentReader(const std::vector<std::string>& arguments) : FArguments(arguments) {}

  // False with Problem set at the first argument that makes no sense.
  bool Read() {
    bool endOfOptions = false;
    // Argument 0 is the program's own name and is skipped.
    for (std::size_t i = 1; i < FArguments.size(); ++i) {
      const std::string& argument = FArguments[i];
      // A lone '-' is an operand here although it begins like an option; ParseCommandLine later
      // refuses it as a project with a message of its own. After "--" nothing is looked up as an
      // option, not even a second "--".
      if (endOfOptions || argument == StandardOutputArgument || !argument.starts_with('-')) {
        Operands.push_back(argument);
      } else if (argument == "--") {
        endOfOptions = true;
      } else if (!ReadOption(i)) {
        return false;
      }
    }
    return true;
  }

  // Filled by Read, indexed by TOptionIndex. An option that takes a value and was read without a
  // problem has a non-empty one, so an empty entry in Values means that the option was not given.
  bool Given[OptionCount] = {};
  std::string Values[OptionCount];
  std::vector<std::string> Operands;
  std::string Problem;

 private:
  bool Fail(std::string problem) {
    Problem = std::move(problem);
    return false;
  }

  // Takes the index by reference because a value may be the next argument: with "--export-csv
  // a.csv b.car", i moves from 1 to 2 here, Read's loop goes on at 3, and only b.car becomes an
  // operand.
  bool ReadOption(std::size_t& i) {
    const std::string& argument = FArguments[i];
    // Only the first '=' separates, so "--export-csv=a=b.csv" names the file a=b.csv. A short
    // option is looked up whole, which makes "-h=x" unknown.
    const std::size_t equals = argument.starts_with("--") ? argument.find('=') : std::string::npos;
    const std::string name = argument.substr(0, equals);
    const int index = FindOption(name);
    if (index < 0) return Fail(FillIn(CoreText("CommandLine", "Unknown option '%1'."), name));
    const TOption& option = Options[index];
    // Both spellings share one entry, so "-h --help" counts as given twice, and the message uses
    // the long name.
    if (Given[index]) return Fail(FillIn(CoreText("CommandLine", "%1 is given twice."), option.Long));
    Given[index] = true;
    if (!option.Value) {
      if (equals != std::string::npos) return Fail(FillIn(CoreText("CommandLine", "%1 takes no value."), option.Long));
      return true;
    }
    std::string& value = Values[index];
    if (equals != std::string::npos) {
      value = argument.substr(equals + 1);
    } else {
      if (i + 1 >= FArguments.size())
        return Fail(FillIn(CoreText("CommandLine", "%1 needs a file name."), option.Long));
      // A single leading '-' is accepted in the value, both for '-' itself and for a file such as
      // -x.csv; only "--" is taken for an option.
      value = FArguments[++i];
      // Most likely a forgotten name; a file of that name is written --export-csv=--x.
      if (value.starts_with("--"))
        return Fail(FillIn(CoreText("CommandLine", "%1 needs a file name, not the option '%2'."), option.Long, value));
    }
    // Reached by "--export-csv=" and by an empty argument after the option, as a script passes
    // when its quoted variable is empty.
    if (value.empty())
      return Fail(FillIn(index == ImportOption ? CoreText("CommandLine", "Name the file that %1 reads.")
                                               : CoreText("CommandLine", "Name the file that %1 writes."),
                         option.Long));
    return true;
  }

  const std::vector<std::string>& FArguments;
};

// --- Exports and the import -----------------------------------------------------

// Standard output as the program writes its text: lines end in LF alone,
// as the tools that read it from a pipe (grep, cut, awk) expect.
std::string UnixLines(const std::string& text) {
  // Only a CR directly before an LF is dropped: "a\r\nb" becomes "a\nb", while a CR elsewhere
  // stays.
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i)
    if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) out += text[i];
  return out;
}

// A view, not a copy: the text must live as long as the span is used. A temporary passed within
// the same call expression lasts long enough.
std::span<const std::uint8_t> Bytes(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
std::span<const std::uint8_t> Bytes(const QByteArray& bytes) {
  return {reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())};
}

// One file an export writes, named as given ("-": standard output).
struct TExportFile {
  std::string Path;
  // Exactly one of the two functions is run for a file, chosen by whether Path is the standard
  // output argument. RunExport's functions refer to its project, so they must run while its
  // document exists.
  std::function<void(const std::string& path)> ToFile;
  std::function<void()> ToStandardOutput;
};

// The program's standard output is the project, or holds one: appending to
// it would destroy it as surely as replacing it.
void CheckStandardOutput(const std::string& project) {
  try {
    // This path leads to whatever descriptor 1 is open on, so a redirection made by the shell is
    // judged like a file named in an option. The catch below puts a readable name in place of the
    // path, and keeps the reason if there is one.
    CheckExportTarget("/proc/self/fd/1", project);
  } catch (const EInOutError& e) {
    if (e.Reason.empty()) throw EInOutError::ForFile(StandardOutputName(), e.ErrorCode);
    throw EInOutError::Refusal(StandardOutputName(), e.ErrorCode, e.Reason);
  }
}

// Two options that would write one file: the later would replace the first.
bool SameOutput(const std::string& a, const std::string& b) {
  // '-' equals only '-'. Two existing files are compared by identity, so two names that lead to
  // one file are recognised; if either does not exist yet there is no identity to compare, and the
  // paths found decide. Where a target cannot be found, the names as typed are compared.
  if (a == StandardOutputArgument || b == StandardOutputArgument) return a == b;
  try {
    const TOutputTarget x = FindOutputTarget(a);
    const TOutputTarget y = FindOutputTarget(b);
    return x.Exists && y.Exists ? x.Identity == y.Identity : x.Path == y.Path;
  } catch (const EInOutError&) {
    return a == b;
  }
}

// A warning only: the file has been written by then, and RunExport still ends with ExitDone.
void WarnOfRefusedVehicles(const std::string& path, const TProject& project) {
  const std::vector<std::string> lines = VehiclesAnImportRefuses(project);
  if (lines.empty()) return;
  std::string text = FillIn(CoreText("CommandLine", "%1: written, but an import would refuse these vehicles in it:"),
                            path == StandardOutputArgument ? StandardOutputName() : path);
  for (const std::string& line : lines) text += "\n" + line;
  Error(text);
}

// Works in three steps: read the project, judge the outputs, write them. Errors are thrown to
// RunCommandLine, except the clash of two outputs, which is wrong usage and is answered here.
int RunExport(const TCommandLine& line, const TDate& today) {
  // Distances and amounts as the window shows them.
  UseUnitSettings(TSettings());
  TProjectDocument document;
  document.SetToday([today] { return today; });
  // Read before any output is looked at, so a project that cannot be read leaves existing export
  // files untouched.
  const std::vector<TVehicleRecord> records = ReadProjectFile(line.Project);
  const TDistanceUnit unit = CurrentDistanceUnit();
  // Only the CSV file carries what the details file keeps; one that cannot
  // be read is told, and the cars go out without their details.
  TSidecarReading details;
  if (!line.CsvPath.empty()) details = ReadSidecarFile(line.Project);
  if (!details.Problem.empty())
    Error(
        FillIn(CoreText("CommandLine", "%1 The CSV file is written without the project's details."), details.Problem));
  document.SetFileName(line.Project);
  document.Change(TProjectChange::OpenProject,
                  [&](TProject& opened) { OpenWithDetails(opened, records, details.Sidecar, unit); });
  // A reference into the document, which the export functions below capture in turn.
  const TProject& project = document.Project();
  std::vector<TExportFile> files;
  if (!line.CsvPath.empty())
    files.push_back({line.CsvPath, [&](const std::string& path) { WriteCsvFile(path, project); },
                     [&] { WriteStandardOutput(Bytes(EncodeCsv(project))); }});
  if (!line.PdfPath.empty())
    files.push_back({line.PdfPath, [&](const std::string& path) { WriteReportPdf(path, project, today); },
                     [&] { WriteStandardOutput(Bytes(ReportPdf(project, today))); }});
  // Every output is judged before the first is written.
  if (files.size() == 2 && SameOutput(files[0].Path, files[1].Path)) {
    Error(FillIn(CoreText("CommandLine", "--export-csv and --export-pdf both name %1; give each its own file."),
                 files[0].Path));
    return ExitBadUsage;
  }
  // The evaluation has no TExportFile of its own but goes to standard output too, so it alone is
  // reason enough for the check below.
  bool standardOutput = line.Evaluation;
  for (const TExportFile& file : files) {
    if (file.Path == StandardOutputArgument)
      standardOutput = true;
    else
      CheckExportTarget(file.Path, line.Project);
  }
  if (standardOutput) CheckStandardOutput(line.Project);
  // A failure throws out of the loop, so the outputs after it, the evaluation included, are not
  // attempted.
  for (const TExportFile& file : files) {
    if (file.Path == StandardOutputArgument)
      file.ToStandardOutput();
    else
      file.ToFile(file.Path);
  }
  // Goes to standard error, so it does not mix with a CSV file written to standard output.
  if (!line.CsvPath.empty()) WarnOfRefusedVehicles(line.CsvPath, project);
  // The wording is fixed to English whatever the program's language, so scripts find the same
  // headings everywhere.
  if (line.Evaluation) WriteStandardOutput(UnixLines(BuildEvaluationText(project, today, TWording::English)));
  return ExitDone;
}

int RunImport(const TCommandLine& line, const TDate& today) {
  UseUnitSettings(TSettings());
  // Told before the CSV file is read: the project's name is what to change.
  struct stat st {};
  // lstat looks at the name itself, so even a link that leads nowhere counts as existing and is
  // refused.
  if (::lstat(line.Project.c_str(), &st) == 0) throw EInOutError::ForFile(line.Project, EEXIST);
  std::vector<TVehicleRecord> vehicles;
  try {
    // Problems in the CSV file are told here with their full list, and at this point no file has
    // been created.
    vehicles = ReadCsvFile(line.ImportPath, MaxVehicles);
  } catch (const ECsvImportError& e) {
    Error(FillIn(CoreText("CommandLine", "%1 cannot be imported, so nothing was written:"),
                 ShownFileName(ExtractFileName(line.ImportPath))) +
          "\n" + e.ProblemList());
    return ExitFailed;
  }
  TProjectDocument document;
  document.SetToday([today] { return today; });
  const TDistanceUnit unit = CurrentDistanceUnit();
  document.Change(TProjectChange::ImportFromCsv, [&](TProject& project) {
    // The reset comes first, so the project holds the imported cars and the default assumptions
    // for the unit in use; the same unit is given to HasSidecarContent below.
    project.ResetProject(DefaultAssumptions(unit));
    project.AppendVehicles(vehicles);
  });
  // The cars' details go into a details file of their own, which must be
  // new as the project is: both are refused before either is written.
  const bool details = HasSidecarContent(document.Project(), unit);
  const std::string detailsPath = SidecarPath(line.Project);
  if (details && ::lstat(detailsPath.c_str(), &st) == 0) throw EInOutError::ForFile(detailsPath, EEXIST);
  CreateNewFile(line.Project, EncodeProject(document.Project()));
  if (details) {
    const std::string text = EncodeSidecar(document.Project());
    CreateNewFile(detailsPath, Bytes(text));
  }
  return ExitDone;
}

// --- Starting Qt ------------------------------------------------------------------------

struct THeldMessage {
  // The message's context is not kept: the pointers in it are not ours to hold after the handler
  // returns.
  QtMsgType Type;
  QString Text;
};
// Qt's handler is a plain function with no room for an object, so the state sits here.
// HeldMessages is set only while a TPlatformStart lives, and HoldMessage may run only then.
std::vector<THeldMessage>* HeldMessages = nullptr;
QtMessageHandler PreviousHandler = nullptr;
bool StartingWindow = false;

std::string Environment(const char* name) {
  // getenv gives null for an unset name, which a string cannot be made from. Unset and empty come
  // out alike, so Set takes an empty DISPLAY as none.
  const char* value = std::getenv(name);
  return value ? value : "";
}
bool Set(const char* name) { return !Environment(name).empty(); }

// Why the window has no display, in one line.
std::string NoDisplayText() {
  if (!Set("DISPLAY") && !Set("WAYLAND_DISPLAY"))
    return CoreText("CommandLine",
                    "cannot open the window: there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set). "
                    "The options of 'velmora --help' work without one.");
  // Each part brings its own leading space because the message has none before %1: DISPLAY=:0
  // gives "the display DISPLAY=:0 cannot be reached".
  std::string display;
  if (Set("DISPLAY")) display += " DISPLAY=" + Environment("DISPLAY");
  if (Set("WAYLAND_DISPLAY")) display += " WAYLAND_DISPLAY=" + Environment("WAYLAND_DISPLAY");
  return FillIn(CoreText("CommandLine", "cannot open the window: the display%1 cannot be reached."), display);
}

// Without a window the platform is offscreen, unless the user chose one.
std::string PlatformFailedText() {
  return FillIn(
      CoreText("CommandLine", "cannot start the platform QT_QPA_PLATFORM=%1; unset it to work without a display."),
      Environment("QT_QPA_PLATFORM"));
}

void HoldMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
  // Qt aborts the program once a fatal message's handler returns, so the program ends here with
  // one line and a normal exit status. _Exit runs no destructors or exit handlers, and the held
  // messages are dropped.
  if (type == QtFatalMsg) {
    Error(StartingWindow ? NoDisplayText() : PlatformFailedText());
    std::_Exit(ExitFailed);
  }
  HeldMessages->push_back({type, message});
}

}  // namespace

// --- Before the application object ---------------------------------------------------------

bool AsksForNoWindow(const std::vector<std::string>& arguments) {
  // The first argument that begins with '-' decides: "family.car --help" gives true, "-- -old.car"
  // false. Unknown options and a lone '-' count as well, so their errors are told without a
  // display.
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    if (arguments[i] == "--") return false;
    if (arguments[i].starts_with('-')) return true;
  }
  return false;
}

void KeepClosedStandardFilesClosed() {
  // Left closed, one of these numbers would go to the next file opened, and output meant for the
  // terminal would land in that file. The ascending order matters: with 0 and 2 closed, 0 must be
  // filled first, or the open meant for 2 would get 0.
  for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
    if (::fcntl(fd, F_GETFD) < 0 && errno == EBADF) {
      // Opened read-only, it gets this number, the lowest free; a write to it fails with EBADF.
      const int placeholder = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
      // Got another number than the one to fill, so the descriptor is of no use here and would
      // only stay open.
      if (placeholder >= 0 && placeholder != fd) ::close(placeholder);
    }
}

void UseOffscreenPlatformUnlessChosen() {
  // The final 0 keeps a value that is already set. Qt reads the variable when the application
  // object is made, so this must run before that.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // Qt's notes on the missing desktop (no runtime folder, no display) are
  // no business of a script: only errors reach standard error.
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) WriteError(message.toStdString() + "\n");
  });
}

bool WindowHasDisplay() {
  // A platform the user chose that needs no display server (offscreen, vnc,
  // a framebuffer) is taken as chosen.
  const std::string platform = Environment("QT_QPA_PLATFORM");
  // Matched by prefix, so names with a suffix or with parameters, such as wayland-egl, count too.
  // An empty name leaves the choice to Qt, which on a desktop means one of these.
  const bool needsServer = platform.empty() || platform.starts_with("xcb") || platform.starts_with("wayland");
  // Tells only that a display is named, not that it answers; one that cannot be reached shows up
  // as a fatal message in HoldMessage.
  if (!needsServer || Set("DISPLAY") || Set("WAYLAND_DISPLAY")) return true;
  Error(NoDisplayText());
  return false;
}

TPlatformStart::TPlatformStart(bool forWindow) {
  // Only picks the text for a fatal message: no display for the window, or a platform that failed
  // without one. The state is shared, so two of these objects must not live at once.
  StartingWindow = forWindow;
  HeldMessages = new std::vector<THeldMessage>;
  PreviousHandler = qInstallMessageHandler(HoldMessage);
}

TPlatformStart::~TPlatformStart() {
  // The previous handler goes back first; the messages are then passed on in the order they came,
  // and none can be added to the list while it is walked.
  qInstallMessageHandler(PreviousHandler);
  for (const THeldMessage& m : *HeldMessages) {
    // A null handler would mean Qt's default one, which cannot be called through the pointer, so
    // the text is written directly.
    if (PreviousHandler)
      PreviousHandler(m.Type, QMessageLogContext(), m.Text);
    else
      WriteError(m.Text.toStdString() + "\n");
  }
  delete HeldMessages;
  HeldMessages = nullptr;
}

// --- The arguments ------------------------------------------------------------------------

TCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  TCommandLine line;
  // Every refusal goes through here: the text is kept for RunCommandLine, which prints it with the
  // usage and gives ExitBadUsage.
  auto badUsage = [&](std::string text) {
    line.Action = TAction::BadUsage;
    line.Text = std::move(text);
    return line;
  };
  TArgumentReader reader(arguments);
  if (!reader.Read()) return badUsage(reader.Problem);
  const bool* given = reader.Given;
  // Help and version must stand alone. Help is looked at first, so "--version --help" is answered
  // with "--help cannot go with --version", whatever the order typed.
  for (const int alone : {HelpOption, VersionOption}) {
    if (!given[alone]) continue;
    for (int other = 0; other < OptionCount; ++other)
      if (other != alone && given[other])
        return badUsage(
            FillIn(CoreText("CommandLine", "%1 cannot go with %2."), Options[alone].Long, Options[other].Long));
    if (!reader.Operands.empty())
      return badUsage(
          FillIn(CoreText("CommandLine", "%1 cannot go with the file %2."), Options[alone].Long, reader.Operands[0]));
    line.Action = alone == HelpOption ? TAction::Help : TAction::Version;
    return line;
  }
  if (reader.Operands.size() > 1) return badUsage(CoreText("CommandLine", "Name one project only."));
  line.Project = reader.Operands.empty() ? std::string() : reader.Operands[0];
  // The values can be copied without asking whether the option was given: the reader leaves those
  // of absent options empty, and RunExport relies on that to tell which files to write.
  line.CsvPath = reader.Values[CsvOption];
  line.PdfPath = reader.Values[PdfOption];
  line.Evaluation = given[EvaluationOption];
  line.ImportPath = reader.Values[ImportOption];
  const bool exports = given[CsvOption] || given[PdfOption] || given[EvaluationOption];
  const bool projectIsOutput = line.Project == StandardOutputArgument;
  // Judged before the exports, so a mix of both gets the message that explains the import rather
  // than being run as an export.
  if (given[ImportOption]) {
    for (const int other : {CsvOption, PdfOption, EvaluationOption})
      if (given[other])
        return badUsage(FillIn(CoreText("CommandLine",
                                        "--import-csv makes a new project; it cannot go with %1. Export "
                                        "the project once it is made."),
                               Options[other].Long));
    if (line.ImportPath == StandardOutputArgument)
      return badUsage(CoreText("CommandLine", "--import-csv reads a CSV file, not standard input: name the file."));
    if (line.Project.empty()) return badUsage(CoreText("CommandLine", "Name the project that --import-csv makes."));
    if (projectIsOutput)
      return badUsage(
          CoreText("CommandLine", "--import-csv writes a project file, not standard output: name the file."));
    line.Action = TAction::Import;
    return line;
  }
  if (exports) {
    if (line.Project.empty()) return badUsage(CoreText("CommandLine", "Name the project to export."));
    if (projectIsOutput)
      return badUsage(CoreText("CommandLine", "'-' cannot be the project, which must be a file: name it."));
    // Each comparison counts as 0 or 1, and the evaluation has no other place to go: "--export-csv
    // - --evaluation" gives 2 and is refused, since the two texts would run together.
    const int toStandardOutput =
        (line.CsvPath == StandardOutputArgument) + (line.PdfPath == StandardOutputArgument) + (line.Evaluation ? 1 : 0);
    if (toStandardOutput > 1)
      return badUsage(CoreText(
          "CommandLine", "Only one of --export-csv -, --export-pdf - and --evaluation can write to standard output."));
    line.Action = TAction::Export;
    return line;
  }
  if (projectIsOutput)
    return badUsage(
        CoreText("CommandLine",
                 "'-' stands for standard output, where --export-csv and --export-pdf may write; name a project."));
  // Neither an import nor an export was asked for, so Action stays as TCommandLine starts it, with
  // the project if one was named.
  return line;
}

// Printed both at the head of the help and after a usage error, so it has to stay short.
std::string UsageText() {
  return CoreText("CommandLine",
                  "Usage: velmora [PROJECT]\n"
                  "  or:  velmora [--export-csv FILE] [--export-pdf FILE] [--evaluation] PROJECT\n"
                  "  or:  velmora --import-csv CSV PROJECT\n"
                  "  or:  velmora --help | --version\n");
}

// Written by hand, apart from the Options table: a new or changed option has to be entered in
// both, and in the usage lines above.
std::string HelpText() {
  return UsageText() + CoreText("CommandLine",
                                "\n"
                                "Velmora rates used cars in dollars per unit of remaining value: the lower the\n"
                                "rating, the better the buy. Without an option it opens its window, with\n"
                                "PROJECT (a .car file) if one is named. With an option it works without a\n"
                                "window and needs no display.\n"
                                "\n"
                                "Options:\n"
                                "  --export-csv FILE  Write every car of PROJECT to FILE as CSV (UTF-8, ','\n"
                                "                     between cells, '.' in numbers), the file that File >\n"
                                "                     Export as CSV writes. FILE '-' is standard output.\n"
                                "                       velmora --export-csv family.csv family.car\n"
                                "                       velmora --export-csv - family.car | column -s, -t\n"
                                "  --export-pdf FILE  Write the printed report of PROJECT to FILE as PDF.\n"
                                "                     FILE '-' is standard output.\n"
                                "                       velmora --export-pdf family.pdf family.car\n"
                                "                       velmora --export-pdf - family.car | lp\n"
                                "  --evaluation       Write the evaluation of PROJECT to standard output as\n"
                                "                     tab-separated text, the text Copy puts on the clipboard,\n"
                                "                     with lines ending in LF.\n"
                                "                       velmora --evaluation family.car | cut -f 2,8\n"
                                "  --import-csv CSV   Make the new project PROJECT from the cars in the CSV\n"
                                "                     file, checked as File > Import from CSV checks them. An\n"
                                "                     existing file is never replaced.\n"
                                "                       velmora --import-csv cars.csv family.car\n"
                                "  -h, --help         Show this help.\n"
                                "                       velmora --help\n"
                                "  -v, --version      Show the version.\n"
                                "                       velmora --version\n"
                                "  --                 Take what follows as a file's name, even one that\n"
                                "                     begins with '-'.\n"
                                "                       velmora --evaluation -- -old.car\n"
                                "\n"
                                "The export options may be combined; each is carried out once PROJECT has\n"
                                "been read. No output ever replaces a project file.\n"
                                "\n"
                                "Exit status: 0 done, 1 an error (told on standard error), 2 wrong usage.\n"
                                "'man velmora' tells more.\n");
}

std::string CommandLineCause(const EInOutError& e) {
  // A reason given with the error says more than its number, so it wins.
  if (!e.Reason.empty()) return e.Reason;
  switch (e.ErrorCode) {
    case ENOENT:
      // The system reports a missing file and a missing folder with the same number, so the folder
      // is looked at: for "x/family.car" without a folder x the answer is "folder not found". A
      // bare name has no folder part and is looked for in the current one.
      return IsFolder(ExtractFilePath(e.Path).empty() ? "." : ExtractFilePath(e.Path))
                 ? CoreText("CommandLine", "file not found")
                 : CoreText("CommandLine", "folder not found");
    case ENOTDIR: return CoreText("CommandLine", "a name in the path is not a folder");
    case EISDIR: return CoreText("CommandLine", "is a folder");
    case ENAMETOOLONG: return CoreText("CommandLine", "name too long");
    case ELOOP: return CoreText("CommandLine", "too many levels of links");
    case EACCES:
    case EPERM: return CoreText("CommandLine", "access denied");
    case EROFS: return CoreText("CommandLine", "read-only file system");
    case ETXTBSY: return CoreText("CommandLine", "file busy");
    case ENOSPC:
    case EDQUOT: return CoreText("CommandLine", "disk full");
    case EFBIG: return CoreText("CommandLine", "file too large");
    case EEXIST: return CoreText("CommandLine", "already exists");
    case EBADF: return CoreText("CommandLine", "is closed");
    case EPIPE: return CoreText("CommandLine", "the program reading it has stopped");
    default: {
      // Null for a number the C library does not know, hence the fallback with the bare number.
      const char* described = strerrordesc_np(e.ErrorCode);
      std::string text =
          described ? described : FillIn(CoreText("CommandLine", "error %1"), std::to_string(e.ErrorCode));
      // The cause follows "name: " in the middle of a line, so "Input/output error" becomes
      // "input/output error". The cast is needed because tolower is undefined for negative char
      // values.
      if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
      return text;
    }
  }
}

// Returns the exit status. The exceptions caught below are told on standard error and end in
// ExitFailed; other kinds pass through to the caller.
int RunCommandLine(const TCommandLine& line, const TDate& today) {
  try {
    switch (line.Action) {
      // Nothing to do without a window; opening it is the caller's part.
      case TAction::Window: return ExitDone;
      case TAction::Help: WriteStandardOutput(HelpText()); return ExitDone;
      case TAction::Version: WriteStandardOutput(std::string("velmora ") + VELMORA_VERSION + "\n"); return ExitDone;
      case TAction::BadUsage:
        Error(line.Text);
        WriteError(UsageText() + CoreText("CommandLine", "Try 'velmora --help' for more information.\n"));
        return ExitBadUsage;
      case TAction::Export: return RunExport(line, today);
      case TAction::Import: return RunImport(line, today);
    }
  } catch (const EInOutError& e) {
    // The path tells which of the import's two new files stood in the way, so each gets a message
    // that says why it was not replaced. An EEXIST about another path is told like any file error.
    if (line.Action == TAction::Import && e.ErrorCode == EEXIST && e.Path == line.Project)
      Error(FillIn(
          CoreText("CommandLine", "%1: already exists; --import-csv makes a new project and never replaces a file."),
          line.Project));
    else if (line.Action == TAction::Import && e.ErrorCode == EEXIST && e.Path == SidecarPath(line.Project))
      Error(FillIn(CoreText("CommandLine",
                            "%1: already exists; --import-csv makes the new project's details file and never "
                            "replaces a file."),
                   e.Path));
    else
      FileError(e);
  } catch (const EDamagedProjectFile& e) {
    Error(e.what());
  } catch (const ECsvImportError& e) {
    Error(e.what());
  }
  return ExitFailed;
}
