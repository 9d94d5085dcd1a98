// The main window's document commands: new, open, reopen, save, save as,
// and the question that guards unsaved changes.

#include "app/MainWindow.h"
#include "core/Formatting.h"
#include "core/ProjectFile.h"
#include "core/Sidecar.h"
#include "output/ReportTexts.h"
#include "platform/Command.h"
#include "platform/CurrentFolder.h"
#include "platform/Dialogs.h"
#include "platform/FileDialogs.h"
#include "platform/InOutError.h"
#include "platform/ProjectFiles.h"
#include "platform/QtText.h"
#include "platform/Settings.h"
#include "widgets/RecentFilesMenu.h"

namespace {

const QString ProgramCaption = QStringLiteral("Velmora");

TFileDialogRequest ProjectFileDialog(TFileDialogKind kind, const QString& title, const QString& filter) {
  TFileDialogRequest request;
  request.Kind = kind;
  request.Title = title;
  request.Filter = filter;
  request.FilterIndex = 1;
  request.FileName = QStringLiteral("*.car");
  return request;
}

}  // namespace

void TMainWindow::CreateReopenMenu() {
  FRecentFiles = new TRecentFilesMenu(this);
  FRecentFiles->setObjectName(QStringLiteral("ReopenMenu"));
  FRecentFiles->INIFile = TSettings::FileName;
  FRecentFiles->INISection = TSettings::RecentProjectsSection;
  FRecentFiles->MenuItem = FReopenMenu;
  FRecentFiles->OnMenuClick = [this](QObject*, const QString& path) { RecentProjectClick(path); };
}

// --- Project files -------------------------------------------------------------

void TMainWindow::ShowProjectName() {
  setWindowTitle(FDocument->FileName().empty() ? ProgramCaption
                                               : ProgramCaption + QStringLiteral(" - ") + ProjectFileTitle(Project()));
}

void TMainWindow::RememberProjectPath(const QString& path) {
  FRecentFiles->AddPath(path);
  FRecentFiles->SaveToINI();
}

void TMainWindow::SetProjectFileName(const QString& path) {
  FDocument->SetFileName(path.toStdString());
  RememberProjectPath(path);
}

void TMainWindow::LoadProject(const QString& path) {
  // Listed first, so a file that fails to load is at hand to try again; the
  // project itself changes only once the whole file has been read.
  RememberProjectPath(path);
  const std::string file = FileSystemPath(path);
  const std::vector<TVehicleRecord> records = ReadProjectFile(file);
  // The details file never keeps a project from opening.
  const TSidecarReading details = ReadSidecarFile(file);
  FDocument->SetFileName(path.toStdString());
  FUnreadDetails = details.Problem.empty() ? std::string() : file;
  std::size_t unmatched = 0;
  ApplyProjectChange(TProjectChange::OpenProject, [&](TProject& project) {
    unmatched = OpenWithDetails(project, records, details.Sidecar, CurrentDistanceUnit());
  });
  TellOfDetails(path, details.Problem, unmatched);
}

void TMainWindow::TellOfDetails(const QString& path, const std::string& problem, std::size_t unmatched) {
  const QString detailsName = QString::fromStdString(ShownFileName(ExtractFileName(SidecarPath(FileSystemPath(path)))));
  if (!problem.empty())
    MessageDlg(tr("%1\n\nThe project opened without the details kept there: listing links, VINs, notes, running "
                  "costs and assumptions. The file is left as it is; when the project is saved, a copy of it is kept "
                  "as %2.bak.")
                   .arg(QString::fromStdString(problem), detailsName),
               TMsgDlgType::mtWarning, mbOK);
  if (unmatched == 0) return;
  QString names;
  for (const std::string& name : UnmatchedNames(Project().UnmatchedDetails))
    names += QStringLiteral("\n") + QString::fromStdString(name);
  MessageDlg((unmatched == 1 ? tr("%1 keeps the details of a car that is not in the project:%2\n\nThey stay in the "
                                  "file and are saved again with the project.")
                             : tr("%1 keeps the details of %3 cars that are not in the project:%2\n\nThey stay in "
                                  "the file and are saved again with the project."))
                 .arg(detailsName, names, QString::number(unmatched)),
             TMsgDlgType::mtInformation, mbOK);
}

void TMainWindow::SaveProject(const QString& path) {
  SetProjectFileName(path);
  // Each written beside its file and renamed over it: a failed save leaves
  // the previous files whole, and the changes stay marked unsaved.
  const std::string file = FileSystemPath(path);
  WriteProjectFile(file, Project());
  WriteSidecarFile(file, Project(), CurrentDistanceUnit(), file == FUnreadDetails);
  FUnreadDetails.clear();
  FDocument->MarkSaved();
}

bool TMainWindow::OpenProject() {
  if (!QuerySaveChanges()) return false;
  // No folder given: the dialog opens in the current folder, the one the
  // last reopened project lies in.
  const std::optional<QString> path = ExecFileDialog(
      ProjectFileDialog(TFileDialogKind::Open, tr("Open Car Rating File"), tr("Car Rating Files|*.car|All Files|*.*")));
  if (!path) return false;
  LoadProject(*path);
  return true;
}

bool TMainWindow::SaveProjectAs() {
  TFileDialogRequest request =
      ProjectFileDialog(TFileDialogKind::Save, tr("Save Car Rating As"), tr("Car Rating Files|*.car"));
  // No default extension: a name typed without one is used as typed.
  request.OverwritePrompt = true;
  const std::optional<QString> path = ExecFileDialog(request);
  if (!path) return false;
  SaveProject(*path);
  return true;
}

bool TMainWindow::SaveCurrentProject() {
  if (FDocument->FileName().empty()) return SaveProjectAs();
  SaveProject(QString::fromStdString(FDocument->FileName()));
  return true;
}

bool TMainWindow::QuerySaveChanges() {
  if (!FDocument->IsModified()) return true;
  const QString question =
      FDocument->FileName().empty() ? tr("Save Changes?") : tr("Save Changes To %1?").arg(ProjectFileTitle(Project()));
  switch (MessageDlg(question, TMsgDlgType::mtConfirmation, mbYes | mbNo | mbCancel)) {
    case mrYes: {
      // Nothing is discarded unless it was saved: a cancelled Save As or a
      // failed save (reported here) stops the caller.
      bool saved = false;
      RunReportingErrors([&] { saved = SaveCurrentProject(); });
      return saved;
    }
    case mrNo: return true;
    default: return false;
  }
}

void TMainWindow::NewProject() {
  if (!QuerySaveChanges()) return;
  FDocument->SetFileName({});
  ResetProject();
}

// --- Commands --------------------------------------------------------------------

void TMainWindow::NewProjectClick() {
  NewProject();
  // Also after Cancel: the vehicle then joins the project that was kept.
  AddVehicleClick();
}

void TMainWindow::OpenProjectClick() { OpenProject(); }

void TMainWindow::SaveProjectClick() { SaveCurrentProject(); }

void TMainWindow::SaveProjectAsClick() { SaveProjectAs(); }

void TMainWindow::RecentProjectClick(const QString& fileName) {
  if (!QuerySaveChanges()) return;
  // The project's folder becomes the current one, where the Open dialog
  // starts; a folder that has gone stops the command here.
  ChDirToFileFolder(FileSystemPath(fileName));
  LoadProject(fileName);
}

void TMainWindow::FormClose(bool& canClose) { canClose = QuerySaveChanges(); }
