#include "platform/Settings.h"

namespace {

const QString WelcomeSection = QStringLiteral("Welcome");
const QString ShowWelcomeKey = QStringLiteral("Show");

}  // namespace

QString PathListKey(int index) { return QStringLiteral("Path") + QString::number(index); }

TSettings::TSettings() : Ini(FileName) {}

QString TSettings::LastProject() const { return Ini.ReadString(RecentProjectsSection, PathListKey(0), QString()); }

bool TSettings::ShowWelcome() const { return Ini.ReadBool(WelcomeSection, ShowWelcomeKey, true); }

void TSettings::SetShowWelcome(bool show) { Ini.WriteBool(WelcomeSection, ShowWelcomeKey, show); }
