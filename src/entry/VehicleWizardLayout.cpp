// The entry wizard's pages and buttons.

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <array>
#include <string>

#include "core/Formatting.h"
#include "core/MoneyFormat.h"
#include "core/ValueLimits.h"
#include "entry/VehicleWizard.h"
#include "platform/Command.h"
#include "platform/QtText.h"
#include "widgets/FixedDialog.h"
#include "widgets/IntegerSpinEdit.h"
#include "widgets/RadioGroup.h"
#include "widgets/RealSpinEdit.h"

namespace {

// The page layouts and the button positions are worked out from these figures in pixels.
// ClientWidth and ClientHeight stand for the dialog's inner size, so changing either one moves the
// right-hand buttons or both button rows.
constexpr int ClientWidth = 344;
constexpr int ClientHeight = 333;
constexpr int Margin = 8;
constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 25;
constexpr int ButtonGap = 6;
// The buttons' two rows take the bottom of every page.
constexpr int ButtonsTop = ClientHeight - Margin - 2 * ButtonHeight - ButtonGap;

// Places a button at a fixed spot of the common size. The buttons belong to no layout, so their
// positions come only from the constants above.
QPushButton* NewButton(QWidget* parent, const char* name, const QString& caption, int left, int top) {
  return MakeButton(parent, name, caption, QRect(left, top, ButtonWidth, ButtonHeight));
}

// Word wrap lets the long page texts break inside the group box rather than force the page wider
// than the dialog.
QLabel* NewLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setWordWrap(true);
  return label;
}

QLineEdit* NewEdit(const QString& name, const QString& accessibleName, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  edit->setAccessibleName(accessibleName);
  return edit;
}

// Sets up what the price, mileage and accessory spins share. No limits are set here: a caller that
// needs a range must turn on UseLimit and give the bounds itself, as the mileage page does.
TRealSpin* NewRealSpin(const QString& name, double increment, QWidget* parent) {
  auto* spin = new TRealSpin(parent);
  spin->setObjectName(name);
  spin->Increment = increment;
  spin->NumFormat = nfStandard;
  spin->SetPanelWidth(0);
  return spin;
}

QListWidget* NewListBox(const char* name, const QString& accessibleName, QWidget* parent) {
  auto* list = new QListWidget(parent);
  list->setObjectName(QLatin1String(name));
  list->setAccessibleName(accessibleName);
  return list;
}

// A sunken caption panel of the accessories table.
QLabel* NewSunkenPanel(const QString& caption, QWidget* parent) {
  auto* panel = new QLabel(caption, parent);
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setAlignment(Qt::AlignCenter);
  return panel;
}

}  // namespace

// With the present constants ButtonsTop is 333 - 8 - 50 - 6 = 269, so the rows start at 269 and
// 300 and the lower one ends at 325, a margin of 8 above the bottom edge. The right column starts
// at 344 - 8 - 75 = 261.
void TCarEditDlg::CreateButtons() {
  const int row1 = ButtonsTop;
  const int row2 = ButtonsTop + ButtonHeight + ButtonGap;
  const int right = ClientWidth - Margin - ButtonWidth;
  // Made after the pages and in this order, which is their Tab order.
  FNextBtn = NewButton(this, "NextBtn", tr("Next >>"), right, row1);
  FCancelBtn = NewButton(this, "CancelBtn", tr("Cancel"), Margin, row1);
  // Back stands just left of Next: 261 - 6 - 75 = 180.
  FBackBtn = NewButton(this, "BackBtn", tr("<< Back"), right - ButtonGap - ButtonWidth, row1);
  FHelpBtn = NewButton(this, "HelpBtn", tr("&Help"), Margin, row2);
  FOKBtn = NewButton(this, "OKBtn", tr("OK"), right, row2);
  // Enter presses OK from the fields that leave the key to the dialog.
  FOKBtn->setDefault(true);
  FNextBtn->setProperty("tag", 0);
  // Cancel goes straight to QDialog::reject, while the other four buttons reach their slots
  // through Command.
  connect(FCancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(FBackBtn, &QPushButton::clicked, this, Command(this, &TCarEditDlg::BackBtnClick));
  connect(FNextBtn, &QPushButton::clicked, this, Command(this, &TCarEditDlg::NextBtnClick));
  connect(FHelpBtn, &QPushButton::clicked, this, Command(this, &TCarEditDlg::HelpBtnClick));
  connect(FOKBtn, &QPushButton::clicked, this, Command(this, &TCarEditDlg::accept));
}

// Builds one page as a titled group box with a wrapped text at its top, and returns the box's
// layout for the caller to fill. The box itself is reached as parentWidget() of that layout, and
// the callers use it as the parent of their widgets. FPages must exist before the first call. The
// caption is stored untranslated, as object name and window title.
QVBoxLayout* TCarEditDlg::AddPage(const char* caption, const QString& groupCaption, const QString& text) {
  auto* page = new QWidget;
  page->setObjectName(QLatin1String(caption));
  page->setWindowTitle(QLatin1String(caption));
  auto* pageLayout = new QVBoxLayout(page);
  // The bottom margin keeps the page clear of the buttons: 333 - 269 + 4 = 68, which ends the
  // group box 4 pixels above the first row on a page of full height.
  pageLayout->setContentsMargins(Margin, Margin, Margin, ClientHeight - ButtonsTop + Margin / 2);
  auto* group = new QGroupBox(groupCaption, page);
  pageLayout->addWidget(group);
  auto* body = new QVBoxLayout(group);
  body->setContentsMargins(Margin, Margin / 2, Margin, Margin);
  body->setSpacing(6);
  // ShowUnits looks this label up later as a direct QLabel child of the group box, so it must not
  // be moved into a nested widget.
  body->addWidget(NewLabel(text, group));
  // The stack takes ownership of the page, which had no parent until now. Pages are numbered in
  // the order they are added, so the order of the calls to AddPage decides their index.
  FPages->addWidget(page);
  return body;
}

void TCarEditDlg::CreateDescriptionPage() {
  const QString caption = tr("Vechicle Description");
  QVBoxLayout* body =
      AddPage("Description", caption,
              tr("Enter a short description of the vehicle. Just enter a few words to help you remember the "
                 "vehicle."));
  // The edit has no caption label of its own, so it takes the group's title as its accessible
  // name.
  FDescriptEdit = NewEdit(QStringLiteral("DescriptEdit"), caption, body->parentWidget());
  body->addWidget(FDescriptEdit);
  // The stretch takes the spare height and keeps the edit right below the text.
  body->addStretch(1);
}

// Two columns, makes on the left and models on the right, each with a name box above its list. The
// widgets are made first and placed afterwards, so Tab goes through one column and then the other
// whatever the grid order is.
void TCarEditDlg::CreateMakePage() {
  QVBoxLayout* body =
      AddPage("Make", tr("Makes and Models"),
              tr("Select the Make and Model of the vehicle. You can select them from the lists. If they are not "
                 "in the list, click on the box and type in the correct Make and Model."));
  QWidget* group = body->parentWidget();
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(Margin);
  grid->setVerticalSpacing(2);
  // The buddy ties a caption to its field, which therefore has to exist before the caption is
  // added.
  const auto addCaption = [&](const QString& text, QWidget* buddy, int row, int column) {
    QLabel* label = NewLabel(text, group);
    label->setBuddy(buddy);
    grid->addWidget(label, row, column);
  };
  // Made in their Tab order.
  FMakeEdit = NewEdit(QStringLiteral("MakeEdit"), tr("Make Name"), group);
  FMakeList = NewListBox("MakeList", tr("List of Makes"), group);
  FModelEdit = NewEdit(QStringLiteral("ModelEdit"), tr("Model Name"), group);
  FModelList = NewListBox("ModelList", tr("List of Models"), group);
  FModelBtn = new QPushButton(tr("Search By Model"), group);
  FModelBtn->setObjectName(QStringLiteral("ModelBtn"));

  addCaption(tr("Make Name"), FMakeEdit, 0, 0);
  grid->addWidget(FMakeEdit, 1, 0);
  addCaption(tr("List of Makes"), FMakeList, 2, 0);
  // The make list spans rows 3 and 4, so its lower edge lines up with the search button that sits
  // below the model list.
  grid->addWidget(FMakeList, 3, 0, 2, 1);
  addCaption(tr("Model Name"), FModelEdit, 0, 1);
  grid->addWidget(FModelEdit, 1, 1);
  addCaption(tr("List of Models"), FModelList, 2, 1);
  grid->addWidget(FModelList, 3, 1);
  grid->addWidget(FModelBtn, 4, 1);
  // Only row 3 grows, so spare height goes to the lists and the button keeps its own. The equal
  // column stretches below share the width evenly.
  grid->setRowStretch(3, 1);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(1, 1);
  body->addLayout(grid, 1);

  // textChanged also fires when code sets the text, not only when the user types. A list handler
  // that writes into a box therefore triggers that box's change handler too.
  connect(FMakeEdit, &QLineEdit::textChanged, this, Command(this, &TCarEditDlg::MakeEditChange));
  connect(FModelEdit, &QLineEdit::textChanged, this, Command(this, &TCarEditDlg::ModelEditChange));
  // The user's choice is a selection: a list that only receives the focus
  // moves its current row without selecting. A click on the item already
  // selected still takes it into the box.
  connect(FMakeList, &QListWidget::itemSelectionChanged, this, Command(this, &TCarEditDlg::MakeListClick));
  // A click that changes the selection sends both signals, so the list handlers run twice for it
  // and must give the same result the second time.
  connect(FMakeList, &QListWidget::itemClicked, this, Command(this, &TCarEditDlg::MakeListClick));
  connect(FModelList, &QListWidget::itemSelectionChanged, this, Command(this, &TCarEditDlg::ModelListClick));
  connect(FModelList, &QListWidget::itemClicked, this, Command(this, &TCarEditDlg::ModelListClick));
  connect(FModelBtn, &QPushButton::clicked, this, Command(this, &TCarEditDlg::ModelBtnClick));
}

// Makes the year, price and mileage pages, in that order. The price and mileage pages stay without
// title and text until ShowUnits has run.
void TCarEditDlg::CreateNumberPages() {
  // Reads the accessible name from the group's title, which is still empty for price and mileage;
  // ShowUnits sets those two names later. The cast relies on the body coming from AddPage, whose
  // layout sits on a QGroupBox. The width is 344 / 3 = 114 pixels.
  const auto place = [](QVBoxLayout* body, QWidget* spin) {
    spin->setAccessibleName(static_cast<QGroupBox*>(body->parentWidget())->title());
    spin->setFixedWidth(ClientWidth / 3);
    body->addWidget(spin);
    body->addStretch(1);
  };
  QVBoxLayout* body = AddPage("Year", tr("Vehicle Year"),
                              tr("Enter vehicle date. You can use the up and down arrows to change the date."));
  FYearSpin = new TSpinEdit(body->parentWidget());
  FYearSpin->setObjectName(QStringLiteral("YearSpin"));
  FYearSpin->setRange(MinYear, MaxYear);
  FYearSpin->setSingleStep(1);
  place(body, FYearSpin);

  // The captions and texts of the price and mileage pages name the unit
  // and the currency: ShowUnits writes them.
  body = AddPage("Price", QString(), QString());
  FPriceSpin = NewRealSpin("PriceSpin", 1, body->parentWidget());
  place(body, FPriceSpin);

  body = AddPage("Mileage", QString(), QString());
  // Miles are only the starting assumption: ShowUnits replaces the step and the maximum once it
  // has read the current unit. The minimum stays as set here.
  FMileSpin = NewRealSpin("MileSpin", MileageStep(TDistanceUnit::Miles), body->parentWidget());
  FMileSpin->UseLimit = true;
  FMileSpin->MinValue = MinEnteredMileage;
  FMileSpin->MaxValue = MaxMileage;
  place(body, FMileSpin);
}

// The arrow step of the mileage spin, also quoted in the page's kilometre text so that the two
// agree. Units other than kilometres get 500.
double TCarEditDlg::MileageStep(TDistanceUnit unit) { return unit == TDistanceUnit::Kilometres ? 1000 : 500; }

// Writes everything that depends on the distance unit or the currency. It uses the spins and
// FValueCaption, so the number pages and the accessories page must exist first. It can run again
// after a change of unit, since it replaces whole texts; it does not itself convert the figure
// already entered.
void TCarEditDlg::ShowUnits() {
  FMileUnit = CurrentDistanceUnit();
  FMileSpin->Increment = MileageStep(FMileUnit);
  FMileSpin->MaxValue = DistanceIn(MaxMileage, FMileUnit);
  // The box must be a direct child of its group box. The search has no name filter and stays with
  // direct children, so it finds the text label made by AddPage and not a label inside the spin.
  // Without such a label the result would be null and the call on it would fail.
  const auto show = [](QWidget* box, const QString& caption, const QString& text) {
    auto* group = static_cast<QGroupBox*>(box->parentWidget());
    group->setTitle(caption);
    box->setAccessibleName(caption);
    group->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly)->setText(text);
  };
  show(FPriceSpin, WithCurrency(tr("Vehicle Price"), tr("Vehicle Price (%1)")),
       tr("Enter the asking price of the vehicle. The up and down arrows will change the price in %1 increments.")
           .arg(FromAnsi(MoneyText(500, 0))));
  // The step is filled into the kilometre text before the choice is made, whatever the unit is;
  // for kilometres the text then reads 1000 km.
  show(FMileSpin, ForDistanceUnit(tr("Vehicle Mileage"), tr("Vehicle Mileage (km)"), FMileUnit),
       ForDistanceUnit(tr("Enter vehicle mileage. The up and down arrow buttons will change the mileage "
                          "increments of 500"),
                       tr("Enter vehicle mileage in kilometres. The up and down arrow buttons will change the "
                          "mileage in increments of %1 km.")
                           .arg(MileageStep(FMileUnit)),
                       FMileUnit));
  FValueCaption->setText(WithCurrency(tr("Value"), tr("Value (%1)")));
  // AccessoryCount has to be 3, the number of spins listed. A smaller count would not compile, and
  // a larger one would leave null pointers for the loop to use.
  const std::array<TRealSpin*, AccessoryCount> values = {FAccessSpin1, FAccessSpin2, FAccessSpin3};
  for (int i = 0; i < AccessoryCount; ++i) {
    const QString n = QString::number(i + 1);
    // arg replaces the lowest marker first, so for the first row "Value %1 (%2)" becomes "Value 1
    // (%2)" and the remaining marker is left for the currency.
    values[static_cast<std::size_t>(i)]->setAccessibleName(
        WithCurrency(tr("Value %1").arg(n), tr("Value %1 (%2)").arg(n)));
  }
}

// Builds five pages of the same form from a table. A new page needs a row in the table and a
// TRadioGroup field in the class; the order of the rows is the order of the pages.
void TCarEditDlg::CreateRadioPages() {
  // The four lower grades shared by every page but the tires. Each page puts its own best grade in
  // front, so index 0 is the best and index 4 the worst.
  const QStringList conditions = {tr("Good"), tr("Average"), tr("Fair"), tr("Poor")};
  // The texts are kept as plain literals. QT_TR_NOOP only marks them for the translation tools,
  // and the loop below translates them with tr. Name and Caption are unmarked because they serve
  // as untranslated names.
  struct TRadioPage {
    TRadioGroup* TCarEditDlg::*Field;
    const char* Name;
    const char* Caption;
    const char* GroupCaption;
    const char* Text;
    const char* RadioCaption;
    QStringList Items;
  };
  // The tire choices also fall from best to worst, by 25% a step: index 2 is 50%.
  const TRadioPage pages[] = {
      {&TCarEditDlg::FTireRadio,
       "TireRadio",
       "Tires",
       QT_TR_NOOP("Tire Wear"),
       QT_TR_NOOP("Select remaining tire life. If you don't have an estimate, select 50%."),
       QT_TR_NOOP("Remaining Life"),
       {tr("100% - New"), tr("  75% - Remaining"), tr("  50% - Remaining"), tr("  25% - Remaining"),
        tr("    0% - Worn out")}},
      {&TCarEditDlg::FBodyRadio, "BodyRadio", "Body", QT_TR_NOOP("Body Condition"),
       QT_TR_NOOP("Select a body condition. If you don't have an estimate, select \"average.\""),
       QT_TR_NOOP("Condition"), QStringList{tr("New/Restored")} + conditions},
      {&TCarEditDlg::FEngineRadio, "EngineRadio", "Engine", QT_TR_NOOP("Engine Condition"),
       QT_TR_NOOP(
           "Select the engine condition. A mechanic should be able to estimate the condition. If you don't have an "
           "estimate, select \"average.\" "),
       QT_TR_NOOP("Condition"), QStringList{tr("New/Rebuilt")} + conditions},
      {&TCarEditDlg::FDriveRadio, "DriveRadio", "Drivetrain", QT_TR_NOOP("Drivetrain Condition"),
       QT_TR_NOOP(
           "Select a condition for the transmission and drivetrain. A mechanic can give you an estimate. If you don't "
           "have an estimate, select \"Average.\" "),
       QT_TR_NOOP("Condition"), QStringList{tr("New/Rebuilt")} + conditions},
      {&TCarEditDlg::FOverallRadio, "OverallRadio", "Rating", QT_TR_NOOP("Reliability Rating"),
       QT_TR_NOOP(
           "Select a reliability rating. Use the consumer ratings from magazines and web sites. If you don't have an "
           "estimate, select \"Average.\""),
       QT_TR_NOOP("Rating"), QStringList{tr("Excellent")} + conditions},
  };
  for (const TRadioPage& p : pages) {
    QVBoxLayout* body = AddPage(p.Caption, tr(p.GroupCaption), tr(p.Text));
    auto* radio = new TRadioGroup(tr(p.RadioCaption), p.Items, 2, body->parentWidget());
    radio->setObjectName(QLatin1String(p.Name));
    body->addWidget(radio);
    body->addStretch(1);
    // Stores the group in the dialog's field that the row points to, such as FTireRadio for the
    // first row.
    this->*p.Field = radio;
  }
}

// Puts a table of three accessories, each with a name and a value, into a second group box inside
// the page's own.
void TCarEditDlg::CreateAdditionalPage() {
  QVBoxLayout* body = AddPage("Additional", tr("Accessories"),
                              tr("Enter information about accessories that add to the value of the vehicle. "));
  auto* items = new QGroupBox(tr("Items"), body->parentWidget());
  items->setObjectName(QStringLiteral("ItemsGroup"));
  auto* grid = new QGridLayout(items);
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(4);
  grid->addWidget(NewSunkenPanel(tr("Accessory"), items), 0, 1);
  // Made empty because its text names the currency; ShowUnits fills it in.
  FValueCaption = NewSunkenPanel(QString(), items);
  grid->addWidget(FValueCaption, 0, 2);
  // Addresses of the fields, so that the loop can assign the numbered members in turn.
  QLineEdit** edits[] = {&FAccessEdit1, &FAccessEdit2, &FAccessEdit3};
  TRealSpin** spins[] = {&FAccessSpin1, &FAccessSpin2, &FAccessSpin3};
  // Row 0 holds the captions, so accessory 1 goes to row 1. Making the edit and then the spin for
  // each row lets Tab run across a row before it goes down.
  for (int i = 0; i < 3; ++i) {
    const QString n = QString::number(i + 1);
    QLabel* number = NewSunkenPanel(n, items);
    number->setFixedWidth(20);
    grid->addWidget(number, i + 1, 0);
    *edits[i] = NewEdit("AccessEdit" + n, tr("Accessory %1").arg(n), items);
    grid->addWidget(*edits[i], i + 1, 1);
    *spins[i] = NewRealSpin("AccessSpin" + n, 1, items);
    grid->addWidget(*spins[i], i + 1, 2);
  }
  // Spare width is shared 3 to 2 between name and value. The number column has no stretch and
  // keeps its 20 pixels.
  grid->setColumnStretch(1, 3);
  grid->setColumnStretch(2, 2);
  body->addWidget(items);
  body->addStretch(1);
}
