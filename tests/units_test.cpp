// The buyer's own units in the program as a whole: kilometres and the euro
// where the locale has them, entered, stored in miles, shown again as
// entered; the Options' choice shown at once and kept.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <memory>

#include "app/DealPane.h"
#include "app/MainWindow.h"
#include "core/GridText.h"
#include "core/Rating.h"
#include "platform/QtText.h"
#include "support/DialogAnswers.h"
#include "support/EvalSample.h"
#include "support/LocaleEnvironment.h"
#include "support/MainWindowParts.h"
#include "support/MessageAnswers.h"
#include "support/ShownUnits.h"
#include "support/WizardTest.h"
#include "welcome/OptionsDialog.h"
#include "widgets/RealSpinEdit.h"

namespace {

class Units : public TWizardTest {
 protected:
  void TearDown() override {
    Window.reset();
    SetDistanceUnit(TDistanceUnit::Miles);
    SetMoneyFormat(TMoneyFormat{});
    TWizardTest::TearDown();
  }
  // The main window made as at a start of the program.
  void Start() {
    Window = std::make_unique<TMainWindow>();
    Window->Document().SetToday(SampleToday);
    Window->MakeDialogs();
    Dlg = Child<TCarEditDlg>(Window.get());
  }
  QString Cell(int col, int row) const { return Grid(Window.get())->OnCellText(col, row); }
  QString Pane() const { return Child<TDealBrowser>(Window.get(), "DealBrowser")->toPlainText(); }
  QByteArray Settings() const {
    QFile file(Config.SettingsPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  TRealSpin* Spin(const char* name) const { return Child<TRealSpin>(Dlg, name); }
  // Types over the whole text of the focused box.
  void Type(const char* text) {
    Spin(Page() == 3 ? "PriceSpin" : "MileSpin")->selectAll();
    QTest::keyClicks(Focused(), text);
  }

  TConfigFolder Config;
  QTemporaryDir Dir;
  TMessageAnswers Answers;
  std::unique_ptr<TMainWindow> Window;
};

// The eight bytes of a double as a project file holds it.
QByteArray Bytes(double value) {
  char bytes[sizeof value];
  std::memcpy(bytes, &value, sizeof value);
  return QByteArray(bytes, sizeof bytes);
}

TEST_F(Units, AGermanBuyerEntersKilometresAndEurosAndTheFileKeepsMiles) {
  const TLocaleEnvironment german({.All = "de_DE.UTF-8"});
  Start();
  EXPECT_EQ(Cell(7, 0), "Mileage (km)");
  EXPECT_EQ(Label(Window.get(), "BestDis")->text(), "0.00\u00A0\u20AC");
  Drive([this] {
    QTest::keyClicks(Focused(), "Blue sedan");
    for (int page = 1; page <= 3; ++page) Key(Qt::Key_Return);
    EXPECT_EQ(Spin("PriceSpin")->accessibleName(), "Vehicle Price (\u20AC)");
    Type("9500");
    Key(Qt::Key_Return);
    ASSERT_EQ(Page(), 4);
    EXPECT_EQ(Spin("MileSpin")->accessibleName(), "Vehicle Mileage (km)");
    // A new car starts at a round 80000 km, and steps of 1000 km.
    EXPECT_EQ(Spin("MileSpin")->text(), "80000");
    Key(Qt::Key_Up);
    EXPECT_EQ(Spin("MileSpin")->text(), "81000");
    Type("80000");
    for (int page = 5; page <= 11; ++page) Key(Qt::Key_Return);
  });
  Action(Window.get(), "AddNewVehicle1")->trigger();
  ASSERT_EQ(Opened, 1);
  ASSERT_EQ(Window->Project().VehicleCount, 1);
  EXPECT_EQ(Window->Project().Vehicles[0].Price, 9500);
  EXPECT_NEAR(Window->Project().Vehicles[0].Mileage, 49709.7, 0.05);
  EXPECT_EQ(Cell(7, 1), " 80000");
  EXPECT_EQ(Cell(6, 1), " 9500\u00A0\u20AC");
  const double rating = Window->Project().Vehicles[0].Rating;

  const QString path = Dir.filePath("blue.car");
  Window->SaveProject(path);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray record = file.readAll();
  ASSERT_EQ(record.size(), 232);
  EXPECT_EQ(record.mid(88, 8).toHex(), "00000000008ec240");  // 9500
  EXPECT_EQ(record.mid(96, 8).toHex(), "c86e8b40b645e840");  // 49709.69537898671 miles
  EXPECT_EQ(record.mid(96, 8), Bytes(80000 / KilometresPerMile));

  // Opened again: shown as entered, rated as before, kept as it was by an
  // edit that leaves it.
  Start();
  Window->LoadProject(path);
  EXPECT_EQ(Cell(7, 1), " 80000");
  EXPECT_EQ(Window->Project().Vehicles[0].Rating, rating);
  Drive([this] {
    EXPECT_EQ(Spin("MileSpin")->text(), "80000");
    Child<QPushButton>(Dlg, "OKBtn")->click();
  });
  Grid(Window.get())->SetCurrentCell(7, 1);
  Window->EditVehicleClick();
  EXPECT_EQ(Bytes(Window->Project().Vehicles[0].Mileage), Bytes(80000 / KilometresPerMile));
  // The same car in miles rates the same.
  const TLocaleEnvironment american({.All = "en_US.UTF-8"});
  Start();
  Window->LoadProject(path);
  EXPECT_EQ(Cell(7, 1), " 49710");
  EXPECT_EQ(Window->Project().Vehicles[0].Rating, rating);
}

// Miles the wizard cannot reach in kilometres are refused at the limit, in
// kilometres.
TEST_F(Units, TheWizardsLimitsHoldInMiles) {
  const TLocaleEnvironment german({.All = "de_DE.UTF-8"});
  Start();
  Drive([this] {
    Dlg->SetWizardPage(4);
    Dlg->FocusPageControl();
    Type("200000000");
    Key(Qt::Key_Tab);
    EXPECT_EQ(Spin("MileSpin")->text(), "160934400");
    // Every other page as a new car has it: the wizard takes the car.
    Child<QPushButton>(Dlg, "NextBtn")->click();
    Dlg->SetWizardPage(10);
    Child<QPushButton>(Dlg, "NextBtn")->click();
  });
  const std::optional<TVehicleRecord> car = Dlg->AddVehicleWizard();
  ASSERT_TRUE(car);
  EXPECT_EQ(car->Mileage, MaxMileage);
  EXPECT_TRUE(Answers.Asked.empty());
}

// A new car starts at a round number of the unit shown, as a person types
// it: 50000 miles, or 80000 km, which is stored as its miles.
TEST_F(Units, ANewCarStartsAtARoundMileageInEitherUnit) {
  struct TCase {
    TDistanceUnit Unit;
    const char* Shown;
    double Miles;
  };
  for (const TCase& c : {TCase{TDistanceUnit::Miles, "50000", 50000},
                         TCase{TDistanceUnit::Kilometres, "80000", 80000 / KilometresPerMile}}) {
    SCOPED_TRACE(c.Shown);
    const TShownUnits units(c.Unit, TMoneyFormat{});
    TCarEditDlg wizard;
    Dlg = &wizard;
    Drive([this, &c] {
      EXPECT_EQ(Spin("MileSpin")->text(), c.Shown);
      Dlg->SetWizardPage(10);
      Child<QPushButton>(Dlg, "NextBtn")->click();
    });
    const std::optional<TVehicleRecord> car = wizard.AddVehicleWizard();
    ASSERT_TRUE(car);
    EXPECT_EQ(car->Mileage, c.Miles);
  }
  EXPECT_EQ(Opened, 2);
}

// The pages with amounts and the mileage name the currency and the unit;
// in miles and dollars they read as they always did.
TEST_F(Units, TheWizardsPagesNameTheUnitAndTheCurrency) {
  TCarEditDlg wizard;
  const auto texts = [&wizard](const char* page) {
    const QWidget* body = Child<QWidget>(&wizard, page);
    const auto* group = body->findChild<QGroupBox*>();
    return group->title() + " | " + group->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly)->text();
  };
  wizard.ResetWizard();
  EXPECT_EQ(texts("Price"),
            "Vehicle Price | Enter the asking price of the vehicle. The up and down arrows will change "
            "the price in $500 increments.");
  EXPECT_EQ(texts("Mileage"),
            "Vehicle Mileage | Enter vehicle mileage. The up and down arrow buttons will change the "
            "mileage increments of 500");
  EXPECT_EQ(Child<TRealSpin>(&wizard, "MileSpin")->Increment, 500);
  EXPECT_EQ(Child<TRealSpin>(&wizard, "AccessSpin2")->accessibleName(), "Value 2");

  const TShownUnits euro(TDistanceUnit::Kilometres, EuroAfter);
  wizard.ResetWizard();
  EXPECT_EQ(texts("Price"),
            "Vehicle Price (\u20AC) | Enter the asking price of the vehicle. The up and down arrows "
            "will change the price in 500\u00A0\u20AC increments.");
  EXPECT_EQ(texts("Mileage"),
            "Vehicle Mileage (km) | Enter vehicle mileage in kilometres. The up and down arrow "
            "buttons will change the mileage in increments of 1000 km.");
  EXPECT_EQ(Child<TRealSpin>(&wizard, "MileSpin")->Increment, 1000);
  EXPECT_EQ(Child<TRealSpin>(&wizard, "AccessSpin2")->accessibleName(), "Value 2 (\u20AC)");
}

TEST_F(Units, OptionsShowTheChoiceAtOnceAndKeepIt) {
  Start();
  Window->ApplyProjectChange(TProjectChange::OpenProject, FillSampleProject);
  Window->show();
  ASSERT_EQ(Cell(7, 0), "Mileage");
  const int mileageWidth = Grid(Window.get())->ColWidths()[7];
  auto* options = Child<TCarOptionsDlg>(Window.get());
  Drive([&] {
    EXPECT_TRUE(Child<QRadioButton>(options, "MilesRadio")->isChecked());
    auto* symbol = Child<QComboBox>(options, "CurrencyCombo");
    EXPECT_EQ(symbol->currentText(), "$");
    // Refused: nothing is kept, nothing changes.
    symbol->setCurrentText("12");
    Child<QPushButton>(options, "ApplyBtn")->click();
    ASSERT_EQ(Answers.Asked.size(), 1u);
    EXPECT_EQ(Answers.Asked[0].Text,
              "\"12\" cannot be a currency symbol: a symbol has one to eight characters, none of them a digit.");
    EXPECT_EQ(Settings(), "");
    EXPECT_EQ(Label(Window.get(), "BestDis")->text(), "$333.33");

    Child<QRadioButton>(options, "KilometresRadio")->click();
    symbol->setCurrentText("z\u0142");
    Child<QPushButton>(options, "ApplyBtn")->click();
    EXPECT_EQ(Settings(),
              "[Welcome]\nShow=1\n\n[Display]\nColors=Standard\nHighContrast=0\nDistance=Kilometres\n"
              "Currency=z\u0142\n");
    // Behind the dialog, which stays open.
    EXPECT_TRUE(options->isVisible());
    EXPECT_EQ(Cell(7, 0), "Mileage (km)");
    EXPECT_GT(Grid(Window.get())->ColWidths()[7], mileageWidth);
    // Where the locale puts a symbol: the C locale's before the amount.
    EXPECT_EQ(Label(Window.get(), "BestDis")->text(),
              "z\u0142"
              "333.33");
    EXPECT_TRUE(Pane().contains("Mileage (km): ")) << Pane().toStdString();
    Child<QPushButton>(options, "CancelBtn")->click();
  });
  Window->ProgramOptionsClick();
  ASSERT_EQ(Opened, 1);
  // Kept for the next start.
  Window.reset();
  SetDistanceUnit(TDistanceUnit::Miles);
  SetMoneyFormat(TMoneyFormat{});
  Start();
  EXPECT_EQ(CurrentDistanceUnit(), TDistanceUnit::Kilometres);
  EXPECT_EQ(CurrentMoneyFormat(), (TMoneyFormat{"z\u0142", false, false}));
  options = Child<TCarOptionsDlg>(Window.get());
  Drive([&] {
    EXPECT_TRUE(Child<QRadioButton>(options, "KilometresRadio")->isChecked());
    EXPECT_EQ(Child<QComboBox>(options, "CurrencyCombo")->currentText(), "z\u0142");
  });
  Window->ProgramOptionsClick();
  EXPECT_EQ(Opened, 2);
}

}  // namespace
