// The vehicle entry wizard, driven as a user would: shown instead of run
// modally, with keys and clicks, and the project checked afterwards.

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
#include <QToolButton>
#include <QWheelEvent>
#include <cmath>
#include <functional>

#include "app/Forms.h"
#include "app/MainWindow.h"
#include "widgets/RealSpinEdit.h"
#include "core/Rating.h"
#include "entry/VehicleWizard.h"
#include "platform/Application.h"
#include "platform/ModalDialogs.h"
#include "widgets/RadioGroup.h"
#include "widgets/IntegerSpinEdit.h"
#include "support/EvalSample.h"
#include "support/MessageAnswers.h"
#include "support/QtPrinters.h"
#include "support/RealLocale.h"

namespace {

QStringList Items(const QListWidget* list) {
  QStringList items;
  for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
  return items;
}

QString Current(const QListWidget* list) { return list->currentItem() ? list->currentItem()->text() : QString(); }

class CarEditWizard : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateForms();
    Dlg = CarEditDlg;
    Project = &Form1->Project;
    Project->Today = SampleToday;
    SetBeepHook([this] { ++Beeps; });
  }
  void TearDown() override {
    SetBeepHook(nullptr);
    SetExecDialogHook([](QDialog&) { return int(QDialog::Rejected); });
    DestroyForms();
  }

  // The next opening of the wizard is shown instead of run modally; `steps`
  // act on it and its result is what it closed with. A wizard still open
  // after the steps is closed with Cancel and counted in LeftOpen.
  void Drive(std::function<void()> steps) {
    SetExecDialogHook([this, steps](QDialog& dialog) {
      ++Opened;
      dialog.setResult(0);
      dialog.show();
      QApplication::setActiveWindow(&dialog);
      steps();
      if (dialog.isVisible()) {
        ++LeftOpen;
        dialog.reject();
        return int(QDialog::Rejected);
      }
      return dialog.result();
    });
  }

  QWidget* Focused() const { return Dlg->focusWidget(); }
  void Key(Qt::Key key) { QTest::keyClick(Focused(), key); }
  int Page() const { return Dlg->Notebook1->currentIndex(); }
  QString Status() const {
    return Form1->CarCountDis->text() + " " + Form1->BestDis->text() + " " + Form1->ModifiedDis->text();
  }
  void LoadSample() {
    FillSampleProject(*Project);
    Form1->RecalcRatings();
    Form1->SetModified(false);
  }

  TCarEditDlg* Dlg = nullptr;
  TProject* Project = nullptr;
  int Opened = 0;
  int LeftOpen = 0;
  int Beeps = 0;
};

TEST_F(CarEditWizard, AddWithEnterThroughEveryPageAppendsTheDefaults) {
  Drive([this] {
    EXPECT_EQ(Page(), 0);
    EXPECT_FALSE(Dlg->BackBtn->isEnabled());
    EXPECT_EQ(Dlg->NextBtn->text(), "Next >>");
    EXPECT_FALSE(Dlg->OKBtn->isVisible());
    EXPECT_EQ(Focused(), Dlg->DescriptEdit);
    QTest::keyClicks(Focused(), "Blue sedan");
    for (int page = 1; page <= 10; ++page) {
      Key(Qt::Key_Return);
      ASSERT_EQ(Page(), page);
      EXPECT_TRUE(Dlg->BackBtn->isEnabled());
      EXPECT_EQ(Dlg->NextBtn->text(), page == 10 ? "Finish" : "Next >>");
      EXPECT_EQ(Dlg->NextBtnTag(), page == 10 ? 1 : 0);
    }
    EXPECT_EQ(Focused(), Dlg->AccessEdit1);
    Key(Qt::Key_Return);
  });
  Form1->AddNewVehicle1->trigger();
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
  for (int code : {r.Tires, r.Body, r.Engine, r.Drivetrain, r.Reliability}) EXPECT_EQ(code, 2);
  for (const TAccessory& a : r.Accessories) EXPECT_EQ(a, TAccessory{});
  EXPECT_EQ(Status(), QString("1 ") + Form1->BestDis->text() + " Yes");
  EXPECT_NE(Form1->BestDis->text(), "$0.00");
}

TEST_F(CarEditWizard, AddStartsFromTheDefaultsWhateverTheLastRunLeft) {
  LoadSample();
  Drive([] {});
  Form1->EditBtnClick();  // loads a vehicle into the controls
  Drive([this] {
    EXPECT_EQ(Dlg->DescriptEdit->text(), "");
    EXPECT_EQ(Dlg->YearSpin->value(), 1990);
    EXPECT_EQ(Dlg->TireRadio->ItemIndex(), 2);
    EXPECT_EQ(Dlg->TireRadio->Button(2)->text(), "  50% - Remaining");
    EXPECT_EQ(Dlg->OverallRadio->Button(2)->text(), "Average");
    EXPECT_EQ(Dlg->AccessSpin1->Value(), 0);
  });
  Dlg->AddVehicleWizard();
  EXPECT_EQ(Project->VehicleCount, 3);  // cancelled
}

TEST_F(CarEditWizard, BackAndNextNeverPassTheEnds) {
  Dlg->SetWizardPage(0);
  Dlg->BackBtnClick();
  EXPECT_EQ(Page(), 0);
  EXPECT_FALSE(Dlg->BackBtn->isEnabled());
  Dlg->SetWizardPage(10);
  Dlg->StepWizardPage(true);
  EXPECT_EQ(Page(), 10);
  EXPECT_EQ(Dlg->NextBtn->text(), "Finish");
  for (int outside : {-1, 11}) {
    Dlg->SetWizardPage(outside);
    EXPECT_EQ(Page(), 10);
  }
  Dlg->BackBtnClick();
  EXPECT_EQ(Page(), 9);
  EXPECT_TRUE(Dlg->BackBtn->isEnabled());
  EXPECT_EQ(Dlg->NextBtn->text(), "Next >>");
  EXPECT_EQ(Dlg->NextBtnTag(), 0);
}

TEST_F(CarEditWizard, EditOpensThePageOfTheSelectedColumn) {
  LoadSample();
  struct TCase {
    int Column;
    int Page;
    QWidget* Focus;
  };
  const TCase cases[] = {{0, 0, Dlg->DescriptEdit}, {3, 1, Dlg->MakeEdit},      {5, 0, Dlg->DescriptEdit},
                         {7, 4, Dlg->MileSpin},     {12, 9, Dlg->OverallRadio}, {13, 10, Dlg->AccessEdit1}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Column);
    Drive([&] {
      EXPECT_EQ(Page(), c.Page);
      EXPECT_TRUE(Dlg->OKBtn->isVisible());
      EXPECT_EQ(Dlg->BackBtn->isEnabled(), c.Page > 0);
      EXPECT_EQ(Dlg->NextBtn->text(), c.Page == 10 ? "Finish" : "Next >>");
      EXPECT_TRUE(Focused() == c.Focus || c.Focus->isAncestorOf(Focused()));
    });
    Dlg->EditVehicleWizard(2, c.Column);
  }
  EXPECT_EQ(Opened, 6);
  // The grid's own Edit command passes the current row and column.
  Drive([this] {
    EXPECT_EQ(Page(), 4);
    EXPECT_EQ(Dlg->MileSpin->Value(), 1234567);
  });
  Form1->EvalGrid->SetCurrentCell(7, 3);
  Form1->EditBtn->click();
  EXPECT_EQ(Opened, 7);
}

TEST_F(CarEditWizard, EditClosedWithoutOkChangesNothing) {
  LoadSample();
  const std::function<void()> closers[] = {
      [this] { Dlg->CancelBtn->click(); },
      [this] { Key(Qt::Key_Escape); },
      [this] { Dlg->close(); },
  };
  const TVehicleRecord before = Project->Vehicles[1];
  const QString status = Status();
  for (const auto& close : closers) {
    Drive([&] {
      Dlg->DescriptEdit->setText("Changed");
      Dlg->TireRadio->SetItemIndex(4);
      close();
    });
    Dlg->EditVehicleWizard(1, 1);
    EXPECT_EQ(Project->Vehicles[1], before);
    EXPECT_EQ(Status(), status);
    EXPECT_FALSE(Project->ProjectModified);
  }
  EXPECT_EQ(LeftOpen, 0);
}

TEST_F(CarEditWizard, OkWithoutChangeStoresTheSameVehicleRatedAnew) {
  LoadSample();
  for (int i = 0; i < Project->VehicleCount; ++i) {
    SCOPED_TRACE(i);
    TVehicleRecord expected = Project->Vehicles[i];
    Project->Vehicles[i].Rating = -1;  // stale
    Drive([this] { Dlg->OKBtn->click(); });
    Dlg->EditVehicleWizard(i, 1);
    // Every field comes back as it was, accents and odd condition codes included.
    EXPECT_EQ(Project->Vehicles[i], expected);
    EXPECT_EQ(Form1->ModifiedDis->text(), "Yes");
    Form1->SetModified(false);
  }
}

TEST_F(CarEditWizard, FinishOnTheLastPageReplacesTheVehicle) {
  LoadSample();
  Drive([this] {
    Dlg->AccessEdit2->setText("Roof box");
    Dlg->AccessSpin2->AssignValue(300);
    Key(Qt::Key_Tab);  // into AccessSpin1
    Key(Qt::Key_Return);
  });
  Dlg->EditVehicleWizard(0, 13);
  EXPECT_EQ(LeftOpen, 0);
  EXPECT_EQ(Project->Vehicles[0].Accessories[1], (TAccessory{"Roof box", 300}));
  EXPECT_EQ(Project->VehicleCount, 3);
  EXPECT_DOUBLE_EQ(Project->Vehicles[0].Rating, RateVehicle(Project->Vehicles[0], 2024));
}

TEST_F(CarEditWizard, TextsAreStoredInTheRecordsCharacterSetAndCut) {
  Dlg->ResetWizard();
  Dlg->DescriptEdit->setText(QString(45, 'd'));
  Dlg->MakeEdit->setText(QString(25, 'm'));
  Dlg->ModelEdit->setText(QString::fromUtf8("\xce\xa9-Class \xe2\x82\xac"));  // Greek Omega, euro sign
  Dlg->AccessEdit3->setText(QString::fromUtf8("Caf\xc3\xa9 \xf0\x9f\x9a\x97 rack ") + QString(30, 'x'));
  TVehicleRecord r;
  r.Rating = 12.5;
  Dlg->WizardToRecord(r);
  EXPECT_EQ(r.Description, std::string(40, 'd'));
  EXPECT_EQ(r.Make, std::string(20, 'm'));
  EXPECT_EQ(r.Model, "?-Class \x80");
  EXPECT_EQ(r.Accessories[2].Name, "Caf\xe9 ? rack xxxxxxxx");
  EXPECT_EQ(r.Rating, 12.5);
}

TEST_F(CarEditWizard, RadioItemsAreStoredAsFourLessTheirIndex) {
  Dlg->ResetWizard();
  const QStringList tires = {"100% - New", "  75% - Remaining", "  50% - Remaining", "  25% - Remaining",
                             "    0% - Worn out"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Dlg->TireRadio->Button(i)->text(), tires[i]);
  TVehicleRecord r;
  for (int index : {0, 2, 4}) {
    Dlg->BodyRadio->Button(index)->click();
    Dlg->WizardToRecord(r);
    EXPECT_EQ(r.Body, 4 - index);
  }
  // The arrows go through the items in order, round at the ends, though
  // "  50% - Remaining" ends the first column.
  const std::pair<Qt::Key, int> steps[] = {{Qt::Key_Down, 3}, {Qt::Key_Right, 4}, {Qt::Key_Down, 0},
                                           {Qt::Key_Up, 4},   {Qt::Key_Left, 3}};
  for (const auto& [key, index] : steps) {
    QTest::keyClick(Dlg->TireRadio->Button(Dlg->TireRadio->ItemIndex()), key);
    EXPECT_EQ(Dlg->TireRadio->ItemIndex(), index);
  }
}

TEST_F(CarEditWizard, EnterAndEscapeDependOnTheControlAndTheMode) {
  LoadSample();
  enum TOutcome { Ok, Cancel, NextPage, Stays, PageBack };
  using TTarget = QWidget* (*)(TCarEditDlg&);
  const TTarget makeList = [](TCarEditDlg& d) -> QWidget* { return d.MakeList; };
  const TTarget backButton = [](TCarEditDlg& d) -> QWidget* { return d.BackBtn; };
  struct TCase {
    const char* What;
    bool Edit;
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
    LeftOpen = 0;
    Drive([&] {
      startPage = Page();
      QWidget* target = c.Target ? c.Target(*Dlg) : Focused();
      target->setFocus();
      QTest::keyClick(target, c.Pressed);
      endPage = Page();
    });
    const TVehicleRecord before = Project->Vehicles[0];
    Form1->SetModified(false);
    if (c.Edit)
      Dlg->EditVehicleWizard(0, c.Column);
    else
      Dlg->AddVehicleWizard();
    EXPECT_EQ(Project->ProjectModified, c.Outcome == Ok);
    EXPECT_EQ(LeftOpen == 0, c.Outcome == Ok || c.Outcome == Cancel);
    if (c.Outcome != Ok && c.Outcome != Cancel) {
      EXPECT_EQ(endPage - startPage, c.Outcome == NextPage ? 1 : c.Outcome == PageBack ? -1 : 0);
    }
    Project->Vehicles[0] = before;
  }
  EXPECT_EQ(Project->VehicleCount, 3);
  EXPECT_EQ(Beeps, 0);
}

TEST_F(CarEditWizard, TabRunsThroughThePageThenTheButtons) {
  LoadSample();
  QStringList makePage;
  QStringList additionalPage;
  const auto walk = [this](QStringList& names) {
    for (int i = 0; i < 12; ++i) {
      names << Focused()->objectName();
      Key(Qt::Key_Tab);
    }
  };
  Drive([&] {
    walk(makePage);
    // Passing through the lists chooses nothing: "Clio" is no Renault model.
    EXPECT_EQ(Dlg->MakeEdit->text(), "Renault");
    EXPECT_EQ(Dlg->ModelEdit->text(), "Clio");
  });
  Dlg->EditVehicleWizard(1, 2);
  Drive([&] {
    Dlg->SetWizardPage(10);
    Dlg->FocusPageControl();
    walk(additionalPage);
  });
  Dlg->AddVehicleWizard();
  EXPECT_EQ(makePage, QStringList({"MakeEdit", "MakeList", "ModelEdit", "ModelList", "ModelBtn", "NextBtn",
                                   "CancelBtn", "BackBtn", "HelpBtn", "OKBtn", "MakeEdit", "MakeList"}));
  EXPECT_EQ(additionalPage.mid(0, 11),
            QStringList({"AccessEdit1", "AccessSpin1", "AccessEdit2", "AccessSpin2", "AccessEdit3", "AccessSpin3",
                         "NextBtn", "CancelBtn", "BackBtn", "HelpBtn", "AccessEdit1"}));
}

TEST_F(CarEditWizard, HelpAsksForThePagesContext) {
  TApplication* app = TApplication::Instance();
  const auto saved = app->HelpManagerContext;
  std::vector<int> asked;
  app->HelpManagerContext = [&](int context, const QString&) {
    asked.push_back(context);
    return true;
  };
  Drive([this] {
    Dlg->HelpBtn->click();
    Dlg->SetWizardPage(6);
    Dlg->FocusPageControl();
    Key(Qt::Key_F1);
    Dlg->SetWizardPage(10);
    Dlg->FocusPageControl();
    QTest::keyClick(Dlg->AccessSpin2, Qt::Key_F1);
  });
  Dlg->AddVehicleWizard();
  app->HelpManagerContext = saved;
  EXPECT_EQ(asked, std::vector<int>({1, 7, 11}));
}

TEST_F(CarEditWizard, MakeBoxSelectsTheMakeAndListsItsModels) {
  Dlg->ResetWizard();
  ASSERT_EQ(Dlg->MakeList->count(), 62);
  QTest::keyClicks(Dlg->MakeEdit, "mer");
  EXPECT_EQ(Current(Dlg->MakeList), "Mercedes");
  EXPECT_EQ(Items(Dlg->ModelList), QStringList({"M-Class"}));
  EXPECT_EQ(Dlg->MakeEdit->text(), "mer");  // the typed text stays
  QTest::keyClicks(Dlg->MakeEdit, "cedes-");
  EXPECT_EQ(Current(Dlg->MakeList), "Mercedes-Benz");
  EXPECT_EQ(Dlg->ModelList->count(), 43);
  QTest::keyClicks(Dlg->ModelEdit, "300s");
  EXPECT_EQ(Current(Dlg->ModelList), "300SD");
  // A make that is not listed leaves the models as they were.
  Dlg->MakeEdit->setText("Zastava");
  EXPECT_EQ(Dlg->MakeList->currentItem(), nullptr);
  EXPECT_EQ(Dlg->ModelList->count(), 43);
  // Choosing from the lists writes the boxes, even the make already selected.
  Dlg->MakeEdit->setText("vw");
  Dlg->MakeList->setCurrentRow(Dlg->MakeList->currentRow() + 1);
  EXPECT_EQ(Dlg->MakeEdit->text(), "VW Van");
  EXPECT_EQ(Items(Dlg->ModelList), QStringList({"Eurovan", "Rabbit", "Transporter", "Vanagon"}));
  Dlg->ModelList->setCurrentRow(2);
  EXPECT_EQ(Dlg->ModelEdit->text(), "Transporter");
  Dlg->MakeEdit->setText("volv");
  emit Dlg->MakeList->itemClicked(Dlg->MakeList->currentItem());
  EXPECT_EQ(Dlg->MakeEdit->text(), "Volvo");
  // Emptying the boxes clears the selections and keeps the models.
  Dlg->ResetWizard();
  EXPECT_EQ(Dlg->MakeList->currentItem(), nullptr);
  EXPECT_EQ(Dlg->ModelList->currentItem(), nullptr);
  EXPECT_EQ(Dlg->ModelList->count(), 25);
}

TEST_F(CarEditWizard, SearchByModelFindsTheMakeOrSaysWhy) {
  TMessageAnswers answers;
  Dlg->ResetWizard();
  Dlg->ModelBtn->click();
  ASSERT_EQ(answers.Asked.size(), 1u);
  EXPECT_EQ(answers.Asked[0].Text, "No Model Specified\n\rEnter name to search for in\n\rthe \"Model Name\" box.");
  EXPECT_EQ(answers.Asked[0].Caption, "Information");
  EXPECT_EQ(answers.Asked[0].Type, TMsgDlgType::mtInformation);
  EXPECT_EQ(answers.Asked[0].Buttons, TMsgDlgButtons(mbOK));
  EXPECT_EQ(DisplayText(answers.Asked[0].Text),
            "No Model Specified\nEnter name to search for in\nthe \"Model Name\" box.");

  Dlg->ModelEdit->setText("Cabrio");
  Dlg->ModelBtn->click();
  EXPECT_EQ(Dlg->MakeEdit->text(), "Audi");
  EXPECT_EQ(Dlg->ModelEdit->text(), "Cabriolet");
  EXPECT_EQ(Current(Dlg->MakeList), "Audi");
  EXPECT_EQ(Current(Dlg->ModelList), "Cabriolet");
  EXPECT_EQ(Dlg->ModelList->count(), 15);

  // Found again with both boxes already holding the texts: the lists follow.
  Dlg->MakeList->setCurrentRow(0);
  Dlg->ModelEdit->setText("Cabrio");
  Dlg->MakeEdit->setText("Audi");
  Dlg->ModelBtn->click();
  EXPECT_EQ(Current(Dlg->MakeList), "Audi");
  EXPECT_EQ(Current(Dlg->ModelList), "Cabriolet");

  Dlg->ModelEdit->setText("Kombi");
  Dlg->ModelBtn->click();
  ASSERT_EQ(answers.Asked.size(), 2u);
  EXPECT_EQ(answers.Asked[1].Text, "Matches Not Found");
  EXPECT_EQ(answers.Asked[1].Caption, "Information");
  EXPECT_EQ(Dlg->MakeEdit->text(), "Audi");
  EXPECT_EQ(Dlg->ModelEdit->text(), "Kombi");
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
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Typed);
    int stored = 0;
    Drive([&] {
      ASSERT_EQ(Focused(), Dlg->YearSpin);
      QTest::keyClick(Dlg->YearSpin, Qt::Key_Backspace);  // the text is selected
      QTest::keyClicks(Dlg->YearSpin, c.Typed);
      EXPECT_EQ(Dlg->YearSpin->text(), c.Typed);
      TVehicleRecord r;
      Dlg->WizardToRecord(r);
      stored = r.Year;
      Key(c.Then);
      EXPECT_EQ(Dlg->YearSpin->text(), QString::number(c.Shown));
    });
    Dlg->ResetWizard();
    Dlg->SetWizardPage(2);
    Dlg->OKBtn->hide();
    ExecDialog(*Dlg);
    EXPECT_EQ(stored, c.Read);
  }
  // Letters never enter the box.
  Dlg->YearSpin->setValue(1990);
  QTest::keyClicks(Dlg->YearSpin, "x");
  EXPECT_EQ(Dlg->YearSpin->text(), "1990");
}

// Whatever way the year is stepped, the box then shows the year it holds and
// the wizard stores that year, also from a typed year beyond the limit the
// step goes toward.
TEST_F(CarEditWizard, AStepShowsTheYearTheBoxHolds) {
  LoadSample();
  TSpinEdit* year = Dlg->YearSpin;
  auto arrow = [year](QStyle::SubControl button) {
    QStyleOptionSpinBox option;
    option.initFrom(year);
    option.subControls = QStyle::SC_All;
    option.frame = true;
    const QRect r = year->style()->subControlRect(QStyle::CC_SpinBox, &option, button, year);
    QTest::mouseClick(year, Qt::LeftButton, {}, r.center());
  };
  auto wheel = [year](int delta) {
    const QPointF at(5, 5);
    QWheelEvent e(at, year->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(year, &e);
  };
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
  for (const TCase& c : cases) {
    for (const auto& [how, step] : c.Up ? ups : downs) {
      SCOPED_TRACE(std::string(how) + " from " + (c.Typed ? c.Typed : "nothing typed"));
      Drive([&] {
        ASSERT_EQ(Focused(), year);
        year->setValue(c.Start);
        if (c.Typed) {
          year->selectAll();
          QTest::keyClick(year, Qt::Key_Backspace);
          QTest::keyClicks(year, c.Typed);
        }
        step();
        EXPECT_EQ(year->text(), QString::number(c.Shown));
        EXPECT_EQ(year->value(), c.Shown);
        Dlg->OKBtn->click();
      });
      Dlg->EditVehicleWizard(0, 4);
      EXPECT_EQ(Project->Vehicles[0].Year, c.Shown);
    }
  }
}

// Prices survive Edit and OK in every locale: the box shows them with the
// locale's separators and reads back the same value.
TEST_F(CarEditWizard, OkKeepsPricesInEveryRealLocale) {
  LoadSample();
  Project->Vehicles[0].Price = 5200.50;
  Project->Vehicles[0].Accessories[0] = {"Roof rack", 120.5};
  Project->Vehicles[0].Accessories[1] = {"Tow bar", 1234567.25};
  const TVehicleRecord expected = Project->Vehicles[0];
  for (const TLocaleSeparators& l : RealLocales) {
    SCOPED_TRACE(l.Name);
    TRealLocale locale(l.Name);
    ASSERT_TRUE(locale.Found) << "the test locales are missing";
    Dlg->ResetWizard();  // as after an Add: the boxes show other numbers
    Drive([this] { Dlg->OKBtn->click(); });
    Dlg->EditVehicleWizard(0, 6);
    TVehicleRecord stored = Project->Vehicles[0];
    stored.Rating = expected.Rating;
    EXPECT_EQ(stored, expected);
  }
}

// A price pasted from a spreadsheet cell ("4500" and a line break) is the
// price stored.
TEST_F(CarEditWizard, APastedPriceIsStored) {
  LoadSample();
  QGuiApplication::clipboard()->setText("4500\r\n");
  Drive([this] {
    ASSERT_EQ(Focused(), Dlg->PriceSpin);
    QTest::keyClick(Dlg->PriceSpin, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Dlg->PriceSpin->text(), "4500");
    Dlg->OKBtn->click();
  });
  Dlg->EditVehicleWizard(0, 6);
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
  const TCase cases[] = {{"2001\n", 2001}, {" 1999\t", 1999}, {"abc", 2019}, {"20 01", 2019}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Pasted);
    Project->Vehicles[0].Year = 2019;
    QGuiApplication::clipboard()->setText(c.Pasted);
    Drive([&] {
      ASSERT_EQ(Focused(), Dlg->YearSpin);
      QTest::keyClick(Dlg->YearSpin, Qt::Key_V, Qt::ControlModifier);
      EXPECT_EQ(Dlg->YearSpin->text(), QString::number(c.Stored));
      Dlg->OKBtn->click();
    });
    Dlg->EditVehicleWizard(0, 4);
    EXPECT_EQ(Project->Vehicles[0].Year, c.Stored);
  }
}

TEST_F(CarEditWizard, AFullProjectIsRefusedWithAMessage) {
  TMessageAnswers answers;
  Project->VehicleCount = MaxVehicles;
  Drive([] {});
  Form1->AddNewVehicle1->trigger();
  EXPECT_EQ(Opened, 0);
  ASSERT_EQ(answers.Asked.size(), 1u);
  EXPECT_EQ(answers.Asked[0].Text, "This project already holds 100 vehicles, the most a project can hold.");
  EXPECT_EQ(answers.Asked[0].Type, TMsgDlgType::mtInformation);
  EXPECT_EQ(answers.Asked[0].Buttons, TMsgDlgButtons(mbOK));
  EXPECT_EQ(Project->VehicleCount, MaxVehicles);
  EXPECT_FALSE(Project->ProjectModified);
  // One short of full, the last slot is filled.
  Project->VehicleCount = MaxVehicles - 1;
  Drive([this] {
    Dlg->SetWizardPage(10);
    Dlg->NextBtnClick();
  });
  Form1->AddNewVehicle1Click();
  EXPECT_EQ(Project->VehicleCount, MaxVehicles);
}

TEST_F(CarEditWizard, FinishWithValuesThatCannotBeRatedKeepsTheWizardOpen) {
  TMessageAnswers answers;
  const QString range = "must be between $-1,000,000,000 and $1,000,000,000.";
  Drive([&] {
    QTest::keyClicks(Focused(), "Dream car");
    Dlg->SetWizardPage(10);
    Dlg->FocusPageControl();
    // Each value alone is a number; their sum is not.
    for (TRealSpin* spin : {Dlg->AccessSpin1, Dlg->AccessSpin2, Dlg->AccessSpin3}) {
      spin->selectAll();
      QTest::keyClicks(spin, "1e308");
    }
    Key(Qt::Key_Return);
    ASSERT_TRUE(Dlg->isVisible());
    ASSERT_EQ(answers.Asked.size(), 1u);
    EXPECT_EQ(answers.Asked[0].Text, "This vehicle cannot be rated: the value of accessory 1 on the page "
                                     "\"Accessories\" " + range);
    EXPECT_EQ(answers.Asked[0].Type, TMsgDlgType::mtWarning);
    EXPECT_EQ(Page(), 10);
    EXPECT_EQ(Focused(), Dlg->AccessSpin1);
    EXPECT_EQ(Dlg->AccessSpin3->text(), "1e308");
    EXPECT_EQ(Dlg->DescriptEdit->text(), "Dream car");
    // Right on the limit is a value that can be rated.
    for (TRealSpin* spin : {Dlg->AccessSpin1, Dlg->AccessSpin2, Dlg->AccessSpin3}) spin->AssignValue(1e9);
    Dlg->NextBtn->click();
  });
  Dlg->AddVehicleWizard();
  EXPECT_EQ(LeftOpen, 0);
  ASSERT_EQ(Project->VehicleCount, 1);
  EXPECT_EQ(Project->Vehicles[0].Accessories[2].Value, 1e9);
  EXPECT_TRUE(std::isfinite(Project->BestBandLimit));
  EXPECT_EQ(Form1->BestDis->text(), "$-392154972.92");
}

TEST_F(CarEditWizard, OkWithAPriceBeyondTheLimitShowsThePricePage) {
  LoadSample();
  TMessageAnswers answers;
  const TVehicleRecord before = Project->Vehicles[1];
  const QString status = Status();
  Drive([&] {
    Dlg->PriceSpin->AssignValue(-2e9);
    Dlg->OKBtn->click();
    ASSERT_TRUE(Dlg->isVisible());
    ASSERT_EQ(answers.Asked.size(), 1u);
    EXPECT_EQ(answers.Asked[0].Text, "This vehicle cannot be rated: the price on the page \"Vehicle Price\" must be "
                                     "between $-1,000,000,000 and $1,000,000,000.");
    EXPECT_EQ(Page(), 3);
    EXPECT_EQ(Focused(), Dlg->PriceSpin);
    EXPECT_EQ(Dlg->PriceSpin->Value(), -2e9);
    Dlg->CancelBtn->click();
  });
  Dlg->EditVehicleWizard(1, 13);
  EXPECT_EQ(LeftOpen, 0);
  EXPECT_EQ(Project->Vehicles[1], before);
  EXPECT_EQ(Status(), status);
  EXPECT_FALSE(Project->ProjectModified);
}

TEST_F(CarEditWizard, EveryPageFitsAboveTheButtons) {
  const QStringList pages = {"Description", "Make",   "Year",   "Price",  "Mileage",   "Tires",
                             "Body",        "Engine", "Drivetrain", "Rating", "Additional"};
  const QStringList groups = {"Vechicle Description", "Makes and Models", "Vehicle Year", "Vehicle Price",
                              "Vehicle Mileage", "Tire Wear", "Body Condition", "Engine Condition",
                              "Drivetrain Condition", "Reliability Rating", "Accessories"};
  Dlg->ResetWizard();
  Dlg->OKBtn->show();
  Dlg->show();
  ASSERT_EQ(Dlg->Notebook1->count(), 11);
  const int buttonsTop = Dlg->CancelBtn->geometry().top();
  for (int p = 0; p < 11; ++p) {
    SCOPED_TRACE(p);
    Dlg->SetWizardPage(p);
    QCoreApplication::processEvents();  // lays the page out
    QWidget* page = Dlg->Notebook1->currentWidget();
    EXPECT_EQ(page->objectName(), pages[p]);
    const auto* group = page->findChild<QGroupBox*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->title(), groups[p]);
    for (const QWidget* w : page->findChildren<QWidget*>()) {
      if (!w->isVisibleTo(Dlg)) continue;
      const QRect r(w->mapTo(Dlg, QPoint(0, 0)), w->size());
      EXPECT_LT(r.bottom(), buttonsTop) << w->objectName().toStdString();
      EXPECT_TRUE(Dlg->rect().contains(r)) << w->objectName().toStdString();
      if (const auto* label = qobject_cast<const QLabel*>(w); label && label->wordWrap()) {
        EXPECT_GE(label->height(), label->heightForWidth(label->width())) << label->text().toStdString();
      }
    }
  }
  // The buttons' places: Cancel over Help at the left, Back and Next on
  // Cancel's row at the right, OK under Next.
  EXPECT_EQ(Dlg->HelpBtn->x(), Dlg->CancelBtn->x());
  EXPECT_GT(Dlg->HelpBtn->y(), Dlg->CancelBtn->y());
  EXPECT_EQ(Dlg->BackBtn->y(), Dlg->CancelBtn->y());
  EXPECT_EQ(Dlg->NextBtn->y(), Dlg->CancelBtn->y());
  EXPECT_GT(Dlg->NextBtn->x(), Dlg->BackBtn->x());
  EXPECT_EQ(Dlg->OKBtn->x(), Dlg->NextBtn->x());
  EXPECT_EQ(Dlg->OKBtn->y(), Dlg->HelpBtn->y());
  EXPECT_LE(Dlg->OKBtn->geometry().bottom(), 333);
  Dlg->hide();
}

}  // namespace
