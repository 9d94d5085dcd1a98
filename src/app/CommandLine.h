#pragma once
// The program from the command line: --help and --version, and the exports
// that need no window (--export-csv, --export-pdf, --evaluation). A project
// named alone opens in the window, as a file manager's "Open with" does.

#include <QString>
#include <QStringList>
#include <ostream>

#include "core/Project.h"

// Exit statuses.
inline constexpr int ExitDone = 0;
inline constexpr int ExitFailed = 1;    // told on standard error
inline constexpr int ExitBadUsage = 2;  // the arguments make no sense

struct TCommandLine {
  enum class TAction { Window, Help, Version, Export, BadUsage };
  TAction Action = TAction::Window;
  QString Project;  // the project named, empty when none
  QString CsvPath;  // --export-csv FILE
  QString PdfPath;  // --export-pdf FILE
  bool Evaluation = false;
  QString Text;  // the help text, or what is wrong with the arguments
};

// A first look at the raw arguments, before the application object exists
// (which needs a display once it is made for a window): true when they ask
// for no window: a long option, -h or -v.
bool AsksForNoWindow(int argc, const char* const* argv);
// Lets Qt draw without a display, unless the user chose a platform.
void UseOffscreenPlatformUnlessChosen();

// The arguments as the application object has them, the program's name first.
TCommandLine ParseCommandLine(const QStringList& arguments);

// Carries out all but the window; returns the exit status. Output goes to
// `out`, errors to `err` with the texts the program's message boxes show.
int RunCommandLine(const TCommandLine& line, const TDate& today, std::ostream& out, std::ostream& err);
