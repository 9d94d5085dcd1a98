#pragma once
// The main window's parts as tests reach them: by the object names they
// keep from the earlier version ("Save1", "SpeedButton1", "CarCountDis").

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

#include "app/MainWindow.h"
#include "support/Widgets.h"
#include "widgets/DrawGrid.h"

inline QAction* Action(const TMainWindow* window, const char* name) { return Child<QAction>(window, name); }
inline QToolButton* ToolButton(const TMainWindow* window, const char* name) { return Child<QToolButton>(window, name); }
inline QLabel* Label(const TMainWindow* window, const char* name) { return Child<QLabel>(window, name); }
inline QMenu* Menu(const TMainWindow* window, const char* name) { return Child<QMenu>(window, name); }
inline TDrawGrid* Grid(const TMainWindow* window) { return Child<TDrawGrid>(window, "EvalGrid"); }
