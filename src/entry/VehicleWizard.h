#pragma once
// The vehicle entry wizard: eleven pages, one part of a vehicle each, run
// modally to enter a new vehicle or to change one. It hands back the vehicle
// and leaves the project to its caller.

#include <QDialog>
#include <array>
#include <optional>

#include "core/Units.h"
#include "core/ValueLimits.h"
#include "core/VehicleRecord.h"

class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;
class TRadioGroup;
class TRealSpin;
class TSpinEdit;

class TCarEditDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TCarEditDlg(QWidget* parent = nullptr);

  // Enters a new vehicle from the defaults: the vehicle on Finish, nothing
  // when the wizard is closed any other way.
  std::optional<TVehicleRecord> AddVehicleWizard();
  // Edits a copy of the vehicle, opening the page of grid column `column`:
  // the changed copy on OK or Finish (its rating as it was), nothing when the
  // wizard is closed any other way.
  std::optional<TVehicleRecord> EditVehicleWizard(const TVehicleRecord& vehicle, int column);

  static constexpr int PageCount = 11;
  // The page that edits a grid column (0..13); other columns open page 0.
  static int PageForColumn(int column);

  // Shows page `page` (an index outside the pages changes nothing) and sets
  // the buttons for it.
  void SetWizardPage(int page);
  // One page forward or back, never past the ends, then focuses the page.
  void StepWizardPage(bool forward);
  // Focuses the page's first control, its whole text selected.
  void FocusPageControl();
  // The Next button's finish flag: 1 while it reads "Finish".
  int NextBtnTag() const;

  // Every control to its default for a new vehicle.
  void ResetWizard();
  // Both show the mileage and the amounts in the current distance unit and
  // money format (ShowUnits).
  void RecordToWizard(const TVehicleRecord& record);
  // Writes the controls into the record; its rating is left as it was. A
  // mileage in kilometres is stored as miles; one left as it was shown
  // keeps the record's miles, which converting back and forth could move by
  // their last bit.
  void WizardToRecord(TVehicleRecord& record) const;
  // The mileage box's step: a round number in each unit.
  static double MileageStep(TDistanceUnit unit);

  // Closes with the OK result (OK, Finish) only when the vehicle can be
  // rated; otherwise says which value is wrong and shows its page.
  void accept() override;

  // Handlers.
  void FormCreate();
  void FormActivate();
  // The dialog's look at a key before the control it is meant for; true
  // when the key was taken.
  bool FormKeyDown(QWidget* control, const QKeyEvent* key);
  void BackBtnClick();
  void NextBtnClick();
  void HelpBtnClick();
  void MakeEditChange();
  void MakeListClick();
  void ModelEditChange();
  void ModelListClick();
  void ModelBtnClick();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool event(QEvent* event) override;

 private:
  // Building the dialog.
  void CreateButtons();
  QVBoxLayout* AddPage(const char* caption, const QString& groupCaption, const QString& text);
  void CreateDescriptionPage();
  void CreateMakePage();
  void CreateNumberPages();
  void CreateRadioPages();
  void CreateAdditionalPage();
  void WatchKeys();
  // The mileage box in the current distance unit, and the captions and
  // texts of the price, mileage and accessory pages naming the unit and the
  // currency.
  void ShowUnits();

  QWidget* PageControl(int page) const;
  // Runs the wizard modally; the vehicle as the controls hold it on OK.
  std::optional<TVehicleRecord> RunWizard(TVehicleRecord vehicle);
  bool IsSpinControl(const QWidget* control) const;
  // The box that holds a value, the page a control is on (-1 for none) and
  // the caption the user sees over a page.
  TRealSpin* ValueBox(const TUnratableValue& value) const;
  int PageOf(const QWidget* control) const;
  QString PageCaption(int page) const;
  // Tires, body, engine, drivetrain, reliability: the record's order.
  std::array<TRadioGroup*, 5> RadioGroups() const;

  // The parts; tests and screen readers find each by its object name, the
  // field's name without the F (the pages: "Notebook1").
  QStackedWidget* FPages = nullptr;
  QPushButton* FCancelBtn = nullptr;
  QPushButton* FBackBtn = nullptr;
  QPushButton* FNextBtn = nullptr;
  QPushButton* FHelpBtn = nullptr;
  QPushButton* FOKBtn = nullptr;

  QLineEdit* FDescriptEdit = nullptr;
  QLineEdit* FMakeEdit = nullptr;
  QListWidget* FMakeList = nullptr;
  QLineEdit* FModelEdit = nullptr;
  QListWidget* FModelList = nullptr;
  QPushButton* FModelBtn = nullptr;
  TSpinEdit* FYearSpin = nullptr;
  TRealSpin* FPriceSpin = nullptr;
  TRealSpin* FMileSpin = nullptr;
  TRadioGroup* FTireRadio = nullptr;
  TRadioGroup* FBodyRadio = nullptr;
  TRadioGroup* FEngineRadio = nullptr;
  TRadioGroup* FDriveRadio = nullptr;
  TRadioGroup* FOverallRadio = nullptr;
  QLineEdit* FAccessEdit1 = nullptr;
  QLineEdit* FAccessEdit2 = nullptr;
  QLineEdit* FAccessEdit3 = nullptr;
  TRealSpin* FAccessSpin1 = nullptr;
  TRealSpin* FAccessSpin2 = nullptr;
  TRealSpin* FAccessSpin3 = nullptr;
  QLabel* FValueCaption = nullptr;  // over the accessories' values

  // The unit the mileage box counts in.
  TDistanceUnit FMileUnit = TDistanceUnit::Miles;

  bool FActivatePending = false;
};
