// A plain Qt program with the window a plain Qt program would build for the
// same project: a main window holding a table of the grid's texts for 100
// vehicles. bench/startup.sh starts it beside ours, as what start-up costs
// Qt alone.

#include <QApplication>
#include <QHeaderView>
#include <QMainWindow>
#include <QStandardItemModel>
#include <QTableView>

#include "FullProject.h"
#include "core/GridText.h"
#include "core/Win1252.h"

namespace {
QString Text(const std::string& bytes) { return QString::fromStdString(Win1252ToUtf8(bytes)); }
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Velmora"));
  const TProject project = FullProject();
  auto* model = new QStandardItemModel(MaxVehicles, EvalGridColCount - 1, &window);
  for (int col = 1; col < EvalGridColCount; ++col)
    model->setHorizontalHeaderItem(col - 1, new QStandardItem(Text(EvalGridHeader(col))));
  for (int row = 1; row <= MaxVehicles; ++row)
    for (int col = 1; col < EvalGridColCount; ++col)
      model->setItem(row - 1, col - 1, new QStandardItem(Text(EvalGridCellText(project, col, row))));
  auto* table = new QTableView(&window);
  table->setModel(model);
  table->verticalHeader()->setDefaultSectionSize(EvalGridRowHeight + 1);
  for (int col = 1; col < EvalGridColCount; ++col) table->setColumnWidth(col - 1, EvalGridColWidths[col] + 1);
  window.setCentralWidget(table);
  window.resize(553, 317);
  window.show();
  return QApplication::exec();
}
