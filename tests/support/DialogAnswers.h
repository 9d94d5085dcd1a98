#pragma once
// Answers the file dialogs and the program's own modal dialogs in tests,
// records what was shown, and gives each test its own settings folder.

#include <QByteArray>
#include <QDialog>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "platform/FileDialogs.h"
#include "platform/ModalDialogs.h"

// Answers the open and save dialogs in turn; unanswered ones are cancelled.
class TFileDialogAnswers {
 public:
  TFileDialogAnswers() {
    SetFileDialogHook([this](const TFileDialogRequest& r) -> std::optional<QString> {
      Asked.push_back(r);
      if (Answers.empty()) return std::nullopt;
      const std::optional<QString> a = Answers.front();
      Answers.pop_front();
      return a;
    });
  }
  ~TFileDialogAnswers() { SetFileDialogHook(nullptr); }
  TFileDialogAnswers(const TFileDialogAnswers&) = delete;
  TFileDialogAnswers& operator=(const TFileDialogAnswers&) = delete;

  void Answer(const QString& path) { Answers.emplace_back(path); }

  std::vector<TFileDialogRequest> Asked;
  std::deque<std::optional<QString>> Answers;
};

// Notes every dialog run modally by its object name and hands it to
// Handler, which returns the result it closed with (refused when unset).
class TDialogRecorder {
 public:
  TDialogRecorder() {
    SetExecDialogHook([this](QDialog& dialog) {
      Shown << dialog.objectName();
      return Handler ? Handler(dialog) : int(QDialog::Rejected);
    });
  }
  // Back to refusing every dialog, as the test program starts.
  ~TDialogRecorder() {
    SetExecDialogHook([](QDialog&) { return int(QDialog::Rejected); });
  }
  TDialogRecorder(const TDialogRecorder&) = delete;
  TDialogRecorder& operator=(const TDialogRecorder&) = delete;

  std::function<int(QDialog&)> Handler;
  QStringList Shown;
};

// The settings file in a folder of its own while this lives.
class TConfigFolder {
 public:
  TConfigFolder() : FOld(qgetenv("XDG_CONFIG_HOME")) { qputenv("XDG_CONFIG_HOME", FDir.path().toUtf8()); }
  ~TConfigFolder() { qputenv("XDG_CONFIG_HOME", FOld); }
  TConfigFolder(const TConfigFolder&) = delete;
  TConfigFolder& operator=(const TConfigFolder&) = delete;

  QString SettingsPath() const { return FDir.path() + QStringLiteral("/velmora/quenlo.ini"); }

 private:
  QTemporaryDir FDir;
  QByteArray FOld;
};
