// The welcome and options dialogs on their own: their layout, what the
// welcome dialog offers and the choice it hands back, and their help.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <optional>

#include "platform/Application.h"
#include "support/DialogDriver.h"
#include "support/QtPrinters.h"
#include "support/Widgets.h"
#include "welcome/OptionsDialog.h"
#include "welcome/WelcomeDialog.h"

namespace {

// Both dialogs are examined as constructed, without being shown, so the places must already be
// right when the constructor returns.
TEST(WelcomeDialog, DialogLayout) {
  TWelcomeDlg w;
  // The font is checked first because the size hints used for the widths below depend on it.
  EXPECT_TRUE(w.font().bold());
  EXPECT_EQ(w.font().pointSize(), 8);
  // Each place is left, top, width and height within the widget's own parent, so the radio buttons
  // are measured from the group box and not from the dialog.
  const std::pair<QWidget*, QRect> places[] = {{Child<QPushButton>(&w, "OKBtn"), {268, 128, 77, 27}},
                                               {Child<QPushButton>(&w, "CancelBtn"), {268, 163, 77, 27}},
                                               {Child<QPushButton>(&w, "HelpBtn"), {268, 198, 77, 27}},
                                               {Child<QFrame>(&w, "Panel1"), {8, 8, 337, 105}},
                                               {Child<QGroupBox>(&w, "GroupBox1"), {8, 128, 241, 89}},
                                               {Child<QRadioButton>(&w, "LastRadio"), {8, 16, 169, 17}},
                                               {Child<QRadioButton>(&w, "NewRadio"), {8, 40, 169, 17}},
                                               {Child<QRadioButton>(&w, "ExistRadio"), {8, 64, 177, 17}},
                                               {Child<QCheckBox>(&w, "NoShowChk"), {16, 224, 233, 17}}};
  // The earlier version's places; a caption the desktop's face draws wider
  // than its place gets the width it needs.
  for (const auto& [widget, place] : places) {
    // Names the widget in a failure, which the loop's line alone would not tell.
    SCOPED_TRACE(widget->objectName().toStdString());
    // Only captions beside an indicator may grow; all other widgets must match their place
    // exactly.
    if (!qobject_cast<QRadioButton*>(widget) && !qobject_cast<QCheckBox*>(widget)) {
      EXPECT_EQ(widget->geometry(), place);
      continue;
    }
    EXPECT_EQ(widget->pos(), place.topLeft());
    EXPECT_EQ(widget->height(), place.height());
    // Keeps the same margin on the right as on the left. In a parent 241 wide with left 8 this
    // leaves 225.
    const int room = widget->parentWidget()->width() - 2 * place.left();
    // The hint is capped at the room, and the place's width is the lower limit. For a place 169
    // wide and a room of 225, a hint of 150 gives 169, 190 gives 190 and 300 gives 225.
    EXPECT_EQ(widget->width(), std::max(place.width(), std::min(widget->sizeHint().width(), room)));
  }
  EXPECT_EQ(Child<QGroupBox>(&w, "GroupBox1")->title(), "Options");
  EXPECT_EQ(QStringList({Child<QRadioButton>(&w, "LastRadio")->text(), Child<QRadioButton>(&w, "NewRadio")->text(),
                         Child<QRadioButton>(&w, "ExistRadio")->text(), Child<QCheckBox>(&w, "NoShowChk")->text(),
                         Child<QPushButton>(&w, "HelpBtn")->text()}),
            QStringList({"Open Your Last Project", "Create New Project", "Open An Existing Project",
                         "Don't Show This Screen Again", "&Help"}));
  // A newly made dialog has no choice picked; that is left to ChooseStart, which knows whether
  // there is a last project.
  EXPECT_FALSE(Child<QRadioButton>(&w, "LastRadio")->isChecked() || Child<QRadioButton>(&w, "NewRadio")->isChecked() ||
               Child<QRadioButton>(&w, "ExistRadio")->isChecked());
  EXPECT_TRUE(Child<QPushButton>(&w, "OKBtn")->isDefault());

  TCarOptionsDlg o;
  const std::pair<QWidget*, QRect> optionPlaces[] = {{Child<QPushButton>(&o, "ApplyBtn"), {220, 8, 77, 27}},
                                                     {Child<QPushButton>(&o, "CancelBtn"), {220, 40, 77, 27}},
                                                     {Child<QPushButton>(&o, "HelpBtn"), {220, 72, 77, 27}},
                                                     {Child<QCheckBox>(&o, "WelcomeChk"), {16, 24, 169, 17}},
                                                     {Child<QFrame>(&o, "Bevel1"), {8, 8, 193, 89}}};
  // Here the tick box gets no allowance for a wider caption: its width must be exactly 169.
  for (const auto& [widget, place] : optionPlaces)
    EXPECT_EQ(widget->geometry(), place) << widget->objectName().toStdString();
  EXPECT_EQ(QStringList({Child<QPushButton>(&o, "ApplyBtn")->text(), Child<QPushButton>(&o, "CancelBtn")->text(),
                         Child<QCheckBox>(&o, "WelcomeChk")->text()}),
            QStringList({"Apply", "&Close", "Show Welcome Wizard"}));
  EXPECT_TRUE(Child<QPushButton>(&o, "ApplyBtn")->isDefault());

  // Both Help buttons ask for the dialogs' help topic.
  std::vector<int> contexts;
  // The hook belongs to the application and not to a dialog. It notes the topic asked for and
  // returns true to report the request as handled.
  TApplication::Instance()->HelpManagerContext = [&](int context, const QString&) {
    contexts.push_back(context);
    return true;
  };
  Child<QPushButton>(&w, "HelpBtn")->click();
  Child<QPushButton>(&o, "HelpBtn")->click();
  // The hook refers to the local contexts, so it has to be taken out before this test returns, or
  // a later help request would write to a dead vector.
  TApplication::Instance()->HelpManagerContext = nullptr;
  EXPECT_EQ(contexts, std::vector<int>({13, 13}));
}

// Start is written as its number, so a reader of a failure has to look it up in the order of
// TWelcomeStart.
std::ostream& operator<<(std::ostream& os, const TWelcomeChoice& c) {
  return os << "start " << int(c.Start) << " don't show again " << c.DontShowAgain;
}

// Each showing offers the last project it is given, starts with the tick box
// clear, and hands back the choice made on OK.
TEST(WelcomeDialog, ChooseStartHandsBackTheChoice) {
  // One dialog serves all the cases on purpose: a pick or tick left over from one case would show
  // up in the next.
  TWelcomeDlg dialog;
  TDialogDriver driver;
  struct TCase {
    const char* Name;
    // Empty means that there is no last project to offer.
    QString Last;
    const char* Pick;  // none: the choice offered first
    bool Tick;
    const char* Close;
    // Without a value when the dialog is cancelled, whatever was picked or ticked before.
    std::optional<TWelcomeChoice> Expected;
  };
  // The order does some of the work. The third case leaves "existing" picked and the box ticked,
  // and the fourth must still open with the last project picked and the box clear.
  const TCase cases[] = {
      {"last", "/cars/a.car", nullptr, false, "OKBtn", TWelcomeChoice{TWelcomeStart::LastProject, false}},
      {"no last", "", nullptr, false, "OKBtn", TWelcomeChoice{TWelcomeStart::NewProject, false}},
      {"existing, ticked", "/cars/a.car", "ExistRadio", true, "OKBtn",
       TWelcomeChoice{TWelcomeStart::ExistingProject, true}},
      {"new, ticked, cancelled", "/cars/a.car", "NewRadio", true, "CancelBtn", std::nullopt},
      {"new, ticked", "", "NewRadio", true, "OKBtn", TWelcomeChoice{TWelcomeStart::NewProject, true}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Only hands over the steps; they run while ChooseStart below has the dialog open, and their
    // last click is what lets it return.
    driver.Drive([&] {
      // With an empty path the choice is neither enabled nor picked, and OK then gives NewProject,
      // as the "no last" case expects.
      EXPECT_EQ(Child<QRadioButton>(&dialog, "LastRadio")->isEnabled(), !c.Last.isEmpty());
      EXPECT_EQ(Child<QRadioButton>(&dialog, "LastRadio")->isChecked(), !c.Last.isEmpty());
      EXPECT_FALSE(Child<QCheckBox>(&dialog, "NoShowChk")->isChecked());
      // Without a pick the offered choice stands, so OK hands back the dialog's own default.
      if (c.Pick) Child<QRadioButton>(&dialog, c.Pick)->click();
      if (c.Tick) Child<QCheckBox>(&dialog, "NoShowChk")->click();
      Child<QPushButton>(&dialog, c.Close)->click();
    });
    EXPECT_EQ(dialog.ChooseStart(c.Last), c.Expected);
    // The path is kept on Cancel too: the fourth case hands back no choice but still reports
    // "/cars/a.car".
    EXPECT_EQ(dialog.LastProjectPath(), c.Last);
  }
  // Checked once after the loop, so it covers all five cases together.
  EXPECT_EQ(driver.LeftOpen, 0);
}

}  // namespace
