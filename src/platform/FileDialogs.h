#pragma once
// The open and save file dialogs. Both go through one hook so tests can
// answer them; the program's own hook shows the desktop's file dialog.

#include <QString>
#include <functional>
#include <optional>

class QWidget;

enum class TFileDialogKind { Open, Save };

struct TFileDialogRequest {
  TFileDialogKind Kind = TFileDialogKind::Open;
  QString Title;
  // Choices as "Car Rating Files|*.car|All Files|*.*": a name, then its
  // patterns (several separated by ";"), and so on.
  QString Filter;
  // The choice selected at first, counted from 1.
  int FilterIndex = 1;
  // The name shown at first; a pattern such as "*.car" is no name: the box
  // stays empty and the filter narrows the list.
  QString FileName;
  // Save: ask before replacing an existing file.
  bool OverwritePrompt = false;
  // Save: appended to a name typed without one; empty: the name is used as typed.
  QString DefaultExt;
  // The folder shown at first; empty: the process's current folder.
  QString InitialDir;
};

// The chosen path, or nothing when the user cancelled.
using TFileDialogHook = std::function<std::optional<QString>(const TFileDialogRequest&)>;
// Replaces the hook (tests); an empty function restores the real dialogs.
void SetFileDialogHook(TFileDialogHook hook);

std::optional<QString> ExecFileDialog(const TFileDialogRequest& request);

// "Car Rating Files|*.car|All Files|*.*" as Qt writes it:
// "Car Rating Files (*.car);;All Files (*)".
QString QtNameFilters(const QString& filter);
