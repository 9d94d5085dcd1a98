/*
 * Reads and writes the program's preferences as text in an ini file, each getter and setter pair
 * sharing one section and key. Nothing is cached here: a getter parses the stored text anew each
 * time. Text that is missing or malformed never raises an error in the parsing here but turns into
 * a default, an empty value or nothing, so a file edited by hand still gives usable settings.
 * Lists of numbers and named choices go through shared helpers and tables, which keep reading and
 * writing in step.
 */
#include "platform/Settings.h"

#include <QStringList>

#include "core/MoneyFormat.h"
#include "platform/UnitSettings.h"

namespace {

// These texts are the file's format: changing one makes values already saved under it unreachable,
// and the getter falls back to its default.
const QString WelcomeSection = QStringLiteral("Welcome");
const QString ShowWelcomeKey = QStringLiteral("Show");
const QString WindowSection = QStringLiteral("Window");
const QString DealDetailsKey = QStringLiteral("DealDetails");
// Base64, so that the file stays plain text with one line per key.
const QString WindowStateKey = QStringLiteral("State");
const QString WindowSizeKey = QStringLiteral("Size");
const QString DisplaySection = QStringLiteral("Display");
const QString HighContrastKey = QStringLiteral("HighContrast");
const QString ColorsKey = QStringLiteral("Colors");
const QString DistanceKey = QStringLiteral("Distance");
const QString CurrencyKey = QStringLiteral("Currency");
const QString LanguageKey = QStringLiteral("Language");
const QString WindowPositionKey = QStringLiteral("Position");
const QString ColumnWidthsKey = QStringLiteral("ColumnWidths");
const QString ChartShowsKey = QStringLiteral("ChartShows");
const QString ChartShowsCost = QStringLiteral("CostPerYear");
const QString ChartShowsRating = QStringLiteral("Rating");

// The colour sets as the settings file names them.
struct TColorSetName {
  // The name is stored rather than the enumerator's number, so reordering the enumeration does not
  // change what a saved file means.
  TColorSet Set;
  const char* Name;
};
// Searched in both directions, by name when reading and by value when writing; a set left out here
// could be neither saved nor read back by name.
const TColorSetName ColorSetNames[] = {
    {TColorSet::Standard, "Standard"},
    {TColorSet::Classic, "Classic"},
    {TColorSet::HighContrast, "HighContrast"},
};

// The distance units as the settings file names them.
struct TDistanceUnitName {
  TDistanceUnit Unit;
  const char* Name;
};
const TDistanceUnitName DistanceUnitNames[] = {
    {TDistanceUnit::Miles, "Miles"},
    {TDistanceUnit::Kilometres, "Kilometres"},
};

// Whole numbers separated by `separator`; nothing when any part is not one.
std::optional<QList<int>> NumberList(const QString& text, QChar separator) {
  QList<int> numbers;
  // An empty text splits into one empty part, which is no number, so a missing key gives nothing
  // rather than an empty list. "1100x700" gives 1100 and 700; "1100x" gives nothing.
  for (const QString& part : text.split(separator)) {
    bool ok = false;
    numbers << part.trimmed().toInt(&ok);
    if (!ok) return std::nullopt;
  }
  return numbers;
}

// The inverse of NumberList when given the same separator; an empty list becomes an empty text.
QString NumberListText(const QList<int>& numbers, QChar separator) {
  QStringList parts;
  for (int n : numbers) parts << QString::number(n);
  return parts.join(separator);
}

}  // namespace

// Index 0 gives "Path0", the entry LastProject reads.
QString PathListKey(int index) { return QStringLiteral("Path") + QString::number(index); }

TSettings::TSettings() : FIni(FileName) {}

QString TSettings::LastProject() const { return FIni.ReadString(RecentProjectsSection, PathListKey(0), QString()); }

bool TSettings::ShowWelcome() const { return FIni.ReadBool(WelcomeSection, ShowWelcomeKey, true); }

void TSettings::SetShowWelcome(bool show) { FIni.WriteBool(WelcomeSection, ShowWelcomeKey, show); }

bool TSettings::ShowDealDetails() const { return FIni.ReadBool(WindowSection, DealDetailsKey, true); }

void TSettings::SetShowDealDetails(bool show) { FIni.WriteBool(WindowSection, DealDetailsKey, show); }

QByteArray TSettings::WindowState() const {
  // A missing key decodes to an empty array. Latin-1 loses nothing, since Base64 is plain ASCII.
  return QByteArray::fromBase64(FIni.ReadString(WindowSection, WindowStateKey, QString()).toLatin1());
}

void TSettings::SetWindowState(const QByteArray& state) {
  FIni.WriteString(WindowSection, WindowStateKey, QString::fromLatin1(state.toBase64()));
}

QSize TSettings::WindowSize() const {
  const auto parts = NumberList(FIni.ReadString(WindowSection, WindowSizeKey, QString()), QLatin1Char('x'));
  const QSize size = parts && parts->size() == 2 ? QSize(parts->at(0), parts->at(1)) : QSize();
  // A default QSize is invalid, with both sides -1, so it fails this test as "0x600" does; callers
  // get either two positive sides or an invalid size.
  return size.width() > 0 && size.height() > 0 ? size : QSize();
}

void TSettings::SetWindowSize(const QSize& size) {
  FIni.WriteString(WindowSection, WindowSizeKey, NumberListText({size.width(), size.height()}, QLatin1Char('x')));
}

std::optional<QPoint> TSettings::WindowPosition() const {
  const auto parts = NumberList(FIni.ReadString(WindowSection, WindowPositionKey, QString()), QLatin1Char(','));
  // Only the count is checked: negative coordinates such as "-1200,40" are valid, as a screen can
  // lie left of the main one. Hence an optional, there being no position that could stand for
  // none.
  if (!parts || parts->size() != 2) return std::nullopt;
  return QPoint(parts->at(0), parts->at(1));
}

void TSettings::SetWindowPosition(const QPoint& position) {
  FIni.WriteString(WindowSection, WindowPositionKey, NumberListText({position.x(), position.y()}, QLatin1Char(',')));
}

QList<int> TSettings::ColumnWidths() const {
  const QString text = FIni.ReadString(WindowSection, ColumnWidthsKey, QString());
  if (text.isEmpty()) return {};
  const auto widths = NumberList(text, QLatin1Char(','));
  if (!widths) return {};
  // One width of zero or less discards the whole list, so "80,0,60" gives an empty one; a partial
  // list would put widths on the wrong columns.
  for (int width : *widths)
    if (width <= 0) return {};
  return *widths;
}

void TSettings::SetColumnWidths(const QList<int>& widths) {
  FIni.WriteString(WindowSection, ColumnWidthsKey, NumberListText(widths, QLatin1Char(',')));
}

bool TSettings::ChartShowsCostPerYear() const {
  // Only the cost name, in any case, gives true; a missing or unknown value means the rating.
  return FIni.ReadString(WindowSection, ChartShowsKey, ChartShowsRating).compare(ChartShowsCost, Qt::CaseInsensitive) ==
         0;
}

void TSettings::SetChartShowsCostPerYear(bool costPerYear) {
  FIni.WriteString(WindowSection, ChartShowsKey, costPerYear ? ChartShowsCost : ChartShowsRating);
}

TColorSet TSettings::ColorSet() const {
  const QString name = FIni.ReadString(DisplaySection, ColorsKey, QString());
  for (const TColorSetName& entry : ColorSetNames)
    if (name.compare(QLatin1String(entry.Name), Qt::CaseInsensitive) == 0) return entry.Set;
  // Reached when the name is missing or unknown: the older-style yes/no key then decides between
  // two sets, and Classic can come only from the name.
  return FIni.ReadBool(DisplaySection, HighContrastKey, false) ? TColorSet::HighContrast : TColorSet::Standard;
}

void TSettings::SetColorSet(TColorSet set) {
  for (const TColorSetName& entry : ColorSetNames)
    if (entry.Set == set) FIni.WriteString(DisplaySection, ColorsKey, QLatin1String(entry.Name));
  // Written along with the name so that the two keys agree, whichever of them is read.
  FIni.WriteBool(DisplaySection, HighContrastKey, set == TColorSet::HighContrast);
}

TDistanceUnit TSettings::DistanceUnit() const {
  const QString name = FIni.ReadString(DisplaySection, DistanceKey, QString());
  for (const TDistanceUnitName& entry : DistanceUnitNames)
    if (name.compare(QLatin1String(entry.Name), Qt::CaseInsensitive) == 0) return entry.Unit;
  // A missing or unknown name is not an error; the default unit is asked for at each read and is
  // not written to the file.
  return DefaultDistanceUnit();
}

void TSettings::SetDistanceUnit(TDistanceUnit unit) {
  for (const TDistanceUnitName& entry : DistanceUnitNames)
    if (entry.Unit == unit) FIni.WriteString(DisplaySection, DistanceKey, QLatin1String(entry.Name));
}

QString TSettings::CurrencySymbol() const {
  const QString symbol = FIni.ReadString(DisplaySection, CurrencyKey, QString());
  // Checked on reading, because the setter stores whatever it is given; a text that is no currency
  // symbol gives way to the default format's symbol.
  if (IsCurrencySymbol(symbol.toStdString())) return symbol;
  return QString::fromStdString(DefaultMoneyFormat().Symbol);
}

void TSettings::SetCurrencySymbol(const QString& symbol) { FIni.WriteString(DisplaySection, CurrencyKey, symbol); }

// Empty when no language is stored; spaces around a name typed by hand are dropped.
QString TSettings::Language() const { return FIni.ReadString(DisplaySection, LanguageKey, QString()).trimmed(); }

void TSettings::SetLanguage(const QString& language) { FIni.WriteString(DisplaySection, LanguageKey, language); }
