#include "platform/Settings.h"

namespace {

const QString WelcomeSection = QStringLiteral("Welcome");
const QString ShowWelcomeKey = QStringLiteral("Show");

}  // namespace

QString PathListKey(int index) { return QStringLiteral("Path") + QString::number(index); }

TSettings::TSettings() : FIni(FileName) {}

QString TSettings::LastProject() const { return FIni.ReadString(RecentProjectsSection, PathListKey(0), QString()); }

bool TSettings::ShowWelcome() const { return FIni.ReadBool(WelcomeSection, ShowWelcomeKey, true); }

void TSettings::SetShowWelcome(bool show) { FIni.WriteBool(WelcomeSection, ShowWelcomeKey, show); }
