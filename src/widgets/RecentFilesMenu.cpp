#include "widgets/RecentFilesMenu.h"

#include <QAction>
#include <algorithm>

#include "platform/Command.h"
#include "platform/Dialogs.h"
#include "platform/IniFile.h"
#include "platform/Settings.h"

namespace {

// An entry leaves the submenu at once but is deleted only once control is
// back in the event loop: it may be the very entry whose click is running.
void DiscardEntry(QMenu* menu, QAction* action) {
  menu->removeAction(action);
  action->deleteLater();
}

}  // namespace

TRecentFilesMenu::TRecentFilesMenu(QObject* owner) : QObject(owner) {}

QString TRecentFilesMenu::DisplayName(const QString& path) const {
  QString name = ShowPath ? path : path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
  // A "&" in a file name is shown as it is, not taken as an accelerator.
  return name.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

int TRecentFilesMenu::IndexOfPath(const QString& path) const {
  for (int i = 0; i < FPaths.size(); ++i)
    if (FPaths[i].compare(path, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

QString TRecentFilesMenu::PathOfItem(QAction* item) const {
  return MenuItem ? FPaths.value(MenuItem->actions().indexOf(item)) : QString();
}

void TRecentFilesMenu::AddEntry(QMenu* menu, const QString& path, bool atTop) {
  if (const int i = IndexOfPath(path); i >= 0) DeleteEntry(menu, i);
  // The entry belongs to the menu's owner (the form), or to the menu.
  QObject* owner = menu->parent() ? menu->parent() : menu;
  auto* action = new QAction(DisplayName(path), owner);
  // Errors of the owner's handler are reported here: they must not unwind
  // through the menu's own code.
  connect(action, &QAction::triggered, this, Command([this, action] { EntryClick(action); }));
  // Inserting before no action appends.
  menu->insertAction(atTop ? menu->actions().value(0) : nullptr, action);
  FPaths.insert(atTop ? 0 : FPaths.size(), path);
  if (NumberItems) NumberEntries(menu);
}

void TRecentFilesMenu::DeleteEntry(QMenu* menu, int index) {
  if (index < 0 || index >= FPaths.size()) return;
  FPaths.removeAt(index);
  if (QAction* action = menu->actions().value(index)) DiscardEntry(menu, action);
}

void TRecentFilesMenu::ClearEntries(QMenu* menu) {
  for (QAction* action : menu->actions()) DiscardEntry(menu, action);
  FPaths.clear();
}

void TRecentFilesMenu::TrimToLimit(QMenu* menu) {
  for (int i = int(FPaths.size()) - 1; i >= std::max(Limit, 0); --i) DeleteEntry(menu, i);
}

void TRecentFilesMenu::NumberEntries(QMenu* menu) {
  const QList<QAction*> actions = menu->actions();
  for (int i = 0; i < std::min(int(actions.size()), int(FPaths.size())); ++i)
    actions[i]->setText(QLatin1Char('&') + QString::number(i + 1) + QLatin1Char(' ') + DisplayName(FPaths[i]));
}

void TRecentFilesMenu::AddPath(const QString& path) {
  if (!MenuItem) return;
  AddEntry(MenuItem, path, true);
  TrimToLimit(MenuItem);
}

void TRecentFilesMenu::LoadFromINI() {
  if (!MenuItem) return;
  ClearEntries(MenuItem);
  try {
    const TIniFile ini(INIFile);
    // A damaged "Count" must not stall the start; no real list comes near this.
    const int count = std::min(ini.ReadInteger(INISection, PathListCountKey, 0), std::max(Limit, 100));
    for (int i = 0; i < count; ++i) AddEntry(MenuItem, ini.ReadString(INISection, PathListKey(i), QString()), false);
  } catch (const std::exception&) {
    ShowAccessError();
  }
}

void TRecentFilesMenu::SaveToINI() {
  if (!MenuItem || INIFile.isEmpty()) return;
  try {
    // The whole list in one rewrite: the file never holds half of it.
    QList<std::pair<QString, QString>> keys{{PathListCountKey, QString::number(FPaths.size())}};
    for (int i = 0; i < FPaths.size(); ++i) keys.append({PathListKey(i), FPaths[i]});
    TIniFile(INIFile).ReplaceSection(INISection, keys);
  } catch (const std::exception&) {
    ShowAccessError();
  }
}

void TRecentFilesMenu::EntryClick(QAction* sender) {
  if (!MenuItem || !MenuItem->actions().contains(sender)) return;
  const QString path = PathOfItem(sender);
  if (OnMenuClick) OnMenuClick(this, path);
  if (UpdateOnClick) AddPath(path);
}

void TRecentFilesMenu::ShowAccessError() {
  if (!ShowErrors) return;
  MessageDlg(tr("Unable to access: %1\nYou may not permission to access the Windows folder")
                 .replace(QLatin1Char('\n'), QStringLiteral("\r\n"))
                 .arg(INIFile),
             TMsgDlgType::mtWarning, mbOK);
}
