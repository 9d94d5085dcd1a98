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

constexpr int ClientWidth = 344;
constexpr int ClientHeight = 333;
constexpr int Margin = 8;
constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 25;
constexpr int ButtonGap = 6;
// The buttons' two rows take the bottom of every page.
constexpr int ButtonsTop = ClientHeight - Margin - 2 * ButtonHeight - ButtonGap;

QPushButton* NewButton(QWidget* parent, const char* name, const QString& caption, int left, int top) {
  return MakeButton(parent, name, caption, QRect(left, top, ButtonWidth, ButtonHeight));
}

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

void TCarEditDlg::CreateButtons() {
  const int row1 = ButtonsTop;
  const int row2 = ButtonsTop + ButtonHeight + ButtonGap;
  const int right = ClientWidth - Margin - ButtonWidth;
  // Made after the pages and in this order, which is their Tab order.
  FNextBtn = NewButton(this, "NextBtn", QStringLiteral("Next >>"), right, row1);
  FCancelBtn = NewButton(this, "CancelBtn", QStringLiteral("Cancel"), Margin, row1);
  FBackBtn = NewButton(this, "BackBtn", QStringLiteral("<< Back"), right - ButtonGap - ButtonWidth, row1);
  FHelpBtn = NewButton(this, "HelpBtn", QStringLiteral("&Help"), Margin, row2);
  FOKBtn = NewButton(this, "OKBtn", QStringLiteral("OK"), right, row2);
  FOKBtn->setDefault(true);
  FNextBtn->setProperty("tag", 0);
  connect(FCancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(FBackBtn, &QPushButton::clicked, this, Command(this, &TCarEditDlg::BackBtnClick));
  connect(FNextBtn, &QPushButton::clicked, this, Command(this, &TCarEditDlg::NextBtnClick));
  connect(FHelpBtn, &QPushButton::clicked, this, Command(this, &TCarEditDlg::HelpBtnClick));
  connect(FOKBtn, &QPushButton::clicked, this, Command(this, &TCarEditDlg::accept));
}

QVBoxLayout* TCarEditDlg::AddPage(const char* caption, const QString& groupCaption, const QString& text) {
  auto* page = new QWidget;
  page->setObjectName(QLatin1String(caption));
  page->setWindowTitle(QLatin1String(caption));
  auto* pageLayout = new QVBoxLayout(page);
  pageLayout->setContentsMargins(Margin, Margin, Margin, ClientHeight - ButtonsTop + Margin / 2);
  auto* group = new QGroupBox(groupCaption, page);
  pageLayout->addWidget(group);
  auto* body = new QVBoxLayout(group);
  body->setContentsMargins(Margin, Margin / 2, Margin, Margin);
  body->setSpacing(6);
  body->addWidget(NewLabel(text, group));
  FPages->addWidget(page);
  return body;
}

void TCarEditDlg::CreateDescriptionPage() {
  const QString caption = QStringLiteral("Vechicle Description");
  QVBoxLayout* body = AddPage(
      "Description", caption,
      QStringLiteral("Enter a short description of the vehicle. Just enter a few words to help you remember the "
                     "vehicle."));
  FDescriptEdit = NewEdit(QStringLiteral("DescriptEdit"), caption, body->parentWidget());
  body->addWidget(FDescriptEdit);
  body->addStretch(1);
}

void TCarEditDlg::CreateMakePage() {
  QVBoxLayout* body = AddPage(
      "Make", QStringLiteral("Makes and Models"),
      QStringLiteral("Select the Make and Model of the vehicle. You can select them from the lists. If they are not "
                     "in the list, click on the box and type in the correct Make and Model."));
  QWidget* group = body->parentWidget();
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(Margin);
  grid->setVerticalSpacing(2);
  const auto addCaption = [&](const QString& text, QWidget* buddy, int row, int column) {
    QLabel* label = NewLabel(text, group);
    label->setBuddy(buddy);
    grid->addWidget(label, row, column);
  };
  // Made in their Tab order.
  FMakeEdit = NewEdit(QStringLiteral("MakeEdit"), QStringLiteral("Make Name"), group);
  FMakeList = NewListBox("MakeList", QStringLiteral("List of Makes"), group);
  FModelEdit = NewEdit(QStringLiteral("ModelEdit"), QStringLiteral("Model Name"), group);
  FModelList = NewListBox("ModelList", QStringLiteral("List of Models"), group);
  FModelBtn = new QPushButton(QStringLiteral("Search By Model"), group);
  FModelBtn->setObjectName(QStringLiteral("ModelBtn"));

  addCaption(QStringLiteral("Make Name"), FMakeEdit, 0, 0);
  grid->addWidget(FMakeEdit, 1, 0);
  addCaption(QStringLiteral("List of Makes"), FMakeList, 2, 0);
  grid->addWidget(FMakeList, 3, 0, 2, 1);
  addCaption(QStringLiteral("Model Name"), FModelEdit, 0, 1);
  grid->addWidget(FModelEdit, 1, 1);
  addCaption(QStringLiteral("List of Models"), FModelList, 2, 1);
  grid->addWidget(FModelList, 3, 1);
  grid->addWidget(FModelBtn, 4, 1);
  grid->setRowStretch(3, 1);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(1, 1);
  body->addLayout(grid, 1);

  connect(FMakeEdit, &QLineEdit::textChanged, this, Command(this, &TCarEditDlg::MakeEditChange));
  connect(FModelEdit, &QLineEdit::textChanged, this, Command(this, &TCarEditDlg::ModelEditChange));
  // The user's choice is a selection: a list that only receives the focus
  // moves its current row without selecting. A click on the item already
  // selected still takes it into the box.
  connect(FMakeList, &QListWidget::itemSelectionChanged, this, Command(this, &TCarEditDlg::MakeListClick));
  connect(FMakeList, &QListWidget::itemClicked, this, Command(this, &TCarEditDlg::MakeListClick));
  connect(FModelList, &QListWidget::itemSelectionChanged, this, Command(this, &TCarEditDlg::ModelListClick));
  connect(FModelList, &QListWidget::itemClicked, this, Command(this, &TCarEditDlg::ModelListClick));
  connect(FModelBtn, &QPushButton::clicked, this, Command(this, &TCarEditDlg::ModelBtnClick));
}

void TCarEditDlg::CreateNumberPages() {
  const auto place = [](QVBoxLayout* body, QWidget* spin) {
    spin->setAccessibleName(static_cast<QGroupBox*>(body->parentWidget())->title());
    spin->setFixedWidth(ClientWidth / 3);
    body->addWidget(spin);
    body->addStretch(1);
  };
  QVBoxLayout* body =
      AddPage("Year", QStringLiteral("Vehicle Year"),
              QStringLiteral("Enter vehicle date. You can use the up and down arrows to change the date."));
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
  FMileSpin = NewRealSpin("MileSpin", MileageStep(TDistanceUnit::Miles), body->parentWidget());
  FMileSpin->UseLimit = true;
  FMileSpin->MinValue = MinEnteredMileage;
  FMileSpin->MaxValue = MaxMileage;
  place(body, FMileSpin);
}

double TCarEditDlg::MileageStep(TDistanceUnit unit) { return unit == TDistanceUnit::Kilometres ? 1000 : 500; }

void TCarEditDlg::ShowUnits() {
  FMileUnit = CurrentDistanceUnit();
  FMileSpin->Increment = MileageStep(FMileUnit);
  FMileSpin->MaxValue = DistanceIn(MaxMileage, FMileUnit);
  const auto show = [](QWidget* box, const QString& caption, const QString& text) {
    auto* group = static_cast<QGroupBox*>(box->parentWidget());
    group->setTitle(caption);
    box->setAccessibleName(caption);
    group->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly)->setText(text);
  };
  show(FPriceSpin, FromAnsi(WithCurrency("Vehicle Price")),
       QStringLiteral("Enter the asking price of the vehicle. The up and down arrows will change the price in ") +
           FromAnsi(MoneyText(500, 0)) + QStringLiteral(" increments."));
  show(FMileSpin, FromAnsi(WithDistanceUnit("Vehicle Mileage")),
       FMileUnit == TDistanceUnit::Miles
           ? QStringLiteral("Enter vehicle mileage. The up and down arrow buttons will change the mileage "
                            "increments of 500")
           : QStringLiteral("Enter vehicle mileage in kilometres. The up and down arrow buttons will change the "
                            "mileage in increments of %1 km.")
                 .arg(MileageStep(FMileUnit)));
  FValueCaption->setText(FromAnsi(WithCurrency("Value")));
  const std::array<TRealSpin*, AccessoryCount> values = {FAccessSpin1, FAccessSpin2, FAccessSpin3};
  for (int i = 0; i < AccessoryCount; ++i)
    values[static_cast<std::size_t>(i)]->setAccessibleName(FromAnsi(WithCurrency("Value " + std::to_string(i + 1))));
}

void TCarEditDlg::CreateRadioPages() {
  const QStringList conditions = {QStringLiteral("Good"), QStringLiteral("Average"), QStringLiteral("Fair"),
                                  QStringLiteral("Poor")};
  struct TRadioPage {
    TRadioGroup* TCarEditDlg::*Field;
    const char* Name;
    const char* Caption;
    const char* GroupCaption;
    const char* Text;
    const char* RadioCaption;
    QStringList Items;
  };
  const TRadioPage pages[] = {
      {&TCarEditDlg::FTireRadio,
       "TireRadio",
       "Tires",
       "Tire Wear",
       "Select remaining tire life. If you don't have an estimate, select 50%.",
       "Remaining Life",
       {QStringLiteral("100% - New"), QStringLiteral("  75% - Remaining"), QStringLiteral("  50% - Remaining"),
        QStringLiteral("  25% - Remaining"), QStringLiteral("    0% - Worn out")}},
      {&TCarEditDlg::FBodyRadio, "BodyRadio", "Body", "Body Condition",
       "Select a body condition. If you don't have an estimate, select \"average.\"", "Condition",
       QStringList{QStringLiteral("New/Restored")} + conditions},
      {&TCarEditDlg::FEngineRadio, "EngineRadio", "Engine", "Engine Condition",
       "Select the engine condition. A mechanic should be able to estimate the condition. If you don't have an "
       "estimate, select \"average.\" ",
       "Condition", QStringList{QStringLiteral("New/Rebuilt")} + conditions},
      {&TCarEditDlg::FDriveRadio, "DriveRadio", "Drivetrain", "Drivetrain Condition",
       "Select a condition for the transmission and drivetrain. A mechanic can give you an estimate. If you don't "
       "have an estimate, select \"Average.\" ",
       "Condition", QStringList{QStringLiteral("New/Rebuilt")} + conditions},
      {&TCarEditDlg::FOverallRadio, "OverallRadio", "Rating", "Reliability Rating",
       "Select a reliability rating. Use the consumer ratings from magazines and web sites. If you don't have an "
       "estimate, select \"Average.\"",
       "Rating", QStringList{QStringLiteral("Excellent")} + conditions},
  };
  for (const TRadioPage& p : pages) {
    QVBoxLayout* body = AddPage(p.Caption, QLatin1String(p.GroupCaption), QLatin1String(p.Text));
    auto* radio = new TRadioGroup(QLatin1String(p.RadioCaption), p.Items, 2, body->parentWidget());
    radio->setObjectName(QLatin1String(p.Name));
    body->addWidget(radio);
    body->addStretch(1);
    this->*p.Field = radio;
  }
}

void TCarEditDlg::CreateAdditionalPage() {
  QVBoxLayout* body =
      AddPage("Additional", QStringLiteral("Accessories"),
              QStringLiteral("Enter information about accessories that add to the value of the vehicle. "));
  auto* items = new QGroupBox(QStringLiteral("Items"), body->parentWidget());
  items->setObjectName(QStringLiteral("ItemsGroup"));
  auto* grid = new QGridLayout(items);
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(4);
  grid->addWidget(NewSunkenPanel(QStringLiteral("Accessory"), items), 0, 1);
  FValueCaption = NewSunkenPanel(QString(), items);
  grid->addWidget(FValueCaption, 0, 2);
  QLineEdit** edits[] = {&FAccessEdit1, &FAccessEdit2, &FAccessEdit3};
  TRealSpin** spins[] = {&FAccessSpin1, &FAccessSpin2, &FAccessSpin3};
  for (int i = 0; i < 3; ++i) {
    const QString n = QString::number(i + 1);
    QLabel* number = NewSunkenPanel(n, items);
    number->setFixedWidth(20);
    grid->addWidget(number, i + 1, 0);
    *edits[i] = NewEdit("AccessEdit" + n, "Accessory " + n, items);
    grid->addWidget(*edits[i], i + 1, 1);
    *spins[i] = NewRealSpin("AccessSpin" + n, 1, items);
    grid->addWidget(*spins[i], i + 1, 2);
  }
  grid->setColumnStretch(1, 3);
  grid->setColumnStretch(2, 2);
  body->addWidget(items);
  body->addStretch(1);
}
