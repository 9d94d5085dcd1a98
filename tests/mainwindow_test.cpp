// The main window: its start, menus and tool buttons, the commands it carries
// out itself, and what the user sees of the project in the status panel.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <cerrno>
#include <memory>

#include "app/AboutDialog.h"
#include "app/MainWindow.h"
#include "entry/VehicleWizard.h"
#include "output/PrintedReport.h"
#include "output/RatingChart.h"
#include "platform/Application.h"
#include "platform/InOutError.h"
#include "platform/PrinterSetup.h"
#include "support/DialogAnswers.h"
#include "support/EvalSample.h"
#include "support/HtmlHelpRecorder.h"
#include "support/MainWindowParts.h"
#include "support/MessageAnswers.h"
#include "support/Widgets.h"
#include "welcome/OptionsDialog.h"
#include "welcome/WelcomeDialog.h"

namespace {

// The order is count, best, worst, modified, and the lists compared below rely on it. The texts
// come from the labels themselves, so they show what the user sees and not what the project holds.
QStringList StatusTexts(const TMainWindow& form) {
  return {Label(&form, "CarCountDis")->text(), Label(&form, "BestDis")->text(), Label(&form, "WorstDis")->text(),
          Label(&form, "ModifiedDis")->text()};
}

QStringList Descriptions(const TProject& project) {
  QStringList list;
  // Descriptions are held as Latin-1 bytes, one byte for each letter. Reading them as UTF-8 would
  // spoil the "é" in "Café coupé".
  for (int i = 0; i < project.VehicleCount; ++i) list << QString::fromLatin1(project.Vehicles[i].Description);
  return list;
}

TEST(MainWindow, StartState) {
  // The bare name must be set before the window is built, as the window then turns it into a full
  // path beside the program. The application object is shared, so the changed name outlasts this
  // test.
  TApplication::Instance()->HelpFile = QStringLiteral("QUENLO.chm");
  TMainWindow form;
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Velmora"));
  EXPECT_EQ(StatusTexts(form), QStringList({"0", "$0.00", "$0.00", "No"}));
  EXPECT_EQ(form.Project().VehicleCount, 0);
  EXPECT_FALSE(form.Project().ProjectModified);
  // Row 0 and column 0 are not cells to select: a vehicle's row is its index plus one, so the
  // cursor starts where the first vehicle will appear.
  EXPECT_EQ(Grid(&form)->Col(), 1);
  EXPECT_EQ(Grid(&form)->Row(), 1);
  EXPECT_EQ(TApplication::Instance()->HelpFile, QCoreApplication::applicationDirPath() + "/QUENLO.chm");
  EXPECT_TRUE(Menu(&form, "ReopenMnu")->actions().isEmpty());

  EXPECT_TRUE(form.FirstActivation());
  form.show();
  QApplication::setActiveWindow(&form);
  // Activation arrives as an event from the window system, so the flag can be checked only after
  // waiting for it.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  EXPECT_FALSE(form.FirstActivation());
}

TEST(MainWindow, StatusLabelsFollowTheProject) {
  TMainWindow form;
  // The second argument fills the project and the window refreshes afterwards. A low rating is the
  // better one, so $333.33 is the best and $1628.48 the worst. Opening counts as no modification,
  // hence "No".
  form.ApplyProjectChange(TProjectChange::OpenProject, FillSampleProject);
  EXPECT_EQ(StatusTexts(form), QStringList({"3", "$333.33", "$1628.48", "No"}));
  EXPECT_EQ(Label(&form, "BestDis")->accessibleName(), "Best rating: $333.33");
  // The flag is set through the document, not through the window, and the label still has to
  // follow at once.
  form.Document().SetModified(true);
  EXPECT_TRUE(form.Project().ProjectModified);
  EXPECT_EQ(Label(&form, "ModifiedDis")->text(), "Yes");
  form.ResetProject();
  EXPECT_EQ(StatusTexts(form), QStringList({"0", "$0.00", "$0.00", "No"}));
  EXPECT_FALSE(form.Project().ProjectModified);
  // Without a function the call changes no vehicle and only refreshes, which must give the same
  // texts for an empty project: amounts of zero, with nothing taken from a vehicle that is not
  // there.
  form.ApplyProjectChange(TProjectChange::OpenProject);
  EXPECT_EQ(StatusTexts(form), QStringList({"0", "$0.00", "$0.00", "No"}));
}

TEST(MainWindow, StatusValuesAtTheLimitsShowInFull) {
  TMainWindow form;
  // Today's date is fixed because the ratings depend on it. With the real date the amounts below
  // would drift.
  form.Document().SetToday(SampleToday);
  // The dearest and the cheapest vehicle the limits allow.
  TVehicleRecord dearest;
  dearest.Year = 1900;
  dearest.Price = 1e9;
  dearest.Mileage = 1e8;
  // Accessory values count against the rating, so negative ones raise it. Together with the
  // highest price they give the widest positive amount the label must hold.
  for (TAccessory& a : dearest.Accessories) a.Value = -1e9;
  TVehicleRecord cheapest = dearest;
  cheapest.Price = -1e9;
  for (TAccessory& a : cheapest.Accessories) a.Value = 1e9;
  // This copy keeps the year and the mileage of the dearest vehicle. Lowest price, highest
  // accessory values and good condition push its rating below zero, and the minus sign stands
  // after the dollar sign: $-1568627450.98.
  cheapest.Tires = cheapest.Body = cheapest.Engine = cheapest.Drivetrain = cheapest.Reliability = 4;
  form.ApplyProjectChange(TProjectChange::OpenProject, [&](TProject& project) {
    project.AppendVehicle(dearest);
    project.AppendVehicle(cheapest);
  });
  form.show();
  // The panel arranges itself for the wide texts while events are handled, so geometry read before
  // this point could still be that of the short ones.
  QCoreApplication::processEvents();
  EXPECT_EQ(StatusTexts(form), QStringList({"2", "$-1568627450.98", "$1568630946.78", "No"}));

  // The right edge of the box before, carried from one round to the next. It shows that the four
  // boxes stand from left to right without overlap.
  int right = 0;
  for (const QLabel* value :
       {Label(&form, "CarCountDis"), Label(&form, "BestDis"), Label(&form, "WorstDis"), Label(&form, "ModifiedDis")}) {
    SCOPED_TRACE(value->objectName().toStdString());
    const QWidget* box = value->parentWidget();
    const QLabel* caption = nullptr;
    // The caption has no fixed name to look up. It is taken to be the label in the box that is not
    // the value.
    for (const QLabel* label : box->findChildren<QLabel*>())
      if (label != value) caption = label;
    ASSERT_NE(caption, nullptr);
    const int textWidth = value->fontMetrics().horizontalAdvance(value->text());
    const int captionEnd = caption->x() + caption->fontMetrics().horizontalAdvance(caption->text());
    // Right-aligned: the text starts this far in from the box's left.
    const int textStart = value->geometry().right() + 1 - textWidth;
    // Both ends matter: the value may not run out of the box on the right, nor its text reach back
    // to within 4 pixels of the caption.
    EXPECT_LE(value->geometry().right(), box->contentsRect().right());
    EXPECT_GE(textStart - captionEnd, 4) << "caption and value touch";
    EXPECT_GT(box->x(), right);
    right = box->geometry().right();
  }
  // The legend moves along; the window beside its panes stays of a usual
  // size, the legend's marks included.
  EXPECT_GT(Label(&form, "Panel6")->x(), right);
  EXPECT_LT(Label(&form, "Panel8")->geometry().right(), form.centralWidget()->width());
  // The boxes grow with their texts, and this bound keeps them from stretching the window without
  // limit.
  EXPECT_LE(form.centralWidget()->width(), 720);
}

// Each menu as "Title", its items as "Name Caption" ("Name -" for a separator,
// a trailing " >" for a submenu).
QStringList MenuTree(const QMenuBar* bar) {
  QStringList lines;
  for (const QAction* title : bar->actions()) {
    // An entry of the bar is taken to have a menu, as there is no check for null. A plain action
    // placed directly on the bar would crash here.
    lines << title->menu()->objectName() + " " + title->text();
    for (const QAction* a : title->menu()->actions()) {
      // Menus are named by the QMenu and not by the action that opens it, so a submenu needs its
      // own branch. Otherwise ReopenMnu would appear under its action's name.
      if (a->isSeparator())
        lines << "  " + a->objectName() + " -";
      else if (a->menu())
        lines << "  " + a->menu()->objectName() + " " + a->text() + " >";
      else
        lines << "  " + a->objectName() + " " + a->text();
    }
  }
  return lines;
}

TEST(MainWindow, MenuTree) {
  TMainWindow form;
  // Names and captions are compared letter by letter, ampersands included. Other tests find
  // actions by these same names, so renaming one means changing them too.
  const QStringList expected = {
      "File1 &File",
      "  New1 &New Project",
      "  Open1 &Open Project...",
      "  ReopenMnu &Reopen Project >",
      "  Save1 &Save Project",
      "  SaveAs1 Save Project &As...",
      "  CsvSeparator -",
      "  ExportCsvAction &Export as CSV...",
      "  ImportCsvAction &Import from CSV...",
      "  N2 -",
      "  PrintSetup1 P&rint Setup...",
      "  Print1 &Print...",
      "  PrintPreview1 Print Pre&view...",
      "  N1 -",
      "  WelcomeWizard1 &Welcome Wizard...",
      "  N4 -",
      "  Exit1 E&xit",
      "Edit1 &Edit",
      "  UndoAction &Undo",
      "  RedoAction &Redo",
      "  UndoSeparator -",
      "  AddNewVehicle1 &Add New Vehicle...",
      "  EditVehilce1 &Edit Vehilce...",
      "  DeleteVechile1 &Delete Vechile",
      "  EditDetailsAction Car Deta&ils...",
      "  AssumptionsAction Ownership Assum&ptions...",
      "  N5 -",
      "  Copy1 &Copy",
      "  N3 -",
      "  SortRatings1 &Sort Ratings",
      "ViewMenu &View",
      "  DealDetailsAction &Deal Details",
      "  RatingChartAction Rating &Chart",
      "Options1 &Options",
      "  Options2 &Program Options...",
      "Help1 &Help",
      "  Contents1 &Contents",
      "  SearchforHelpOn1 &Search for Help On...",
      "  HowtoUseHelp1 &How to Use Help",
      "  About1 &About...",
  };
  EXPECT_EQ(MenuTree(Child<QMenuBar>(&form, "MainMenu1")), expected);
  // The named bar must be the one the window really shows, not a second one made beside it.
  EXPECT_EQ(Child<QMenuBar>(&form, "MainMenu1"), form.menuBar());
}

TEST(MainWindow, ToolButtonsInOrder) {
  TMainWindow form;
  // The order of this array is the order on screen. The captions below are matched by position, so
  // a new button has to go into both lists and into the loop's count.
  const QToolButton* buttons[] = {ToolButton(&form, "AddBtn"),    ToolButton(&form, "EditBtn"),
                                  ToolButton(&form, "DeleteBtn"), ToolButton(&form, "SpeedButton1"),
                                  ToolButton(&form, "SaveBtn"),   ToolButton(&form, "PrintBtn")};
  const char* captions[] = {"Add Vehicle",  "Edit Vehicle", "Delete Vehicle",
                            "Sort Ratings", "Save Ratings", "Print Ratings"};
  int right = 0;
  for (int i = 0; i < 6; ++i) {
    const QToolButton* b = buttons[i];
    EXPECT_EQ(b->text(), captions[i]);
    EXPECT_EQ(b->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    EXPECT_FALSE(b->icon().isNull());
    EXPECT_EQ(b->geometry().top(), 5);
    EXPECT_EQ(b->height(), 52);
    EXPECT_GE(b->width(), 84);
    // Comparing with the right edge of the button before proves both the order and the absence of
    // overlap, while the widths remain free to grow from 84 with the font.
    EXPECT_GT(b->geometry().left(), right);
    right = b->geometry().right();
  }
  EXPECT_EQ(ToolButton(&form, "AddBtn")->geometry().left(), 5);

  // The Sort button and menu item carry out the same command.
  QTest::mouseClick(ToolButton(&form, "SpeedButton1"), Qt::LeftButton);
  EXPECT_EQ(Label(&form, "ModifiedDis")->text(), "Yes");
  // The first sort has already set the label to "Yes". Without clearing it, the menu item's check
  // would pass even if the item did nothing.
  form.Document().SetModified(false);
  Action(&form, "SortRatings1")->trigger();
  EXPECT_EQ(Label(&form, "ModifiedDis")->text(), "Yes");
}

class MainWindowWithVehicles : public ::testing::Test {
 protected:
  // Loading as an opened project leaves the modified flag off, so a "Yes" in the tests below comes
  // from the command they run.
  void SetUp() override { Form.ApplyProjectChange(TProjectChange::OpenProject, FillSampleProject); }
  // Rows count from 1: SelectRow(2) selects the vehicle with index 1.
  void SelectRow(int row) { Grid(&Form)->SetCurrentCell(1, row); }

  TMainWindow Form;
  TMessageAnswers Answers;
};

TEST_F(MainWindowWithVehicles, DeleteAsksAndRemovesOnOk) {
  SelectRow(2);
  // The answer must be in place before the click, since the question is asked and answered while
  // the click is being handled.
  Answers.Answer({mrOk});
  QTest::mouseClick(ToolButton(&Form, "DeleteBtn"), Qt::LeftButton);
  ASSERT_EQ(Answers.Asked.size(), 1u);
  EXPECT_EQ(Answers.Asked[0].Text, QStringLiteral("Do Really Want To Delete: \n\rCaf\u00e9 coup\u00e9"));
  EXPECT_EQ(Answers.Asked[0].Type, TMsgDlgType::mtWarning);
  EXPECT_EQ(Answers.Asked[0].Buttons, TMsgDlgButtons(mbOK | mbCancel));
  EXPECT_EQ(Descriptions(Form.Project()), QStringList({"Blue sedan", "Old estate"}));
  // Row 2 held the vehicle with the best rating of $333.33. With it gone, the best of the
  // remaining two is $788.84, so the labels were worked out again after the removal.
  EXPECT_EQ(StatusTexts(Form), QStringList({"2", "$788.84", "$1628.48", "Yes"}));
  // The current row stays where it was, now on the next vehicle.
  EXPECT_EQ(Form.SelectedIndex(), 1);
}

TEST_F(MainWindowWithVehicles, DeleteCancelledChangesNothing) {
  SelectRow(3);
  Answers.Answer({mrCancel});
  Action(&Form, "DeleteVechile1")->trigger();
  // One question must have been asked. Otherwise a command that did nothing at all would pass as a
  // cancelled one.
  ASSERT_EQ(Answers.Asked.size(), 1u);
  EXPECT_EQ(Descriptions(Form.Project()), QStringList({"Blue sedan", "Caf\u00e9 coup\u00e9", "Old estate"}));
  EXPECT_EQ(StatusTexts(Form), QStringList({"3", "$333.33", "$1628.48", "No"}));
}

TEST_F(MainWindowWithVehicles, DeleteShowsTheWholeLongDescription) {
  const std::string forty(40, 'x');
  // Long text is put straight into the project, past the entry dialog. The current row is still
  // the first one, so the delete command asks about this vehicle.
  Form.ApplyProjectChange(TProjectChange::EditVehicle,
                          [&](TProject& project) { project.Vehicles[0].Description = forty; });
  Answers.Answer({mrCancel});
  Form.DeleteVehicleClick();
  ASSERT_EQ(Answers.Asked.size(), 1u);
  EXPECT_EQ(Answers.Asked[0].Text, "Do Really Want To Delete: \n\r" + QString::fromStdString(forty));
}

TEST_F(MainWindowWithVehicles, DeletingTheLastVehicleMovesTheCurrentRowOntoTheNewLast) {
  SelectRow(3);
  // Two answers for two questions, used in order: the first removes the vehicle, the second leaves
  // the rest alone.
  Answers.Answer({mrOk, mrCancel});
  Form.DeleteVehicleClick();
  ASSERT_EQ(Form.Project().VehicleCount, 2);
  // Row 3 no longer has a vehicle once two are left, so the cursor moves up to row 2, which is
  // index 1. The second question proves that the command follows it, as it names "Café coupé".
  EXPECT_EQ(Form.SelectedIndex(), 1);
  Form.DeleteVehicleClick();
  ASSERT_EQ(Answers.Asked.size(), 2u);
  EXPECT_TRUE(Answers.Asked[1].Text.endsWith(QString::fromUtf8("Café coupé")));
}

TEST_F(MainWindowWithVehicles, EditAndDeleteAreGreyedAndDoNothingWithoutAVehicle) {
  // The menu items and the tool buttons are read together, so neither pair can fall behind the
  // other. The lambda reads them afresh at each call.
  const auto enabled = [this] {
    return std::vector<bool>{Action(&Form, "EditVehilce1")->isEnabled(), Action(&Form, "DeleteVechile1")->isEnabled(),
                             ToolButton(&Form, "EditBtn")->isEnabled(), ToolButton(&Form, "DeleteBtn")->isEnabled()};
  };
  EXPECT_EQ(enabled(), std::vector<bool>(4, true));
  Form.ResetProject();
  EXPECT_EQ(enabled(), std::vector<bool>(4, false));
  EXPECT_TRUE(Action(&Form, "AddNewVehicle1")->isEnabled());
  // A direct call goes past the greyed item and button, so the commands need their own check for a
  // missing vehicle. No question and an unchanged flag show that they stopped before doing
  // anything.
  Form.DeleteVehicleClick();
  Form.EditVehicleClick();
  EXPECT_TRUE(Answers.Asked.empty());
  EXPECT_EQ(Label(&Form, "ModifiedDis")->text(), "No");

  Form.ApplyProjectChange(TProjectChange::OpenProject, FillSampleProject);
  EXPECT_EQ(enabled(), std::vector<bool>(4, true));
  // A row forced past the last vehicle is still no vehicle to act on.
  SelectRow(5);
  Form.DeleteVehicleClick();
  EXPECT_TRUE(Answers.Asked.empty());
}

TEST_F(MainWindowWithVehicles, SortOrdersByRatingAndAlwaysMarksModified) {
  Form.SortRatingsClick();
  // Ascending by rating, the best first: $333.33, $788.84, $1628.48.
  EXPECT_EQ(Descriptions(Form.Project()), QStringList({"Caf\u00e9 coup\u00e9", "Blue sedan", "Old estate"}));
  EXPECT_EQ(Label(&Form, "ModifiedDis")->text(), "Yes");
  // Clearing the flag before each further sort shows that the next "Yes" comes from that sort,
  // even though it moves nothing.
  Form.Document().SetModified(false);
  Form.SortRatingsClick();  // already in order
  EXPECT_EQ(Descriptions(Form.Project()), QStringList({"Caf\u00e9 coup\u00e9", "Blue sedan", "Old estate"}));
  EXPECT_EQ(Label(&Form, "ModifiedDis")->text(), "Yes");
  Form.ResetProject();
  Form.SortRatingsClick();  // empty
  EXPECT_EQ(Label(&Form, "ModifiedDis")->text(), "Yes");
  EXPECT_EQ(Form.Project().VehicleCount, 0);
}

// The last resort: an error that escapes every command's wrapper still ends
// in the standard report, and the program goes on. It escapes from an event
// handler of its own, not through a click: Qt's input handling cannot be
// unwound without leaking, which is why every command has the wrapper.
TEST_F(MainWindowWithVehicles, AFailingCommandIsReportedAndTheProgramGoesOn) {
  Form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form));
  struct TFailing : QObject {
    bool event(QEvent* e) override {
      // Only the User event throws. Other events this object receives go on to QObject as usual.
      if (e->type() == QEvent::User) throw EInOutError::FromErrno(ENOSPC);
      return QObject::event(e);
    }
  } failing;
  QEvent request(QEvent::User);
  // sendEvent delivers before it returns, so the report has already been made when the next line
  // counts it. A posted event would need the event loop to run first.
  QCoreApplication::sendEvent(&failing, &request);
  ASSERT_EQ(Answers.Asked.size(), 1u);
  // The errno ENOSPC has been turned into the standard text, which the user sees in place of a
  // number.
  EXPECT_EQ(Answers.Asked[0].Text, "Disk full");
  EXPECT_EQ(Answers.Asked[0].Type, TMsgDlgType::mtError);
  EXPECT_TRUE(Form.isVisible());
  // After the error an ordinary click must still carry out its command, and the vehicles must all
  // be there.
  QTest::mouseClick(ToolButton(&Form, "SpeedButton1"), Qt::LeftButton);
  EXPECT_EQ(Label(&Form, "ModifiedDis")->text(), "Yes");
  EXPECT_EQ(Form.Project().VehicleCount, 3);
}

TEST(MainWindow, HelpCommandsGoToTheHelpChannel) {
  TMainWindow form;
  TApplication* app = TApplication::Instance();
  std::vector<std::pair<quint16, QByteArray>> asked;
  app->OnHelp = [&](quint16 command, qintptr data, bool& callHelp) {
    // For commands with a text, data is the address of a C string, so it is cast and copied at
    // once into a QByteArray. Zero means no text and is recorded as "(none)", which keeps it apart
    // from a pointer to an empty text.
    asked.emplace_back(command, data ? QByteArray(reinterpret_cast<const char*>(data)) : QByteArray("(none)"));
    callHelp = false;
    return true;
  };
  Action(&form, "Contents1")->trigger();
  Action(&form, "SearchforHelpOn1")->trigger();
  Action(&form, "HowtoUseHelp1")->trigger();
  // The handler refers to a local vector while the application object lives on, so it must be
  // taken off before the test returns. That is also why no ASSERT stands between setting and
  // clearing it.
  app->OnHelp = nullptr;
  const std::vector<std::pair<quint16, QByteArray>> expected = {
      {HELP_CONTENTS, "(none)"}, {HELP_PARTIALKEY, ""}, {HELP_HELPONHELP, "(none)"}};
  EXPECT_EQ(asked, expected);
}

TEST_F(MainWindowWithVehicles, PrintAndCopyTakeTheWindowsProject) {
  Action(&Form, "Copy1")->trigger();
  const QString copied = QGuiApplication::clipboard()->text();
  // The copied text uses "\r\n" between lines and tabs between columns. Each vehicle line starts
  // with its number, so the first one begins "1", tab, "Blue sedan".
  EXPECT_TRUE(copied.startsWith("VELMORA EVALUATION INFORMATION\r\n")) << copied.toStdString();
  EXPECT_TRUE(copied.contains("\n1\tBlue sedan\t")) << copied.toStdString();

  QImage page(2000, 3000, QImage::Format_RGB32);
  int asked = 0;
  SetPrintDialogFunc([&](QWidget* parent) -> QPaintDevice* {
    EXPECT_EQ(parent, &Form);
    // The first call returns null, which stands for a cancelled dialog, and the second returns the
    // image to paint on. The image must outlive the printing because only its address is passed.
    return ++asked == 1 ? nullptr : &page;
  });
  Action(&Form, "Print1")->trigger();  // cancelled
  // Cancelling has to stop before the report is built, so no printed piece is recorded. This also
  // makes sure the pieces found later come from the second attempt.
  EXPECT_TRUE(ReportChannel().Pieces().empty());
  ToolButton(&Form, "PrintBtn")->click();
  // The function refers to variables of this test, so it is removed as soon as the printing is
  // done.
  SetPrintDialogFunc(nullptr);
  EXPECT_EQ(asked, 2);
  bool printedFirstVehicle = false;
  for (const TPrintedPiece& piece : ReportChannel().Pieces()) printedFirstVehicle |= piece.Text == "Blue sedan";
  EXPECT_TRUE(printedFirstVehicle);
}

TEST(MainWindow, HelpWindowsGoWithTheMainWindow) {
  const TConfigFolder config;  // the closing window keeps its layout there
  THtmlHelpRecorder help;
  {
    // The inner block destroys the window while the recorder and the settings folder still exist,
    // so calls made during its destruction still find both.
    TMainWindow form;
    form.show();
    Action(&form, "Contents1")->trigger();
    ASSERT_FALSE(help.Calls.empty());
    EXPECT_EQ(help.Calls.back().Command, unsigned(HH_DISPLAY_TOC));
    EXPECT_EQ(help.Calls.back().File, TApplication::Instance()->HelpFile);
    form.close();
    // Closing the window has to be the last thing the help channel hears of. Without this command
    // a help window would stay open with no program behind it.
    EXPECT_EQ(help.Calls.back().Command, unsigned(HH_CLOSE_ALL));
  }
}

TEST(MainWindow, PrintSetupAdjustsTheWindowsPrinter) {
  TMainWindow form;
  QPrinter* seen = nullptr;
  // The hook takes the place of the dialog and answers as if the user had chosen landscape and
  // pressed OK.
  SetPrinterSetupHook([&](QPrinter& printer, QWidget* parent) {
    seen = &printer;
    EXPECT_EQ(parent, &form);
    printer.setPageOrientation(QPageLayout::Landscape);
    return int(mrOk);
  });
  Action(&form, "PrintSetup1")->trigger();
  SetPrinterSetupHook(nullptr);
  // The addresses are compared because a dialog working on a copy would lose the choice. Only a
  // change to the window's own printer is still there for the next print.
  EXPECT_EQ(seen, &form.Printer());
  EXPECT_EQ(form.Printer().pageLayout().orientation(), QPageLayout::Landscape);
}

TEST(MainWindow, ExitClosesTheWindow) {
  const TConfigFolder config;  // the closing window keeps its layout there
  TMainWindow form;
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  Action(&form, "Exit1")->trigger();
  EXPECT_FALSE(form.isVisible());
}

TEST(Forms, DialogsAndTheChartAreMadeOnFirstUseAndOnceWithTheirCaptions) {
  const TConfigFolder config;
  TDialogRecorder dialogs;  // every dialog closed at once
  // The window is held by pointer so that it can be destroyed in the middle of the test, with
  // checks after it.
  auto window = std::make_unique<TMainWindow>();
  // A QPointer turns null when its object is destroyed. Plain pointers would still look valid
  // after the window is gone.
  const QPointer<TMainWindow> MainWindow = window.get();
  // Nothing the window does not show at start is made with it.
  EXPECT_TRUE(window->findChildren<QDialog*>().isEmpty());
  EXPECT_EQ(window->findChild<TRatingChart*>(), nullptr);

  // The recorder closes each dialog as it appears, so these calls return without a user. Their
  // order is the order of names expected in dialogs.Shown.
  const auto useEach = [&window] {
    window->AddVehicleClick();
    window->AboutClick();
    window->WelcomeWizardClick();
    window->ProgramOptionsClick();
  };
  useEach();
  const QPointer<QDialog> CarEditDlg = Child<TCarEditDlg>(window.get()),
                          CarAboutDlg = Child<TCarAboutDlg>(window.get()),
                          WelcomeDlg = Child<TWelcomeDlg>(window.get()),
                          CarOptionsDlg = Child<TCarOptionsDlg>(window.get());
  ASSERT_TRUE(MainWindow && CarEditDlg && CarAboutDlg && WelcomeDlg && CarOptionsDlg);
  EXPECT_EQ(dialogs.Shown, QStringList({"CarEditDlg", "CarAboutDlg", "WelcomeDlg", "CarOptionsDlg"}));
  const QDialog* made[] = {CarEditDlg, CarAboutDlg, WelcomeDlg, CarOptionsDlg};
  const char* captions[] = {"Vehicle Entry Wizard", "About Velmora", "Welcome To Velmora", "Options"};
  // The options dialog is taller than the earlier one: it also holds the
  // colour sets, the distance unit and the currency symbol.
  const QSize sizes[] = {{344, 333}, {298, 213}, {357, 258}, {307, 317}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(made[i]->windowTitle(), captions[i]);
    EXPECT_EQ(made[i]->size(), sizes[i]);
    // Equal minimum and maximum sizes mean that the user cannot resize the dialog.
    EXPECT_EQ(made[i]->minimumSize(), made[i]->maximumSize());
    EXPECT_FALSE(made[i]->isVisible());
  }
  // Used again, the same dialogs: they keep what they hold between uses.
  useEach();
  EXPECT_EQ(window->findChildren<QDialog*>().size(), 4);
  EXPECT_EQ(Child<TCarEditDlg>(window.get()), CarEditDlg);

  window->RatingChartClick();
  EXPECT_EQ(window->findChildren<TRatingChart*>().size(), 1);
  // The window owns its dialogs as children, so destroying it must empty all the pointers checked
  // below.
  window.reset();
  EXPECT_FALSE(MainWindow || CarEditDlg || CarAboutDlg || WelcomeDlg || CarOptionsDlg);
}

TEST(Forms, AboutBoxOpensWithOkFocusedAndOkClosesIt) {
  TCarAboutDlg about;
  EXPECT_EQ(about.ProductName->text(), "Velmora");
  EXPECT_TRUE(about.ProductName->font().bold());
  EXPECT_EQ(about.ProductName->font().pixelSize(), 24);
  EXPECT_EQ(about.Version->text(), "Version: 1.2");
  EXPECT_EQ(about.OKButton->geometry(), QRect(111, 178, 77, 27));
  about.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
  EXPECT_FALSE(about.ProgramIcon->pixmap().isNull());
  // A widget has the focus only while its window is active, and showing a window does not
  // guarantee that, so it is activated before the check.
  QApplication::setActiveWindow(&about);
  EXPECT_TRUE(about.OKButton->hasFocus());
  QTest::mouseClick(about.OKButton, Qt::LeftButton);
  EXPECT_FALSE(about.isVisible());
  // Hiding alone would also happen on a cancel. The result shows that OK accepted the dialog.
  EXPECT_EQ(about.result(), QDialog::Accepted);
}

}  // namespace
