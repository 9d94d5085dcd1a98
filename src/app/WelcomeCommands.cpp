// The main window's side of the welcome flow and the options dialog.

#include <QFileInfo>
#include <QMetaObject>

#include "app/Forms.h"
#include "app/MainWindow.h"
#include "welcome/OptionsDialog.h"
#include "welcome/WelcomeDialog.h"

void TForm1::RunWelcomeAtStart() {
  // Once the activation is through: the dialog's own event loop must not
  // run inside the window's activation. Errors reach the standard report.
  QMetaObject::invokeMethod(
      this, [this] { WelcomeWizard1Click(); }, Qt::QueuedConnection);
}

void TForm1::OpenAtStart(const QString& path) {
  FirstActivation = false;
  const QString fullPath = QFileInfo(path).absoluteFilePath();
  QMetaObject::invokeMethod(
      this, [this, fullPath] { LoadProject(fullPath); }, Qt::QueuedConnection);
}

void TForm1::WelcomeWizard1Click() {
  if (WelcomeDlg) WelcomeDlg->RunWelcomeWizard(*this);
}

void TForm1::Options2Click() {
  if (CarOptionsDlg) CarOptionsDlg->ShowOptionsDialog();
}
