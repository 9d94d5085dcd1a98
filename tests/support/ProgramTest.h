#pragma once
// A test of the program as a whole: the main window made as at start (it
// makes its dialogs), its own settings folder and project folder, and every
// question, file dialog and modal dialog answered by the test.

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <memory>

#include "app/MainWindow.h"
#include "support/DialogAnswers.h"
#include "support/EvalSample.h"
#include "support/MessageAnswers.h"

class TProgramTest : public ::testing::Test {
 protected:
  void SetUp() override { StartProgram(); }
  void TearDown() override {
    Program.reset();
    Window = nullptr;
    QDir::setCurrent(StartFolder);
  }

  // The main window made afresh, as at a start of the program.
  void StartProgram() {
    Program.reset();
    Program = std::make_unique<TMainWindow>();
    Window = Program.get();
    Window->Document().SetToday(SampleToday);
  }
  QString PathOf(const QString& name) const { return Dir.filePath(name); }
  // The three sample vehicles in the main window, rated, with unsaved changes.
  void FillSample() { Window->ApplyProjectChange(TProjectChange::AddVehicle, FillSampleProject); }
  // The sample saved under `name`, nothing left unsaved.
  QString SavedSample(const QString& name) {
    FillSample();
    Window->SaveProject(PathOf(name));
    return PathOf(name);
  }
  QStringList Errors() const { return Answers.Errors(); }
  // The window makes each dialog the first time it runs: all of them now,
  // to look at.
  void MakeDialogs() { Window->MakeDialogs(); }

  TConfigFolder Config;
  QTemporaryDir Dir;
  const QString StartFolder = QDir::currentPath();
  TMessageAnswers Answers;
  TFileDialogAnswers Files;
  TDialogRecorder Dialogs;
  std::unique_ptr<TMainWindow> Program;
  TMainWindow* Window = nullptr;
};
