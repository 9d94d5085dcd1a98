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

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, const QRect& geometry,
                        const QIcon& picture) {
  auto* button = new QPushButton(picture, caption, parent);
  button->setObjectName(QLatin1String(name));
  button->setGeometry(geometry);
  return button;
}

QIcon ThemePicture(const QWidget* widget, QStyle::StandardPixmap picture) {
  return widget->style()->standardIcon(picture, nullptr, widget);
}

void ShowWelcomeHelp() {
  if (TApplication* app = TApplication::Instance()) app->HelpContext(WelcomeHelpContext);
}
