#include "platform/ModalDialogs.h"

namespace {

int RealExec(QDialog& dialog) { return dialog.exec(); }

TExecDialogHook& Hook() {
  static TExecDialogHook hook = RealExec;
  return hook;
}

}  // namespace

void SetExecDialogHook(TExecDialogHook hook) { Hook() = hook ? std::move(hook) : TExecDialogHook(RealExec); }

int ExecDialog(QDialog& dialog) { return Hook()(dialog); }
