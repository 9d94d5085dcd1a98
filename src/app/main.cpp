#include "app/MainWindow.h"
#include "platform/Application.h"
#include "platform/SystemClock.h"
#include "widgets/ProgramPictures.h"

int main(int argc, char* argv[]) {
  TApplication app(argc, argv);
  app.setWindowIcon(ProgramIconImage());
  app.HelpFile = QStringLiteral("QUENLO.chm");
  TMainWindow window;
  window.Project.Today = SystemToday;
  window.show();
  // A project handed over by the desktop ("Open with", a double click).
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() > 1) window.OpenAtStart(arguments.at(1));
  return app.exec();
}
