#pragma once
// Every setting the program keeps, each with its key and its default, in one
// INI file in the user's configuration folder. A TSettings object reads the
// file once, at its first getter; a setter writes the file at once.

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>
#include <optional>

#include "core/BandColors.h"
#include "core/Units.h"
#include "platform/IniFile.h"

// A list of paths as a section of the settings file keeps it: "Count", then
// "Path0" for the first path, "Path1", ...
inline const QString PathListCountKey = QStringLiteral("Count");
QString PathListKey(int index);

class TSettings {
 public:
  TSettings();

  // The settings file, found in the user's configuration folder.
  static inline const QString FileName = QStringLiteral("quenlo.ini");
  // The recent projects, newest first, as a path list; the recent-files
  // menu reads and writes it.
  static inline const QString RecentProjectsSection = QStringLiteral("FileHistory");

  // The newest recent project; empty when there is none.
  QString LastProject() const;
  // Whether the welcome dialog opens at start; on unless switched off.
  bool ShowWelcome() const;
  // Throws EIniFileException when the file cannot be written.
  void SetShowWelcome(bool show);
  // The colour set of the rating bands; the standard set unless another
  // was chosen. A file that only says "HighContrast=1", as earlier versions
  // wrote it, still means high contrast; the choice is written both ways,
  // so that an earlier version reading the file keeps its high contrast.
  TColorSet ColorSet() const;
  void SetColorSet(TColorSet set);
  // The language chosen in Options ("de", "en", ...), kept as "Language" in
  // [Display]; empty, the default, follows the desktop's language
  // (platform/Translations.h).
  QString Language() const;
  void SetLanguage(const QString& language);

  // The unit distances are shown and entered in: the locale's
  // (DefaultDistanceUnit, platform/UnitSettings.h) until another is chosen.
  TDistanceUnit DistanceUnit() const;
  void SetDistanceUnit(TDistanceUnit unit);
  // The currency symbol amounts are shown with: the locale's until another
  // is chosen (a text that cannot be a symbol, IsCurrencySymbol, reads as
  // not chosen). Where it stands is always the locale's.
  QString CurrencySymbol() const;
  void SetCurrencySymbol(const QString& symbol);

  // Whether the main window shows the deal pane; on unless switched off.
  bool ShowDealDetails() const;
  void SetShowDealDetails(bool show);
  // Where the main window's panes are docked and how large they are, as the
  // window saved it (QMainWindow::saveState); empty until first saved.
  QByteArray WindowState() const;
  void SetWindowState(const QByteArray& state);
  // The main window's size as it was left ("1030x600"), which the panes'
  // sizes in WindowState go with; nothing until first saved.
  QSize WindowSize() const;
  void SetWindowSize(const QSize& size);
  // Where the main window was left, its frame's top-left corner ("40,30");
  // nothing until first saved.
  std::optional<QPoint> WindowPosition() const;
  void SetWindowPosition(const QPoint& position);
  // The grid's column widths as the user left them, in pixels from the
  // first data column on ("186,71,..."); empty while the user never
  // resized a column, so that the widths follow the font.
  QList<int> ColumnWidths() const;
  void SetColumnWidths(const QList<int>& widths);
  // Whether the rating chart shows each car's cost of ownership a year
  // rather than its rating: "ChartShows" in [Window], "CostPerYear" or
  // "Rating" (the default).
  bool ChartShowsCostPerYear() const;
  void SetChartShowsCostPerYear(bool costPerYear);

 private:
  TIniFile FIni;
};
