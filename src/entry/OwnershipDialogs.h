#pragma once
// The two dialogs of the cost of ownership, opened from the Deal Details
// pane: a car's details (its listing link, VIN, notes and running costs)
// and the project's assumptions (years, distance, fuel price, loan). Each
// takes what it shows and hands back what the user chose; nothing when
// cancelled. Amounts are typed with the number format's decimal separator;
// a box left empty means "not given".

#include <QDialog>
#include <QString>
#include <optional>

#include "core/Units.h"
#include "core/VehicleDetails.h"
#include "core/VehicleRecord.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;

// A box for a number, shown to at most `Decimals` decimals without trailing
// zeros: money to the cent, a fuel price to the tenth of a cent as pumps
// show it. It remembers the exact value it was given, so that a box left as
// it was shown gives that value back rather than its rounding, and a value
// converted for the unit shown does not drift each time the dialog opens.
struct TNumberBox {
  QLineEdit* Edit = nullptr;
  int Decimals = 0;
  // Puts the value, in the unit the box shows, into the box (empty for none).
  void Show(const std::optional<double>& value);
  // Whether the box still holds what Show put there.
  bool LeftAsShown() const;
  QString ShownText;
};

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
  TNumberBox FFuelUse;
  TNumberBox FInsurance;
  TNumberBox FFees;
  TNumberBox FUpkeep;
  QPlainTextEdit* FNotesEdit = nullptr;
  // The details the dialog opened with: what a box left as shown keeps.
  TVehicleDetails FShown;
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
  TNumberBox FDistance;
  QLabel* FFuelPriceLabel = nullptr;
  TNumberBox FFuelPrice;
  QGroupBox* FLoanGroup = nullptr;
  TNumberBox FDownPayment;
  TNumberBox FApr;
  QSpinBox* FMonthsSpin = nullptr;
  // The assumptions the dialog opened with: what a box left as shown keeps.
  TOwnershipAssumptions FShown;
};
