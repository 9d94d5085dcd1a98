#pragma once
// The program from the command line: --help and --version, the exports that
// need no window (--export-csv, --export-pdf, --evaluation) and the import
// that makes a new project (--import-csv). A project named alone opens in
// the window, as a file manager's "Open with" does. Arguments are the
// system's bytes, taken exactly as given: a file's name need not be UTF-8.

#include <string>
#include <vector>

#include "core/Project.h"

class EInOutError;

// Exit statuses.
inline constexpr int ExitDone = 0;
inline constexpr int ExitFailed = 1;    // told on standard error
inline constexpr int ExitBadUsage = 2;  // the arguments make no sense

// The name that stands for standard output where an option writes a file.
inline constexpr const char* StandardOutputArgument = "-";

struct TCommandLine {
  enum class TAction { Window, Help, Version, Export, Import, BadUsage };
  TAction Action = TAction::Window;
  std::string Project;      // the project named: read by an export, made by an import
  std::string CsvPath;      // --export-csv FILE ("-": standard output)
  std::string PdfPath;      // --export-pdf FILE ("-": standard output)
  bool Evaluation = false;  // --evaluation
  std::string ImportPath;   // --import-csv CSV
  std::string Text;         // what is wrong with the arguments
};

// A first look at the arguments (the program's name first), before the
// application object exists, which needs a display once it is made for a
// window: true when any argument before "--" begins with "-".
bool AsksForNoWindow(const std::vector<std::string>& arguments);
// A standard file (input, output, error) that the program was started
// without is taken by a file that cannot be written: otherwise the next
// file the program opens would get its number, and standard output would
// go into it.
void KeepClosedStandardFilesClosed();
// Lets Qt draw without a display, unless the user chose a platform.
void UseOffscreenPlatformUnlessChosen();
// Whether the window can be shown: false, after one line on standard error
// saying why, when neither DISPLAY nor WAYLAND_DISPLAY names a display for
// the platform Qt would use.
bool WindowHasDisplay();

// Qt ends the program with abort() when its platform cannot start (a
// display that cannot be reached). While this lives (around the making of
// the application object), Qt's messages are held back, and such an end
// becomes one line on standard error and exit status 1; once it is gone,
// the messages held back are passed on.
class TPlatformStart {
 public:
  explicit TPlatformStart(bool forWindow);
  ~TPlatformStart();
  TPlatformStart(const TPlatformStart&) = delete;
  TPlatformStart& operator=(const TPlatformStart&) = delete;
};

// The arguments as main() has them, the program's name first.
TCommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The usage lines, and the whole of --help.
std::string UsageText();
std::string HelpText();
// A file error as a terminal user reads it after the file's name: the
// program's own reason, or the real cause of the system's error ("is a
// folder", "folder not found", "name too long", "too many levels of links").
std::string CommandLineCause(const EInOutError& error);

// Carries out all but the window; returns the exit status. Output goes to
// standard output, checked to the last byte; errors to standard error.
int RunCommandLine(const TCommandLine& line, const TDate& today);
