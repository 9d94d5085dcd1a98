/*
 * Gives the options dialog its object name, title and fixed size.
 */
#include "welcome/Caroptn.h"

TCarOptionsDlg::TCarOptionsDlg(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("CarOptionsDlg"));
  setWindowTitle(QStringLiteral("Options"));
  setFixedSize(307, 111);
}
