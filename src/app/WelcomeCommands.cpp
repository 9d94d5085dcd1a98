// The main window's side of the welcome flow and the options dialog.

#include <QFileInfo>
#include <QMetaObject>
#include <QScopeGuard>

#include "app/DealPane.h"
#include "app/MainWindow.h"
#include "platform/Command.h"
#include "platform/Settings.h"
#include "welcome/OptionsDialog.h"
#include "welcome/WelcomeDialog.h"

void TMainWindow::RunWelcomeAtStart() {
  // Once the activation is through: the dialog's own event loop must not
  // run inside the window's activation.
  QMetaObject::invokeMethod(this, Command(this, &TMainWindow::WelcomeWizardClick), Qt::QueuedConnection);
}

void TMainWindow::OpenAtStart(const QString& path) {
  FOpensProjectAtStart = true;
  FDealWaitsForProject = true;
  FDealPane->ShowNothing();
  const QString fullPath = QFileInfo(path).absoluteFilePath();
  QMetaObject::invokeMethod(this, Command([this, fullPath] {
                              // The pane shows the project, or the empty one when the file failed.
                              const auto showDeal = qScopeGuard([this] {
                                FDealWaitsForProject = false;
                                ShowCurrentDeal();
                              });
                              LoadProject(fullPath);
                            }),
                            Qt::QueuedConnection);
}

void TMainWindow::RunWelcomeWizard() {
  // Both settings in one reading of the file.
  TSettings settings;
  if (!settings.ShowWelcome()) return;
  const std::optional<TWelcomeChoice> choice = FWelcomeDlg->ChooseStart(settings.LastProject());
  if (!choice) return;
  // A setting that cannot be stored stops here, before the chosen start.
  if (choice->DontShowAgain) settings.SetShowWelcome(false);
  switch (choice->Start) {
    case TWelcomeStart::LastProject:
      // Unsaved changes are never dropped without a question.
      if (QuerySaveChanges()) LoadProject(FWelcomeDlg->LastProjectPath());
      break;
    case TWelcomeStart::NewProject: NewProjectClick(); break;
    case TWelcomeStart::ExistingProject: OpenProject(); break;
  }
}

void TMainWindow::WelcomeWizardClick() { RunWelcomeWizard(); }

void TMainWindow::ProgramOptionsClick() { FCarOptionsDlg->ShowOptionsDialog(); }
