#pragma once
// What the welcome and options dialogs share: their help topic.

#include "help/context.h"

// The help file's topic for the welcome and options dialogs.
inline constexpr int WelcomeHelpContext = IDH_WELCOME_OPTIONS;
void ShowWelcomeHelp();
