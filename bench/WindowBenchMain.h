#pragma once
// The main of a benchmark that makes main windows: the settings file in a
// folder of the benchmark's own, and every modal dialog (the welcome dialog
// of the first activation among them) closed at once, so the figures are
// the window's.

#include <benchmark/benchmark.h>

#include <QDialog>
#include <QTemporaryDir>

#include "platform/Application.h"
#include "platform/ModalDialogs.h"

// The benchmark's own folder, for its settings and any files it writes.
inline QTemporaryDir& BenchFolder() {
  static QTemporaryDir folder;
  return folder;
}

inline int RunWindowBenchmarks(int argc, char** argv) {
  qputenv("XDG_CONFIG_HOME", BenchFolder().path().toUtf8());
  TApplication app(argc, argv);
  SetExecDialogHook([](QDialog&) { return int(QDialog::Rejected); });
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
