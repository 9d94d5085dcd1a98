#include "entry/Caredit.h"

TCarEditDlg::TCarEditDlg(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("CarEditDlg"));
  setWindowTitle(QStringLiteral("Vehicle Entry Wizard"));
  setFixedSize(344, 333);
}

void TCarEditDlg::AddVehicleWizard() {}

void TCarEditDlg::EditVehicleWizard(int, int) {}
