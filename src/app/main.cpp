#include <iostream>

#include "app/CommandLine.h"
#include "app/MainWindow.h"
#include "platform/Application.h"
#include "platform/SystemClock.h"
#include "widgets/ProgramPictures.h"

int main(int argc, char* argv[]) {
  // Decided before the application object is made: made for a window, it
  // needs a display, which a script or a terminal over SSH may not have.
  const bool noWindow = AsksForNoWindow(argc, argv);
  if (noWindow) UseOffscreenPlatformUnlessChosen();
  TApplication app(argc, argv);
  TCommandLine line = ParseCommandLine(QCoreApplication::arguments());
  // A window drawn off screen would wait for ever for a user who cannot see it.
  if (noWindow && line.Action == TCommandLine::TAction::Window) {
    line.Action = TCommandLine::TAction::BadUsage;
    line.Text = QStringLiteral("These arguments ask for nothing to do without the window.");
  }
  if (line.Action != TCommandLine::TAction::Window) return RunCommandLine(line, SystemToday(), std::cout, std::cerr);
  app.setWindowIcon(ProgramIconImage());
  app.HelpFile = QStringLiteral("QUENLO.chm");
  TMainWindow window;
  window.Document().SetToday(SystemToday);
  window.show();
  // A project handed over by the desktop ("Open with", a double click).
  if (!line.Project.isEmpty()) window.OpenAtStart(line.Project);
  return app.exec();
}
