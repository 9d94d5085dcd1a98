#include "app/Forms.h"
#include "app/MainWindow.h"
#include "widgets/ProgramPictures.h"
#include "platform/Application.h"
#include "platform/SystemClock.h"

int main(int argc, char* argv[]) {
  TApplication app(argc, argv);
  app.setWindowIcon(ProgramIconImage());
  app.HelpFile = QStringLiteral("QUENLO.chm");
  CreateForms();
  Form1->Project.Today = SystemToday;
  Form1->show();
  // A project handed over by the desktop ("Open with", a double click).
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() > 1) Form1->OpenAtStart(arguments.at(1));
  const int result = app.exec();
  DestroyForms();
  return result;
}
