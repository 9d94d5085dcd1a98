#include "platform/ModalDialogs.h"

namespace {

int RealExec(QDialog& dialog) { return dialog.exec(); }

TExecDialogHook& Hook() {
  static TExecDialogHook hook = RealExec;
  return hook;
}

}  // namespace

void SetExecDialogHook(TExecDialogHook hook) { Hook() = hook ? std::move(hook) : TExecDialogHook(RealExec); }

void MakeWindowModal(QDialog& dialog) {
  // Without a parent there is no window to be modal to: the dialog then
  // blocks the whole program, as exec() makes it.
  if (dialog.parentWidget() && dialog.windowModality() == Qt::NonModal) dialog.setWindowModality(Qt::WindowModal);
}

int ExecDialog(QDialog& dialog) {
  MakeWindowModal(dialog);
  return Hook()(dialog);
}
