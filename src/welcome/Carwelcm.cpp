/*
 * Gives the welcome dialog its object name, title and fixed size.
 */
#include "welcome/Carwelcm.h"

TWelcomeDlg::TWelcomeDlg(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("WelcomeDlg"));
  setWindowTitle(QStringLiteral("Welcome To Velmora"));
  setFixedSize(357, 258);
}
