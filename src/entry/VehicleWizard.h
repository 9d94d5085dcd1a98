#pragma once
// The vehicle entry wizard: eleven pages, one part of a vehicle each, run
// modally to enter a new vehicle or to change one. It hands back the vehicle
// and leaves the project to its caller.

#include <QDialog>
#include <optional>

#include "core/ValueLimits.h"
#include "core/VehicleRecord.h"

class QKeyEvent;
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
  void RecordToWizard(const TVehicleRecord& record);
  // Writes the controls into the record; its rating is left as it was.
  void WizardToRecord(TVehicleRecord& record) const;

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

  // Components.
  QStackedWidget* Pages = nullptr;
  QPushButton* CancelBtn = nullptr;
  QPushButton* BackBtn = nullptr;
  QPushButton* NextBtn = nullptr;
  QPushButton* HelpBtn = nullptr;
  QPushButton* OKBtn = nullptr;

  QLineEdit* DescriptEdit = nullptr;
  QLineEdit* MakeEdit = nullptr;
  QListWidget* MakeList = nullptr;
  QLineEdit* ModelEdit = nullptr;
  QListWidget* ModelList = nullptr;
  QPushButton* ModelBtn = nullptr;
  TSpinEdit* YearSpin = nullptr;
  TRealSpin* PriceSpin = nullptr;
  TRealSpin* MileSpin = nullptr;
  TRadioGroup* TireRadio = nullptr;
  TRadioGroup* BodyRadio = nullptr;
  TRadioGroup* EngineRadio = nullptr;
  TRadioGroup* DriveRadio = nullptr;
  TRadioGroup* OverallRadio = nullptr;
  QLineEdit* AccessEdit1 = nullptr;
  QLineEdit* AccessEdit2 = nullptr;
  QLineEdit* AccessEdit3 = nullptr;
  TRealSpin* AccessSpin1 = nullptr;
  TRealSpin* AccessSpin2 = nullptr;
  TRealSpin* AccessSpin3 = nullptr;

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

  QWidget* PageControl(int page) const;
  // Runs the wizard modally; the vehicle as the controls hold it on OK.
  std::optional<TVehicleRecord> RunWizard(TVehicleRecord vehicle);
  bool IsSpinControl(const QWidget* control) const;
  // The box that holds a value, the page a control is on (-1 for none) and
  // the caption the user sees over a page.
  TRealSpin* ValueBox(const TUnratableValue& value) const;
  int PageOf(const QWidget* control) const;
  QString PageCaption(int page) const;

  bool FActivatePending = false;
};
