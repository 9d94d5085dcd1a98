#include "output/CarClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <stdexcept>

#include "core/Formatting.h"
#include "output/ReportTexts.h"
#include "platform/QtText.h"

namespace {

constexpr const char* LineEnd = "\r\n";

void AppendCell(std::string& text, const std::string& field) {
  text += '\t';
  text += field;
}

}  // namespace

void CopyEvaluation(const TProject& project, const TDate& today) {
  const std::string text = BuildEvaluationText(project, today);
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (clipboard == nullptr) throw std::runtime_error("Cannot open clipboard");
  clipboard->setText(FromAnsi(text));
}

std::string BuildEvaluationText(const TProject& project, const TDate& today) {
  std::string text;
  AppendEvaluationHeader(project, today, text);
  text +=
      "#\tDescription\tMake\tModel\tYear\tPrice\tMileage\tRating\tTires\tBody\tEngine\tDriveTrain\tOverall"
      "\tAccessories";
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
  text += "Project: " + ToAnsi(ProjectFileTitle(project));
  text += LineEnd;
  text += "Date: " + DateText(today);
  text += LineEnd;
}

void AppendVehicleRow(const TVehicleRecord& r, std::string& text) {
  AppendCell(text, r.Description);
  AppendCell(text, r.Make);
  AppendCell(text, r.Model);
  AppendCell(text, std::to_string(r.Year));
  AppendCell(text, MoneyText(r.Price, 2));
  AppendCell(text, FixedText(r.Mileage, 0));
  AppendCell(text, RatingText(r.Rating));
  AppendCell(text, ConditionWord(r.Tires));
  AppendCell(text, ConditionWord(r.Body));
  AppendCell(text, ConditionWord(r.Engine));
  AppendCell(text, ConditionWord(r.Drivetrain));
  AppendCell(text, ReliabilityWord(r.Reliability));
  AppendAccessoriesCell(r, text);
  text += LineEnd;
}

void AppendAccessoriesCell(const TVehicleRecord& r, std::string& text) {
  AppendCell(text, HasNoAccessories(r) ? std::string("None") : MoneyText(AccessoriesTotal(r), 2));
}
