#pragma once
// What the welcome and options dialogs share: their help topic.

#include "help/context.h"

class QAbstractButton;
class QDialog;

// The help file's topic for the welcome and options dialogs.
inline constexpr int WelcomeHelpContext = IDH_WELCOME_OPTIONS;
void ShowWelcomeHelp();
// F1 in the dialog presses its Help button, as in the vehicle wizard.
void BindHelpKey(QDialog& dialog, QAbstractButton& helpButton);
