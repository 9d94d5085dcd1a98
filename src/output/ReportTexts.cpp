#include "output/ReportTexts.h"

#include <QCoreApplication>

#include "core/Formatting.h"
#include "core/Texts.h"
#include "platform/QtText.h"

QString ProjectFileTitle(const TProject& project) {
  return QString::fromStdString(ExtractFileName(project.ProjectFileName));
}

QString ReportDocumentName(const TProject& project) {
  const QString title = ProjectFileTitle(project);
  return title.isEmpty() ? QCoreApplication::translate("ReportTexts", "Velmora evaluation") : title;
}

std::string DateText(const TDate& date) {
  return std::to_string(date.Month) + "/" + std::to_string(date.Day) + "/" + std::to_string(date.Year);
}

std::string RatingText(double rating, TWording wording) {
  // Filled in as the program's text, so that a symbol Windows-1252 cannot
  // hold keeps its stand-ins until the text is shown.
  const std::string unit =
      wording == TWording::Shown ? ToAnsi(QCoreApplication::translate("ReportTexts", "%1/Unit")) : "%1/Unit";
  return FillIn(unit, MoneyText(rating, 2));
}

bool HasNoAccessories(const TVehicleRecord& record) {
  return AccessoriesTotal(record) == 0 && !HasNamedAccessory(record);
}
