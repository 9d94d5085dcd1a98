#pragma once
// The window a plain Qt program would build for the same project: a main
// window holding a table of the grid's texts for 100 vehicles, at the size
// ours starts at. Qt Widgets and the core alone, so that bench/bare_window.cpp
// stays a plain Qt program.

#include <QHeaderView>
#include <QMainWindow>
#include <QStandardItemModel>
#include <QString>
#include <QTableView>
#include <memory>
#include <string_view>

#include "FullProject.h"
#include "core/GridText.h"

// `text` makes a string of one of the grid's texts (Windows-1252 bytes).
inline std::unique_ptr<QMainWindow> BareWindow(QString (*text)(std::string_view bytes)) {
  auto window = std::make_unique<QMainWindow>();
  window->setWindowTitle(QStringLiteral("Velmora"));
  const TProject project = FullProject();
  auto* model = new QStandardItemModel(MaxVehicles, EvalGridColCount - 1, window.get());
  for (int col = 1; col < EvalGridColCount; ++col)
    model->setHorizontalHeaderItem(col - 1, new QStandardItem(text(EvalGridHeader(col))));
  for (int row = 1; row <= MaxVehicles; ++row)
    for (int col = 1; col < EvalGridColCount; ++col)
      model->setItem(row - 1, col - 1, new QStandardItem(text(EvalGridCellText(project, col, row))));
  auto* table = new QTableView(window.get());
  table->setModel(model);
  table->verticalHeader()->setDefaultSectionSize(EvalGridRowHeight + 1);
  for (int col = 1; col < EvalGridColCount; ++col) table->setColumnWidth(col - 1, EvalGridColWidths[col] + 1);
  window->setCentralWidget(table);
  window->resize(553, 317);
  return window;
}
