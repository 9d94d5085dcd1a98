#include "output/CarClipboard.h"

#include <QClipboard>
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
  std::u32string points = Utf8ToCodePoints(ProjectFileTitle(project).toStdString());
  for (char32_t& c : points) c = ControlPicture(c);
  return CodePointsToUtf8(points);
}

}  // namespace

void CopyEvaluation(const TProject& project, const TDate& today) {
  const std::string text = BuildEvaluationText(project, today);
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (clipboard == nullptr) throw std::runtime_error("Cannot open clipboard");
  clipboard->setText(QString::fromStdString(text));
}

std::string BuildEvaluationText(const TProject& project, const TDate& today) {
  std::string text;
  AppendEvaluationHeader(project, today, text);
  text += "#\tDescription\tMake\tModel\tYear\tPrice\t" + WithDistanceUnit("Mileage") +
          "\tRating\tTires\tBody\tEngine\tDriveTrain\tOverall\tAccessories";
  text += LineEnd;
  for (int i = 0; i < project.VehicleCount; ++i) {
    text += std::to_string(i + 1);
    AppendVehicleRow(project.Vehicles[i], text);
  }
  return text;
}

void AppendEvaluationHeader(const TProject& project, const TDate& today, std::string& text) {
  text += "VELMORA EVALUATION INFORMATION";
  text += LineEnd;
  text += "Project: " + ShownTitle(project);
  text += LineEnd;
  text += "Date: " + DateText(today);
  text += LineEnd;
}

void AppendVehicleRow(const TVehicleRecord& r, std::string& text) {
  AppendCell(text, r.Description);
  AppendCell(text, r.Make);
  AppendCell(text, r.Model);
  AppendCell(text, std::to_string(r.Year));
  AppendAmountCell(text, MoneyText(r.Price, 2));
  AppendCell(text, DistanceText(r.Mileage));
  AppendAmountCell(text, RatingText(r.Rating));
  AppendCell(text, ConditionWord(r.Tires));
  AppendCell(text, ConditionWord(r.Body));
  AppendCell(text, ConditionWord(r.Engine));
  AppendCell(text, ConditionWord(r.Drivetrain));
  AppendCell(text, ReliabilityWord(r.Reliability));
  AppendAccessoriesCell(r, text);
  text += LineEnd;
}

void AppendAccessoriesCell(const TVehicleRecord& r, std::string& text) {
  AppendAmountCell(text, HasNoAccessories(r) ? std::string("None") : MoneyText(AccessoriesTotal(r), 2));
}
