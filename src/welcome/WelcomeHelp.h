#pragma once
// What the welcome and options dialogs share: their help topic.

// The help file's topic for the welcome and options dialogs.
inline constexpr int WelcomeHelpContext = 13;
void ShowWelcomeHelp();
