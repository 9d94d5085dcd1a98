#pragma once
// A test of the program as a whole: its five forms made as at start, its own
// settings folder and project folder, and every question, file dialog and
// modal dialog answered by the test.

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "app/Forms.h"
#include "app/MainWindow.h"
#include "support/DialogAnswers.h"
#include "support/EvalSample.h"
#include "support/MessageAnswers.h"

class TProgramTest : public ::testing::Test {
 protected:
  void SetUp() override { StartProgram(); }
  void TearDown() override {
    DestroyForms();
    QDir::setCurrent(StartFolder);
  }

  // The forms made afresh, as at a start of the program.
  void StartProgram() {
    DestroyForms();
    CreateForms();
    Form1->Project.Today = SampleToday;
  }
  QString PathOf(const QString& name) const { return Dir.filePath(name); }
  // The three sample vehicles in the main window, rated, with unsaved changes.
  void FillSample() {
    FillSampleProject(Form1->Project);
    Form1->RecalcRatings();
    Form1->SetModified(true);
  }
  // The sample saved under `name`, nothing left unsaved.
  QString SavedSample(const QString& name) {
    FillSample();
    Form1->SaveProject(PathOf(name));
    return PathOf(name);
  }
  QStringList Errors() const { return Answers.Errors(); }

  TConfigFolder Config;
  QTemporaryDir Dir;
  const QString StartFolder = QDir::currentPath();
  TMessageAnswers Answers;
  TFileDialogAnswers Files;
  TDialogRecorder Dialogs;
};
