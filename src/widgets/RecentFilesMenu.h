#pragma once
// The recent files list: the paths last used, newest first, shown as
// numbered entries of a submenu and kept in one section of the settings
// file as a path list (platform/Settings.h). It knows nothing of what the
// files hold; choosing an entry hands its path to the owner.

#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

class QAction;

// Sender is always the TRecentFilesMenu itself, never the menu entry.
using TMenuClickEvent = std::function<void(QObject* sender, const QString& path)>;

class TRecentFilesMenu : public QObject {
  Q_OBJECT

 public:
  explicit TRecentFilesMenu(QObject* owner = nullptr);

  // Most entries kept once a path is added (a longer list read from the
  // settings file stays until then).
  int Limit = 5;
  // The settings file, as TIniFile takes it; empty: nothing is saved.
  QString INIFile;
  QString INISection;
  // The submenu that shows the entries and holds nothing else. Unassigned,
  // loading, adding and saving do nothing.
  QPointer<QMenu> MenuItem;
  TMenuClickEvent OnMenuClick;
  // Captions "&1 name", "&2 name", ... so the number is the accelerator.
  bool NumberItems = true;
  // Captions show the full path rather than the file name.
  bool ShowPath = false;
  // A warning box when the settings file cannot be read or written.
  bool ShowErrors = false;
  // A chosen entry moves to the top once the owner has handled it.
  bool UpdateOnClick = false;

  // Rebuilds the list and the submenu from the settings file.
  void LoadFromINI();
  // Puts the path at the top and trims the list; the file is not written.
  void AddPath(const QString& path);
  // Replaces the section with the list.
  void SaveToINI();

  // The entries' full paths, top first.
  const QStringList& Paths() const { return FPaths; }

  // A path already listed (in any letter case) leaves its old place.
  void AddEntry(QMenu* menu, const QString& path, bool atTop);
  void DeleteEntry(QMenu* menu, int index);
  void ClearEntries(QMenu* menu);
  void TrimToLimit(QMenu* menu);
  void NumberEntries(QMenu* menu);
  // Position of the path compared without regard to letter case, or -1.
  int IndexOfPath(const QString& path) const;
  // The path of an entry of MenuItem; empty for anything else.
  QString PathOfItem(QAction* item) const;
  // What choosing an entry does; errors of the owner's handler pass on.
  void EntryClick(QAction* sender);
  void ShowAccessError();

 private:
  QString DisplayName(const QString& path) const;
  QStringList FPaths;
};
