#include <iostream>

#include "app/CommandLine.h"
#include "app/MainWindow.h"
#include "platform/Application.h"
#include "platform/SystemClock.h"
#include "widgets/ProgramPictures.h"

int main(int argc, char* argv[]) {
  // Decided before the application object is made: made for a window, it
  // needs a display, which a script or a terminal over SSH may not have.
  if (AsksForNoWindow(argc, argv)) UseOffscreenPlatformUnlessChosen();
  TApplication app(argc, argv);
  const TCommandLine line = ParseCommandLine(QCoreApplication::arguments());
  if (line.Action != TCommandLine::TAction::Window) return RunCommandLine(line, SystemToday(), std::cout, std::cerr);
  app.setWindowIcon(ProgramIconImage());
  app.HelpFile = QStringLiteral("QUENLO.chm");
  TMainWindow window;
  window.Project.Today = SystemToday;
  window.show();
  // A project handed over by the desktop ("Open with", a double click).
  if (!line.Project.isEmpty()) window.OpenAtStart(line.Project);
  return app.exec();
}
