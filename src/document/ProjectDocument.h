#pragma once
// The project document: the project with its undo history, its file name and
// its modified flag. Everyone else reads the project; the one way to change
// it is Change(), which rates the vehicles, records the undo step, sets the
// flag and tells the followers (Changed). The main window, the deal pane,
// the rating chart and the command line follow it.

#include <QObject>
#include <QString>
#include <functional>
#include <string>

#include "core/Project.h"
#include "document/ProjectHistory.h"

// What changed the project: the command that did it.
enum class TProjectChange {
  AddVehicle,
  EditVehicle,
  DeleteVehicle,
  SortRatings,
  OpenProject,
  NewProject,
  ImportFromCsv,
  EditDetails,      // a car's listing, VIN, notes and running costs
  EditAssumptions,  // the project's assumptions for the cost of ownership
};
// The command's name as the user knows it: "Add Vehicle", "Open Project", ...
QString ChangeName(TProjectChange change);

class TProjectDocument : public QObject {
  Q_OBJECT

 public:
  explicit TProjectDocument(QObject* parent = nullptr);

  const TProject& Project() const { return FProject; }
  // The undo history; its clean state is the saved project.
  const TProjectHistory& History() const { return FHistory; }
  const std::string& FileName() const { return FProject.ProjectFileName; }
  bool IsModified() const { return FProject.ProjectModified; }

  // The clock the vehicles are rated by.
  void SetToday(TTodayFunc today);

  // What a change does to the table, with the core's table operations
  // (AppendVehicle, DeleteVehicle, SortByRating, ReplaceVehicles, ...); they
  // change the vehicles and nothing else.
  using TTableEdit = std::function<void(TProject& project)>;
  // The one way to change the project. `edit` changes the table (none: the
  // table stays as it is and is only rated); then the vehicles are rated
  // anew (a sort keeps the ratings), the change joins the undo history (an
  // opened or a new project starts a history of its own), the modified flag
  // follows the history, and Changed tells the followers.
  // `vehicle`: the vehicle the change was about, shown when the change is
  // made or redone; `shownBefore`: the vehicle shown before it, shown again
  // when it is undone (-1: none in particular).
  void Change(TProjectChange change, const TTableEdit& edit = nullptr, int vehicle = -1, int shownBefore = -1);
  // The latest step undone, or the next one redone: the table as it was,
  // told as "Undo Delete Vehicle", "Redo Sort Ratings". Nothing when there
  // is no such step.
  void Undo();
  void Redo();

  // Names the project after its file (empty: no file yet).
  void SetFileName(const std::string& path);
  // The one writer of the modified flag. Changes, undo and redo set it from
  // the history; a save clears it through MarkSaved.
  void SetModified(bool flag);
  // The project as it stands is the saved one: undoing back to here shows
  // nothing unsaved again.
  void MarkSaved();

 signals:
  // The project changed; `command` names what changed it (ChangeName, or
  // "Undo ..."/"Redo ..."), `vehicle` is the vehicle to show (-1: the
  // followers keep theirs).
  void Changed(const QString& command, int vehicle);
  void ModifiedChanged(bool modified);
  void FileNameChanged(const QString& path);

 private:
  // What every change, undo and redo ends in.
  void Tell(const QString& command, int vehicle);

  TProject FProject;
  TProjectHistory FHistory{FProject};
};
