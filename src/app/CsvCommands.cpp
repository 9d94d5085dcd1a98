// The main window's CSV commands: every vehicle out to a spreadsheet, and
// vehicles from one added to the project.

#include "app/MainWindow.h"
#include "core/Formatting.h"
#include "platform/CsvFiles.h"
#include "platform/FileDialogs.h"
#include "platform/QtText.h"
#include "widgets/DrawGrid.h"

namespace {

const QString CsvFilter = QStringLiteral("CSV Files|*.csv|All Files|*.*");

}  // namespace

void TMainWindow::ExportCsv(const QString& path) { WriteCsvFile(FileSystemPath(path), Project); }

void TMainWindow::ImportCsv(const QString& path) {
  const std::vector<TVehicleRecord> vehicles = ReadCsvFile(FileSystemPath(path), MaxVehicles - Project.VehicleCount);
  const int first = Project.VehicleCount;
  for (const TVehicleRecord& vehicle : vehicles) Project.AppendVehicle(vehicle);
  ApplyProjectChange(TProjectChange::ImportFromCsv);
  // The first vehicle added is the current one, where the user looks for them.
  if (!vehicles.empty()) FEvalGrid->SetCurrentCell(FEvalGrid->Col(), first + 1);
}

void TMainWindow::ExportCsvClick() {
  TFileDialogRequest request;
  request.Kind = TFileDialogKind::Save;
  request.Title = QStringLiteral("Export as CSV");
  request.Filter = CsvFilter;
  request.DefaultExt = QStringLiteral("csv");
  request.OverwritePrompt = true;
  // Named after the project, where it has a name.
  const std::string name = ExtractFileName(Project.ProjectFileName);
  request.FileName =
      name.empty() ? QStringLiteral("*.csv") : QString::fromStdString(name.substr(0, name.rfind('.'))) + ".csv";
  const std::optional<QString> path = ExecFileDialog(request);
  if (path) ExportCsv(*path);
}

void TMainWindow::ImportCsvClick() {
  TFileDialogRequest request;
  request.Kind = TFileDialogKind::Open;
  request.Title = QStringLiteral("Import from CSV");
  request.Filter = CsvFilter;
  request.FileName = QStringLiteral("*.csv");
  const std::optional<QString> path = ExecFileDialog(request);
  if (path) ImportCsv(*path);
}
