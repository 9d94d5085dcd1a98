#include "platform/Settings.h"

namespace {

const QString WelcomeSection = QStringLiteral("Welcome");
const QString ShowWelcomeKey = QStringLiteral("Show");
const QString DisplaySection = QStringLiteral("Display");
const QString HighContrastKey = QStringLiteral("HighContrast");

}  // namespace

QString PathListKey(int index) { return QStringLiteral("Path") + QString::number(index); }

TSettings::TSettings() : FIni(FileName) {}

QString TSettings::LastProject() const { return FIni.ReadString(RecentProjectsSection, PathListKey(0), QString()); }

bool TSettings::ShowWelcome() const { return FIni.ReadBool(WelcomeSection, ShowWelcomeKey, true); }

void TSettings::SetShowWelcome(bool show) { FIni.WriteBool(WelcomeSection, ShowWelcomeKey, show); }

bool TSettings::HighContrastColors() const { return FIni.ReadBool(DisplaySection, HighContrastKey, false); }

void TSettings::SetHighContrastColors(bool on) { FIni.WriteBool(DisplaySection, HighContrastKey, on); }
