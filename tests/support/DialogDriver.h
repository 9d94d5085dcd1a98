#pragma once
// Drives the next modal run of a dialog as a user would: the dialog is shown
// modally, as exec() shows it, so it blocks what it would block in the
// program; `steps` act on it with keys and clicks, and the run ends
// with the result the dialog closed with, and the window that was active
// before is active again, as the window manager makes it. A dialog still
// open after the steps is closed with Cancel and counted in LeftOpen.

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <functional>

#include "platform/ModalDialogs.h"

class TDialogDriver {
 public:
  TDialogDriver() = default;
  // Back to refusing every dialog, as the test program starts.
  ~TDialogDriver() {
    SetExecDialogHook([](QDialog&) { return int(QDialog::Rejected); });
  }
  TDialogDriver(const TDialogDriver&) = delete;
  TDialogDriver& operator=(const TDialogDriver&) = delete;

  void Drive(std::function<void()> steps) {
    SetExecDialogHook([this, steps](QDialog& dialog) {
      ++Opened;
      dialog.setResult(0);
      QPointer<QWidget> wasActive = QApplication::activeWindow();
      const bool wasModal = dialog.testAttribute(Qt::WA_ShowModal);
      dialog.setAttribute(Qt::WA_ShowModal, true);
      dialog.show();
      QApplication::setActiveWindow(&dialog);
      steps();
      if (dialog.isVisible()) {
        ++LeftOpen;
        dialog.reject();
      }
      dialog.setAttribute(Qt::WA_ShowModal, wasModal);
      // After the window system's own news of the dialog, which would
      // otherwise make it active again.
      QApplication::processEvents();
      if (wasActive) QApplication::setActiveWindow(wasActive);
      return dialog.result();
    });
  }

  int Opened = 0;
  int LeftOpen = 0;
};
