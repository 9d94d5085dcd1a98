/*
 * Builds the evaluation as one string and hands it to the clipboard. CopyEvaluation asks
 * BuildEvaluationText for the whole text, which is put together in order: header lines, the row of
 * headings, then one row per vehicle. The Append functions add to the caller's string and keep no
 * state of their own, so the order of calls is the order of the output. The wording is passed down
 * to whatever picks a word, so one text doesn't mix the two forms.
 */
#include "output/CarClipboard.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <stdexcept>

#include "core/Formatting.h"
#include "core/MoneyFormat.h"
#include "core/Units.h"
#include "core/Win1252.h"
#include "output/ReportTexts.h"

namespace {

constexpr const char* LineEnd = "\r\n";

// A record's field (Windows-1252) as UTF-8; a control character shows as
// its picture, so that no field breaks its row or shifts its columns.
void AppendCell(std::string& text, const std::string& field) {
  // The tab comes before the field, so a row has to begin with something untabbed (the vehicle
  // number) and ends without a stray tab.
  text += '\t';
  text += Win1252ToUtf8ShowingControls(field);
}

// An amount of the program's own making, its currency symbol whole.
void AppendAmountCell(std::string& text, const std::string& amount) {
  text += '\t';
  text += ShownText(amount);
}

// The file's name whole, as the system spells it; a control character in it
// shows as its picture too.
std::string ShownTitle(const TProject& project) {
  // Works on code points, not UTF-8 bytes, so each control character is exchanged as one unit and
  // multi-byte characters stay intact.
  std::u32string points = Utf8ToCodePoints(ProjectFileTitle(project).toStdString());
  for (char32_t& c : points) c = ControlPicture(c);
  return CodePointsToUtf8(points);
}

// A heading or word (ASCII English) as UTF-8 in the wording asked for.
std::string Worded(const char* english, TWording wording) {
  // The context must match the one in the QT_TRANSLATE_NOOP marks; without a matching translation
  // Qt returns the English text itself.
  return wording == TWording::Shown ? QCoreApplication::translate("CarClipboard", english).toStdString()
                                    : std::string(english);
}

// AppendVehicleRow passes this word through AppendCell, which converts from Windows-1252, so
// unlike the result of Worded it must not be UTF-8 yet.
std::string Condition(std::int32_t code, TWording wording) {
  return wording == TWording::Shown ? ShownConditionWord(code) : ConditionWord(code);
}

std::string Reliability(std::int32_t code, TWording wording) {
  return wording == TWording::Shown ? ShownReliabilityWord(code) : ReliabilityWord(code);
}

// clang-format off
const char* const ColumnHeadings[] = {
    "#", QT_TRANSLATE_NOOP("CarClipboard", "Description"), QT_TRANSLATE_NOOP("CarClipboard", "Make"),
    QT_TRANSLATE_NOOP("CarClipboard", "Model"), QT_TRANSLATE_NOOP("CarClipboard", "Year"),
    QT_TRANSLATE_NOOP("CarClipboard", "Price"), QT_TRANSLATE_NOOP("CarClipboard", "Mileage"),
    QT_TRANSLATE_NOOP("CarClipboard", "Rating"), QT_TRANSLATE_NOOP("CarClipboard", "Tires"),
    QT_TRANSLATE_NOOP("CarClipboard", "Body"), QT_TRANSLATE_NOOP("CarClipboard", "Engine"),
    QT_TRANSLATE_NOOP("CarClipboard", "DriveTrain"), QT_TRANSLATE_NOOP("CarClipboard", "Overall"),
    QT_TRANSLATE_NOOP("CarClipboard", "Accessories")};
// clang-format on

// The mileage's heading names kilometres where they are shown.
const char* const MileageHeading = ColumnHeadings[6];
const char* const MileageInKilometres = QT_TRANSLATE_NOOP("CarClipboard", "Mileage (km)");

}  // namespace

void CopyEvaluation(const TProject& project, const TDate& today) {
  // Built before the clipboard is touched: if this throws, the old content stays.
  const std::string text = BuildEvaluationText(project, today);
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (clipboard == nullptr)
    throw std::runtime_error(QCoreApplication::translate("CarClipboard", "Cannot open clipboard").toStdString());
  clipboard->setText(QString::fromStdString(text));
}

std::string BuildEvaluationText(const TProject& project, const TDate& today, TWording wording) {
  std::string text;
  AppendEvaluationHeader(project, today, text, wording);
  for (const char* heading : ColumnHeadings) {
    // Compares addresses, not texts. Only "#" goes without a tab, giving 13 tabs for 14 columns,
    // the same as a number followed by the 13 cells of AppendVehicleRow.
    if (heading != ColumnHeadings[0]) text += '\t';
    // Mileage is also recognised by its address, entry 6 counted from "#" as 0; a heading inserted
    // before it must move that index. The unit is settled first, so that Worded translates the
    // heading chosen.
    text += Worded(heading == MileageHeading ? ForDistanceUnit(heading, MileageInKilometres) : heading, wording);
  }
  text += LineEnd;
  // With no vehicles the text ends after the headings.
  for (int i = 0; i < project.VehicleCount; ++i) {
    text += std::to_string(i + 1);
    AppendVehicleRow(project.Vehicles[i], text, wording);
  }
  return text;
}

void AppendEvaluationHeader(const TProject& project, const TDate& today, std::string& text, TWording wording) {
  text += Worded(QT_TRANSLATE_NOOP("CarClipboard", "VELMORA EVALUATION INFORMATION"), wording);
  text += LineEnd;
  text += Worded(QT_TRANSLATE_NOOP("CarClipboard", "Project: "), wording) + ShownTitle(project);
  text += LineEnd;
  text += Worded(QT_TRANSLATE_NOOP("CarClipboard", "Date: "), wording) + DateText(today);
  text += LineEnd;
}

// The cells must keep the order of ColumnHeadings; Reliability stands under "Overall".
void AppendVehicleRow(const TVehicleRecord& r, std::string& text, TWording wording) {
  AppendCell(text, r.Description);
  AppendCell(text, r.Make);
  AppendCell(text, r.Model);
  AppendCell(text, std::to_string(r.Year));
  AppendAmountCell(text, MoneyText(r.Price, 2));
  AppendCell(text, DistanceText(r.Mileage));
  AppendAmountCell(text, RatingText(r.Rating, wording));
  AppendCell(text, Condition(r.Tires, wording));
  AppendCell(text, Condition(r.Body, wording));
  AppendCell(text, Condition(r.Engine, wording));
  AppendCell(text, Condition(r.Drivetrain, wording));
  AppendCell(text, Reliability(r.Reliability, wording));
  AppendAccessoriesCell(r, text, wording);
  text += LineEnd;
}

// Either path adds exactly one cell, so the row keeps its column count.
void AppendAccessoriesCell(const TVehicleRecord& r, std::string& text, TWording wording) {
  if (HasNoAccessories(r)) {
    text += '\t' + Worded(QT_TRANSLATE_NOOP("CarClipboard", "None"), wording);
    return;
  }
  AppendAmountCell(text, MoneyText(AccessoriesTotal(r), 2));
}
