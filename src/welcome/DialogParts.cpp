#include "welcome/DialogParts.h"

#include <QDialog>
#include <QPushButton>

#include "platform/Application.h"

void SetUpFixedDialog(QDialog& dialog, const char* name, const QString& caption, int width, int height) {
  dialog.setObjectName(QLatin1String(name));
  dialog.setWindowTitle(caption);
  dialog.setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  QFont font = dialog.font();
  font.setPointSize(8);
  font.setBold(true);
  dialog.setFont(font);
  dialog.setFixedSize(width, height);
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, const QRect& geometry) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QLatin1String(name));
  button->setGeometry(geometry);
  return button;
}

void ShowWelcomeHelp() {
  if (TApplication* app = TApplication::Instance()) app->HelpContext(WelcomeHelpContext);
}
