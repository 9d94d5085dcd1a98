/*
 * Carries each change to the project through one path: edit the data, bring the ratings up to
 * date, record or restart the history, then tell the listeners. Undo and Redo let the history take
 * its step and join the same path at Tell. The modified flag follows the history's clean mark,
 * which MarkSaved sets.
 */
#include "document/ProjectDocument.h"

#include <QCoreApplication>
#include <utility>

QString ChangeName(TProjectChange change) {
  switch (change) {
    case TProjectChange::AddVehicle: return QCoreApplication::translate("TProjectDocument", "Add Vehicle");
    case TProjectChange::EditVehicle: return QCoreApplication::translate("TProjectDocument", "Edit Vehicle");
    case TProjectChange::DeleteVehicle: return QCoreApplication::translate("TProjectDocument", "Delete Vehicle");
    case TProjectChange::SortRatings: return QCoreApplication::translate("TProjectDocument", "Sort Ratings");
    case TProjectChange::OpenProject: return QCoreApplication::translate("TProjectDocument", "Open Project");
    case TProjectChange::NewProject: return QCoreApplication::translate("TProjectDocument", "New Project");
    case TProjectChange::ImportFromCsv: return QCoreApplication::translate("TProjectDocument", "Import from CSV");
    case TProjectChange::EditDetails: return QCoreApplication::translate("TProjectDocument", "Edit Details");
    case TProjectChange::EditAssumptions: return QCoreApplication::translate("TProjectDocument", "Edit Assumptions");
  }
  // Reached only by a value outside the enumeration; the switch has no default, so a compiler can
  // warn of an unnamed new change.
  return {};
}

TProjectDocument::TProjectDocument(QObject* parent) : QObject(parent) {}

void TProjectDocument::SetToday(TTodayFunc today) { FProject.Today = std::move(today); }

void TProjectDocument::Change(TProjectChange change, const TTableEdit& edit, int vehicle, int shownBefore) {
  // The edit may be empty; the rest still runs, so ratings are recalculated and a step recorded.
  if (edit) edit(FProject);
  // Reordering keeps the ratings; any other change may have moved them.
  if (change != TProjectChange::SortRatings) FProject.RecalcRatings();
  // Opening or starting a project begins a new history instead of adding a step; shownBefore is
  // then not used.
  if (change == TProjectChange::OpenProject || change == TProjectChange::NewProject)
    FHistory.Start();
  else
    FHistory.Record(ChangeName(change), shownBefore, vehicle);
  Tell(ChangeName(change), vehicle);
}

void TProjectDocument::Undo() {
  if (!FHistory.canUndo()) return;
  // The text is fetched before the step, because afterwards the history would name a different
  // command.
  const QString command = tr("Undo %1").arg(FHistory.undoText());
  Tell(command, FHistory.UndoStep());
}

void TProjectDocument::Redo() {
  if (!FHistory.canRedo()) return;
  const QString command = tr("Redo %1").arg(FHistory.redoText());
  Tell(command, FHistory.RedoStep());
}

void TProjectDocument::Tell(const QString& command, int vehicle) {
  // Set before Changed goes out, so listeners to it find the flag already up to date.
  SetModified(!FHistory.isClean());
  emit Changed(command, vehicle);
}

void TProjectDocument::SetFileName(const std::string& path) {
  // Stored before the signal, so a listener that asks the project sees the new name.
  FProject.ProjectFileName = path;
  emit FileNameChanged(QString::fromStdString(path));
}

void TProjectDocument::SetModified(bool flag) {
  FProject.ProjectModified = flag;
  emit ModifiedChanged(flag);
}

void TProjectDocument::MarkSaved() {
  // Marks the present step as the saved one, so undoing or redoing back to it clears the modified
  // flag again.
  FHistory.setClean();
  SetModified(false);
}
