// The real-number spin edit: limits and wrapping, stepping, typing, the
// number formats and leaving the box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <cmath>

#include "core/Formatting.h"
#include "platform/LocaleSeparators.h"
#include "platform/QtText.h"
#include "support/QtPrinters.h"
#include "support/RealLocale.h"
#include "support/SpinWindow.h"
#include "widgets/RealSpinEdit.h"

namespace {

// Types a text key by key, also characters that no key of QTest names.
void TypeKeys(QWidget* target, const QString& text) {
  // Each character goes as its own press and release with Key_unknown, so the target can read it
  // from the event's text alone. sendEvent returns only after the event is handled, which is why
  // events on the stack suffice.
  for (QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(target, &release);
  }
}

struct TRealSpinFixture : ::testing::Test {
  // The members' initializers have run before this body, so spin already points at the form's box.
  // The separator setting is shared by the whole program and is remembered before SetSeparators
  // replaces it.
  TRealSpinFixture() {
    rememberedLocale = UseLocaleSeparators;
    SetSeparators(false);  // "." and ","
    SetBeepHook([this] { ++beeps; });
    spin->setFocus();
    spin->OnWrap = [this](TCustomSpin* sender, TWrapMode mode) {
      EXPECT_EQ(sender, spin);
      wraps.push_back(mode);
    };
  }
  // The beep hook and OnWrap hold this fixture's address. The hook is taken out here, before the
  // members go, so a later beep cannot count into a dead fixture.
  ~TRealSpinFixture() override {
    SetBeepHook(nullptr);
    SetSeparators(rememberedLocale);
  }
  // Sets the fields only. The tests call it before AssignValue, typing or a step, which then work
  // within the new range.
  void Limit(double min, double max, bool wrap = false) {
    spin->UseLimit = true;
    spin->MinValue = min;
    spin->MaxValue = max;
    spin->Wrap = wrap;
  }
  // A box that is left rewrites its text from its value. A test that goes on typing afterwards
  // calls setFocus first.
  void Leave() { form.Leave(); }
  // Clicks the real arrow button, so the step takes the user's path, with the modifiers held: Ctrl
  // makes it tenfold.
  void ClickArrow(bool up, Qt::KeyboardModifiers modifiers = {}) {
    TUpDownButton* pair = spin->ArrowPair();
    QTest::mouseClick(up ? pair->UpArrowButton() : pair->DownArrowButton(), Qt::LeftButton, modifiers);
  }

  bool rememberedLocale;
  TSpinWindow<TRealSpin> form;
  // Must stay below form: members are initialized in the order of their declaration, and this one
  // reads form.Spin.
  TRealSpin* spin = form.Spin;
  int beeps = 0;
  // The mode of every OnWrap call in order. Tests compare the whole list, so a call too many fails
  // as well as a missing one.
  std::vector<TWrapMode> wraps;
};

TEST_F(TRealSpinFixture, ApplyLimitsClampsOrWrapsRound) {
  struct Case {
    bool UseLimit;
    bool Wrap;
    double Min, Max, X, Expected;
    std::vector<TWrapMode> Wraps;
  };
  // With wrapping, what lies past one limit is counted on from the other: in 10..100, 105 is 5
  // past the maximum and gives 10 + 5 = 15, and -5 is 15 below the minimum and gives 100 - 15 =
  // 85. 250 in 0..100 goes round twice to 50 but reports one wrap. The maximum itself wraps to the
  // minimum, while without wrapping it stays. Infinite values and a range of no width end on a
  // limit and report nothing.
  const Case cases[] = {
      {false, false, 0, 100, 1e9, 1e9, {}},
      {true, false, 0, 100, 150, 100, {}},
      {true, false, 0, 100, 100, 100, {}},
      {true, false, 0, 100, -5, 0, {}},
      {true, false, 0, 100, 50, 50, {}},
      {true, false, 0, 0, 7, 0, {}},
      {true, true, 0, 100, 105, 5, {wmPastMaximum}},
      {true, true, 0, 100, 100, 0, {wmPastMaximum}},
      {true, true, 0, 100, 250, 50, {wmPastMaximum}},
      {true, true, 0, 100, -5, 95, {wmPastMinimum}},
      {true, true, 0, 100, 50, 50, {}},
      {true, true, 10, 100, 105, 15, {wmPastMaximum}},
      {true, true, 10, 100, -5, 85, {wmPastMinimum}},
      {true, true, 5, 5, 9, 5, {}},
      // Cases the plain arithmetic would never finish:
      {true, true, -100, -10, 0, -10, {}},            // a maximum of 0 or below
      {true, true, 10, 100, 4, 94, {wmPastMinimum}},  // between 0 and a positive minimum
      {true, true, 0, 100, INFINITY, 100, {}},
      {true, true, 0, 100, -INFINITY, 0, {}},
  };
  for (const Case& c : cases) {
    spin->UseLimit = c.UseLimit;
    spin->Wrap = c.Wrap;
    spin->MinValue = c.Min;
    spin->MaxValue = c.Max;
    // The fixture collects wraps through the whole test, so each case starts from an empty list.
    wraps.clear();
    EXPECT_EQ(spin->ApplyLimits(c.X), c.Expected) << c.Min << ".." << c.Max << " wrap " << c.Wrap << " x " << c.X;
    EXPECT_EQ(wraps, c.Wraps) << c.Min << ".." << c.Max << " wrap " << c.Wrap << " x " << c.X;
  }
  // At 1e300 taking away 100 leaves a double unchanged, so repeated subtraction would never reach
  // the range. Which value comes out is left open; it must only lie in the range, below 100
  // because the maximum wraps to 0.
  Limit(0, 100, true);
  const double far = spin->ApplyLimits(1e300);
  EXPECT_TRUE(far >= 0 && far < 100) << far;
}

TEST_F(TRealSpinFixture, AssignValueWrapsOnceAndShowsTheResult) {
  Limit(0, 100, true);
  spin->AssignValue(105);
  EXPECT_EQ(spin->Value(), 5);
  EXPECT_EQ(spin->text(), "5");
  // One entry only: showing the 5 and reading it back must not report a second wrap.
  EXPECT_EQ(wraps, std::vector<TWrapMode>{wmPastMaximum});
}

TEST_F(TRealSpinFixture, StepsByTheIncrementAndTenfoldWithCtrl) {
  EXPECT_EQ(spin->text(), "0");
  EXPECT_EQ(spin->Value(), 0);
  ClickArrow(true);
  EXPECT_EQ(spin->Value(), 1);
  ClickArrow(true, Qt::ControlModifier);
  EXPECT_EQ(spin->Value(), 11);
  EXPECT_EQ(spin->text(), "11");
  // Down takes 1 and Ctrl+Down takes 10, so 11 goes to 10 and then to 0. With no limit set, the
  // next step goes below zero.
  QTest::keyClick(spin, Qt::Key_Down);
  QTest::keyClick(spin, Qt::Key_Down, Qt::ControlModifier);
  EXPECT_EQ(spin->Value(), 0);
  ClickArrow(false);
  EXPECT_EQ(spin->Value(), -1);
  EXPECT_EQ(spin->text(), "-1");
  EXPECT_EQ(beeps, 0);
}

TEST_F(TRealSpinFixture, MileageStopsAtItsMaximum) {
  Limit(0, 100000000);
  spin->Increment = 500;
  spin->AssignValue(99999800);
  // 99999800 + 500 would be 100000300, so the step ends on the maximum instead of being refused,
  // and a further step stays there. Downwards, 300 - 500 ends on 0 in the same way.
  ClickArrow(true);
  EXPECT_EQ(spin->Value(), 100000000);
  QTest::keyClick(spin, Qt::Key_Up);
  EXPECT_EQ(spin->Value(), 100000000);
  EXPECT_EQ(spin->text(), "100000000");
  spin->AssignValue(300);
  QTest::keyClick(spin, Qt::Key_Down);
  QTest::keyClick(spin, Qt::Key_Down);
  EXPECT_EQ(spin->Value(), 0);
}

TEST_F(TRealSpinFixture, TypedTextIsFilteredAndReadAsItIsTyped) {
  spin->selectAll();
  // The selected "0" is replaced by the first key. The "a" is refused with a beep, and the digits
  // before it stay.
  QTest::keyClicks(spin, "12a");
  EXPECT_EQ(spin->text(), "12");
  EXPECT_EQ(spin->Value(), 12);
  EXPECT_EQ(beeps, 1);

  spin->selectAll();
  QTest::keyClicks(spin, "1,234");
  EXPECT_EQ(spin->Value(), 1234);
  QTest::keyClicks(spin, ".5e1");
  // The thousands separator is skipped in reading: 1,234.5e1 is 1234.5 times 10. Return adds the
  // second beep and leaves the text as typed; only leaving the box rewrites it.
  EXPECT_EQ(spin->Value(), 12345);
  QTest::keyClick(spin, Qt::Key_Return);
  EXPECT_EQ(beeps, 2);
  EXPECT_EQ(spin->text(), "1,234.5e1");
  Leave();
  EXPECT_EQ(spin->text(), "12345");
}

TEST_F(TRealSpinFixture, OutOfRangeTextIsLimitedAtOnceAndRewrittenOnLeaving) {
  Limit(0, 100000000);
  spin->AssignValue(50000);
  spin->selectAll();
  QTest::keyClicks(spin, "-5");
  // The limit applies to the value, not to the text: Value() is already 0 while the box still
  // shows what was typed.
  EXPECT_EQ(spin->Value(), 0);
  EXPECT_EQ(spin->text(), "-5");
  Leave();
  EXPECT_EQ(spin->text(), "0");
  EXPECT_EQ(spin->Value(), 0);
}

TEST_F(TRealSpinFixture, UnreadableOrEmptyTextFallsBackToTheLastGoodValue) {
  spin->AssignValue(42);
  // Text set from outside is read like typed text, so 7 replaces 42 as the value to fall back to.
  // From here on, text that is no number, such as "" or "1e", leaves that value alone, and " 8 "
  // is read without its blanks.
  spin->setText("7");
  EXPECT_EQ(spin->LastGoodValue(), 7);
  spin->setText("");
  EXPECT_EQ(spin->Value(), 7);
  Leave();
  EXPECT_EQ(spin->text(), "7");

  spin->setFocus();
  spin->setText("1e");
  EXPECT_EQ(spin->Value(), 7);
  spin->setText(" 8 ");
  EXPECT_EQ(spin->Value(), 8);
  spin->setText("+-");
  Leave();
  EXPECT_EQ(spin->text(), "8");
}

TEST_F(TRealSpinFixture, ShowsTheValueInItsNumberFormat) {
  struct Case {
    TNumberFormat Format;
    int Digits;
    double X;
    const char* Text;
    // What Value() returns once the text is shown. It is the rounded number where the format drops
    // digits: 3.14159 shown as "3.14" is then held as 3.14.
    double Value;
  };
  // Digits counts the decimals in nfFixed and nfThousands, but all the digits of the mantissa in
  // nfScientific: 12500 with 5 gives 1.2500E+4. Numbers as large as 1e20 change to an exponent
  // even in the fixed format, and 2.5 without decimals is rounded up to 3.
  const Case cases[] = {
      {nfStandard, 5, 123456.5, "123456.5", 123456.5},
      {nfStandard, 5, 1e-5, "1E-5", 1e-5},
      {nfStandard, 5, 1e20, "1E20", 1e20},
      {nfFixed, 2, 3.14159, "3.14", 3.14},
      {nfFixed, 0, 2.5, "3", 3},
      {nfFixed, 2, 1e20, "1E20", 1e20},
      {nfScientific, 5, 12500, "1.2500E+4", 12500},
      {nfThousands, 2, 1234567.891, "1,234,567.89", 1234567.89},
      {nfThousands, 2, -1e19, "-1E19", -1e19},
  };
  for (const Case& c : cases) {
    spin->NumFormat = c.Format;
    spin->Digits = c.Digits;
    spin->AssignValue(c.X);
    EXPECT_EQ(spin->text(), c.Text) << c.X;
    EXPECT_EQ(spin->Value(), c.Value) << c.X;
  }
}

TEST_F(TRealSpinFixture, ReadOnlyStepsBeepAndChangeNothing) {
  spin->AssignValue(10);
  spin->setReadOnly(true);
  ClickArrow(true);
  QTest::keyClick(spin, Qt::Key_Down);
  // One beep for the arrow and one for the key: both ways of stepping are refused alike.
  EXPECT_EQ(beeps, 2);
  EXPECT_EQ(spin->Value(), 10);
  EXPECT_EQ(spin->text(), "10");
}

TEST_F(TRealSpinFixture, OwnerIncrementLetsTheHandlerStep) {
  spin->OwnerIncrement = true;
  spin->AssignValue(1000);
  ClickArrow(true);
  ClickArrow(false);
  EXPECT_EQ(spin->Value(), 1000);  // no handler: the value is only shown again

  // The handler gets the value by reference and changes it in place. Increment and Ctrl play no
  // part then: the Ctrl click below adds 500, not ten times as much.
  spin->OnIncrement = [this](TRealSpin* sender, bool inc, double& value) {
    EXPECT_EQ(sender, spin);
    value += inc ? 500 : -500;
  };
  ClickArrow(true, Qt::ControlModifier);
  EXPECT_EQ(spin->Value(), 1500);
  QTest::keyClick(spin, Qt::Key_Down);
  QTest::keyClick(spin, Qt::Key_Down);
  EXPECT_EQ(spin->Value(), 500);
}

TEST_F(TRealSpinFixture, WithTheEditorDisabledOnlyTheArrowsChangeTheValue) {
  spin->EditorEnabled = false;
  spin->AssignValue(5);
  // The cursor goes behind the 5 so that Backspace has a digit to delete; Home later puts it in
  // front for Delete. Without these moves the keys might change nothing even in an enabled editor.
  spin->end(false);
  QTest::keyClicks(spin, "7");
  QTest::keyClick(spin, Qt::Key_Backspace);
  EXPECT_EQ(beeps, 2);
  QTest::keyClick(spin, Qt::Key_Home);
  QTest::keyClick(spin, Qt::Key_Delete);
  EXPECT_EQ(spin->text(), "5");
  ClickArrow(true);
  EXPECT_EQ(spin->Value(), 6);
}

// Enter and Escape stay with the spin edit: the dialog's default and cancel
// buttons do not get them while it has the focus.
TEST(RealSpinDialogTest, KeepsEnterAndEscapeFromTheDialog) {
  int beeps = 0;
  // This test has no fixture, so it sets its own hook and must take it out before the local
  // counter goes.
  SetBeepHook([&] { ++beeps; });
  QDialog dialog;
  auto* spin = new TRealSpin(&dialog);
  auto* edit = new QLineEdit(&dialog);
  edit->move(0, 40);
  auto* ok = new QPushButton("OK", &dialog);
  ok->move(0, 80);
  ok->setDefault(true);
  int okClicks = 0;
  QObject::connect(ok, &QPushButton::clicked, [&] { ++okClicks; });
  dialog.show();
  QApplication::setActiveWindow(&dialog);
  spin->setFocus();
  QTest::keyClick(spin, Qt::Key_Return);
  QTest::keyClick(spin, Qt::Key_Enter);
  QTest::keyClick(spin, Qt::Key_Escape);
  EXPECT_EQ(okClicks, 0);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(beeps, 2);
  // The counter-check: the same key in a plain line edit does reach the default button, so the
  // zero clicks before were the spin edit's doing.
  edit->setFocus();
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(okClicks, 1);
  SetBeepHook(nullptr);
}

TEST_F(TRealSpinFixture, ALocaleChangeRewritesTheTextWithTheNewSeparators) {
  SetLocaleItemReader(
      [](TLocaleItem item) -> std::optional<std::string> { return item == TLocaleItem::DecimalSeparator ? "," : "."; });
  // The second case starts with "." and ",", so 1234.5 is first shown as 1,234.5. The event then
  // brings in the reader's separators and the text becomes 1.234,5, though UseLocaleSeparators
  // stays false.
  const std::tuple<bool, TNumberFormat, const char*> cases[] = {{true, nfStandard, "1234,5"},
                                                                {false, nfThousands, "1.234,5"}};
  for (const auto& [useLocale, format, shown] : cases) {
    SetSeparators(useLocale);
    spin->NumFormat = format;
    spin->Digits = 1;
    spin->AssignValue(1234.5);
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(spin, &change);
    EXPECT_EQ(spin->text(), shown) << useLocale;
    EXPECT_EQ(spin->Value(), 1234.5) << useLocale;
    EXPECT_EQ(UseLocaleSeparators, useLocale);
  }
  // Taken out before the destructor calls SetSeparators, so the remembered setting is not restored
  // through this test's separators.
  SetLocaleItemReader(nullptr);
}

// In every locale the text a box shows reads back as the value it holds, and
// the number a user types with the locale's separators is the one stored.
TEST_F(TRealSpinFixture, ShowsAndReadsNumbersInEveryRealLocale) {
  struct Format {
    TNumberFormat Format;
    int Digits;
  };
  // 17 significant digits are enough to tell any two doubles apart, so the scientific text must
  // read back exactly.
  const Format formats[] = {{nfStandard, 5}, {nfFixed, 2}, {nfThousands, 2}, {nfScientific, 17}};
  const double values[] = {3500.5, 5200.5, 120.5, -1234567.25, 0.0001, 1e20};
  for (const TLocaleSeparators& l : RealLocales) {
    SCOPED_TRACE(l.Name);
    TRealLocale locale(l.Name);
    ASSERT_TRUE(locale.Found) << "the test locales are missing";
    for (const Format& f : formats) {
      spin->NumFormat = f.Format;
      spin->Digits = f.Digits;
      for (double v : values) {
        spin->AssignValue(v);
        const QString shown = spin->text();
        EXPECT_EQ(ReadNumberText(ToAnsi(shown)), spin->Value()) << shown.toStdString();
        // The two formats with two decimals may round, as 0.0001 to 0.00. For them only the text
        // and the held value must agree, not the value assigned.
        if (f.Format == nfStandard || f.Format == nfScientific) {
          EXPECT_EQ(spin->Value(), v) << shown.toStdString();
        }
      }
    }
    spin->NumFormat = nfStandard;
    const QString decimal = FromAnsi(std::string(1, l.Decimal));
    const QString thousand = FromAnsi(std::string(1, l.Thousand));
    spin->selectAll();
    // With "." for thousands and "," for decimals this types 3.200,50. On leaving, the standard
    // format shows 3200,5, without the thousands separator and the last zero, although Digits is
    // still 17 from the loop above.
    TypeKeys(spin, "3" + thousand + "200" + decimal + "50");
    EXPECT_EQ(spin->Value(), 3200.5);
    Leave();
    EXPECT_EQ(spin->text(), "3200" + decimal + "5");
    spin->setFocus();
    if (l.Thousand == '\xA0') {
      // As the locale itself writes it: with a narrow no-break space.
      spin->selectAll();
      // U+202F is another character than the locale's no-break space, and it must count as the
      // thousands separator all the same, typed or pasted.
      TypeKeys(spin, QString::fromUtf8("4\u202F500") + decimal + "5");
      EXPECT_EQ(spin->Value(), 4500.5);
      QGuiApplication::clipboard()->setText(QString::fromUtf8("4\u202F500") + decimal + "25\n");
      spin->selectAll();
      QTest::keyClick(spin, Qt::Key_V, Qt::ControlModifier);
      EXPECT_EQ(spin->Value(), 4500.25);
    }
  }
}

// Pasted or dropped text goes in without the blanks, tabs and line breaks
// around it when the box then holds a number; otherwise it is refused with
// a beep, as a refused key is.
TEST_F(TRealSpinFixture, PastedTextIsTakenWithoutBlanksOrRefused) {
  struct Case {
    const char* Pasted;
    const char* Shown;  // nullptr: refused
    double Value;
  };
  // Blanks are dropped only at the ends: "45 00" and "4500\n12" are refused whole, not joined or
  // cut short, and so is "\n", which leaves nothing. Accepted text stays as written, so 1,250
  // keeps its comma.
  const Case cases[] = {
      {"4500\n", "4500", 4500}, {" \t4500.5\r\n", "4500.5", 4500.5},
      {"1,250", "1,250", 1250}, {"-7e2", "-7e2", -700},
      {"abc", nullptr, 10000},  {"45 00", nullptr, 10000},
      {"12a", nullptr, 10000},  {"4500\n12", nullptr, 10000},
      {"\n", nullptr, 10000},   {"1.2.3", nullptr, 10000},
  };
  QClipboard* clipboard = QGuiApplication::clipboard();
  const std::pair<const char*, std::function<void()>> paths[] = {
      {"Ctrl+V", [&] { QTest::keyClick(spin, Qt::Key_V, Qt::ControlModifier); }},
      {"Shift+Insert", [&] { QTest::keyClick(spin, Qt::Key_Insert, Qt::ShiftModifier); }},
      {"menu",
       [&] {
         // The menu belongs to the caller, hence the unique_ptr. It is made only when the
         // clipboard is filled, because a disabled action ignores trigger().
         std::unique_ptr<QMenu> menu(spin->CreateEditMenu());
         menu->findChild<QAction*>("edit-paste")->trigger();
       }},
  };
  for (const auto& [path, paste] : paths) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(path) + " " + c.Pasted);
      spin->AssignValue(10000);
      // With everything selected, the pasted text replaces the 10000 and is judged as the whole
      // content of the box.
      spin->selectAll();
      clipboard->setText(c.Pasted);
      const int before = beeps;
      paste();
      EXPECT_EQ(spin->text(), c.Shown ? c.Shown : "10000");
      EXPECT_EQ(spin->Value(), c.Value);
      EXPECT_EQ(beeps - before, c.Shown ? 0 : 1);
    }
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("drop ") + c.Pasted);
    spin->AssignValue(10000);
    // A drop inserts at the mouse, so the box is emptied first. After a refused drop the text
    // therefore stays empty, while Value() still gives the last good 10000.
    spin->clear();
    QMimeData dragged;
    dragged.setText(c.Pasted);
    const int before = beeps;
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(spin, &enter);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(spin, &drop);
    EXPECT_EQ(spin->text(), c.Shown ? c.Shown : "");
    EXPECT_EQ(drop.isAccepted(), c.Shown != nullptr);
    EXPECT_EQ(spin->Value(), c.Value);
    EXPECT_EQ(beeps - before, c.Shown ? 0 : 1);
  }
}

// The middle button pastes the X selection where the desktop has one.
TEST_F(TRealSpinFixture, MiddleClickPastesTheSelectionTrimmedOrRefusesIt) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard->supportsSelection()) GTEST_SKIP() << "this platform has no selection to paste";
  spin->AssignValue(100);
  spin->end(false);
  clipboard->setText("5\n", QClipboard::Selection);
  // The click lands to the right of the digits, so the 5 goes in behind them and 100 becomes 1005.
  QTest::mouseClick(spin, Qt::MiddleButton, {}, QPoint(spin->width() - 25, spin->height() / 2));
  EXPECT_EQ(spin->text(), "1005");
  EXPECT_EQ(spin->Value(), 1005);
  clipboard->setText("x", QClipboard::Selection);
  QTest::mouseClick(spin, Qt::MiddleButton, {}, QPoint(spin->width() - 25, spin->height() / 2));
  EXPECT_EQ(spin->text(), "1005");
  // Counted over the whole test: the accepted paste is silent and only the refused "x" beeps.
  EXPECT_EQ(beeps, 1);
}

}  // namespace
