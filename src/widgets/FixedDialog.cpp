#include "widgets/FixedDialog.h"

#include <QDialog>
#include <QPushButton>

QFont SmallFont(const QFont& base, bool bold) {
  QFont font = base;
  font.setPointSize(8);
  font.setBold(bold);
  return font;
}

void SetUpFixedDialog(QDialog& dialog, const char* name, const QString& caption, int width, int height) {
  dialog.setObjectName(QLatin1String(name));
  dialog.setWindowTitle(caption);
  dialog.setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  dialog.setFont(SmallFont(dialog.font(), true));
  dialog.setFixedSize(width, height);
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, const QRect& geometry) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QLatin1String(name));
  button->setGeometry(geometry);
  return button;
}
