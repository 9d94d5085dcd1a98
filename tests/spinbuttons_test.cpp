// The spin edit framework: repeating arrow buttons, the up/down pair and the
// edit with its arrows and units panel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <stdexcept>

#include "support/MessageAnswers.h"
#include "support/QtPrinters.h"
#include "support/SpinWindow.h"
#include "widgets/SpinButtons.h"

namespace {

// Delivers one timeout of the button's repeat timer, as the event loop
// would when its interval has passed.
void FireRepeatClock(TAutoButton& button) {
  // The clock exists only after a press with DoRepeat set. A failed ASSERT leaves just this
  // helper, and the calling test goes on.
  QTimer* clock = button.RepeatClock();
  ASSERT_NE(clock, nullptr);
  ASSERT_TRUE(clock->isActive());
  // QTimer ignores timer events with an id other than its own, so the tick has to carry the
  // clock's id.
  QTimerEvent tick(clock->timerId());
  QCoreApplication::sendEvent(clock, &tick);
}

// Holds the button for `heldMs` milliseconds of timer time and returns the
// times of the clicks the timer gave.
std::vector<int> HoldFor(TAutoButton& button, int heldMs) {
  std::vector<int> clickTimes;
  int now = 0;
  int clicks = 0;
  // The handler refers to a local counter. It is still installed on return, with the button still
  // held, so the caller must replace it before the next click.
  button.OnClick = [&](TAutoButton*) { ++clicks; };
  QTest::mousePress(&button, Qt::LeftButton);
  // The interval is read anew on each pass because it changes after the first tick. The loop ends
  // when the next tick would fall after heldMs, or at once if there is no clock.
  while (button.RepeatClock() != nullptr && now + button.RepeatClock()->interval() <= heldMs) {
    now += button.RepeatClock()->interval();
    const int before = clicks;
    FireRepeatClock(button);
    if (clicks > before) clickTimes.push_back(now);
  }
  return clickTimes;
}

TEST(AutoButtonTest, RepeatsWhileHeldAndClicksOnceMoreOnRelease) {
  TAutoButton button;
  button.resize(30, 20);
  button.DoRepeat = true;
  button.show();
  int mouseUps = 0;
  button.OnMouseUp = [&](TAutoButton* sender) {
    EXPECT_EQ(sender, &button);
    ++mouseUps;
  };
  const std::vector<int> times = HoldFor(button, 1000);
  // The first click comes after the initial delay of 400 ms, the others 100 ms apart: seven clicks
  // up to and including 1000.
  EXPECT_EQ(times, (std::vector<int>{400, 500, 600, 700, 800, 900, 1000}));
  int releaseClicks = 0;
  // Replaces the handler from HoldFor, whose counter no longer exists; the release would otherwise
  // write to it.
  button.OnClick = [&](TAutoButton*) { ++releaseClicks; };
  QTest::mouseRelease(&button, Qt::LeftButton);
  EXPECT_EQ(releaseClicks, 1);
  EXPECT_EQ(mouseUps, 1);
  // The release stops the clock but leaves the object in place.
  EXPECT_FALSE(button.RepeatClock()->isActive());
  EXPECT_FALSE(button.IsPressed());
}

TEST(AutoButtonTest, DraggedOutsideNeitherRepeatsNorClicksOnRelease) {
  TAutoButton button;
  button.resize(30, 20);
  button.DoRepeat = true;
  button.show();
  int clicks = 0, mouseUps = 0;
  button.OnClick = [&](TAutoButton*) { ++clicks; };
  button.OnMouseUp = [&](TAutoButton*) { ++mouseUps; };
  QTest::mousePress(&button, Qt::LeftButton);
  EXPECT_TRUE(button.IsPressed());
  // The point lies outside the 30 by 20 button, which is therefore no longer down although the
  // mouse button is still held.
  QTest::mouseMove(&button, QPoint(60, 60));
  ASSERT_FALSE(button.isDown());
  // The clock goes on running outside the button, as FireRepeatClock asserts, but its ticks give
  // no click.
  FireRepeatClock(button);
  FireRepeatClock(button);
  QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(60, 60));
  EXPECT_EQ(clicks, 0);
  // OnMouseUp reports the release even when no click comes with it.
  EXPECT_EQ(mouseUps, 1);
}

TEST(AutoButtonTest, WithoutRepeatAHeldButtonClicksOnlyOnRelease) {
  TAutoButton button;
  button.resize(30, 20);
  button.show();
  EXPECT_EQ(button.InitialDelay, 400);
  EXPECT_EQ(button.RepeatDelay, 100);
  int clicks = 0;
  button.OnClick = [&](TAutoButton*) { ++clicks; };
  QTest::mousePress(&button, Qt::LeftButton);
  // Without DoRepeat a press does not create a clock at all.
  EXPECT_EQ(button.RepeatClock(), nullptr);
  QTest::mouseRelease(&button, Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
}

TEST(AutoButtonTest, AFailingRepeatedClickStopsTheRepetition) {
  TMessageAnswers answers;
  TAutoButton button;
  button.resize(30, 20);
  button.DoRepeat = true;
  button.show();
  button.OnClick = [](TAutoButton*) { throw std::runtime_error("step failed"); };
  QTest::mousePress(&button, Qt::LeftButton);
  FireRepeatClock(button);
  // The clock has to stop on the error, or a held button would bring up the same message at every
  // tick.
  EXPECT_FALSE(button.RepeatClock()->isActive());
  ASSERT_EQ(answers.Asked.size(), 1u);
  EXPECT_EQ(answers.Asked[0].Text, "step failed");
  // The release clicks once more, and the failing handler would throw again there.
  button.OnClick = nullptr;
  QTest::mouseRelease(&button, Qt::LeftButton);
}

// Columns of the pixels of `colour` in each row of the button's picture.
std::map<int, std::vector<int>> PixelsOf(TArrowButton& button, QColor colour) {
  QImage image(button.size(), QImage::Format_RGB32);
  // White shows wherever the button paints nothing, so that no undefined pixel can match the
  // colour looked for. Rows without a match get no key in the map, so comparing maps also finds
  // stray pixels outside the triangle.
  image.fill(Qt::white);
  button.render(&image);
  std::map<int, std::vector<int>> rows;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) == colour) rows[y].push_back(x);
  return rows;
}

// Both ends are included: Span(4, 10) gives seven columns.
std::vector<int> Span(int from, int to) {
  std::vector<int> v;
  for (int x = from; x <= to; ++x) v.push_back(x);
  return v;
}

TEST(ArrowButtonTest, DrawsItsTriangleOnWholePixels) {
  struct Case {
    bool Up;
    bool Enabled;
    QSize Size;
    std::map<int, std::vector<int>> Rows;
  };
  // For 15 by 10 the formula gives x = 4 and y = 3: seven pixels in row 3, narrowing to one in row
  // 6. The up arrow lies one row higher, in rows 2 to 5. Integer division gives the same 4 and 3
  // for 16 by 9. Colours must match exactly, so smoothed edges would fail.
  const QColor black(Qt::black), gray(128, 128, 128);
  // Down arrow: x = (w - 7) / 2, y = (h - 3) / 2, rows y .. y + 3.
  const Case cases[] = {
      {false, true, {15, 10}, {{3, Span(4, 10)}, {4, Span(5, 9)}, {5, Span(6, 8)}, {6, {7}}}},
      {true, true, {15, 10}, {{2, {7}}, {3, Span(6, 8)}, {4, Span(5, 9)}, {5, Span(4, 10)}}},
      {true, false, {16, 9}, {{2, {7}}, {3, Span(6, 8)}, {4, Span(5, 9)}, {5, Span(4, 10)}}},
  };
  for (const Case& c : cases) {
    TArrowButton button;
    button.SetUpArrow(c.Up);
    button.setEnabled(c.Enabled);
    button.resize(c.Size);
    EXPECT_EQ(PixelsOf(button, c.Enabled ? black : gray), c.Rows) << "up " << c.Up << " enabled " << c.Enabled;
  }
}

TEST(ArrowButtonTest, FocusMarkIsADottedRectangleThatMovesWhenDown) {
  TArrowButton button;
  button.resize(20, 20);
  button.SetFocusMark(true);
  for (const bool down : {false, true}) {
    button.setDown(down);
    // The mark starts 3 pixels in from the corner, and one further right and down while the button
    // is down. The value serves as both the column and the row of that corner.
    const int top = down ? 4 : 3;
    QImage image(button.size(), QImage::Format_RGB32);
    button.render(&image);
    int dots = 0, gaps = 0;
    for (int x = top; x <= top + 13; ++x) {
      const QColor c = image.pixelColor(x, top);
      dots += c == Qt::black;
      gaps += c == Qt::white;
    }
    // The top edge holds nothing but black and white pixels. Strict alternation over 14 pixels
    // gives 7 of each; the checks below ask for 6 and so leave room for a different start or end.
    EXPECT_EQ(dots + gaps, 14) << "down " << down;
    EXPECT_GE(dots, 6) << "down " << down;
    EXPECT_GE(gaps, 6) << "down " << down;
  }
}

TEST(UpDownButtonTest, FitsItsButtonsWithAOnePixelOverlap) {
  TUpDownButton pair;
  EXPECT_EQ(pair.size(), QSize(17, 23));
  // The width of 10 is raised to 15. Of the height of 30 the up arrow takes 15 rows, and the down
  // arrow starts at row 14, so they share one row and the lower one is 16 high.
  pair.SetBounds(5, 6, 10, 30);
  EXPECT_EQ(pair.geometry(), QRect(5, 6, 15, 30));
  EXPECT_EQ(pair.UpArrowButton()->geometry(), QRect(0, 0, 15, 15));
  EXPECT_EQ(pair.DownArrowButton()->geometry(), QRect(0, 14, 15, 16));
  pair.show();
  // A plain resize keeps the same rules. With the odd height 21 the up arrow gets 21 / 2 = 10
  // rows, and the down arrow fills rows 9 to 20.
  pair.resize(8, 21);
  EXPECT_EQ(pair.size(), QSize(15, 21));
  EXPECT_EQ(pair.UpArrowButton()->geometry(), QRect(0, 0, 15, 10));
  EXPECT_EQ(pair.DownArrowButton()->geometry(), QRect(0, 9, 15, 12));
}

// Logs the clicks of the pair as letters, so one string shows both their number and their order.
// The sender must be the pair, not the arrow that was hit.
struct TPairFixture : ::testing::Test {
  TPairFixture() {
    pair.OnUpClick = [this](TUpDownButton* sender) {
      EXPECT_EQ(sender, &pair);
      clicks += "U";
    };
    pair.OnDownClick = [this](TUpDownButton* sender) {
      EXPECT_EQ(sender, &pair);
      clicks += "D";
    };
  }
  TUpDownButton pair;
  std::string clicks;
};

TEST_F(TPairFixture, KeysClickTheArrowsAndMoveTheFocusMark) {
  pair.SetTabStop(true);
  pair.show();
  // A widget gets the keyboard focus only in the active window, so the test activates the pair
  // itself.
  QApplication::setActiveWindow(&pair);
  pair.setFocus();
  ASSERT_TRUE(pair.hasFocus());
  EXPECT_TRUE(pair.UpArrowButton()->FocusMark());
  // An arrow key clicks its arrow and moves the mark there, and Space clicks the marked arrow.
  // Down, Space, Up, Space thus give D, D, U, U, and the A key adds nothing.
  QTest::keyClick(&pair, Qt::Key_Down);
  EXPECT_EQ(pair.ActiveArrow(), pair.DownArrowButton());
  EXPECT_TRUE(pair.DownArrowButton()->FocusMark());
  EXPECT_FALSE(pair.UpArrowButton()->FocusMark());
  QTest::keyClick(&pair, Qt::Key_Space);
  QTest::keyClick(&pair, Qt::Key_Up);
  QTest::keyClick(&pair, Qt::Key_Space);
  QTest::keyClick(&pair, Qt::Key_A);
  EXPECT_EQ(clicks, "DDUU");
  pair.clearFocus();
  EXPECT_FALSE(pair.UpArrowButton()->FocusMark());
}

TEST_F(TPairFixture, WithoutTabStopTheMarkStaysOnTheUpArrow) {
  pair.show();
  // The key is sent straight to the pair, which needs no focus for it. Down clicks the down arrow,
  // but the mark stays up, so Space gives U.
  QTest::keyClick(&pair, Qt::Key_Down);
  QTest::keyClick(&pair, Qt::Key_Space);
  EXPECT_EQ(clicks, "DU");
  EXPECT_EQ(pair.ActiveArrow(), pair.UpArrowButton());
}

TEST_F(TPairFixture, PressingAnArrowFocusesTheFocusControl) {
  QWidget window;
  auto* edit = new QLineEdit(&window);
  auto* other = new QLineEdit(&window);
  pair.setParent(&window);
  pair.move(0, 40);
  pair.FocusControl = edit;
  window.show();
  QApplication::setActiveWindow(&window);
  // The focus starts on the other edit, so it can only reach `edit` through the press.
  other->setFocus();
  QTest::mousePress(pair.DownArrowButton(), Qt::LeftButton);
  EXPECT_TRUE(pair.Pressed());
  EXPECT_TRUE(edit->hasFocus());
  QTest::mouseRelease(pair.DownArrowButton(), Qt::LeftButton);
  EXPECT_FALSE(pair.Pressed());
  EXPECT_EQ(clicks, "D");
  // The window is destroyed before the fixture and would delete its children, but the pair is a
  // member of the fixture and not a heap object.
  pair.setParent(nullptr);
}

// The two pointers are taken from the form, so the form has to be declared before them.
struct TSpinFixture : ::testing::Test {
  TSpinWindow<TCustomSpin> form;
  TCustomSpin* spin = form.Spin;
  QLineEdit* other = form.Other;
};

TEST_F(TSpinFixture, ArrowsSitInsideTheRightEndAndTheTextStaysClearOfThem) {
  EXPECT_EQ(spin->text(), "0");
  const QRect pair = spin->ArrowPair()->geometry();
  EXPECT_EQ(pair.width(), 15);
  EXPECT_TRUE(spin->rect().contains(pair));
  // QRect::right() is the last column inside the rectangle, hence the extra 1 in the gap.
  EXPECT_LE(spin->width() - pair.right() - 1, 3);
  EXPECT_EQ(pair.top(), spin->height() - pair.bottom() - 1);
  EXPECT_EQ(spin->textMargins().right(), 15 + 2);

  // Sixty digits are wider than the edit. With the cursor at the end, the text must scroll so that
  // the cursor stays left of the arrows.
  spin->setText(QString(60, '8'));
  spin->end(false);
  spin->grab();  // the edit scrolls its text when it paints
  EXPECT_LT(spin->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x(), pair.left());

  spin->SetUnitsString("km");
  const QRect panel = spin->UnitsPanel()->geometry();
  EXPECT_FALSE(spin->UnitsPanel()->isHidden());
  // The panel is as wide as its text plus 6 pixels, and the text margin below grows by that width.
  EXPECT_EQ(panel.width(), spin->UnitsPanel()->fontMetrics().horizontalAdvance("km") + 6);
  EXPECT_EQ(panel.right() + 1, pair.left());
  EXPECT_EQ(panel.top(), pair.top());
  EXPECT_EQ(panel.height(), pair.height());
  EXPECT_EQ(spin->textMargins().right(), 15 + 2 + panel.width());
  spin->end(false);
  spin->grab();
  EXPECT_LT(spin->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x(), panel.left());

  spin->SetPanelWidth(40);
  EXPECT_EQ(spin->UnitsPanel()->width(), 40);
  // Without units the panel takes no room, even after a fixed width of 40 was set.
  spin->SetUnitsString("");
  EXPECT_TRUE(spin->UnitsPanel()->isHidden());
  EXPECT_EQ(spin->UnitsPanel()->width(), 0);
  EXPECT_EQ(spin->textMargins().right(), 15 + 2);
}

TEST_F(TSpinFixture, KeepsAtLeastItsMinimumHeightAndFollowsResizing) {
  spin->resize(150, 5);
  EXPECT_EQ(spin->height(), spin->MinimumHeight());
  // Measured after the first resize, so that the arrows must keep this distance when the edit
  // becomes wider.
  const int rightGap = spin->width() - spin->ArrowPair()->geometry().right();
  spin->resize(220, 40);
  EXPECT_EQ(spin->width() - spin->ArrowPair()->geometry().right(), rightGap);
  EXPECT_GT(spin->ArrowPair()->height(), 30);
}

TEST_F(TSpinFixture, DisablingGraysTheArrowsAndTheUnits) {
  spin->SetUnitsString("mi");
  spin->setEnabled(false);
  EXPECT_FALSE(spin->ArrowPair()->isEnabled());
  EXPECT_FALSE(spin->UnitsPanel()->isEnabled());
  const TDisPanel* panel = spin->UnitsPanel();
  EXPECT_EQ(panel->palette().color(QPalette::Disabled, panel->foregroundRole()), QColor(128, 128, 128));
  spin->setEnabled(true);
  EXPECT_EQ(panel->palette().color(QPalette::Active, panel->foregroundRole()), QColor(Qt::black));
}

TEST_F(TSpinFixture, CutAndPasteOnlyWhileTheTextMayBeEdited) {
  struct Case {
    bool EditorEnabled;
    bool ReadOnly;
  };
  // Either setting alone is enough to block editing.
  const Case cases[] = {{true, false}, {false, false}, {true, true}};
  for (const Case& c : cases) {
    spin->EditorEnabled = c.EditorEnabled;
    spin->setReadOnly(c.ReadOnly);
    const bool editable = c.EditorEnabled && !c.ReadOnly;
    const auto keys = {std::pair{Qt::Key_V, Qt::ControlModifier}, std::pair{Qt::Key_Insert, Qt::ShiftModifier},
                       std::pair{Qt::Key_X, Qt::ControlModifier}, std::pair{Qt::Key_Delete, Qt::ShiftModifier}};
    for (const auto& [key, modifier] : keys) {
      // Set again for every key, because a successful cut replaces the clipboard with "123".
      QGuiApplication::clipboard()->setText("77");
      spin->setText("123");
      spin->selectAll();
      QTest::keyClick(spin, key, modifier);
      const bool paste = key == Qt::Key_V || key == Qt::Key_Insert;
      EXPECT_EQ(spin->text(), editable ? (paste ? "77" : "") : "123")
          << c.EditorEnabled << c.ReadOnly << " key " << key;
    }
    QMimeData dragged;
    dragged.setText("9");
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(spin, &enter);
    EXPECT_EQ(enter.isAccepted(), editable) << c.EditorEnabled << c.ReadOnly;

    // The selection is needed: with nothing selected, cut and delete would have nothing to act on
    // whatever the settings.
    spin->setText("123");
    spin->selectAll();
    // The caller owns the returned menu.
    std::unique_ptr<QMenu> menu(spin->CreateEditMenu());
    for (const char* name : {"edit-cut", "edit-paste", "edit-delete"}) {
      const QAction* action = menu->findChild<QAction*>(name);
      ASSERT_NE(action, nullptr) << name;
      EXPECT_EQ(action->isEnabled(), editable) << name;
    }
  }
}

TEST_F(TSpinFixture, BlockChangeEventSilencesOnChange) {
  int changes = 0;
  spin->OnChange = [&](TCustomSpin* sender) {
    EXPECT_EQ(sender, spin);
    ++changes;
  };
  spin->setText("1");
  spin->BlockChangeEvent = true;
  spin->setText("2");
  QTest::keyClicks(spin, "3");
  spin->BlockChangeEvent = false;
  spin->setText("4");
  // Only "1" and "4" are counted. The changes made while blocked, by code or by typing, are not
  // reported later either.
  EXPECT_EQ(changes, 2);
}

TEST_F(TSpinFixture, SelectsAllWhenEnteredOtherThanByAClickIntoTheText) {
  spin->setText("1234");
  other->setFocus(Qt::OtherFocusReason);
  spin->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(spin->selectedText(), "1234");

  // The focus has to leave first, since only entering the edit selects the text.
  other->setFocus(Qt::OtherFocusReason);
  QTest::mouseMove(spin, QPoint(20, 12));
  QTest::mouseClick(spin, Qt::LeftButton, {}, QPoint(20, 12));
  ASSERT_TRUE(spin->hasFocus());
  EXPECT_FALSE(spin->hasSelectedText());

  other->setFocus(Qt::OtherFocusReason);
  QTest::mouseMove(spin->ArrowPair()->UpArrowButton());
  QTest::mouseClick(spin->ArrowPair()->UpArrowButton(), Qt::LeftButton);
  ASSERT_TRUE(spin->hasFocus());
  // A click on an arrow also brings the focus into the edit, but it does not place the cursor in
  // the text, so everything is selected.
  EXPECT_EQ(spin->selectedText(), "1234");
}

}  // namespace
