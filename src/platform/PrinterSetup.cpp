#include "platform/PrinterSetup.h"

#include <QPageSetupDialog>
#include <QPrinter>

#include "platform/Dialogs.h"
#include "platform/ModalDialogs.h"

namespace {

int ShowPageSetup(QPrinter& printer, QWidget* parent) {
  QPageSetupDialog dialog(&printer, parent);
  dialog.setWindowTitle(QStringLiteral("Print Setup"));
  return ExecDialog(dialog) == QDialog::Accepted ? mrOk : mrCancel;
}

TPrinterSetupHook& Hook() {
  static TPrinterSetupHook hook = ShowPageSetup;
  return hook;
}

}  // namespace

void SetPrinterSetupHook(TPrinterSetupHook hook) { Hook() = hook ? std::move(hook) : TPrinterSetupHook(ShowPageSetup); }

int ExecPrinterSetup(QPrinter& printer, QWidget* parent) { return Hook()(printer, parent); }
