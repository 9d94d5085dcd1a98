/*
 * Runs two modal dialogs, one for a car's details and one for the ownership assumptions, and hands
 * back a new value, or nothing when cancelled. The Edit methods remember the incoming value and
 * the unit, fill the boxes and run the dialog. accept() reads the boxes to decide whether the
 * dialog may close, and the Edit method then reads them again for the result. Values are kept in
 * miles and gallons but shown converted and rounded, so a number box left as shown gives back the
 * remembered value, not its text.
 */
#include "entry/OwnershipDialogs.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/Formatting.h"
#include "core/OwnershipText.h"
#include "core/Win1252.h"
#include "help/context.h"
#include "platform/Application.h"
#include "platform/Command.h"
#include "platform/Dialogs.h"
#include "platform/ModalDialogs.h"
#include "platform/QtText.h"
#include "widgets/FixedDialog.h"

namespace {

// Decimals a box shows: money to the cent, a fuel price to the tenth of a
// cent, a fuel use and a percentage as people write them, a distance a year
// in whole miles or kilometres.
constexpr int MoneyDecimals = 2;
constexpr int FuelPriceDecimals = 3;
constexpr int FuelUseDecimals = 2;
constexpr int PercentDecimals = 3;
constexpr int DistanceDecimals = 0;
// Wide enough for the longest link people paste to stay readable.
constexpr int TextBoxWidth = 360;
// What the loan's boxes offer until the project has a loan.
constexpr TLoan OfferedLoan{20, 7, 60};

// A box's number in the unit it shows: nothing when it is empty; `valid`
// false (with a message, the box focused) when it holds no number from
// `low` to `high`.
std::optional<double> ReadNumberBox(const TNumberBox& box, const QString& what, double low, double high, int decimals,
                                    bool& valid) {
  const QString text = box.Edit->text().trimmed();
  // Once a box has failed, later ones are not judged: the user gets one message and the focus
  // stays on the first wrong box. The callers pass one `valid` through the whole form and must
  // test it at the end, because an empty box and a failed one both return nothing.
  if (text.isEmpty() || !valid) return std::nullopt;
  const std::optional<double> value = ParseDecimalText(text.toStdString());
  if (value && *value >= low && *value <= high) return value;
  valid = false;
  MessageDlg(QCoreApplication::translate("TOwnershipDialogs", "%1 must be a number from %2 to %3, or left empty.")
                 .arg(what, FromAnsi(ThousandsText(low, decimals)), FromAnsi(ThousandsText(high, decimals))),
             TMsgDlgType::mtWarning, mbOK);
  box.Edit->setFocus();
  box.Edit->selectAll();
  return std::nullopt;
}

// The value to keep from a box: `shown` (in the unit kept) where the box
// was left as shown, otherwise what it holds, read as ReadNumberBox reads
// it and taken into the unit kept by `kept`.
template <class TKept>
std::optional<double> KeptNumber(const TNumberBox& box, const std::optional<double>& shown, TKept kept,
                                 const QString& what, double low, double high, int decimals, bool& valid) {
  // Spares an untouched value the loss of rounding. With US gallons 30 mpg is about 7.8405 L/100
  // km and shows as 7.84; read back, that would be about 30.002 mpg, and opening the dialog and
  // pressing OK would change the car.
  if (box.LeftAsShown()) return shown;
  const std::optional<double> value = ReadNumberBox(box, what, low, high, decimals, valid);
  return value ? std::optional<double>(kept(*value)) : std::nullopt;
}

// For money and percentages, which are kept in the unit they are shown in: the conversion hands
// the number on unchanged.
std::optional<double> KeptNumber(const TNumberBox& box, const std::optional<double>& shown, const QString& what,
                                 double low, double high, int decimals, bool& valid) {
  return KeptNumber(
      box, shown, [](double v) { return v; }, what, low, high, decimals, valid);
}

QDialogButtonBox* MakeButtons(QDialog* dialog) {
  auto* buttons = new QDialogButtonBox(dialog);
  buttons->setObjectName(QStringLiteral("Buttons"));
  const auto add = [&](const char* name, const QString& caption, QStyle::StandardPixmap icon,
                       QDialogButtonBox::ButtonRole role) {
    auto* button = new QPushButton(dialog->style()->standardIcon(icon), caption, buttons);
    button->setObjectName(QLatin1String(name));
    buttons->addButton(button, role);
    return button;
  };
  add("OKBtn", QCoreApplication::translate("TOwnershipDialogs", "OK"), QStyle::SP_DialogOkButton,
      QDialogButtonBox::AcceptRole)
      ->setDefault(true);
  add("CancelBtn", QCoreApplication::translate("TOwnershipDialogs", "Cancel"), QStyle::SP_DialogCancelButton,
      QDialogButtonBox::RejectRole);
  QPushButton* help = add("HelpBtn", QCoreApplication::translate("TOwnershipDialogs", "&Help"),
                          QStyle::SP_DialogHelpButton, QDialogButtonBox::HelpRole);
  // accept is virtual, so this connection reaches the dialog's own override, and OK closes the
  // dialog only when the boxes pass their checks.
  QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  QObject::connect(help, &QPushButton::clicked, dialog, Command([] {
                     if (TApplication* app = TApplication::Instance()) app->HelpContext(IDH_OWNERSHIP);
                   }));
  BindHelpKey(*dialog, *help);
  return buttons;
}

// The limit counts QString characters, not bytes, and QLineEdit cuts off longer text whether it is
// typed, pasted or set by code. The default is QLineEdit's own.
QLineEdit* MakeBox(QWidget* parent, const char* name, int maxLength = 32767) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(QLatin1String(name));
  box->setMaxLength(maxLength);
  return box;
}

TNumberBox MakeNumberBox(QWidget* parent, const char* name, int decimals) {
  return {MakeBox(parent, name), decimals, {}};
}

}  // namespace

void TNumberBox::Show(const std::optional<double>& value) {
  ShownText = value ? FromAnsi(PlainNumberText(*value, Decimals)) : QString();
  Edit->setText(ShownText);
}

// Compares text, not numbers: after "7.84" was shown, "7.84 " still counts as left alone, while
// "7.840" is read anew. An emptied box differs from its shown number, so its value is removed; a
// box shown empty and left so keeps having none.
bool TNumberBox::LeftAsShown() const { return Edit->text().trimmed() == ShownText; }

// --- A car's details -----------------------------------------------------------

TCarDetailsDlg::TCarDetailsDlg(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("CarDetailsDlg"));
  setWindowTitle(tr("Car Details"));
  auto* column = new QVBoxLayout(this);
  FCarDis = new QLabel(this);
  FCarDis->setObjectName(QStringLiteral("CarDis"));
  FCarDis->setTextFormat(Qt::PlainText);
  QFont bold = FCarDis->font();
  bold.setBold(true);
  FCarDis->setFont(bold);
  column->addWidget(FCarDis);

  auto* form = new QFormLayout;
  column->addLayout(form);
  FListingEdit = MakeBox(this, "ListingEdit", static_cast<int>(ListingCapacity));
  FListingEdit->setPlaceholderText(tr("https://"));
  FListingEdit->setMinimumWidth(TextBoxWidth);
  form->addRow(tr("&Listing link:"), FListingEdit);
  FVinEdit = MakeBox(this, "VinEdit", static_cast<int>(VinCapacity));
  form->addRow(tr("&VIN:"), FVinEdit);
  FVinCheckDis = new QLabel(this);
  FVinCheckDis->setObjectName(QStringLiteral("VinCheckDis"));
  FVinCheckDis->setTextFormat(Qt::PlainText);
  FVinCheckDis->setWordWrap(true);
  // On a short screen the notes give up their room, never the check's lines.
  FVinCheckDis->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
  form->addRow(QString(), FVinCheckDis);
  connect(FVinEdit, &QLineEdit::textChanged, this, Command([this] { ShowVinCheck(); }));
  FFuelUse = MakeNumberBox(this, "FuelUseEdit", FuelUseDecimals);
  FFuelUseLabel = new QLabel(this);
  FFuelUseLabel->setObjectName(QStringLiteral("FuelUseLabel"));
  FFuelUseLabel->setBuddy(FFuelUse.Edit);
  form->addRow(FFuelUseLabel, FFuelUse.Edit);
  FInsurance = MakeNumberBox(this, "InsuranceEdit", MoneyDecimals);
  form->addRow(tr("&Insurance a year:"), FInsurance.Edit);
  FFees = MakeNumberBox(this, "FeesEdit", MoneyDecimals);
  form->addRow(tr("Fees and &tax a year:"), FFees.Edit);
  FUpkeep = MakeNumberBox(this, "UpkeepEdit", MoneyDecimals);
  form->addRow(tr("&Upkeep a year:"), FUpkeep.Edit);
  FNotesEdit = new QPlainTextEdit(this);
  FNotesEdit->setObjectName(QStringLiteral("NotesEdit"));
  // Tab moves on, as in every other box of the dialog.
  FNotesEdit->setTabChangesFocus(true);
  auto* notesLabel = new QLabel(tr("&Notes:"), this);
  notesLabel->setBuddy(FNotesEdit);
  column->addWidget(notesLabel);
  column->addWidget(FNotesEdit, 1);
  column->addWidget(MakeButtons(this));
}

std::optional<TVehicleDetails> TCarDetailsDlg::EditDetails(const TVehicleRecord& vehicle, TDistanceUnit unit) {
  FUnit = unit;
  // The values as kept, for the number boxes left as shown; DetailsShown needs them and FUnit, so
  // both are set before the dialog runs.
  FShown = vehicle.Details;
  const TVehicleDetails& d = vehicle.Details;
  FCarDis->setText(vehicle.Description.empty() ? tr("A car without description") : FromAnsi(vehicle.Description));
  FListingEdit->setText(QString::fromStdString(d.Listing));
  FVinEdit->setText(QString::fromStdString(d.Vin));
  // Called directly because setText sends no textChanged when the VIN equals the text already in
  // the box, as with an empty VIN in a new dialog; the check label would then not be brought up to
  // date.
  ShowVinCheck();
  FFuelUseLabel->setText(unit == TDistanceUnit::Kilometres ? tr("&Fuel use (L/100 km):") : tr("&Fuel use (mpg):"));
  FFuelUse.Show(d.MilesPerGallon ? std::optional<double>(FuelUseIn(*d.MilesPerGallon, unit)) : std::nullopt);
  FInsurance.Show(d.InsurancePerYear);
  FFees.Show(d.FeesPerYear);
  FUpkeep.Show(d.UpkeepPerYear);
  FNotesEdit->setPlainText(QString::fromStdString(d.Notes));
  FListingEdit->setFocus();
  if (ExecDialog(*this) != QDialog::Accepted) return std::nullopt;
  // accept() let the dialog close only after this same reading had succeeded, so it succeeds again
  // without a second message.
  return DetailsShown();
}

void TCarDetailsDlg::ShowVinCheck() {
  FVinCheckDis->setText(QString::fromStdString(VinCheckText(FVinEdit->text().toStdString())));
  FVinCheckDis->setVisible(!FVinCheckDis->text().isEmpty());
}

std::optional<TVehicleDetails> TCarDetailsDlg::DetailsShown() const {
  TVehicleDetails d;
  d.Listing = FListingEdit->text().trimmed().toStdString();
  if (!d.Listing.empty() && !IsWebLink(d.Listing)) {
    MessageDlg(tr("The listing link must be a web address that begins with http:// or https://, such as "
                  "https://cars.example/123."),
               TMsgDlgType::mtWarning, mbOK);
    FListingEdit->setFocus();
    return std::nullopt;
  }
  // Kept as typed, whatever the check says of it, but for a control
  // character a paste brought in.
  d.Vin = FVinEdit->text().trimmed().toStdString();
  std::erase_if(d.Vin, [](char c) { return IsControlCharacter(static_cast<unsigned char>(c)); });
  bool valid = true;
  constexpr TDistanceUnit km = TDistanceUnit::Kilometres;
  const bool metric = FUnit == km;
  // Litres per distance fall as miles per gallon rise, so the metric limits change places: with US
  // gallons, 10 to 50 mpg is about 23.52 down to 4.70 L/100 km, and the highest mpg gives the
  // lowest number allowed. The clamp catches a limit typed as shown whose conversion back lands
  // just outside the kept range.
  d.MilesPerGallon = KeptNumber(
      FFuelUse, FShown.MilesPerGallon,
      [this](double use) { return std::clamp(MilesPerGallonFrom(use, FUnit), MinMilesPerGallon, MaxMilesPerGallon); },
      tr("The fuel use"), metric ? FuelUseIn(MaxMilesPerGallon, km) : MinMilesPerGallon,
      metric ? FuelUseIn(MinMilesPerGallon, km) : MaxMilesPerGallon, metric ? 3 : 0, valid);
  d.InsurancePerYear =
      KeptNumber(FInsurance, FShown.InsurancePerYear, tr("The insurance a year"), 0, MaxYearlyAmount, 0, valid);
  d.FeesPerYear = KeptNumber(FFees, FShown.FeesPerYear, tr("The fees and tax a year"), 0, MaxYearlyAmount, 0, valid);
  d.UpkeepPerYear = KeptNumber(FUpkeep, FShown.UpkeepPerYear, tr("The upkeep a year"), 0, MaxYearlyAmount, 0, valid);
  // One test serves the four number boxes above; whichever failed first has already shown its
  // message and taken the focus.
  if (!valid) return std::nullopt;
  const QString notes = FNotesEdit->toPlainText();
  // QPlainTextEdit has no length limit of its own, so the notes are measured here. The count is
  // taken in QString characters, before the control characters are dropped.
  if (static_cast<std::size_t>(notes.size()) > NotesCapacity) {
    MessageDlg(tr("The notes may hold at most %1 characters.").arg(NotesCapacity), TMsgDlgType::mtWarning, mbOK);
    FNotesEdit->setFocus();
    return std::nullopt;
  }
  d.Notes = notes.toStdString();
  // Line breaks and tabs are what notes may hold; anything else a paste
  // brought in goes.
  std::erase_if(d.Notes,
                [](char c) { return IsControlCharacter(static_cast<unsigned char>(c)) && c != '\n' && c != '\t'; });
  return d;
}

// Only asks whether the boxes can be read; DetailsShown explains a refusal itself, and the dialog
// stays open with what was typed.
void TCarDetailsDlg::accept() {
  if (DetailsShown()) QDialog::accept();
}

// --- The project's assumptions ------------------------------------------------

TAssumptionsDlg::TAssumptionsDlg(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("AssumptionsDlg"));
  setWindowTitle(tr("Assumptions"));
  auto* column = new QVBoxLayout(this);
  auto* note = new QLabel(tr("What every car of the project is reckoned to cost to own."), this);
  note->setWordWrap(true);
  column->addWidget(note);
  auto* form = new QFormLayout;
  column->addLayout(form);
  FYearsSpin = new QSpinBox(this);
  FYearsSpin->setObjectName(QStringLiteral("YearsSpin"));
  // The spin box holds its value within this range, which is why AssumptionsShown takes the years,
  // and likewise the loan's months, without a check.
  FYearsSpin->setRange(MinOwnershipYears, MaxOwnershipYears);
  form->addRow(tr("&Years of ownership:"), FYearsSpin);
  FDistance = MakeNumberBox(this, "DistanceEdit", DistanceDecimals);
  FDistanceLabel = new QLabel(this);
  FDistanceLabel->setBuddy(FDistance.Edit);
  form->addRow(FDistanceLabel, FDistance.Edit);
  FFuelPrice = MakeNumberBox(this, "FuelPriceEdit", FuelPriceDecimals);
  QLineEdit* price = FFuelPrice.Edit;
  price->setPlaceholderText(tr("not set: fuel is left out"));
  // Wide enough for the hint to show whole, in any language.
  price->setMinimumWidth(price->fontMetrics().horizontalAdvance(price->placeholderText()) +
                         4 * price->fontMetrics().averageCharWidth());
  FFuelPriceLabel = new QLabel(this);
  FFuelPriceLabel->setBuddy(price);
  form->addRow(FFuelPriceLabel, price);

  FLoanGroup = new QGroupBox(tr("&Loan"), this);
  FLoanGroup->setObjectName(QStringLiteral("LoanGroup"));
  FLoanGroup->setCheckable(true);
  auto* loan = new QFormLayout(FLoanGroup);
  FDownPayment = MakeNumberBox(FLoanGroup, "DownPaymentEdit", PercentDecimals);
  loan->addRow(tr("Down &payment (%):"), FDownPayment.Edit);
  FApr = MakeNumberBox(FLoanGroup, "AprEdit", PercentDecimals);
  loan->addRow(tr("&APR (%):"), FApr.Edit);
  FMonthsSpin = new QSpinBox(FLoanGroup);
  FMonthsSpin->setObjectName(QStringLiteral("MonthsSpin"));
  FMonthsSpin->setRange(MinLoanMonths, MaxLoanMonths);
  loan->addRow(tr("&Months:"), FMonthsSpin);
  column->addWidget(FLoanGroup);
  column->addStretch(1);
  column->addWidget(MakeButtons(this));
}

std::optional<TOwnershipAssumptions> TAssumptionsDlg::EditAssumptions(const TOwnershipAssumptions& a,
                                                                      TDistanceUnit unit) {
  FUnit = unit;
  const bool metric = unit == TDistanceUnit::Kilometres;
  FShown = a;
  FYearsSpin->setValue(a.Years);
  FDistanceLabel->setText(metric ? tr("&Distance a year (km):") : tr("&Distance a year (miles):"));
  FDistance.Show(ShownDistance(a.MilesPerYear, unit));
  FFuelPriceLabel->setText(metric ? tr("&Fuel price a litre:") : tr("&Fuel price a gallon:"));
  FFuelPrice.Show(a.FuelPricePerGallon ? std::optional<double>(FuelPriceIn(*a.FuelPricePerGallon, unit))
                                       : std::nullopt);
  FLoanGroup->setChecked(a.Loan.has_value());
  // The boxes are filled even when there is no loan and the group is unticked, so ticking it
  // offers 20 % down, 7 % APR and 60 months.
  const TLoan loan = a.Loan.value_or(OfferedLoan);
  FDownPayment.Show(loan.DownPaymentPercent);
  FApr.Show(loan.AprPercent);
  FMonthsSpin->setValue(loan.Months);
  FYearsSpin->setFocus();
  FYearsSpin->selectAll();
  if (ExecDialog(*this) != QDialog::Accepted) return std::nullopt;
  return AssumptionsShown();
}

std::optional<TOwnershipAssumptions> TAssumptionsDlg::AssumptionsShown() const {
  TOwnershipAssumptions a;
  a.Years = FYearsSpin->value();
  bool valid = true;
  // Kept in miles and gallons, within their limits whatever the conversion's last digit.
  const std::optional<double> miles = KeptNumber(
      FDistance, FShown.MilesPerYear,
      [this](double distance) { return std::clamp(MilesFrom(distance, FUnit), 0.0, MaxMilesPerYear); },
      tr("The distance a year"), 0, ShownDistance(MaxMilesPerYear, FUnit), 0, valid);
  // The distance is the one number that may not be left empty. The message is held back when
  // `valid` is false, since ReadNumberBox has then already given its own.
  if (valid && !miles) {
    MessageDlg(tr("Give the distance a year: 0 or more."), TMsgDlgType::mtWarning, mbOK);
    FDistance.Edit->setFocus();
    return std::nullopt;
  }
  a.FuelPricePerGallon = KeptNumber(
      FFuelPrice, FShown.FuelPricePerGallon,
      [this](double price) { return std::clamp(PricePerGallonFrom(price, FUnit), 0.0, MaxFuelPricePerGallon); },
      tr("The fuel price"), 0, FuelPriceIn(MaxFuelPricePerGallon, FUnit), 0, valid);
  // With the group unticked its boxes are not read at all, so a bad number left in them cannot
  // keep the dialog open.
  if (FLoanGroup->isChecked()) {
    // Must be the same fallback as in EditAssumptions: a box left as shown returns its value from
    // here, and another default would store a loan the user never saw.
    const TLoan shown = FShown.Loan.value_or(OfferedLoan);
    const std::optional<double> down =
        KeptNumber(FDownPayment, shown.DownPaymentPercent, tr("The down payment"), 0, 100, 0, valid);
    const std::optional<double> apr = KeptNumber(FApr, shown.AprPercent, tr("The APR"), 0, MaxAprPercent, 0, valid);
    // An emptied box counts as 0 percent. A box that failed also gives 0 here, but the test of
    // `valid` below throws that loan away.
    a.Loan = TLoan{down.value_or(0), apr.value_or(0), FMonthsSpin->value()};
  }
  if (!valid) return std::nullopt;
  // Holds a value by now: an empty distance returned above, and a wrong one was stopped by the
  // test of `valid`.
  a.MilesPerYear = *miles;
  return a;
}

// Closes only when the years, distance, fuel price and any ticked loan can be read, so
// EditAssumptions gets a result after OK.
void TAssumptionsDlg::accept() {
  if (AssumptionsShown()) QDialog::accept();
}
