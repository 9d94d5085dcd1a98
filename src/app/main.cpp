#include <QMainWindow>

#include "platform/Application.h"

int main(int argc, char* argv[]) {
  TApplication app(argc, argv);
  app.HelpFile = QStringLiteral("QUENLO.chm");
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Velmora"));
  window.resize(561, 344);
  window.show();
  return app.exec();
}
