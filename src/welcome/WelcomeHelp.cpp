#include "welcome/WelcomeHelp.h"

#include <QAbstractButton>
#include <QDialog>
#include <QKeySequence>
#include <QShortcut>

#include "platform/Application.h"

void ShowWelcomeHelp() {
  if (TApplication* app = TApplication::Instance()) app->HelpContext(WelcomeHelpContext);
}

void BindHelpKey(QDialog& dialog, QAbstractButton& helpButton) {
  auto* key = new QShortcut(QKeySequence::HelpContents, &dialog);
  QObject::connect(key, &QShortcut::activated, &helpButton, &QAbstractButton::click);
}
