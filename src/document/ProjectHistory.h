#pragma once
// The project's undo history, kept by the project document. Each change
// keeps the vehicle table as it was before and after, so undo and redo put a
// whole table back; a table holds only the used records and is shared with
// the neighbouring step. The clean state is the project as it was last
// opened, started or saved.

#include <QUndoStack>
#include <memory>

#include "core/Project.h"

class TProjectHistory : public QUndoStack {
  Q_OBJECT

 public:
  explicit TProjectHistory(TProject& project, QObject* parent = nullptr);

  // The project was opened or started anew: no history, nothing unsaved.
  void Start();
  // The project has just been changed by the command `name`. `vehicleBefore`
  // is the vehicle to show when the change is undone, `vehicleAfter` the one
  // to show when it is done again (-1: none in particular).
  void Record(const QString& name, int vehicleBefore, int vehicleAfter);
  // Undoes or redoes the next step and returns the vehicle to show then;
  // -1 when there was nothing to undo or redo.
  int UndoStep();
  int RedoStep();

 private:
  friend class TTableChange;
  void Show(const std::shared_ptr<const TVehicleTable>& table);

  TProject& FProject;
  // The table as the latest step left it: the next step's "before".
  std::shared_ptr<const TVehicleTable> FShown;
};
