/*
 * Undo works by whole tables: a step holds the table before and the table after a change, and
 * undoing or redoing copies one of them back into the project. FShown links the steps, being the
 * "after" of one and the "before" of the next, so Record must run after the project's table has
 * changed, and Start after it has been replaced.
 */
#include "document/ProjectHistory.h"

namespace {
// Enough for any session; at 100 vehicles a step costs about 40 KB.
constexpr int UndoLimit = 1000;
}  // namespace

// One change: the tables before and after it.
class TTableChange : public QUndoCommand {
 public:
  TTableChange(TProjectHistory& history, const QString& name, std::shared_ptr<const TVehicleTable> before,
               std::shared_ptr<const TVehicleTable> after, int vehicleBefore, int vehicleAfter)
      : QUndoCommand(name),
        VehicleBefore(vehicleBefore),
        VehicleAfter(vehicleAfter),
        FHistory(history),
        FBefore(std::move(before)),
        FAfter(std::move(after)) {}

  void undo() override { FHistory.Show(FBefore); }
  void redo() override {
    // The push's own redo finds the change made already.
    if (FPushed) FHistory.Show(FAfter);
    FPushed = true;
  }

  const int VehicleBefore;
  const int VehicleAfter;

 private:
  TProjectHistory& FHistory;
  std::shared_ptr<const TVehicleTable> FBefore;
  std::shared_ptr<const TVehicleTable> FAfter;
  bool FPushed = false;
};

TProjectHistory::TProjectHistory(TProject& project, QObject* parent)
    : QUndoStack(parent), FProject(project), FShown(std::make_shared<TVehicleTable>(project.Table())) {
  setUndoLimit(UndoLimit);
}

void TProjectHistory::Start() {
  clear();
  FShown = std::make_shared<TVehicleTable>(FProject.Table());
}

void TProjectHistory::Record(const QString& name, int vehicleBefore, int vehicleAfter) {
  auto after = std::make_shared<const TVehicleTable>(FProject.Table());
  // push takes ownership, drops undone steps and calls redo() at once. FShown must still be the
  // old table here, so it moves on only afterwards.
  push(new TTableChange(*this, name, FShown, after, vehicleBefore, vehicleAfter));
  FShown = std::move(after);
}

int TProjectHistory::UndoStep() {
  if (!canUndo()) return -1;
  // Read before undo() moves the index: at index 3, command(2) is the step undone.
  const int vehicle = static_cast<const TTableChange*>(command(index() - 1))->VehicleBefore;
  undo();
  return vehicle;
}

int TProjectHistory::RedoStep() {
  if (!canRedo()) return -1;
  const int vehicle = static_cast<const TTableChange*>(command(index()))->VehicleAfter;
  redo();
  return vehicle;
}

void TProjectHistory::Show(const std::shared_ptr<const TVehicleTable>& table) {
  FProject.RestoreTable(*table);
  FShown = table;
}
