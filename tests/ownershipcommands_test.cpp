// The cost of ownership in the main window: the details and assumptions as
// the dialogs take them, kept through save, open, save as, CSV and undo; the
// details file beside the project, damaged or out of step; the pane's
// section and buttons, the listing handed to the browser, and the chart's
// cost per year.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

#include "app/DealPane.h"
#include "app/MainWindow.h"
#include "app/RatingChartDock.h"
#include "core/ProjectFile.h"
#include "core/Sidecar.h"
#include "entry/OwnershipDialogs.h"
#include "output/RatingChart.h"
#include "platform/Command.h"
#include "platform/QtText.h"
#include "platform/Settings.h"
#include "platform/WebLinks.h"
#include "support/FileTraps.h"
#include "support/MainWindowParts.h"
#include "support/ProgramTest.h"
#include "support/Widgets.h"

namespace {

// The browser the listing would go to.
class TBrowserRecorder {
 public:
  TBrowserRecorder() {
    SetOpenUrlHook([this](const QUrl& url) {
      Opened << url.toString();
      return true;
    });
  }
  ~TBrowserRecorder() { SetOpenUrlHook(nullptr); }
  TBrowserRecorder(const TBrowserRecorder&) = delete;
  TBrowserRecorder& operator=(const TBrowserRecorder&) = delete;
  QStringList Opened;
};

class OwnershipCommands : public TProgramTest {
 protected:
  void Type(QDialog& dialog, const char* box, const QString& text) { Child<QLineEdit>(&dialog, box)->setText(text); }

  // The help's example on the first car, the Blue sedan (10000, 5 years,
  // 50000 miles, every code 2), typed into both dialogs.
  void EnterTheHelpsExample() {
    Dialogs.Handler = [this](QDialog& d) {
      Type(d, "ListingEdit", "https://cars.example/ad/1234");
      Type(d, "VinEdit", "1HGCV1F35KA000001");
      Type(d, "FuelUseEdit", "30");
      Type(d, "InsuranceEdit", "1000");
      Type(d, "FeesEdit", "200");
      Type(d, "UpkeepEdit", "500");
      Child<QPlainTextEdit>(&d, "NotesEdit")->setPlainText("Seller: Ann \u2014 call after six\n\tNew tyres");
      d.accept();
      return d.result();
    };
    Window->EditDetailsClick();
    Dialogs.Handler = [this](QDialog& d) {
      Child<QSpinBox>(&d, "YearsSpin")->setValue(5);
      Type(d, "DistanceEdit", "15000");
      Type(d, "FuelPriceEdit", "3.6");
      Child<QGroupBox>(&d, "LoanGroup")->setChecked(true);
      Type(d, "DownPaymentEdit", "20");
      Type(d, "AprEdit", "6");
      Child<QSpinBox>(&d, "MonthsSpin")->setValue(84);
      d.accept();
      return d.result();
    };
    Window->EditAssumptionsClick();
    Dialogs.Handler = nullptr;
  }

  // The pane's labels and values, whatever the width they are laid out in.
  QStringList PaneLines() const {
    QStringList lines;
    for (const TDealLine& line : Child<TDealBrowser>(Window, "DealBrowser")->Lines()) {
      const auto text = [&line](const std::string& t) {
        return line.Unicode ? QString::fromStdString(t) : FromAnsi(t);
      };
      lines << text(line.Label);
      if (line.Kind == TDealLineKind::Item || line.Kind == TDealLineKind::Total) lines << text(line.Value);
      if (line.Kind == TDealLineKind::Link) lines.back() += QStringLiteral(" ") + text(line.Value);
    }
    return lines;
  }
  // The vehicles with their ratings and details, and the assumptions.
  TVehicleTable Table() const { return Window->Project().Table(); }
  QString Modified() const { return Label(Window, "ModifiedDis")->text(); }
};

TVehicleDetails HelpsExample() {
  TVehicleDetails d;
  d.Listing = "https://cars.example/ad/1234";
  d.Vin = "1HGCV1F35KA000001";
  d.Notes = "Seller: Ann \xE2\x80\x94 call after six\n\tNew tyres";
  d.MilesPerGallon = 30;
  d.InsurancePerYear = 1000;
  d.FeesPerYear = 200;
  d.UpkeepPerYear = 500;
  return d;
}

}  // namespace

TEST_F(OwnershipCommands, EveryFieldSurvivesSaveOpenSaveAsCsvAndUndo) {
  FillSample();
  // The sample's estate has a body code no import takes.
  Window->ApplyProjectChange(TProjectChange::EditVehicle, [](TProject& p) { p.Vehicles[2].Body = 1; });
  EnterTheHelpsExample();
  EXPECT_EQ(Dialogs.Shown, QStringList({"CarDetailsDlg", "AssumptionsDlg"}));
  EXPECT_EQ(Window->Project().Vehicles[0].Details, HelpsExample());
  const TOwnershipAssumptions assumptions{5, 15000, 3.6, TLoan{20, 6, 84}};
  EXPECT_EQ(Window->Project().Assumptions, assumptions);
  // The wizard keeps what it does not show.
  Dialogs.Handler = [](QDialog& d) {
    d.accept();
    return d.result();
  };
  Window->EditVehicleClick();
  Dialogs.Handler = nullptr;
  EXPECT_EQ(Dialogs.Shown.back(), "CarEditDlg");
  EXPECT_EQ(Window->Project().Vehicles[0].Details, HelpsExample());
  // A third car with details of its own.
  Window->ApplyProjectChange(TProjectChange::EditDetails, [](TProject& p) { p.Vehicles[2].Details.Notes = "rusty"; });
  const TVehicleTable filled = Table();

  // The project file is byte for byte what the records alone make.
  Window->SaveProject(PathOf("family.car"));
  TProject bare = Window->Project();
  for (TVehicleRecord& r : bare.Vehicles) r.Details = {};
  const std::vector<std::uint8_t> records = EncodeProject(bare);
  EXPECT_EQ(FileBytes(PathOf("family.car")),
            QByteArray(reinterpret_cast<const char*>(records.data()), qsizetype(records.size())));
  EXPECT_TRUE(LooksLikeSidecar(FileBytes(PathOf("family.car.json")).toStdString()));
  EXPECT_EQ(Modified(), "No");

  Window->NewProject();
  EXPECT_EQ(Window->Project().Assumptions, TOwnershipAssumptions{});
  Window->LoadProject(PathOf("family.car"));
  EXPECT_EQ(Table(), filled);
  EXPECT_EQ(Modified(), "No");
  EXPECT_TRUE(Answers.Asked.empty()) << "nothing to tell of the details file";

  Files.Answer(PathOf("copy.car"));
  Window->SaveProjectAsClick();
  EXPECT_EQ(FileBytes(PathOf("copy.car.json")), FileBytes(PathOf("family.car.json")));
  Window->NewProject();
  Window->LoadProject(PathOf("copy.car"));
  EXPECT_EQ(Table(), filled);

  // Out to CSV and into a new project: every car's details, and the new
  // project's assumptions as they are at first.
  Window->ExportCsv(PathOf("family.csv"));
  Window->NewProject();
  Window->ImportCsv(PathOf("family.csv"));
  ASSERT_EQ(Window->Project().VehicleCount, 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Window->Project().Vehicles[i].Details, filled.Vehicles[i].Details) << i;
  EXPECT_EQ(Window->Project().Assumptions, TOwnershipAssumptions{});

  // Undo and redo: the details and the assumptions go back and come again,
  // and the flag follows.
  Window->LoadProject(PathOf("family.car"));
  Window->ApplyProjectChange(TProjectChange::EditDetails, [](TProject& p) { p.Vehicles[0].Details = {}; });
  Window->ApplyProjectChange(TProjectChange::EditAssumptions, [](TProject& p) { p.Assumptions = {}; });
  EXPECT_EQ(Action(Window, "UndoAction")->text(), "&Undo Edit Assumptions");
  Window->UndoClick();
  Window->UndoClick();
  EXPECT_EQ(Table(), filled);
  EXPECT_EQ(Modified(), "No");
  Window->RedoClick();
  Window->RedoClick();
  EXPECT_TRUE(Window->Project().Vehicles[0].Details.IsEmpty());
  EXPECT_EQ(Window->Project().Assumptions, TOwnershipAssumptions{});
  EXPECT_EQ(Modified(), "Yes");
}

TEST_F(OwnershipCommands, TheDialogsRefuseWhatAFieldCannotHoldAndCancelChangesNothing) {
  FillSample();
  const TVehicleTable before = Table();
  // Cancelled: nothing changes, nothing to undo.
  Window->EditDetailsClick();
  Window->EditAssumptionsClick();
  EXPECT_EQ(Table(), before);
  EXPECT_EQ(Action(Window, "UndoAction")->text(), "&Undo Add Vehicle");

  const std::pair<const char*, const char*> bad[] = {
      {"ListingEdit", "javascript:alert(1)"}, {"FuelUseEdit", "0"}, {"InsuranceEdit", "-5"}, {"UpkeepEdit", "lots"}};
  for (const auto& [box, text] : bad) {
    SCOPED_TRACE(box);
    Answers.Asked.clear();
    Dialogs.Handler = [&](QDialog& d) {
      Type(d, box, text);
      d.accept();
      EXPECT_FALSE(d.result() == QDialog::Accepted) << "OK kept the dialog open";
      EXPECT_EQ(Answers.Asked.size(), 1u);
      return int(QDialog::Rejected);
    };
    Window->EditDetailsClick();
  }
  EXPECT_TRUE(Answers.Asked.back().Text.contains("must be a number from 0 to 1,000,000, or left empty"))
      << Answers.Asked.back().Text.toStdString();
  // A doubtful VIN is kept, and said to be doubtful as it is typed.
  Dialogs.Handler = [&](QDialog& d) {
    Type(d, "VinEdit", "1M8GDM9A1KP042788");
    EXPECT_EQ(Child<QLabel>(&d, "VinCheckDis")->text(),
              "The VIN is doubtful: its 9th character, the check digit, should be X.");
    d.accept();
    return d.result();
  };
  Window->EditDetailsClick();
  EXPECT_EQ(Window->Project().Vehicles[0].Details.Vin, "1M8GDM9A1KP042788");
  EXPECT_TRUE(PaneLines().contains("VIN (doubtful)"));
}

TEST_F(OwnershipCommands, TheAssumptionsDialogSpeaksKilometresAndLitresWhereAsked) {
  TAssumptionsDlg dialog(Window);
  TOwnershipAssumptions a = DefaultAssumptions(TDistanceUnit::Kilometres);
  a.FuelPricePerGallon = PricePerGallonFrom(1.859, TDistanceUnit::Kilometres);
  Dialogs.Handler = [&](QDialog& d) {
    EXPECT_EQ(Child<QLineEdit>(&d, "DistanceEdit")->text(), "24000");
    EXPECT_EQ(Child<QLineEdit>(&d, "FuelPriceEdit")->text(), "1.859");
    Type(d, "DistanceEdit", "20000");
    d.accept();
    return d.result();
  };
  const std::optional<TOwnershipAssumptions> chosen = dialog.EditAssumptions(a, TDistanceUnit::Kilometres);
  ASSERT_TRUE(chosen);
  EXPECT_NEAR(chosen->MilesPerYear, 20000 / KilometresPerMile, 1e-9);
  EXPECT_EQ(chosen->FuelPricePerGallon, a.FuelPricePerGallon) << "a price left alone keeps its exact value";
}

// A price kept per US gallon reads in litres as a pump shows it, to the
// tenth of a cent, and money to the cent. A box left as shown keeps the
// exact value; one typed anew, even one that rounds as shown, takes what was
// typed; and what was typed reads back as typed.
TEST_F(OwnershipCommands, TheDialogsShowMoneyToTheCentAndReadBackWithoutDrift) {
  TAssumptionsDlg assumptions(Window);
  TOwnershipAssumptions kept{5, 15000, 3.6, TLoan{12.5, 6.95, 48}};
  const struct {
    const char* Typed;  // nothing: left as shown
    const char* ShownNext;
  } prices[] = {{nullptr, "0.951"}, {"0.9512", "0.951"}, {"0.955", "0.955"}, {"0.951", "0.951"}};
  for (const auto& price : prices) {
    SCOPED_TRACE(price.Typed ? price.Typed : "left as shown");
    const TOwnershipAssumptions before = kept;
    Dialogs.Handler = [&](QDialog& d) {
      if (price.Typed) Type(d, "FuelPriceEdit", price.Typed);
      d.accept();
      return d.result();
    };
    const std::optional<TOwnershipAssumptions> chosen = assumptions.EditAssumptions(kept, TDistanceUnit::Kilometres);
    ASSERT_TRUE(chosen && chosen->FuelPricePerGallon);
    if (price.Typed)
      EXPECT_NEAR(*chosen->FuelPricePerGallon, std::stod(price.Typed) * LitresPerGallon, 1e-9);
    else
      EXPECT_EQ(*chosen, before) << "nothing drifts";
    kept = *chosen;
    Dialogs.Handler = [&](QDialog& d) {
      EXPECT_EQ(Child<QLineEdit>(&d, "FuelPriceEdit")->text(), price.ShownNext);
      EXPECT_EQ(Child<QLineEdit>(&d, "AprEdit")->text(), "6.95");
      return int(QDialog::Rejected);
    };
    assumptions.EditAssumptions(kept, TDistanceUnit::Kilometres);
  }
  EXPECT_EQ(kept.MilesPerYear, 15000) << "the distance left alone each time";
  Dialogs.Handler = [&](QDialog& d) {
    EXPECT_EQ(Child<QLineEdit>(&d, "FuelPriceEdit")->text(), "3.6") << "a gallon where miles are chosen";
    return int(QDialog::Rejected);
  };
  assumptions.EditAssumptions(TOwnershipAssumptions{5, 15000, 3.6, {}}, TDistanceUnit::Miles);

  // The yearly amounts to the cent, the fuel use in L/100 km as a car's papers give it.
  TCarDetailsDlg details(Window);
  TVehicleRecord car;
  car.Description = "Blue sedan";
  car.Details.MilesPerGallon = 30;
  car.Details.InsurancePerYear = 1234.5678;
  car.Details.UpkeepPerYear = 600;
  Dialogs.Handler = [&](QDialog& d) {
    EXPECT_EQ(Child<QLineEdit>(&d, "FuelUseEdit")->text(), "7.84");
    EXPECT_EQ(Child<QLineEdit>(&d, "InsuranceEdit")->text(), "1234.57");
    EXPECT_EQ(Child<QLineEdit>(&d, "UpkeepEdit")->text(), "600");
    Type(d, "FeesEdit", "99.99");
    d.accept();
    return d.result();
  };
  const std::optional<TVehicleDetails> chosen = details.EditDetails(car, TDistanceUnit::Kilometres);
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->MilesPerGallon, 30);
  EXPECT_EQ(chosen->InsurancePerYear, 1234.5678);
  EXPECT_EQ(chosen->FeesPerYear, 99.99);
}

// Where kilometres are chosen: a new project drives 24000 km a year, the
// car's fuel use is typed in L/100 km and the pane speaks kilometres.
TEST_F(OwnershipCommands, WithKilometresChosenEverythingSpeaksKilometres) {
  TSettings().SetDistanceUnit(TDistanceUnit::Kilometres);
  StartProgram();
  EXPECT_EQ(Window->Project().Assumptions, DefaultAssumptions(TDistanceUnit::Kilometres));
  FillSample();
  Window->ApplyProjectChange(TProjectChange::EditAssumptions, [](TProject& p) {
    p.Assumptions = DefaultAssumptions(TDistanceUnit::Kilometres);
    p.Assumptions.FuelPricePerGallon = PricePerGallonFrom(1.8, TDistanceUnit::Kilometres);
  });
  Dialogs.Handler = [this](QDialog& d) {
    EXPECT_EQ(Child<QLabel>(&d, "FuelUseLabel")->text(), "&Fuel use (L/100 km):");
    Type(d, "FuelUseEdit", "8");
    d.accept();
    return d.result();
  };
  Window->EditDetailsClick();
  ASSERT_TRUE(Window->Project().Vehicles[0].Details.MilesPerGallon);
  EXPECT_NEAR(*Window->Project().Vehicles[0].Details.MilesPerGallon, 235.2145833 / 8, 1e-6);
  const QStringList lines = PaneLines();
  EXPECT_TRUE(lines.contains("24000 km a year: 10 years old with 200467 km at the end."))
      << lines.join('|').toStdString();
  // 5 x 24000 / 100 x 8 x 1.80 = 17280.00.
  const qsizetype fuel = lines.indexOf("Fuel: 8 L/100 km at $1.80 a litre");
  ASSERT_GE(fuel, 0) << lines.join('|').toStdString();
  EXPECT_EQ(lines.value(fuel + 1), "$17280.00");
  EXPECT_TRUE(lines.contains("Per km"));
}

TEST_F(OwnershipCommands, ThePaneAddsUpTheHelpsExample) {
  FillSample();
  EnterTheHelpsExample();
  const QStringList lines = PaneLines();
  // Each line of the sum with its amount, as the help works them out.
  const std::pair<QString, QString> shown[] = {
      {"Depreciation: 15.15 units now, 6.75 then", "$6626.23"},
      {"Fuel: 30 mpg at $3.60 a gallon", "$9000.00"},
      {"Insurance: $1000.00 a year", "$5000.00"},
      {"Fees and tax: $200.00 a year", "$1000.00"},
      {"Upkeep: $500.00 a year", "$2500.00"},
      {"Loan interest: 60 of 84 months at 6% APR on $8000.00", "$1648.99"},
      {"Cost of ownership", "$25775.22"},
      {"Per year", "$5155.04"},
      {"Per mile", "$0.34"},
      {"VIN, check digit right", "1HGCV1F35KA000001"},
  };
  for (const auto& [label, value] : shown) {
    SCOPED_TRACE(label.toStdString());
    const qsizetype at = lines.indexOf(label);
    ASSERT_GE(at, 0) << lines.join('|').toStdString();
    EXPECT_EQ(lines.value(at + 1), value);
  }
  EXPECT_TRUE(lines.contains("Owning it for 5 years"));
  EXPECT_TRUE(lines.contains("15000 miles a year: 10 years old with 125000 miles at the end."));
  EXPECT_TRUE(lines.contains("Listing: https://cars.example/ad/1234"));
  EXPECT_TRUE(lines.contains("Seller: Ann \u2014 call after six"));
  // The pane's copy carries the car's own texts; a tab of the notes stands
  // as spaces, clear of the pane's own tab before each value.
  EXPECT_TRUE(lines.contains("    New tyres"));
  EXPECT_TRUE(Child<TDealBrowser>(Window, "DealBrowser")->PlainText().contains("\n    New tyres\n"));
}

TEST_F(OwnershipCommands, OnlyAWebLinkEverGoesToTheBrowser) {
  TBrowserRecorder browser;
  FillSample();
  auto* open = Child<QPushButton>(Window, "DealOpenListingBtn");
  auto* details = Child<QPushButton>(Window, "DealDetailsBtn");
  EXPECT_FALSE(open->isEnabled()) << "no listing yet";
  EXPECT_TRUE(details->isEnabled());
  Window->ApplyProjectChange(
      TProjectChange::EditDetails, [](TProject& p) { p.Vehicles[0].Details.Listing = "https://cars.example/a?b=1"; },
      0);
  ASSERT_TRUE(open->isEnabled());
  open->click();
  // The link in the pane's text opens it too.
  emit Child<TDealBrowser>(Window, "DealBrowser")->anchorClicked(QUrl("https://cars.example/a?b=1"));
  EXPECT_EQ(browser.Opened, QStringList({"https://cars.example/a?b=1", "https://cars.example/a?b=1"}));

  // A link that came from elsewhere and is no web address is never handed on.
  for (const char* link : {"file:///etc/passwd", "javascript:alert(1)", "xdg-open /bin/sh", "https://a b"}) {
    SCOPED_TRACE(link);
    Window->ApplyProjectChange(
        TProjectChange::EditDetails, [link](TProject& p) { p.Vehicles[0].Details.Listing = link; }, 0);
    EXPECT_FALSE(open->isEnabled());
    Answers.Asked.clear();
    Window->OpenListingClick();
    ASSERT_EQ(Answers.Asked.size(), 1u);
    EXPECT_TRUE(Answers.Asked[0].Text.startsWith("The listing link is not an http or https address"));
  }
  EXPECT_EQ(browser.Opened.size(), 2);
  // No car on the row: no details to edit.
  Window->ResetProject();
  EXPECT_FALSE(details->isEnabled());
}

TEST_F(OwnershipCommands, ADamagedDetailsFileIsToldAndTheProjectStillOpens) {
  const QString path = SavedSample("family.car");
  const QByteArray damaged =
      "{\"format\": \"Velmora project details\", \"version\": 1,\n  \"assumptions\": {\"years\": 5,";
  PutFile(PathOf("family.car.json"), damaged);
  Window->NewProject();
  Window->LoadProject(path);
  EXPECT_EQ(Window->Project().VehicleCount, 3);
  EXPECT_EQ(Modified(), "No");
  ASSERT_EQ(Answers.Asked.size(), 1u);
  EXPECT_EQ(Answers.Asked[0].Type, TMsgDlgType::mtWarning);
  EXPECT_TRUE(Answers.Asked[0].Text.startsWith("family.car.json cannot be read: it is not JSON text (line 2, column "))
      << Answers.Asked[0].Text.toStdString();
  EXPECT_TRUE(Answers.Asked[0].Text.contains("the file ends inside an object: a '}' is missing)."));
  EXPECT_TRUE(Answers.Asked[0].Text.contains("family.car.json.bak"));
  EXPECT_EQ(FileBytes(PathOf("family.car.json")), damaged) << "left as it is";

  // Saved after all: the damaged file is kept aside first, then replaced.
  Window->SaveProject(path);
  EXPECT_EQ(FileBytes(PathOf("family.car.json.bak")), damaged);
  EXPECT_TRUE(LooksLikeSidecar(FileBytes(PathOf("family.car.json")).toStdString()));

  // A file of another program under that name is never replaced, and the
  // save that would have replaced it fails.
  const QString other = SavedSample("data");
  PutFile(PathOf("data.json"), "{\"mine\": true}");
  Window->ApplyProjectChange(TProjectChange::EditDetails, [](TProject& p) { p.Vehicles[0].Details.Vin = "x"; });
  RunReportingErrors([&] { Window->SaveProject(other); });
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_TRUE(Errors()[0].contains("data.json: is not a Velmora details file")) << Errors()[0].toStdString();
  EXPECT_EQ(FileBytes(PathOf("data.json")), "{\"mine\": true}");
  EXPECT_EQ(Modified(), "Yes");
}

TEST_F(OwnershipCommands, AFailedDetailsWriteIsAFailedSave) {
  const QString path = SavedSample("family.car");
  Window->ApplyProjectChange(TProjectChange::EditDetails, [](TProject& p) { p.Vehicles[1].Details.Notes = "n"; });
  QDir().mkdir(PathOf("family.car.json"));
  RunReportingErrors([&] { Window->SaveProjectClick(); });
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_TRUE(Errors()[0].contains("family.car.json")) << Errors()[0].toStdString();
  EXPECT_EQ(Modified(), "Yes");
}

TEST_F(OwnershipCommands, DetailsOfCarsNoLongerThereAreToldAndKept) {
  const QString path = SavedSample("family.car");
  TProject other;
  FillSampleProject(other);
  other.Vehicles[1].Details.Notes = "the coupe's";
  other.Vehicles[2].Description = "Sold one";
  other.Vehicles[2].Details.Notes = "gone";
  PutFile(PathOf("family.car.json"), QByteArray::fromStdString(EncodeSidecar(other)));
  Window->NewProject();
  Window->LoadProject(path);
  EXPECT_EQ(Window->Project().Vehicles[1].Details.Notes, "the coupe's");
  ASSERT_EQ(Answers.Asked.size(), 1u);
  EXPECT_EQ(Answers.Asked[0].Type, TMsgDlgType::mtInformation);
  EXPECT_EQ(Answers.Asked[0].Text,
            "family.car.json keeps the details of a car that is not in the project:\nSold one (Volvo V70, 2014)\n\n"
            "They stay in the file and are saved again with the project.");
  Window->SaveProject(path);
  const std::string kept = FileBytes(PathOf("family.car.json")).toStdString();
  EXPECT_NE(kept.find("\"unmatched\""), std::string::npos);
  EXPECT_NE(kept.find("\"gone\""), std::string::npos);
}

TEST_F(OwnershipCommands, NoExportReplacesADetailsFile) {
  const QString path = SavedSample("family.car");
  Window->ApplyProjectChange(TProjectChange::EditDetails, [](TProject& p) { p.Vehicles[0].Details.Vin = "x"; });
  Window->SaveProject(path);
  const QByteArray details = FileBytes(PathOf("family.car.json"));
  PutFile(PathOf("other.json"), details);
  for (const char* name : {"family.car.json", "other.json"}) {
    SCOPED_TRACE(name);
    RunReportingErrors([&] { Window->ExportCsv(PathOf(name)); });
    RunReportingErrors([&] { SaveChartImage(PathOf(name), Window->Project(), 640); });
    EXPECT_EQ(FileBytes(PathOf(name)), details);
  }
  ASSERT_EQ(Errors().size(), 4u);
  EXPECT_TRUE(Errors()[0].contains("an export never replaces them")) << Errors()[0].toStdString();
}

TEST_F(OwnershipCommands, TheChartShowsTheCostPerYearWhenAskedAndKeepsTheChoice) {
  FillSample();
  EnterTheHelpsExample();
  // The loan is every car's. The sedan costs 25775.22 over five years; the
  // coupe, new and unused, loses 333.33 x (30 - 13.35) = 5550.00 and pays
  // the same 1648.99 of interest: 7198.99; the estate loses 1628.4762 x
  // (5.25 - 3.30) = 3175.53 and pays 742.05 on its 3600: 3917.58.
  std::vector<TChartBar> bars = ChartBars(Window->Project(), TChartMeasure::CostPerYear);
  ASSERT_EQ(bars.size(), 3u);
  EXPECT_EQ((std::vector<int>{bars[0].Index, bars[1].Index, bars[2].Index}), (std::vector<int>{2, 1, 0}));
  EXPECT_NEAR(bars[0].Value, 3917.58 / 5, 1e-9);
  EXPECT_NEAR(bars[1].Value, 7198.99 / 5, 1e-9);
  EXPECT_NEAR(bars[2].Value, 25775.22 / 5, 1e-9);
  EXPECT_TRUE(bars[0].BestBuy);
  EXPECT_EQ(bars[0].Band, TRatingBand::Best);
  EXPECT_EQ(bars[1].Band, TRatingBand::Best) << "within a third of the range above the lowest";
  EXPECT_EQ(bars[2].Band, TRatingBand::Worst);

  Window->RatingChart().Chart();  // made on first use
  auto* combo = Child<QComboBox>(Window, "ChartMeasureCombo");
  combo->setCurrentIndex(1);
  emit combo->activated(1);
  EXPECT_EQ(Window->RatingChart().Chart()->Measure(), TChartMeasure::CostPerYear);
  EXPECT_TRUE(ChartBarSpeech(Window->Project(), bars[0], TChartMeasure::CostPerYear)
                  .endsWith("$783.52 a year, Best band, cheapest to own"));
  // The limits of the costs' thirds: a third of 5155.04 - 783.52 from either end.
  const TChartLimitLabels limits = ChartLimitLabels(QRect(0, 0, 600, 300), Window->Project(), 200, 400,
                                                    QFontMetrics(QFont()), TChartMeasure::CostPerYear);
  EXPECT_EQ(limits.BestText, "Best up to $2240.69 a year");
  EXPECT_EQ(limits.WorstText, "Worst from $3697.87 a year");
  EXPECT_TRUE(FileBytes(Config.SettingsPath()).contains("ChartShows=CostPerYear"));
  StartProgram();
  EXPECT_EQ(Window->RatingChart().Chart()->Measure(), TChartMeasure::CostPerYear);
  EXPECT_EQ(Child<QComboBox>(Window, "ChartMeasureCombo")->currentText(), "Cost per year");
}
