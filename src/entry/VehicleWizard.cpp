#include "entry/VehicleWizard.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <array>
#include <optional>

#include "core/ValueLimits.h"
#include "entry/MakeCatalog.h"
#include "help/context.h"
#include "platform/Application.h"
#include "platform/Command.h"
#include "platform/Dialogs.h"
#include "platform/ModalDialogs.h"
#include "platform/QtText.h"
#include "widgets/FixedDialog.h"
#include "widgets/IntegerSpinEdit.h"
#include "widgets/RadioGroup.h"
#include "widgets/RealSpinEdit.h"

TCarEditDlg::TCarEditDlg(QWidget* parent) : QDialog(parent) {
  SetUpFixedDialog(*this, "CarEditDlg", tr("Vehicle Entry Wizard"), 344, 333);

  FPages = new QStackedWidget(this);
  FPages->setObjectName(QStringLiteral("Notebook1"));
  FPages->setGeometry(rect());
  CreateDescriptionPage();
  CreateMakePage();
  CreateNumberPages();
  CreateRadioPages();
  CreateAdditionalPage();
  CreateButtons();
  WatchKeys();
  FormCreate();
  ShowUnits();
  FitToFont(*this);
}

void TCarEditDlg::FormCreate() {
  QStringList makes;
  FillMakeList(makes);
  FMakeList->addItems(makes);
}

// --- Entry points ---------------------------------------------------------------

std::optional<TVehicleRecord> TCarEditDlg::AddVehicleWizard() {
  ResetWizard();
  SetWizardPage(0);
  FOKBtn->hide();
  return RunWizard(TVehicleRecord{});
}

std::optional<TVehicleRecord> TCarEditDlg::EditVehicleWizard(const TVehicleRecord& vehicle, int column) {
  RecordToWizard(vehicle);
  SetWizardPage(PageForColumn(column));
  FOKBtn->show();
  return RunWizard(vehicle);
}

std::optional<TVehicleRecord> TCarEditDlg::RunWizard(TVehicleRecord vehicle) {
  if (ExecDialog(*this) != QDialog::Accepted) return std::nullopt;
  WizardToRecord(vehicle);
  return vehicle;
}

int TCarEditDlg::PageForColumn(int column) {
  // Row number, Description, Make, Model, Year, Rating, Price, Mileage,
  // Tires, Body, Engine, Drivetrain, Reliability, Accessories.
  static constexpr std::array<int, 14> pages = {0, 0, 1, 1, 2, 0, 3, 4, 5, 6, 7, 8, 9, 10};
  return column >= 0 && column < static_cast<int>(pages.size()) ? pages[static_cast<std::size_t>(column)] : 0;
}

// --- Pages -------------------------------------------------------------------------

void TCarEditDlg::SetWizardPage(int page) {
  if (page >= 0 && page < FPages->count()) FPages->setCurrentIndex(page);
  const int current = FPages->currentIndex();
  FBackBtn->setEnabled(current > 0);
  const bool last = current >= FPages->count() - 1;
  FNextBtn->setText(last ? tr("Finish") : tr("Next >>"));
  FNextBtn->setProperty("tag", last ? 1 : 0);
}

int TCarEditDlg::NextBtnTag() const { return FNextBtn->property("tag").toInt(); }

void TCarEditDlg::StepWizardPage(bool forward) {
  int page = FPages->currentIndex();
  if (forward && page < FPages->count() - 1)
    ++page;
  else if (!forward && page > 0)
    --page;
  SetWizardPage(page);
  FocusPageControl();
}

QWidget* TCarEditDlg::PageControl(int page) const {
  QWidget* const controls[PageCount] = {FDescriptEdit, FMakeEdit,     FYearSpin,   FPriceSpin,
                                        FMileSpin,     FTireRadio,    FBodyRadio,  FEngineRadio,
                                        FDriveRadio,   FOverallRadio, FAccessEdit1};
  return page >= 0 && page < PageCount ? controls[page] : nullptr;
}

void TCarEditDlg::FocusPageControl() {
  QWidget* control = PageControl(FPages->currentIndex());
  if (!control) return;
  // Lists chosen from while they were hidden show their choice now.
  for (QListWidget* list : {FMakeList, FModelList})
    if (list->isVisible() && list->currentItem()) list->scrollToItem(list->currentItem());
  if (auto* radio = qobject_cast<TRadioGroup*>(control))
    radio->FocusItem();
  else
    control->setFocus(Qt::TabFocusReason);
  // Selected here as well: a window that is not active yet gives the focus
  // only later, and not by Tab.
  if (auto* edit = qobject_cast<QLineEdit*>(control))
    edit->selectAll();
  else if (auto* spin = qobject_cast<QAbstractSpinBox*>(control))
    spin->selectAll();
}

void TCarEditDlg::FormActivate() { FocusPageControl(); }

void TCarEditDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FocusPageControl();
  FActivatePending = true;
  // Without a window manager nothing else would give the dialog the keyboard.
  activateWindow();
}

bool TCarEditDlg::event(QEvent* event) {
  // The page's control is focused once per opening; coming back to the
  // dialog later (from a message box or another program) keeps the focus
  // where the user left it.
  if (event->type() == QEvent::WindowActivate && FActivatePending) {
    FActivatePending = false;
    FormActivate();
  }
  return QDialog::event(event);
}

// --- Buttons and keys -----------------------------------------------------------

void TCarEditDlg::BackBtnClick() { StepWizardPage(false); }

void TCarEditDlg::NextBtnClick() {
  if (NextBtnTag() == 1)
    accept();
  else
    StepWizardPage(true);
}

namespace {
QString ValueWords(const TUnratableValue& value) {
  switch (value.Field) {
    case TRatedField::Price: return TCarEditDlg::tr("the price");
    case TRatedField::Mileage: return TCarEditDlg::tr("the mileage");
    case TRatedField::AccessoryValue: break;
  }
  return TCarEditDlg::tr("the value of accessory %1").arg(value.Accessory + 1);
}
}  // namespace

void TCarEditDlg::accept() {
  TVehicleRecord record;
  WizardToRecord(record);
  const std::optional<TUnratableValue> bad = FindUnratableValue(record);
  if (!bad) {
    QDialog::accept();
    return;
  }
  TRealSpin* box = ValueBox(*bad);
  const int page = PageOf(box);
  MessageDlg(tr("This vehicle cannot be rated: %1 on the page \"%2\" must be between %3.")
                 .arg(ValueWords(*bad), PageCaption(page), FromAnsi(AllowedRangeText(bad->Field, FMileUnit))),
             TMsgDlgType::mtWarning, mbOK);
  // The user's entries stay; the wrong one is shown, ready to be typed over.
  SetWizardPage(page);
  box->setFocus(Qt::OtherFocusReason);
  box->selectAll();
}

int TCarEditDlg::PageOf(const QWidget* control) const {
  for (int page = 0; page < FPages->count(); ++page)
    if (FPages->widget(page)->isAncestorOf(control)) return page;
  return -1;
}

QString TCarEditDlg::PageCaption(int page) const {
  // Pages have no tabs: the user knows a page by the title of its group.
  const QWidget* widget = FPages->widget(page);
  const auto* group = widget ? widget->findChild<QGroupBox*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
  return group ? group->title() : QString();
}

TRealSpin* TCarEditDlg::ValueBox(const TUnratableValue& value) const {
  switch (value.Field) {
    case TRatedField::Price: return FPriceSpin;
    case TRatedField::Mileage: return FMileSpin;
    case TRatedField::AccessoryValue: break;
  }
  TRealSpin* const accessories[AccessoryCount] = {FAccessSpin1, FAccessSpin2, FAccessSpin3};
  return accessories[value.Accessory];
}

// The help file numbers the pages' topics in page order.
static_assert(IDH_ACCESSORIES - IDH_DESCRIPTION + 1 == TCarEditDlg::PageCount);

void TCarEditDlg::HelpBtnClick() {
  if (TApplication* app = TApplication::Instance()) app->HelpContext(IDH_DESCRIPTION + FPages->currentIndex());
}

void TCarEditDlg::WatchKeys() {
  // Spin edits keep Enter and Escape from the dialog, so the dialog's look
  // at a key must come before any control's: every control reports to it.
  installEventFilter(this);
  for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
}

bool TCarEditDlg::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
    // The dialog's keys are commands like its buttons; a key whose command
    // failed counts as taken.
    bool taken = true;
    RunReportingErrors([&] { taken = FormKeyDown(static_cast<QWidget*>(watched), static_cast<QKeyEvent*>(event)); });
    if (taken) return true;
  }
  return QDialog::eventFilter(watched, event);
}

bool TCarEditDlg::IsSpinControl(const QWidget* control) const {
  for (const QWidget* w = control; w && w != this; w = w->parentWidget())
    if (qobject_cast<const TCustomSpin*>(w) || qobject_cast<const QAbstractSpinBox*>(w)) return true;
  return false;
}

bool TCarEditDlg::FormKeyDown(QWidget* control, const QKeyEvent* key) {
  const Qt::KeyboardModifiers shift = key->modifiers() & ~Qt::KeypadModifier;
  switch (key->key()) {
    case Qt::Key_F1: HelpBtnClick(); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (auto* button = qobject_cast<QPushButton*>(control); button && shift == Qt::NoModifier) {
        button->click();
      } else if (!IsSpinControl(control) && !FOKBtn->isHidden() && shift == Qt::NoModifier) {
        FOKBtn->click();
      } else {
        // Taken here, so a spin edit does not also beep at it.
        NextBtnClick();
      }
      return true;
    case Qt::Key_Escape:
      // A spin edit keeps Escape and does nothing with it.
      if (IsSpinControl(control)) return true;
      if (shift != Qt::NoModifier) return false;
      FCancelBtn->click();
      return true;
    default: return false;
  }
}

// --- Reset, load and store ----------------------------------------------------

std::array<TRadioGroup*, 5> TCarEditDlg::RadioGroups() const {
  return {FTireRadio, FBodyRadio, FEngineRadio, FDriveRadio, FOverallRadio};
}

namespace {

// A code outside 0..4 (from a damaged file) checks no item.
int ItemForCode(std::int32_t code) { return code >= 0 && code <= 4 ? 4 - code : -1; }

std::string StoredText(const QLineEdit* edit, std::size_t capacity) {
  return ShortText(ToAnsi(edit->text()), capacity);
}

}  // namespace

void TCarEditDlg::ResetWizard() {
  ShowUnits();
  FDescriptEdit->clear();
  FMakeEdit->clear();
  FModelEdit->clear();
  // The values a new vehicle starts with; a CSV import fills missing columns with them too.
  const TVehicleRecord fresh = NewVehicle();
  FYearSpin->setValue(fresh.Year);
  FPriceSpin->AssignValue(fresh.Price);
  FMileSpin->AssignValue(NewVehicleDistance(FMileUnit));
  for (TRadioGroup* radio : RadioGroups()) radio->SetItemIndex(MaxConditionCode - fresh.Tires);
  FAccessEdit1->clear();
  FAccessSpin1->AssignValue(0);
  FAccessEdit2->clear();
  FAccessSpin2->AssignValue(0);
  FAccessEdit3->clear();
  FAccessSpin3->AssignValue(0);
}

void TCarEditDlg::RecordToWizard(const TVehicleRecord& r) {
  ShowUnits();
  FDescriptEdit->setText(FromAnsi(r.Description));
  // The make first: its change fills the model list the model is looked up in.
  FMakeEdit->setText(FromAnsi(r.Make));
  FModelEdit->setText(FromAnsi(r.Model));
  FYearSpin->setValue(r.Year);
  FPriceSpin->AssignValue(r.Price);
  FMileSpin->AssignValue(DistanceIn(r.Mileage, FMileUnit));
  const std::array<std::int32_t, 5> codes = {r.Tires, r.Body, r.Engine, r.Drivetrain, r.Reliability};
  const auto radios = RadioGroups();
  for (std::size_t i = 0; i < radios.size(); ++i) radios[i]->SetItemIndex(ItemForCode(codes[i]));
  FAccessEdit1->setText(FromAnsi(r.Accessories[0].Name));
  FAccessSpin1->AssignValue(r.Accessories[0].Value);
  FAccessEdit2->setText(FromAnsi(r.Accessories[1].Name));
  FAccessSpin2->AssignValue(r.Accessories[1].Value);
  FAccessEdit3->setText(FromAnsi(r.Accessories[2].Name));
  FAccessSpin3->AssignValue(r.Accessories[2].Value);
}

void TCarEditDlg::WizardToRecord(TVehicleRecord& r) const {
  r.Description = StoredText(FDescriptEdit, DescriptionCapacity);
  r.Make = StoredText(FMakeEdit, MakeCapacity);
  r.Model = StoredText(FModelEdit, ModelCapacity);
  r.Year = FYearSpin->Value();
  r.Price = FPriceSpin->Value();
  if (FMileUnit == TDistanceUnit::Miles || FMileSpin->Value() != DistanceIn(r.Mileage, FMileUnit))
    r.Mileage = MilesFrom(FMileSpin->Value(), FMileUnit);
  std::int32_t* codes[] = {&r.Tires, &r.Body, &r.Engine, &r.Drivetrain, &r.Reliability};
  const auto radios = RadioGroups();
  // With no item checked the record keeps the code it had.
  for (std::size_t i = 0; i < radios.size(); ++i)
    if (radios[i]->ItemIndex() >= 0) *codes[i] = 4 - radios[i]->ItemIndex();
  const QLineEdit* names[] = {FAccessEdit1, FAccessEdit2, FAccessEdit3};
  const TRealSpin* values[] = {FAccessSpin1, FAccessSpin2, FAccessSpin3};
  for (int i = 0; i < AccessoryCount; ++i) {
    r.Accessories[static_cast<std::size_t>(i)].Name = StoredText(names[i], AccessoryNameCapacity);
    r.Accessories[static_cast<std::size_t>(i)].Value = values[i]->Value();
  }
}

// --- Make page ----------------------------------------------------------------------

void TCarEditDlg::MakeEditChange() {
  // Selections made here are not the user's clicks.
  const QSignalBlocker makes(FMakeList);
  const QSignalBlocker models(FModelList);
  if (SelectListPrefix(FMakeList, FMakeEdit->text()) < 0) return;
  QStringList list;
  FillModelList(list, FMakeList->currentItem()->text());
  FModelList->clear();
  FModelList->addItems(list);
}

namespace {
// The selected item's text, or nothing when no item is selected.
std::optional<QString> Chosen(const QListWidget* list) {
  const QList<QListWidgetItem*> selected = list->selectedItems();
  if (selected.isEmpty()) return std::nullopt;
  return selected.first()->text();
}
}  // namespace

void TCarEditDlg::MakeListClick() {
  if (const auto make = Chosen(FMakeList)) FMakeEdit->setText(*make);
}

void TCarEditDlg::ModelEditChange() {
  const QSignalBlocker models(FModelList);
  SelectListPrefix(FModelList, FModelEdit->text());
}

void TCarEditDlg::ModelListClick() {
  if (const auto model = Chosen(FModelList)) FModelEdit->setText(*model);
}

void TCarEditDlg::ModelBtnClick() {
  const QString wanted = FModelEdit->text();
  if (wanted.isEmpty()) {
    // The box's line breaks are the earlier version's "\n\r".
    MessageDlg(tr("No Model Specified\nEnter name to search for in\nthe \"Model Name\" box.")
                   .replace(QLatin1Char('\n'), QStringLiteral("\n\r")),
               TMsgDlgType::mtInformation, mbOK);
    return;
  }
  QString make;
  QString model;
  if (!FindMakeByModel(wanted, make, model)) {
    MessageDlg(tr("Matches Not Found"), TMsgDlgType::mtInformation, mbOK);
    return;
  }
  // Emptied first so both change handlers run even for the texts they hold.
  FMakeEdit->clear();
  FModelEdit->clear();
  FMakeEdit->setText(make);
  FModelEdit->setText(model);
}
