// A plain Qt program with the window a plain Qt program would build for the
// same project: a main window holding a table of the grid's texts for 100
// vehicles. bench/startup.sh starts it beside ours, as what start-up costs
// Qt alone.

#include <QApplication>

#include "BareWindow.h"
#include "core/Win1252.h"

namespace {
QString Text(std::string_view bytes) { return QString::fromStdString(Win1252ToUtf8(bytes)); }
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const std::unique_ptr<QMainWindow> window = BareWindow(Text);
  window->show();
  return QApplication::exec();
}
