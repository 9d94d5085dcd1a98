#pragma once
// The vehicle entry wizard's dialog.

#include <QDialog>

class TCarEditDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TCarEditDlg(QWidget* parent = nullptr);

  // Enters a new vehicle and appends it on Finish.
  void AddVehicleWizard();
  // Edits vehicle `index`, opening the page of grid column `column`.
  void EditVehicleWizard(int index, int column);
};
