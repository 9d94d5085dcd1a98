/*
 * Sets up a dialog of fixed size and runs it modally when a vehicle is to be added.
 */
#include "entry/Caredit.h"

#include "platform/ModalDialogs.h"

TCarEditDlg::TCarEditDlg(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("CarEditDlg"));
  setWindowTitle(QStringLiteral("Vehicle Entry Wizard"));
  setFixedSize(344, 333);
}

void TCarEditDlg::AddVehicleWizard() { ExecDialog(*this); }

void TCarEditDlg::EditVehicleWizard(int, int) {}
