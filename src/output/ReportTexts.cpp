#include "output/ReportTexts.h"

#include "core/Formatting.h"

QString ProjectFileTitle(const TProject& project) {
  return QString::fromStdString(ExtractFileName(project.ProjectFileName));
}

QString ReportDocumentName(const TProject& project) {
  const QString title = ProjectFileTitle(project);
  return title.isEmpty() ? QStringLiteral("Velmora evaluation") : title;
}

std::string DateText(const TDate& date) {
  return std::to_string(date.Month) + "/" + std::to_string(date.Day) + "/" + std::to_string(date.Year);
}

std::string RatingText(double rating) { return MoneyText(rating, 2) + "/Unit"; }

bool HasNoAccessories(const TVehicleRecord& record) {
  return AccessoriesTotal(record) == 0 && !HasNamedAccessory(record);
}
