// The main window's commands of the cost of ownership: the current car's
// details, the project's assumptions, and the car's listing in the browser.

#include "app/MainWindow.h"
#include "entry/OwnershipDialogs.h"
#include "platform/Dialogs.h"
#include "platform/WebLinks.h"

// The two editing commands pass current values to a dialog, compare the optional result with what
// the project holds, and write it only through ApplyProjectChange. The listing command changes
// nothing in the project. The commands that work on a vehicle stop when the selected index is not
// valid, before it is used as a subscript.
void TMainWindow::EditDetailsClick() {
  const int index = SelectedIndex();
  if (!IsValidIndex(index)) return;
  const TVehicleRecord& vehicle = Project().Vehicles[static_cast<std::size_t>(index)];
  const std::optional<TVehicleDetails> details = FCarDetailsDlg->EditDetails(vehicle, CurrentDistanceUnit());
  // Nothing changed is no step to undo.
  if (!details || *details == vehicle.Details) return;
  // The lambda finds the record again by index in the project it is given, since `vehicle` is a
  // const reference and cannot be written through.
  ApplyProjectChange(
      TProjectChange::EditDetails,
      [&](TProject& project) { project.Vehicles[static_cast<std::size_t>(index)].Details = *details; }, index);
}

void TMainWindow::EditAssumptionsClick() {
  const std::optional<TOwnershipAssumptions> assumptions =
      FAssumptionsDlg->EditAssumptions(Project().Assumptions, CurrentDistanceUnit());
  if (!assumptions || *assumptions == Project().Assumptions) return;
  // Assumptions belong to the whole project, so no vehicle index is passed here.
  ApplyProjectChange(TProjectChange::EditAssumptions, [&](TProject& project) { project.Assumptions = *assumptions; });
}

void TMainWindow::OpenListingClick() {
  const int index = SelectedIndex();
  if (!IsValidIndex(index)) return;
  const std::string& link = Project().Vehicles[static_cast<std::size_t>(index)].Details.Listing;
  if (link.empty()) return;
  // Only a failed opening gets a message, and WebLinkUrl then decides which: a valid address
  // blames the missing browser, an invalid one the link itself.
  if (!OpenWebLink(link))
    MessageDlg(WebLinkUrl(link).isValid()
                   ? tr("The desktop has no browser to open the listing with:\n%1").arg(QString::fromStdString(link))
                   : tr("The listing link is not an http or https address, so it is not opened:\n%1")
                         .arg(QString::fromStdString(link)),
               TMsgDlgType::mtWarning, mbOK);
}
