#pragma once
// The two dialogs of the cost of ownership, opened from the Deal Details
// pane: a car's details (its listing link, VIN, notes and running costs)
// and the project's assumptions (years, distance, fuel price, loan). Each
// takes what it shows and hands back what the user chose; nothing when
// cancelled. Amounts are typed with the number format's decimal separator;
// a box left empty means "not given".

#include <QDialog>
#include <optional>

#include "core/Units.h"
#include "core/VehicleDetails.h"
#include "core/VehicleRecord.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;

// The help topic of both dialogs and of the pane's section.
int OwnershipHelpContext();

class TCarDetailsDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TCarDetailsDlg(QWidget* parent = nullptr);

  // The vehicle's details as the user leaves them on OK.
  std::optional<TVehicleDetails> EditDetails(const TVehicleRecord& vehicle, TDistanceUnit unit);

  // What OK takes from the boxes; a message and nothing where a box holds
  // what it may not (the box then has the focus).
  std::optional<TVehicleDetails> DetailsShown() const;
  void accept() override;

 private:
  void ShowVinCheck();

  TDistanceUnit FUnit = TDistanceUnit::Miles;
  QLabel* FCarDis = nullptr;
  QLineEdit* FListingEdit = nullptr;
  QLineEdit* FVinEdit = nullptr;
  QLabel* FVinCheckDis = nullptr;
  QLabel* FFuelUseLabel = nullptr;
  QLineEdit* FFuelUseEdit = nullptr;
  QLineEdit* FInsuranceEdit = nullptr;
  QLineEdit* FFeesEdit = nullptr;
  QLineEdit* FUpkeepEdit = nullptr;
  QPlainTextEdit* FNotesEdit = nullptr;
};

class TAssumptionsDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TAssumptionsDlg(QWidget* parent = nullptr);

  // The project's assumptions as the user leaves them on OK.
  std::optional<TOwnershipAssumptions> EditAssumptions(const TOwnershipAssumptions& assumptions, TDistanceUnit unit);

  std::optional<TOwnershipAssumptions> AssumptionsShown() const;
  void accept() override;

 private:
  TDistanceUnit FUnit = TDistanceUnit::Miles;
  QSpinBox* FYearsSpin = nullptr;
  QLabel* FDistanceLabel = nullptr;
  QLineEdit* FDistanceEdit = nullptr;
  QLabel* FFuelPriceLabel = nullptr;
  QLineEdit* FFuelPriceEdit = nullptr;
  QGroupBox* FLoanGroup = nullptr;
  QLineEdit* FDownPaymentEdit = nullptr;
  QLineEdit* FAprEdit = nullptr;
  QSpinBox* FMonthsSpin = nullptr;
  // What the boxes showed when the dialog opened: an amount shown rounded
  // and left alone keeps its exact value.
  TOwnershipAssumptions FShown;
};
