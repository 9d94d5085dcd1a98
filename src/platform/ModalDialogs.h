#pragma once
// Shows the program's own dialogs modally through one hook, so tests can
// drive a dialog (or refuse it) instead of leaving exec() waiting.

#include <QDialog>
#include <functional>

// Runs the dialog and returns its result (QDialog::Accepted or Rejected, or
// the value given to done()).
using TExecDialogHook = std::function<int(QDialog& dialog)>;
// Replaces the hook (tests); an empty function restores QDialog::exec().
void SetExecDialogHook(TExecDialogHook hook);
// A dialog with a parent blocks only its own window and the windows above
// it, so the help window, a window of its own, stays usable beside it.
int ExecDialog(QDialog& dialog);
// The same for a dialog that is run another way (a message box).
void MakeWindowModal(QDialog& dialog);
