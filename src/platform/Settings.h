#pragma once
// Where the program keeps its settings: one INI file, shared by the recent
// projects list and the welcome and options dialogs.

#include <QString>

inline const QString SettingsFileName = QStringLiteral("quenlo.ini");
// The recent projects: "Count", then "Path0" (the newest), "Path1", ...
inline const QString FileHistorySection = QStringLiteral("FileHistory");
inline const QString NewestPathKey = QStringLiteral("Path0");
// "Show": whether the welcome dialog opens at start, "1" or "0".
inline const QString WelcomeSection = QStringLiteral("Welcome");
inline const QString ShowWelcomeKey = QStringLiteral("Show");
