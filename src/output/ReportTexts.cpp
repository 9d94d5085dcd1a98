#include "output/ReportTexts.h"

#include <QCoreApplication>

#include "core/Formatting.h"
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
  const QString unit = QStringLiteral("%1/Unit");
  return ToAnsi((wording == TWording::Shown ? QCoreApplication::translate("ReportTexts", "%1/Unit") : unit)
                    .arg(FromAnsi(MoneyText(rating, 2))));
}

bool HasNoAccessories(const TVehicleRecord& record) {
  return AccessoriesTotal(record) == 0 && !HasNamedAccessory(record);
}
