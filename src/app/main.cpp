#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/MainWindow.h"
#include "platform/Application.h"
#include "platform/FontConfigLoad.h"
#include "platform/Settings.h"
#include "platform/SystemClock.h"
#include "platform/Translations.h"
#include "widgets/ProgramPictures.h"

int main(int argc, char* argv[]) {
  KeepClosedStandardFilesClosed();
  // Every message is in the user's language, the command line's too; under
  // English nothing is loaded.
  const QString language = ProgramLanguage(TSettings().Language());
  if (language != EnglishLanguage) UseLanguage(language);
  // The arguments as the system gives them, before Qt could take any for
  // its own: every one that begins with "-" is the program's.
  const std::vector<std::string> arguments(argv, argv + argc);
  const TCommandLine line = ParseCommandLine(arguments);
  using TAction = TCommandLine::TAction;
  if (line.Action == TAction::Help || line.Action == TAction::Version || line.Action == TAction::BadUsage)
    return RunCommandLine(line, SystemToday());
  // Qt is given the program's name alone.
  int qtArgc = 1;
  if (line.Action != TAction::Window) {
    // Made for a window, the application object needs a display, which a
    // script or a terminal over SSH may not have.
    UseOffscreenPlatformUnlessChosen();
    // Only the PDF report measures text.
    std::optional<TFontConfigLoad> fonts;
    if (!line.PdfPath.empty()) fonts.emplace();
    std::optional<TApplication> app;
    {
      const TPlatformStart start(false);
      app.emplace(qtArgc, argv);
    }
    if (language != EnglishLanguage) UseLanguage(language);
    fonts.reset();
    const int status = RunCommandLine(line, SystemToday());
    // What the command wrote went straight to its files and descriptors and
    // is closed: the process ends without taking the application apart,
    // whose font database would first read the whole font configuration,
    // never read for a CSV file, only to free it.
    std::fflush(nullptr);
    std::_Exit(status);
  }
  if (!WindowHasDisplay()) return ExitFailed;
  std::optional<TFontConfigLoad> fonts(std::in_place);
  std::optional<TApplication> app;
  {
    const TPlatformStart start(true);
    app.emplace(qtArgc, argv);
  }
  if (language != EnglishLanguage) UseLanguage(language);
  app->setWindowIcon(ProgramIconImage());
  app->HelpFile = QStringLiteral("QUENLO.chm");
  fonts.reset();  // the window's first texts are measured as it is made
  TMainWindow window;
  window.Document().SetToday(SystemToday);
  // A project handed over by the desktop ("Open with", a double click),
  // opened once the window runs.
  if (!line.Project.empty()) window.OpenAtStart(QFile::decodeName(QByteArray::fromStdString(line.Project)));
  window.show();
  return app->exec();
}
