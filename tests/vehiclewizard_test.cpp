// The vehicle entry wizard on its own, driven as a user would: shown
// instead of run modally, with keys and clicks; the vehicle it hands back is
// stored in a project as the main window stores it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyleOption>
#include <QTest>
#include <QWheelEvent>
#include <cmath>
#include <functional>

#include "core/Rating.h"
#include "entry/VehicleWizard.h"
#include "platform/Application.h"
#include "platform/ModalDialogs.h"
#include "support/EvalSample.h"
#include "support/MessageAnswers.h"
#include "support/QtPrinters.h"
#include "support/RealLocale.h"
#include "support/WizardTest.h"
#include "widgets/IntegerSpinEdit.h"
#include "widgets/RadioGroup.h"
#include "widgets/RealSpinEdit.h"

namespace {

// The texts in list order, ready to compare with an expected list.
QStringList Items(const QListWidget* list) {
  QStringList items;
  for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
  return items;
}

// An empty text where nothing is selected, so callers need no null check.
QString Current(const QListWidget* list) { return list->currentItem() ? list->currentItem()->text() : QString(); }

// Fixture that plays the main window's part: it runs its own wizard, and Add and Edit store the
// vehicle handed back in a project of its own. As the wizard runs until it is closed, a test gives
// its steps to Drive first and then calls Add or Edit.
class CarEditWizard : public TWizardTest {
 protected:
  void SetUp() override {
    TWizardTest::SetUp();
    Dlg = &Wizard;
    // Ratings depend on the year, so the day is fixed.
    Project->Today = SampleToday;
  }

  void LoadSample() {
    FillSampleProject(*Project);
    // Starts unmodified, so that a later true can only come from Store.
    Project->ProjectModified = false;
  }
  // The wizard's vehicle joins the project, or replaces vehicle `index`.
  void Add() {
    // A cancelled wizard hands back nothing and the project stays untouched. The count as index
    // makes Store append.
    if (const auto vehicle = Dlg->AddVehicleWizard()) Store(Project->VehicleCount, *vehicle);
  }
  void Edit(int index, int column) {
    if (const auto vehicle = Dlg->EditVehicleWizard(Project->Vehicles[index], column)) Store(index, *vehicle);
  }

  TProject OwnProject;
  TProject* Project = &OwnProject;
  TCarEditDlg Wizard;

 private:
  // An index equal to the count appends; a smaller one replaces that vehicle. The ratings are
  // worked out after the vehicle is in place, for the record from the wizard carries no fresh one.
  void Store(int index, const TVehicleRecord& vehicle) {
    if (index == Project->VehicleCount)
      Project->AppendVehicle(vehicle);
    else
      Project->Vehicles[index] = vehicle;
    Project->RecalcRatings();
    Project->ProjectModified = true;
  }
};

TEST_F(CarEditWizard, AddStartsFromTheDefaultsWhateverTheLastRunLeft) {
  LoadSample();
  // Empty steps: the run ends without OK, but the vehicle's values stay in the controls for the
  // Add below to clear.
  Drive([] {});
  Edit(0, 1);  // loads a vehicle into the controls
  Drive([this] {
    EXPECT_EQ(Child<QLineEdit>(Dlg, "DescriptEdit")->text(), "");
    EXPECT_EQ(Child<TSpinEdit>(Dlg, "YearSpin")->value(), 1990);
    EXPECT_EQ(Child<TRadioGroup>(Dlg, "TireRadio")->ItemIndex(), 2);
    // The leading blanks belong to the item's text.
    EXPECT_EQ(Child<TRadioGroup>(Dlg, "TireRadio")->Button(2)->text(), "  50% - Remaining");
    EXPECT_EQ(Child<TRadioGroup>(Dlg, "OverallRadio")->Button(2)->text(), "Average");
    EXPECT_EQ(Child<TRealSpin>(Dlg, "AccessSpin1")->Value(), 0);
  });
  Add();
  EXPECT_EQ(Project->VehicleCount, 3);  // cancelled
}

TEST_F(CarEditWizard, BackAndNextNeverPassTheEnds) {
  Dlg->SetWizardPage(0);
  // Back on the first page does nothing, rather than going to page -1 or closing the wizard.
  Dlg->BackBtnClick();
  EXPECT_EQ(Page(), 0);
  EXPECT_FALSE(Child<QPushButton>(Dlg, "BackBtn")->isEnabled());
  Dlg->SetWizardPage(10);
  // A step forward from page 10 stays there; finishing is left to the Next button's click.
  Dlg->StepWizardPage(true);
  EXPECT_EQ(Page(), 10);
  EXPECT_EQ(Child<QPushButton>(Dlg, "NextBtn")->text(), "Finish");
  // A page number outside 0 to 10 is ignored, not brought to the nearer end: -1 leaves page 10
  // showing instead of page 0.
  for (int outside : {-1, 11}) {
    Dlg->SetWizardPage(outside);
    EXPECT_EQ(Page(), 10);
  }
  // Leaving the last page must undo "Finish": both the text and the tag of the Next button go
  // back.
  Dlg->BackBtnClick();
  EXPECT_EQ(Page(), 9);
  EXPECT_TRUE(Child<QPushButton>(Dlg, "BackBtn")->isEnabled());
  EXPECT_EQ(Child<QPushButton>(Dlg, "NextBtn")->text(), "Next >>");
  EXPECT_EQ(Dlg->NextBtnTag(), 0);
}

TEST_F(CarEditWizard, FinishOnTheLastPageReplacesTheVehicle) {
  LoadSample();
  Drive([this] {
    Child<QLineEdit>(Dlg, "AccessEdit2")->setText("Roof box");
    Child<TRealSpin>(Dlg, "AccessSpin2")->AssignValue(300);
    Key(Qt::Key_Tab);  // into AccessSpin1
    // In Edit, Enter in a number box moves to the next page; on page 10 there is none, so it
    // finishes and the vehicle is stored.
    Key(Qt::Key_Return);
  });
  Edit(0, 13);
  EXPECT_EQ(LeftOpen, 0);
  EXPECT_EQ(Project->Vehicles[0].Accessories[1], (TAccessory{"Roof box", 300}));
  EXPECT_EQ(Project->VehicleCount, 3);
  // 2024 is the year of the fixed day, so the stored rating must be the one worked out anew with
  // the new accessory.
  EXPECT_DOUBLE_EQ(Project->Vehicles[0].Rating, RateVehicle(Project->Vehicles[0], 2024));
}

// The record holds one byte per character in Windows-1252. The euro sign becomes 0x80 and the
// accented e 0xE9, while Omega and the car symbol, which that set lacks, become one "?" each.
// Descriptions are cut to 40 characters, makes and accessory names to 20.
TEST_F(CarEditWizard, TextsAreStoredInTheRecordsCharacterSetAndCut) {
  Dlg->ResetWizard();
  Child<QLineEdit>(Dlg, "DescriptEdit")->setText(QString(45, 'd'));
  Child<QLineEdit>(Dlg, "MakeEdit")->setText(QString(25, 'm'));
  Child<QLineEdit>(Dlg, "ModelEdit")
      ->setText(QString::fromUtf8("\xce\xa9-Class \xe2\x82\xac"));  // Greek Omega, euro sign
  Child<QLineEdit>(Dlg, "AccessEdit3")
      ->setText(QString::fromUtf8("Caf\xc3\xa9 \xf0\x9f\x9a\x97 rack ") + QString(30, 'x'));
  TVehicleRecord r;
  // A mark to show that WizardToRecord leaves the rating as it finds it.
  r.Rating = 12.5;
  Dlg->WizardToRecord(r);
  EXPECT_EQ(r.Description, std::string(40, 'd'));
  EXPECT_EQ(r.Make, std::string(20, 'm'));
  EXPECT_EQ(r.Model, "?-Class \x80");
  // "Café ? rack " takes 12 characters, so 8 of the 30 x's fit within 20. The cut comes after the
  // conversion: the car symbol counts as one character.
  EXPECT_EQ(r.Accessories[2].Name, "Caf\xe9 ? rack xxxxxxxx");
  EXPECT_EQ(r.Rating, 12.5);
}

TEST_F(CarEditWizard, RadioItemsAreStoredAsFourLessTheirIndex) {
  Dlg->ResetWizard();
  const QStringList tires = {"100% - New", "  75% - Remaining", "  50% - Remaining", "  25% - Remaining",
                             "    0% - Worn out"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Child<TRadioGroup>(Dlg, "TireRadio")->Button(i)->text(), tires[i]);
  TVehicleRecord r;
  // Items run from best to worst and codes from worst to best: item 0 is stored as 4, item 2 as 2
  // and item 4 as 0.
  for (int index : {0, 2, 4}) {
    Child<TRadioGroup>(Dlg, "BodyRadio")->Button(index)->click();
    Dlg->WizardToRecord(r);
    EXPECT_EQ(r.Body, 4 - index);
  }
  // The arrows go through the items in order, round at the ends, though
  // "  50% - Remaining" ends the first column.
  const std::pair<Qt::Key, int> steps[] = {
      {Qt::Key_Down, 3}, {Qt::Key_Right, 4}, {Qt::Key_Down, 0}, {Qt::Key_Up, 4}, {Qt::Key_Left, 3}};
  // From the default item 2, Down goes to 3 and Right to 4; Down wraps round to 0, Up wraps back
  // to 4, and Left goes to 3. Each step starts where the last one ended, so the order of the table
  // matters.
  for (const auto& [key, index] : steps) {
    // The key goes to the button now checked, as it would from the keyboard.
    QTest::keyClick(Child<TRadioGroup>(Dlg, "TireRadio")->Button(Child<TRadioGroup>(Dlg, "TireRadio")->ItemIndex()),
                    key);
    EXPECT_EQ(Child<TRadioGroup>(Dlg, "TireRadio")->ItemIndex(), index);
  }
}

TEST_F(CarEditWizard, EnterAndEscapeDependOnTheControlAndTheMode) {
  LoadSample();
  // Ok and Cancel close the wizard, and only Ok hands a vehicle back. The other three leave it
  // open and differ in how the page number changes.
  enum TOutcome { Ok, Cancel, NextPage, Stays, PageBack };
  using TTarget = QWidget* (*)(TCarEditDlg&);
  // Lambdas without captures, so they fit the table's plain function pointer; they look the
  // control up when the wizard is already running.
  const TTarget makeList = [](TCarEditDlg& d) -> QWidget* { return Child<QListWidget>(&d, "MakeList"); };
  const TTarget backButton = [](TCarEditDlg& d) -> QWidget* { return Child<QPushButton>(&d, "BackBtn"); };
  struct TCase {
    const char* What;
    bool Edit;
    // A grid column, not a page number: 4 leads to the year, 6 to the price. The Add rows do not
    // use it.
    int Column;      // the page to start on
    TTarget Target;  // null: the page's own control
    Qt::Key Pressed;
    TOutcome Outcome;
  };
  const TCase cases[] = {
      {"Enter in a text box in Edit", true, 1, nullptr, Qt::Key_Return, Ok},
      {"Enter in a list box in Edit", true, 2, makeList, Qt::Key_Enter, Ok},
      {"Enter in a radio group in Edit", true, 8, nullptr, Qt::Key_Return, Ok},
      {"Enter in the year box in Edit", true, 4, nullptr, Qt::Key_Return, NextPage},
      {"Enter in the price box in Edit", true, 6, nullptr, Qt::Key_Return, NextPage},
      {"Enter in a text box in Add", false, 0, nullptr, Qt::Key_Return, NextPage},
      {"Enter on the Back button", true, 9, backButton, Qt::Key_Return, PageBack},
      {"Escape in the mileage box", true, 7, nullptr, Qt::Key_Escape, Stays},
      {"Escape in the year box", true, 4, nullptr, Qt::Key_Escape, Stays},
      {"Escape in a radio group", true, 10, nullptr, Qt::Key_Escape, Cancel},
      {"Escape in a text box in Add", false, 0, nullptr, Qt::Key_Escape, Cancel},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    int startPage = -1;
    int endPage = -1;
    // Counts the runs that their steps did not close, so it must start from zero for each row.
    LeftOpen = 0;
    Drive([&] {
      startPage = Page();
      QWidget* target = c.Target ? c.Target(*Dlg) : Focused();
      // The key alone would not move the focus to a control such as the Back button.
      target->setFocus();
      QTest::keyClick(target, c.Pressed);
      endPage = Page();
    });
    // Taken before the run and put back after it, so a row that ends in OK does not change what
    // the next one edits.
    const TVehicleRecord before = Project->Vehicles[0];
    Project->ProjectModified = false;
    if (c.Edit)
      Edit(0, c.Column);
    else
      Add();
    // Only Store sets the mark, and Store runs only when the wizard hands a vehicle back.
    EXPECT_EQ(Project->ProjectModified, c.Outcome == Ok);
    EXPECT_EQ(LeftOpen == 0, c.Outcome == Ok || c.Outcome == Cancel);
    if (c.Outcome != Ok && c.Outcome != Cancel) {
      EXPECT_EQ(endPage - startPage, c.Outcome == NextPage ? 1 : c.Outcome == PageBack ? -1 : 0);
    }
    Project->Vehicles[0] = before;
  }
  // No Add row ends in OK, so the sample's three vehicles are still all there is.
  EXPECT_EQ(Project->VehicleCount, 3);
  EXPECT_EQ(Beeps, 0);
}

TEST_F(CarEditWizard, TabRunsThroughThePageThenTheButtons) {
  LoadSample();
  QStringList makePage;
  QStringList additionalPage;
  const auto walk = [this](QStringList& names) {
    // The Make page has ten stops in Edit, so twelve presses also show that Tab comes round to the
    // first control again.
    for (int i = 0; i < 12; ++i) {
      names << Focused()->objectName();
      Key(Qt::Key_Tab);
    }
  };
  Drive([&] {
    walk(makePage);
    // Passing through the lists chooses nothing: "Clio" is no Renault model.
    EXPECT_EQ(Child<QLineEdit>(Dlg, "MakeEdit")->text(), "Renault");
    EXPECT_EQ(Child<QLineEdit>(Dlg, "ModelEdit")->text(), "Clio");
  });
  Edit(1, 2);
  Drive([&] {
    Dlg->SetWizardPage(10);
    Dlg->FocusPageControl();
    walk(additionalPage);
  });
  Add();
  // The order leads from the page's own controls to Next first, and OK comes last before the round
  // starts again.
  EXPECT_EQ(makePage, QStringList({"MakeEdit", "MakeList", "ModelEdit", "ModelList", "ModelBtn", "NextBtn", "CancelBtn",
                                   "BackBtn", "HelpBtn", "OKBtn", "MakeEdit", "MakeList"}));
  // OK is hidden in Add, so ten stops remain and the eleventh name is the first control again.
  EXPECT_EQ(additionalPage.mid(0, 11),
            QStringList({"AccessEdit1", "AccessSpin1", "AccessEdit2", "AccessSpin2", "AccessEdit3", "AccessSpin3",
                         "NextBtn", "CancelBtn", "BackBtn", "HelpBtn", "AccessEdit1"}));
}

TEST_F(CarEditWizard, HelpAsksForThePagesContext) {
  TApplication* app = TApplication::Instance();
  // The application object outlives this test, so its handler has to be put back for the tests
  // that follow.
  const auto saved = app->HelpManagerContext;
  std::vector<int> asked;
  app->HelpManagerContext = [&](int context, const QString&) {
    asked.push_back(context);
    return true;
  };
  Drive([this] {
    Child<QPushButton>(Dlg, "HelpBtn")->click();
    Dlg->SetWizardPage(6);
    Dlg->FocusPageControl();
    // F1 must work from a radio group and, further down, from a number box, not just through the
    // Help button.
    Key(Qt::Key_F1);
    Dlg->SetWizardPage(10);
    Dlg->FocusPageControl();
    QTest::keyClick(Child<TRealSpin>(Dlg, "AccessSpin2"), Qt::Key_F1);
  });
  Add();
  // Must happen before the test returns, since the handler refers to the local list.
  app->HelpManagerContext = saved;
  // The context is the page number plus one: pages 0, 6 and 10 ask for 1, 7 and 11.
  EXPECT_EQ(asked, std::vector<int>({1, 7, 11}));
}

TEST_F(CarEditWizard, MakeBoxSelectsTheMakeAndListsItsModels) {
  Dlg->ResetWizard();
  ASSERT_EQ(Child<QListWidget>(Dlg, "MakeList")->count(), 62);
  // The first make that begins with the typed text is selected, letter case aside, and its models
  // are listed. "mer" stops at "Mercedes"; only the hyphen typed below leads on to
  // "Mercedes-Benz".
  QTest::keyClicks(Child<QLineEdit>(Dlg, "MakeEdit"), "mer");
  EXPECT_EQ(Current(Child<QListWidget>(Dlg, "MakeList")), "Mercedes");
  EXPECT_EQ(Items(Child<QListWidget>(Dlg, "ModelList")), QStringList({"M-Class"}));
  EXPECT_EQ(Child<QLineEdit>(Dlg, "MakeEdit")->text(), "mer");  // the typed text stays
  QTest::keyClicks(Child<QLineEdit>(Dlg, "MakeEdit"), "cedes-");
  EXPECT_EQ(Current(Child<QListWidget>(Dlg, "MakeList")), "Mercedes-Benz");
  EXPECT_EQ(Child<QListWidget>(Dlg, "ModelList")->count(), 43);
  // The same match works in the model list: "300s" finds "300SD".
  QTest::keyClicks(Child<QLineEdit>(Dlg, "ModelEdit"), "300s");
  EXPECT_EQ(Current(Child<QListWidget>(Dlg, "ModelList")), "300SD");
  // A make that is not listed leaves the models as they were.
  Child<QLineEdit>(Dlg, "MakeEdit")->setText("Zastava");
  EXPECT_EQ(Child<QListWidget>(Dlg, "MakeList")->currentItem(), nullptr);
  EXPECT_EQ(Child<QListWidget>(Dlg, "ModelList")->count(), 43);
  // Choosing from the lists writes the boxes, even the make already selected.
  Child<QLineEdit>(Dlg, "MakeEdit")->setText("vw");
  // The row after the one "vw" selects. A change of row made in the list writes the full name into
  // the box, which typing does not.
  Child<QListWidget>(Dlg, "MakeList")->setCurrentRow(Child<QListWidget>(Dlg, "MakeList")->currentRow() + 1);
  EXPECT_EQ(Child<QLineEdit>(Dlg, "MakeEdit")->text(), "VW Van");
  EXPECT_EQ(Items(Child<QListWidget>(Dlg, "ModelList")), QStringList({"Eurovan", "Rabbit", "Transporter", "Vanagon"}));
  Child<QListWidget>(Dlg, "ModelList")->setCurrentRow(2);
  EXPECT_EQ(Child<QLineEdit>(Dlg, "ModelEdit")->text(), "Transporter");
  Child<QLineEdit>(Dlg, "MakeEdit")->setText("volv");
  // The typed "volv" has already selected Volvo, so a click on it changes no row. The click signal
  // itself must write the box.
  emit Child<QListWidget>(Dlg, "MakeList")->itemClicked(Child<QListWidget>(Dlg, "MakeList")->currentItem());
  EXPECT_EQ(Child<QLineEdit>(Dlg, "MakeEdit")->text(), "Volvo");
  // Emptying the boxes clears the selections and keeps the models.
  Dlg->ResetWizard();
  EXPECT_EQ(Child<QListWidget>(Dlg, "MakeList")->currentItem(), nullptr);
  EXPECT_EQ(Child<QListWidget>(Dlg, "ModelList")->currentItem(), nullptr);
  // These are Volvo's models, listed last: an empty make matches nothing, so the list is not
  // refilled.
  EXPECT_EQ(Child<QListWidget>(Dlg, "ModelList")->count(), 25);
}

TEST_F(CarEditWizard, SearchByModelFindsTheMakeOrSaysWhy) {
  TMessageAnswers answers;
  Dlg->ResetWizard();
  // An empty model box asks for a name and starts no search.
  Child<QPushButton>(Dlg, "ModelBtn")->click();
  ASSERT_EQ(answers.Asked.size(), 1u);
  EXPECT_EQ(answers.Asked[0].Text, "No Model Specified\n\rEnter name to search for in\n\rthe \"Model Name\" box.");
  EXPECT_EQ(answers.Asked[0].Caption, "Information");
  EXPECT_EQ(answers.Asked[0].Type, TMsgDlgType::mtInformation);
  EXPECT_EQ(answers.Asked[0].Buttons, TMsgDlgButtons(mbOK));
  // The message keeps its "\n\r" breaks as they are; DisplayText turns each pair into one line
  // break for showing.
  EXPECT_EQ(DisplayText(answers.Asked[0].Text),
            "No Model Specified\nEnter name to search for in\nthe \"Model Name\" box.");

  // The beginning of a name is enough: the search selects the first match and writes the full make
  // and model into both boxes.
  Child<QLineEdit>(Dlg, "ModelEdit")->setText("Cabrio");
  Child<QPushButton>(Dlg, "ModelBtn")->click();
  EXPECT_EQ(Child<QLineEdit>(Dlg, "MakeEdit")->text(), "Audi");
  EXPECT_EQ(Child<QLineEdit>(Dlg, "ModelEdit")->text(), "Cabriolet");
  EXPECT_EQ(Current(Child<QListWidget>(Dlg, "MakeList")), "Audi");
  EXPECT_EQ(Current(Child<QListWidget>(Dlg, "ModelList")), "Cabriolet");
  EXPECT_EQ(Child<QListWidget>(Dlg, "ModelList")->count(), 15);

  // Found again with both boxes already holding the texts: the lists follow.
  Child<QListWidget>(Dlg, "MakeList")->setCurrentRow(0);
  Child<QLineEdit>(Dlg, "ModelEdit")->setText("Cabrio");
  Child<QLineEdit>(Dlg, "MakeEdit")->setText("Audi");
  Child<QPushButton>(Dlg, "ModelBtn")->click();
  EXPECT_EQ(Current(Child<QListWidget>(Dlg, "MakeList")), "Audi");
  EXPECT_EQ(Current(Child<QListWidget>(Dlg, "ModelList")), "Cabriolet");

  Child<QLineEdit>(Dlg, "ModelEdit")->setText("Kombi");
  Child<QPushButton>(Dlg, "ModelBtn")->click();
  // Just one more message than at the start, so the two successful searches asked nothing.
  ASSERT_EQ(answers.Asked.size(), 2u);
  EXPECT_EQ(answers.Asked[1].Text, "Matches Not Found");
  EXPECT_EQ(answers.Asked[1].Caption, "Information");
  // A search that finds nothing leaves both boxes as they were.
  EXPECT_EQ(Child<QLineEdit>(Dlg, "MakeEdit")->text(), "Audi");
  EXPECT_EQ(Child<QLineEdit>(Dlg, "ModelEdit")->text(), "Kombi");
}

TEST_F(CarEditWizard, YearOutsideItsRangeIsBroughtToTheNearerLimit) {
  struct TCase {
    const char* Typed;
    int Read;      // by the store before the box is left
    Qt::Key Then;  // Tab leaves the box; Up steps it
    int Shown;
  };
  const TCase cases[] = {
      {"2100", 2050, Qt::Key_Tab, 2050}, {"1800", 1900, Qt::Key_Tab, 1900}, {"2100", 2050, Qt::Key_Up, 2050},
      {"", 1900, Qt::Key_Tab, 1900},     {"2001", 2001, Qt::Key_Up, 2002},
  };
  // A typed "2100" stays in the box while the store already reads 2050; Tab or Up then shows 2050.
  // An empty box reads as the lower limit, 1900. Only a year within the range is really stepped:
  // 2001 becomes 2002.
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Typed);
    int stored = 0;
    Drive([&] {
      ASSERT_EQ(Focused(), Child<TSpinEdit>(Dlg, "YearSpin"));
      QTest::keyClick(Child<TSpinEdit>(Dlg, "YearSpin"), Qt::Key_Backspace);  // the text is selected
      QTest::keyClicks(Child<TSpinEdit>(Dlg, "YearSpin"), c.Typed);
      EXPECT_EQ(Child<TSpinEdit>(Dlg, "YearSpin")->text(), c.Typed);
      TVehicleRecord r;
      // Read while the box still has the focus and the raw text, which is when Enter or OK might
      // read it.
      Dlg->WizardToRecord(r);
      stored = r.Year;
      Key(c.Then);
      EXPECT_EQ(Child<TSpinEdit>(Dlg, "YearSpin")->text(), QString::number(c.Shown));
    });
    // ExecDialog only shows the dialog, so the defaults, the page and the hidden OK button, which
    // Add would see to, are set up by hand.
    Dlg->ResetWizard();
    Dlg->SetWizardPage(2);
    Child<QPushButton>(Dlg, "OKBtn")->hide();
    ExecDialog(*Dlg);
    EXPECT_EQ(stored, c.Read);
  }
  // Letters never enter the box.
  Child<TSpinEdit>(Dlg, "YearSpin")->setValue(1990);
  QTest::keyClicks(Child<TSpinEdit>(Dlg, "YearSpin"), "x");
  EXPECT_EQ(Child<TSpinEdit>(Dlg, "YearSpin")->text(), "1990");
}

// Whatever way the year is stepped, the box then shows the year it holds and
// the wizard stores that year, also from a typed year beyond the limit the
// step goes toward.
TEST_F(CarEditWizard, AStepShowsTheYearTheBoxHolds) {
  LoadSample();
  TSpinEdit* year = Child<TSpinEdit>(Dlg, "YearSpin");
  // Asks the style where the arrow button lies and clicks its middle, so no pixel positions are
  // written down here.
  auto arrow = [year](QStyle::SubControl button) {
    QStyleOptionSpinBox option;
    option.initFrom(year);
    option.subControls = QStyle::SC_All;
    option.frame = true;
    const QRect r = year->style()->subControlRect(QStyle::CC_SpinBox, &option, button, year);
    QTest::mouseClick(year, Qt::LeftButton, {}, r.center());
  };
  // Sends the wheel event straight to the box; 120 is one notch, positive upward.
  auto wheel = [year](int delta) {
    const QPointF at(5, 5);
    QWheelEvent e(at, year->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(year, &e);
  };
  // This table and the next must have the same number of rows: the loop below picks one of the two
  // arrays with a conditional, which works only if their types are equal.
  const std::pair<const char*, std::function<void()>> ups[] = {
      {"Up", [this] { Key(Qt::Key_Up); }},
      {"Page Up", [this] { Key(Qt::Key_PageUp); }},
      {"wheel up", [&] { wheel(120); }},
      {"up arrow", [&] { arrow(QStyle::SC_SpinBoxUp); }},
  };
  const std::pair<const char*, std::function<void()>> downs[] = {
      {"Down", [this] { Key(Qt::Key_Down); }},
      {"Page Down", [this] { Key(Qt::Key_PageDown); }},
      {"wheel down", [&] { wheel(-120); }},
      {"down arrow", [&] { arrow(QStyle::SC_SpinBoxDown); }},
  };
  struct TCase {
    int Start;
    const char* Typed;
    bool Up;
    int Shown;
  };
  const TCase cases[] = {
      {2050, "1800", true, 1900}, {1900, "2100", false, 2050}, {2050, "", true, 1900},
      {2050, "2049", true, 2050}, {2050, "1800", false, 1900}, {2050, nullptr, true, 2050},
  };
  // A typed year out of range is brought to its limit and not stepped on: "1800" with Up gives
  // 1900, not 1901. Start lies at the other end of the range, so a step from the old value would
  // show. From "2049" even Page Up stops at 2050.
  for (const TCase& c : cases) {
    for (const auto& [how, step] : c.Up ? ups : downs) {
      SCOPED_TRACE(std::string(how) + " from " + (c.Typed ? c.Typed : "nothing typed"));
      Drive([&] {
        ASSERT_EQ(Focused(), year);
        year->setValue(c.Start);
        // Null leaves the box untouched, while an empty text clears it; the two rows of the table
        // give different years.
        if (c.Typed) {
          year->selectAll();
          QTest::keyClick(year, Qt::Key_Backspace);
          QTest::keyClicks(year, c.Typed);
        }
        step();
        EXPECT_EQ(year->text(), QString::number(c.Shown));
        // Text and value are checked apart, as the box could show one year and hold another.
        EXPECT_EQ(year->value(), c.Shown);
        Child<QPushButton>(Dlg, "OKBtn")->click();
      });
      Edit(0, 4);
      EXPECT_EQ(Project->Vehicles[0].Year, c.Shown);
    }
  }
}

// Prices survive Edit and OK in every locale: the box shows them with the
// locale's separators and reads back the same value.
TEST_F(CarEditWizard, OkKeepsPricesInEveryRealLocale) {
  LoadSample();
  // The values need both a decimal and a thousands separator, and their fractions (.5 and .25) are
  // exact in binary, so they can be compared for equality.
  Project->Vehicles[0].Price = 5200.50;
  Project->Vehicles[0].Accessories[0] = {"Roof rack", 120.5};
  Project->Vehicles[0].Accessories[1] = {"Tow bar", 1234567.25};
  const TVehicleRecord expected = Project->Vehicles[0];
  for (const TLocaleSeparators& l : RealLocales) {
    SCOPED_TRACE(l.Name);
    // Declared inside the loop, so each locale ends with its own round.
    TRealLocale locale(l.Name);
    ASSERT_TRUE(locale.Found) << "the test locales are missing";
    Dlg->ResetWizard();  // as after an Add: the boxes show other numbers
    Drive([this] { Child<QPushButton>(Dlg, "OKBtn")->click(); });
    Edit(0, 6);
    TVehicleRecord stored = Project->Vehicles[0];
    // Store works the rating out anew from the changed prices, while the expected copy still has
    // the old one; the rating is therefore left out of the comparison.
    stored.Rating = expected.Rating;
    EXPECT_EQ(stored, expected);
  }
}

// A price pasted from a spreadsheet cell ("4500" and a line break) is the
// price stored.
TEST_F(CarEditWizard, APastedPriceIsStored) {
  LoadSample();
  // The line break must be dropped: the box then shows "4500" without it and no beep is heard.
  QGuiApplication::clipboard()->setText("4500\r\n");
  Drive([this] {
    ASSERT_EQ(Focused(), Child<TRealSpin>(Dlg, "PriceSpin"));
    QTest::keyClick(Child<TRealSpin>(Dlg, "PriceSpin"), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Child<TRealSpin>(Dlg, "PriceSpin")->text(), "4500");
    Child<QPushButton>(Dlg, "OKBtn")->click();
  });
  Edit(0, 6);
  EXPECT_EQ(Project->Vehicles[0].Price, 4500);
  EXPECT_EQ(Beeps, 0);
}

// The year box takes a pasted year without the blanks around it and
// refuses what is no year, as typing would.
TEST_F(CarEditWizard, APastedYearIsStored) {
  LoadSample();
  struct TCase {
    const char* Pasted;
    int Stored;
  };
  // Blanks and line breaks around a year are dropped. One inside it makes "20 01" no year, and the
  // whole paste is refused, so the box keeps 2019.
  const TCase cases[] = {{"2001\n", 2001}, {" 1999\t", 1999}, {"abc", 2019}, {"20 01", 2019}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Pasted);
    // The round before may have stored another year, and the refused pastes need 2019 to fall back
    // on.
    Project->Vehicles[0].Year = 2019;
    QGuiApplication::clipboard()->setText(c.Pasted);
    Drive([&] {
      ASSERT_EQ(Focused(), Child<TSpinEdit>(Dlg, "YearSpin"));
      QTest::keyClick(Child<TSpinEdit>(Dlg, "YearSpin"), Qt::Key_V, Qt::ControlModifier);
      EXPECT_EQ(Child<TSpinEdit>(Dlg, "YearSpin")->text(), QString::number(c.Stored));
      Child<QPushButton>(Dlg, "OKBtn")->click();
    });
    Edit(0, 4);
    EXPECT_EQ(Project->Vehicles[0].Year, c.Stored);
  }
}

// Goes through the pages with the dialog shown but not run modally. On each, the visible controls
// must end above the button rows, stay inside the dialog and give wrapped labels enough height for
// their text.
TEST_F(CarEditWizard, EveryPageFitsAboveTheButtons) {
  const QStringList pages = {"Description", "Make",   "Year",       "Price",  "Mileage",   "Tires",
                             "Body",        "Engine", "Drivetrain", "Rating", "Additional"};
  const QStringList groups = {"Vechicle Description", "Makes and Models",   "Vehicle Year",   "Vehicle Price",
                              "Vehicle Mileage",      "Tire Wear",          "Body Condition", "Engine Condition",
                              "Drivetrain Condition", "Reliability Rating", "Accessories"};
  Dlg->ResetWizard();
  // Hidden in Add, but its place is checked at the end.
  Child<QPushButton>(Dlg, "OKBtn")->show();
  Dlg->show();
  ASSERT_EQ(Child<QStackedWidget>(Dlg, "Notebook1")->count(), 11);
  // Cancel stands in the upper row of buttons, so its top edge is the limit for every page.
  const int buttonsTop = Child<QPushButton>(Dlg, "CancelBtn")->geometry().top();
  for (int p = 0; p < 11; ++p) {
    SCOPED_TRACE(p);
    Dlg->SetWizardPage(p);
    QCoreApplication::processEvents();  // lays the page out
    QWidget* page = Child<QStackedWidget>(Dlg, "Notebook1")->currentWidget();
    EXPECT_EQ(page->objectName(), pages[p]);
    // Direct children only, so that a group box nested deeper is not taken for the page's own.
    const auto* group = page->findChild<QGroupBox*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->title(), groups[p]);
    for (const QWidget* w : page->findChildren<QWidget*>()) {
      // Controls hidden on their page take no room and are skipped.
      if (!w->isVisibleTo(Dlg)) continue;
      // Positions are relative to each control's parent, so they are brought into the dialog's
      // coordinates before the comparison.
      const QRect r(w->mapTo(Dlg, QPoint(0, 0)), w->size());
      EXPECT_LT(r.bottom(), buttonsTop) << w->objectName().toStdString();
      EXPECT_TRUE(Dlg->rect().contains(r)) << w->objectName().toStdString();
      if (const auto* label = qobject_cast<const QLabel*>(w); label && label->wordWrap()) {
        // A label lower than its text needs at this width would cut off the last line.
        EXPECT_GE(label->height(), label->heightForWidth(label->width())) << label->text().toStdString();
      }
    }
  }
  // The buttons' places: Cancel over Help at the left, Back and Next on
  // Cancel's row at the right, OK under Next.
  EXPECT_EQ(Child<QPushButton>(Dlg, "HelpBtn")->x(), Child<QPushButton>(Dlg, "CancelBtn")->x());
  EXPECT_GT(Child<QPushButton>(Dlg, "HelpBtn")->y(), Child<QPushButton>(Dlg, "CancelBtn")->y());
  EXPECT_EQ(Child<QPushButton>(Dlg, "BackBtn")->y(), Child<QPushButton>(Dlg, "CancelBtn")->y());
  EXPECT_EQ(Child<QPushButton>(Dlg, "NextBtn")->y(), Child<QPushButton>(Dlg, "CancelBtn")->y());
  EXPECT_GT(Child<QPushButton>(Dlg, "NextBtn")->x(), Child<QPushButton>(Dlg, "BackBtn")->x());
  EXPECT_EQ(Child<QPushButton>(Dlg, "OKBtn")->x(), Child<QPushButton>(Dlg, "NextBtn")->x());
  EXPECT_EQ(Child<QPushButton>(Dlg, "OKBtn")->y(), Child<QPushButton>(Dlg, "HelpBtn")->y());
  EXPECT_LE(Child<QPushButton>(Dlg, "OKBtn")->geometry().bottom(), 333);
  Dlg->hide();
}

}  // namespace
