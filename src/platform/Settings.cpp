#include "platform/Settings.h"

#include <QStringList>

namespace {

const QString WelcomeSection = QStringLiteral("Welcome");
const QString ShowWelcomeKey = QStringLiteral("Show");
const QString WindowSection = QStringLiteral("Window");
const QString DealDetailsKey = QStringLiteral("DealDetails");
// Base64, so that the file stays plain text with one line per key.
const QString WindowStateKey = QStringLiteral("State");
const QString WindowSizeKey = QStringLiteral("Size");
const QString DisplaySection = QStringLiteral("Display");
const QString HighContrastKey = QStringLiteral("HighContrast");

}  // namespace

QString PathListKey(int index) { return QStringLiteral("Path") + QString::number(index); }

TSettings::TSettings() : FIni(FileName) {}

QString TSettings::LastProject() const { return FIni.ReadString(RecentProjectsSection, PathListKey(0), QString()); }

bool TSettings::ShowWelcome() const { return FIni.ReadBool(WelcomeSection, ShowWelcomeKey, true); }

void TSettings::SetShowWelcome(bool show) { FIni.WriteBool(WelcomeSection, ShowWelcomeKey, show); }

bool TSettings::ShowDealDetails() const { return FIni.ReadBool(WindowSection, DealDetailsKey, true); }

void TSettings::SetShowDealDetails(bool show) { FIni.WriteBool(WindowSection, DealDetailsKey, show); }

QByteArray TSettings::WindowState() const {
  return QByteArray::fromBase64(FIni.ReadString(WindowSection, WindowStateKey, QString()).toLatin1());
}

void TSettings::SetWindowState(const QByteArray& state) {
  FIni.WriteString(WindowSection, WindowStateKey, QString::fromLatin1(state.toBase64()));
}

QSize TSettings::WindowSize() const {
  const QStringList parts = FIni.ReadString(WindowSection, WindowSizeKey, QString()).split(QLatin1Char('x'));
  bool wide = false;
  bool high = false;
  const QSize size = parts.size() == 2 ? QSize(parts[0].toInt(&wide), parts[1].toInt(&high)) : QSize();
  return wide && high && size.width() > 0 && size.height() > 0 ? size : QSize();
}

void TSettings::SetWindowSize(const QSize& size) {
  FIni.WriteString(WindowSection, WindowSizeKey,
                   QString::number(size.width()) + QLatin1Char('x') + QString::number(size.height()));
}
bool TSettings::HighContrastColors() const { return FIni.ReadBool(DisplaySection, HighContrastKey, false); }

void TSettings::SetHighContrastColors(bool on) { FIni.WriteBool(DisplaySection, HighContrastKey, on); }
