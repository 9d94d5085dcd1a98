// The main window's Add and Edit commands with the entry wizard: the
// wizard's vehicle stored in the window's project, and what the window
// shows afterwards.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <functional>
#include <memory>

#include "app/MainWindow.h"
#include "core/Rating.h"
#include "entry/VehicleWizard.h"
#include "support/EvalSample.h"
#include "support/MainWindowParts.h"
#include "support/MessageAnswers.h"
#include "support/QtPrinters.h"
#include "support/Widgets.h"
#include "support/WizardTest.h"
#include "widgets/DrawGrid.h"
#include "widgets/RadioGroup.h"
#include "widgets/RealSpinEdit.h"

namespace {

// Fixture for commands that run the window's own wizard. A test hands its steps to Drive before it
// gives the command, for the command returns only when the wizard has closed; what the window
// stored and shows is checked after that.
class VehicleCommands : public TWizardTest {
 protected:
  void SetUp() override {
    TWizardTest::SetUp();
    Window = std::make_unique<TMainWindow>();
    // The wizard is made the first time it runs: once, cancelled at once.
    Window->AddVehicleClick();
    // Looked up only after the run above: before it the window has no wizard among its children.
    Dlg = Child<TCarEditDlg>(Window.get());
    Project = &Window->Project();
    // Ratings depend on the current year, so a fixed day keeps the amounts the tests expect.
    Window->Document().SetToday(SampleToday);
  }
  void TearDown() override {
    // The wizard and the project belong to the window, so Dlg and Project dangle from here on.
    Window.reset();
    TWizardTest::TearDown();
  }

  // Vehicle count, best value and modified mark in one text, so a test can compare all three
  // before and after a command.
  QString Status() const {
    return Label(Window.get(), "CarCountDis")->text() + " " + Label(Window.get(), "BestDis")->text() + " " +
           Label(Window.get(), "ModifiedDis")->text();
  }
  // Goes through the window, so the grid and the labels follow. OpenProject leaves the project
  // unmodified, which the tests that expect no change rely on.
  void LoadSample() { Window->ApplyProjectChange(TProjectChange::OpenProject, FillSampleProject); }
  // The Edit command on the grid's cell of vehicle `index`, column `column`.
  void Edit(int index, int column) {
    // The column comes first, then the row. Row 0 holds no vehicle: vehicle 2 is on row 3.
    Grid(Window.get())->SetCurrentCell(column, index + 1);
    Window->EditVehicleClick();
  }

  std::unique_ptr<TMainWindow> Window;
  const TProject* Project = nullptr;
};

TEST_F(VehicleCommands, AddWithEnterThroughEveryPageAppendsTheDefaults) {
  Drive([this] {
    EXPECT_EQ(Page(), 0);
    EXPECT_FALSE(Child<QPushButton>(Dlg, "BackBtn")->isEnabled());
    EXPECT_EQ(Child<QPushButton>(Dlg, "NextBtn")->text(), "Next >>");
    EXPECT_FALSE(Child<QPushButton>(Dlg, "OKBtn")->isVisible());
    EXPECT_EQ(Focused(), Child<QLineEdit>(Dlg, "DescriptEdit"));
    QTest::keyClicks(Focused(), "Blue sedan");
    // The eleven pages count from 0, so ten Enters lead from page 0 to page 10. Only there does
    // the Next button read "Finish" and carry tag 1.
    for (int page = 1; page <= 10; ++page) {
      Key(Qt::Key_Return);
      ASSERT_EQ(Page(), page);
      EXPECT_TRUE(Child<QPushButton>(Dlg, "BackBtn")->isEnabled());
      EXPECT_EQ(Child<QPushButton>(Dlg, "NextBtn")->text(), page == 10 ? "Finish" : "Next >>");
      EXPECT_EQ(Dlg->NextBtnTag(), page == 10 ? 1 : 0);
    }
    EXPECT_EQ(Focused(), Child<QLineEdit>(Dlg, "AccessEdit1"));
    // The eleventh Enter finishes the wizard instead of turning a page.
    Key(Qt::Key_Return);
  });
  Action(Window.get(), "AddNewVehicle1")->trigger();
  ASSERT_EQ(Opened, 1);
  EXPECT_EQ(LeftOpen, 0);
  // Enter in the year, price and mileage boxes moved on without a beep.
  EXPECT_EQ(Beeps, 0);
  ASSERT_EQ(Project->VehicleCount, 1);
  const TVehicleRecord& r = Project->Vehicles[0];
  EXPECT_EQ(r.Description, "Blue sedan");
  EXPECT_EQ(r.Make, "");
  EXPECT_EQ(r.Year, 1990);
  EXPECT_EQ(r.Price, 10000);
  EXPECT_EQ(r.Mileage, 50000);
  // Code 2 is the middle of the five conditions, 0 to 4.
  for (int code : {r.Tires, r.Body, r.Engine, r.Drivetrain, r.Reliability}) EXPECT_EQ(code, 2);
  for (const TAccessory& a : r.Accessories) EXPECT_EQ(a, TAccessory{});
  // The best amount is compared with itself here, so this line tests the count and the modified
  // mark; the next one only asks that the amount is not zero.
  EXPECT_EQ(Status(), QString("1 ") + Label(Window.get(), "BestDis")->text() + " Yes");
  EXPECT_NE(Label(Window.get(), "BestDis")->text(), "$0.00");
}

TEST_F(VehicleCommands, EditOpensThePageOfTheSelectedColumn) {
  LoadSample();
  struct TCase {
    int Column;
    int Page;
    QWidget* Focus;
  };
  const TCase cases[] = {
      {0, 0, Child<QLineEdit>(Dlg, "DescriptEdit")},    {3, 1, Child<QLineEdit>(Dlg, "MakeEdit")},
      {5, 0, Child<QLineEdit>(Dlg, "DescriptEdit")},    {7, 4, Child<TRealSpin>(Dlg, "MileSpin")},
      {12, 9, Child<TRadioGroup>(Dlg, "OverallRadio")}, {13, 10, Child<QLineEdit>(Dlg, "AccessEdit1")}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Column);
    Drive([&] {
      EXPECT_EQ(Page(), c.Page);
      EXPECT_TRUE(Child<QPushButton>(Dlg, "OKBtn")->isVisible());
      EXPECT_EQ(Child<QPushButton>(Dlg, "BackBtn")->isEnabled(), c.Page > 0);
      EXPECT_EQ(Child<QPushButton>(Dlg, "NextBtn")->text(), c.Page == 10 ? "Finish" : "Next >>");
      // A radio group passes the focus to one of its buttons, so a control inside the expected one
      // counts too.
      EXPECT_TRUE(Focused() == c.Focus || c.Focus->isAncestorOf(Focused()));
    });
    // The vehicle handed back is dropped, so every case starts from the same stored vehicle.
    Dlg->EditVehicleWizard(Project->Vehicles[2], c.Column);
  }
  EXPECT_EQ(Opened, 6);
  // The grid's own Edit command passes the current row and column.
  Drive([this] {
    EXPECT_EQ(Page(), 4);
    EXPECT_EQ(Child<TRealSpin>(Dlg, "MileSpin")->Value(), 1234567);
  });
  // Column 7 on row 3 is the mileage of vehicle 2, so the wizard must open on page 4 with that
  // number.
  Grid(Window.get())->SetCurrentCell(7, 3);
  ToolButton(Window.get(), "EditBtn")->click();
  EXPECT_EQ(Opened, 7);
}

TEST_F(VehicleCommands, EditClosedWithoutOkChangesNothing) {
  LoadSample();
  const std::function<void()> closers[] = {
      [this] { Child<QPushButton>(Dlg, "CancelBtn")->click(); },
      [this] { Key(Qt::Key_Escape); },
      [this] { Dlg->close(); },
  };
  const TVehicleRecord before = Project->Vehicles[1];
  const QString status = Status();
  for (const auto& close : closers) {
    // The steps run inside Edit below, while this round's close is still in scope; that makes the
    // capture by reference valid.
    Drive([&] {
      Child<QLineEdit>(Dlg, "DescriptEdit")->setText("Changed");
      Child<TRadioGroup>(Dlg, "TireRadio")->SetItemIndex(4);
      close();
    });
    Edit(1, 1);
    EXPECT_EQ(Project->Vehicles[1], before);
    EXPECT_EQ(Status(), status);
    EXPECT_FALSE(Project->ProjectModified);
  }
  EXPECT_EQ(LeftOpen, 0);
}

TEST_F(VehicleCommands, OkWithoutChangeStoresTheSameVehicleRatedAnew) {
  LoadSample();
  for (int i = 0; i < Project->VehicleCount; ++i) {
    SCOPED_TRACE(i);
    // Copied before the rating is spoiled, so the comparison after OK fails unless the vehicle was
    // rated again.
    TVehicleRecord expected = Project->Vehicles[i];
    // Stale: a reordering is the change that keeps the ratings as they are.
    Window->ApplyProjectChange(TProjectChange::SortRatings,
                               [i](TProject& project) { project.Vehicles[i].Rating = -1; });
    Drive([this] { Child<QPushButton>(Dlg, "OKBtn")->click(); });
    Edit(i, 1);
    // Every field comes back as it was, accents and odd condition codes included.
    EXPECT_EQ(Project->Vehicles[i], expected);
    EXPECT_EQ(Label(Window.get(), "ModifiedDis")->text(), "Yes");
    // Cleared so that the "Yes" seen for the next vehicle is not left over from this one.
    Window->Document().SetModified(false);
  }
}

TEST_F(VehicleCommands, AFullProjectIsRefusedWithAMessage) {
  TMessageAnswers answers;
  Window->ApplyProjectChange(TProjectChange::OpenProject,
                             [](TProject& project) { project.VehicleCount = MaxVehicles; });
  // Empty steps: if the wizard did open, the run would be counted in Opened and the test would
  // fail instead of waiting for input.
  Drive([] {});
  Action(Window.get(), "AddNewVehicle1")->trigger();
  EXPECT_EQ(Opened, 0);
  ASSERT_EQ(answers.Asked.size(), 1u);
  EXPECT_EQ(answers.Asked[0].Text, "This project already holds 100 vehicles, the most a project can hold.");
  EXPECT_EQ(answers.Asked[0].Type, TMsgDlgType::mtInformation);
  EXPECT_EQ(answers.Asked[0].Buttons, TMsgDlgButtons(mbOK));
  EXPECT_EQ(Project->VehicleCount, MaxVehicles);
  EXPECT_FALSE(Project->ProjectModified);
  // One short of full, the last slot is filled.
  Window->ApplyProjectChange(TProjectChange::OpenProject,
                             [](TProject& project) { project.VehicleCount = MaxVehicles - 1; });
  // Next on page 10 finishes, so the defaults are stored without a walk through the pages: 99
  // vehicles become 100.
  Drive([this] {
    Dlg->SetWizardPage(10);
    Dlg->NextBtnClick();
  });
  Window->AddVehicleClick();
  EXPECT_EQ(Project->VehicleCount, MaxVehicles);
}

TEST_F(VehicleCommands, FinishWithValuesThatCannotBeRatedKeepsTheWizardOpen) {
  TMessageAnswers answers;
  const QString range = "must be between $-1,000,000,000 and $1,000,000,000.";
  Drive([&] {
    QTest::keyClicks(Focused(), "Dream car");
    Dlg->SetWizardPage(10);
    Dlg->FocusPageControl();
    // Each value alone is a number; their sum is not.
    for (TRealSpin* spin : {Child<TRealSpin>(Dlg, "AccessSpin1"), Child<TRealSpin>(Dlg, "AccessSpin2"),
                            Child<TRealSpin>(Dlg, "AccessSpin3")}) {
      // The typed text must replace the number shown, not join it.
      spin->selectAll();
      QTest::keyClicks(spin, "1e308");
    }
    Key(Qt::Key_Return);
    // A failed ASSERT here leaves only these steps, not the test; the checks after AddVehicleClick
    // still run.
    ASSERT_TRUE(Dlg->isVisible());
    ASSERT_EQ(answers.Asked.size(), 1u);
    EXPECT_EQ(answers.Asked[0].Text,
              "This vehicle cannot be rated: the value of accessory 1 on the page "
              "\"Accessories\" " +
                  range);
    EXPECT_EQ(answers.Asked[0].Type, TMsgDlgType::mtWarning);
    EXPECT_EQ(Page(), 10);
    EXPECT_EQ(Focused(), Child<TRealSpin>(Dlg, "AccessSpin1"));
    EXPECT_EQ(Child<TRealSpin>(Dlg, "AccessSpin3")->text(), "1e308");
    EXPECT_EQ(Child<QLineEdit>(Dlg, "DescriptEdit")->text(), "Dream car");
    // Right on the limit is a value that can be rated.
    for (TRealSpin* spin : {Child<TRealSpin>(Dlg, "AccessSpin1"), Child<TRealSpin>(Dlg, "AccessSpin2"),
                            Child<TRealSpin>(Dlg, "AccessSpin3")})
      spin->AssignValue(1e9);
    // The same run goes on: with the values corrected, a second Finish is accepted and closes the
    // wizard.
    Child<QPushButton>(Dlg, "NextBtn")->click();
  });
  Window->AddVehicleClick();
  EXPECT_EQ(LeftOpen, 0);
  ASSERT_EQ(Project->VehicleCount, 1);
  EXPECT_EQ(Project->Vehicles[0].Accessories[2].Value, 1e9);
  EXPECT_TRUE(std::isfinite(Project->BestBandLimit));
  // The label writes the minus after the dollar sign and no thousands separators, unlike the
  // limits in the message above.
  EXPECT_EQ(Label(Window.get(), "BestDis")->text(), "$-392154972.92");
}

TEST_F(VehicleCommands, OkWithAPriceBeyondTheLimitShowsThePricePage) {
  LoadSample();
  TMessageAnswers answers;
  const TVehicleRecord before = Project->Vehicles[1];
  const QString status = Status();
  Drive([&] {
    // Set while page 10 is showing: OK checks the values of all pages, not just the visible one,
    // and turns to the page at fault.
    Child<TRealSpin>(Dlg, "PriceSpin")->AssignValue(-2e9);
    Child<QPushButton>(Dlg, "OKBtn")->click();
    ASSERT_TRUE(Dlg->isVisible());
    ASSERT_EQ(answers.Asked.size(), 1u);
    EXPECT_EQ(answers.Asked[0].Text,
              "This vehicle cannot be rated: the price on the page \"Vehicle Price\" must be "
              "between $-1,000,000,000 and $1,000,000,000.");
    EXPECT_EQ(Page(), 3);
    EXPECT_EQ(Focused(), Child<TRealSpin>(Dlg, "PriceSpin"));
    // The refused value stays in the box for the user to correct.
    EXPECT_EQ(Child<TRealSpin>(Dlg, "PriceSpin")->Value(), -2e9);
    // Ends the run, since the refused OK left the wizard open; after this the vehicle must be as
    // before.
    Child<QPushButton>(Dlg, "CancelBtn")->click();
  });
  Edit(1, 13);
  EXPECT_EQ(LeftOpen, 0);
  EXPECT_EQ(Project->Vehicles[1], before);
  EXPECT_EQ(Status(), status);
  EXPECT_FALSE(Project->ProjectModified);
}

}  // namespace
