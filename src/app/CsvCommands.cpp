// The main window's CSV commands: every vehicle out to a spreadsheet, and
// vehicles from one added to the project.

#include "app/MainWindow.h"

#include <QCoreApplication>
#include "core/CsvFile.h"
#include "core/Formatting.h"
#include "platform/CsvFiles.h"
#include "platform/Dialogs.h"
#include "platform/FileDialogs.h"
#include "platform/QtText.h"

namespace {

TFileDialogRequest CsvFileDialog(TFileDialogKind kind, const QString& title, const QString& fileName) {
  TFileDialogRequest request;
  request.Kind = kind;
  request.Title = title;
  request.Filter = QCoreApplication::translate("TMainWindow", "CSV Files|*.csv|All Files|*.*");
  request.FileName = fileName;
  return request;
}

}  // namespace

void TMainWindow::ExportCsv(const QString& path) {
  WriteCsvFile(FileSystemPath(path), Project());
  // A vehicle from an old file may hold what the wizard cannot enter; the
  // file keeps it, but an import of the file would refuse it.
  const std::vector<std::string> refused = VehiclesAnImportRefuses(Project());
  if (refused.empty()) return;
  QString text = tr("%1 was written, but an import of it would refuse these vehicles:").arg(path);
  for (const std::string& line : refused) text += QLatin1Char('\n') + QString::fromStdString(line);
  MessageDlg(text, TMsgDlgType::mtWarning, mbOK);
}

void TMainWindow::ImportCsv(const QString& path) {
  const int first = Project().VehicleCount;
  const std::vector<TVehicleRecord> vehicles = ReadCsvFile(FileSystemPath(path), MaxVehicles - first);
  // The file was read for the room there is, so every vehicle fits. The
  // first vehicle added is the current one, where the user looks for them.
  ApplyProjectChange(
      TProjectChange::ImportFromCsv, [&](TProject& project) { project.AppendVehicles(vehicles); },
      vehicles.empty() ? -1 : first);
}

void TMainWindow::ExportCsvClick() {
  // Named after the project, where it has a name.
  const std::string name = ExtractFileName(Project().ProjectFileName);
  TFileDialogRequest request = CsvFileDialog(
      TFileDialogKind::Save, tr("Export as CSV"),
      name.empty() ? QStringLiteral("*.csv") : QString::fromStdString(name.substr(0, name.rfind('.'))) + ".csv");
  request.DefaultExt = QStringLiteral("csv");
  request.OverwritePrompt = true;
  const std::optional<QString> path = ExecFileDialog(request);
  if (path) ExportCsv(*path);
}

void TMainWindow::ImportCsvClick() {
  const std::optional<QString> path =
      ExecFileDialog(CsvFileDialog(TFileDialogKind::Open, tr("Import from CSV"), QStringLiteral("*.csv")));
  if (path) ImportCsv(*path);
}
