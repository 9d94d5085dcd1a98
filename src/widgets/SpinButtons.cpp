/*
 * Puts a pair of arrow buttons and a units label inside a line edit and guards what may be put
 * into its text. A press on an arrow moves the focus, and its click goes out through OnUpClick or
 * OnDownClick; text changes go to the virtual Change, which calls OnChange. Pastes by key, menu or
 * middle button meet in PasteText, which, like a drop, asks AcceptsPastedText about the resulting
 * text before anything is altered. Changes of size, font, style or units end in LayoutChildren,
 * which places the children and then keeps the text clear of them through the margins.
 */
#include "widgets/SpinButtons.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QStyleOptionFrame>

#include "platform/Command.h"

namespace {

// The hook lives inside the function so that it is constructed on first use, even by a caller that
// runs during static initialisation. The reference lets SetBeepHook replace it in place.
std::function<void()>& BeepHook() {
  static std::function<void()> hook;
  return hook;
}

const QColor DisabledGray(128, 128, 128);

}  // namespace

void DefaultBeep() {
  if (BeepHook())
    BeepHook()();
  else
    QApplication::beep();
}

// An empty function brings back the application's own beep.
void SetBeepHook(std::function<void()> hook) { BeepHook() = std::move(hook); }

// --- TArrowButton --------------------------------------------------------------

TArrowButton::TArrowButton(QWidget* owner) : TAutoButton(owner) {}

void TArrowButton::SetUpArrow(bool value) {
  if (value == FUpArrow) return;
  FUpArrow = value;
  update();
}

void TArrowButton::SetFocusMark(bool value) {
  if (value == FFocusMark) return;
  FFocusMark = value;
  update();
}

void TArrowButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintFace(painter);
  // The arrow is drawn without smoothing so its edges stay on whole pixels:
  // a 7-pixel base narrowing by two pixels a row to a point.
  painter.setRenderHint(QPainter::Antialiasing, false);
  const QColor colour = isEnabled() ? QColor(Qt::black) : DisabledGray;
  painter.setPen(colour);
  painter.setBrush(colour);
  // Centres the 7 by 3 arrow; integer division rounds down. In a button 17 wide and 11 high x is 5
  // and y is 4, so the up arrow has its base from (5, 6) to (11, 6) and its point at (8, 3), the
  // down arrow its base at row 4 and its point at (8, 7).
  const int x = (width() - 7) / 2;
  const int y = (height() - 3) / 2;
  QPolygon arrow;
  if (FUpArrow)
    arrow << QPoint(x, y + 2) << QPoint(x + 6, y + 2) << QPoint(x + 3, y - 1);
  else
    arrow << QPoint(x, y) << QPoint(x + 6, y) << QPoint(x + 3, y + 3);
  painter.drawPolygon(arrow);
  if (!FFocusMark) return;
  QRect mark = rect().adjusted(3, 3, -3, -3);
  if (isDown()) mark.translate(1, 1);
  QPen dots(Qt::black);
  dots.setDashPattern({1.0, 1.0});
  painter.setPen(dots);
  painter.setBrush(Qt::NoBrush);
  // An opaque background paints the gaps between the dots white, so the mark stays visible on a
  // dark face as well as a light one.
  painter.setBackgroundMode(Qt::OpaqueMode);
  painter.setBackground(Qt::white);
  // With a one-pixel pen drawRect covers one pixel more than the rectangle's width and height,
  // hence one less here.
  painter.drawRect(mark.adjusted(0, 0, -1, -1));
}

// --- TUpDownButton -------------------------------------------------------------

TUpDownButton::TUpDownButton(QWidget* owner) : QWidget(owner) {
  setFocusPolicy(Qt::NoFocus);
  FUpArrowButton = MakeArrowButton();
  FUpArrowButton->SetUpArrow(true);
  FDownArrowButton = MakeArrowButton();
  FActiveArrow = FUpArrowButton;
  SetBounds(0, 0, 17, 23);
}

TArrowButton* TUpDownButton::MakeArrowButton() {
  auto* button = new TArrowButton(this);
  // Capturing this is sound because the buttons are children of the pair and are destroyed with
  // it.
  button->OnClick = [this](TAutoButton* sender) { ArrowClick(sender); };
  button->OnMouseDown = [this](TAutoButton* sender, Qt::MouseButton b) { ArrowMouseDown(sender, b); };
  button->DoRepeat = true;
  button->show();
  return button;
}

bool TUpDownButton::Pressed() const { return FUpArrowButton->IsPressed() || FDownArrowButton->IsPressed(); }

void TUpDownButton::SetTabStop(bool value) { setFocusPolicy(value ? Qt::TabFocus : Qt::NoFocus); }

// Both sizes are passed by reference, and a width under 15 is raised in the caller's variable too,
// so the caller must use the values it gets back. The buttons overlap by one pixel to share a
// border line: at height 23 the upper one takes rows 0 to 10 and the lower one starts at row 10
// with height 13, which also absorbs the odd pixel.
void TUpDownButton::FitButtons(int& width, int& height) {
  if (FUpArrowButton == nullptr || FDownArrowButton == nullptr) return;
  width = std::max(width, 15);
  FUpArrowButton->setGeometry(0, 0, width, height / 2);
  const int upHeight = FUpArrowButton->height();
  FDownArrowButton->setGeometry(0, upHeight - 1, width, height - upHeight + 1);
}

void TUpDownButton::SetBounds(int left, int top, int width, int height) {
  FitButtons(width, height);
  setGeometry(left, top, width, height);
}

void TUpDownButton::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  int w = width(), h = height();
  FitButtons(w, h);
  // Resizing brings another resizeEvent, but by then the width is at least 15 and FitButtons
  // changes nothing, so it ends there.
  if (w != width() || h != height()) resize(w, h);
}

// A sender other than the up button counts as the down button.
void TUpDownButton::ArrowClick(TAutoButton* sender) {
  if (sender == FUpArrowButton) {
    if (OnUpClick) OnUpClick(this);
  } else if (OnDownClick) {
    OnDownClick(this);
  }
}

void TUpDownButton::ArrowMouseDown(TAutoButton* sender, Qt::MouseButton button) {
  if (button != Qt::LeftButton) return;
  // The mark moves before the focus does: if the pair then gains the focus, focusInEvent marks the
  // arrow that was pressed and not the former one.
  MoveFocusMark(static_cast<TArrowButton*>(sender));
  QWidget* target = FocusControl;
  // The linked control comes first. The pair takes the focus itself only when that control cannot
  // take it or already has it, and only if the pair is a tab stop; inside a TCustomSpin it is not
  // one by default, so the edit keeps the focus.
  if (target != nullptr && (target->focusPolicy() & Qt::TabFocus) && target->isEnabled() && target->isVisible() &&
      !target->hasFocus())
    target->setFocus(Qt::OtherFocusReason);
  else if (TabStop() && !hasFocus() && CanFocus())
    setFocus(Qt::OtherFocusReason);
}

// FActiveArrow is remembered even without the focus, but the mark is drawn only while the pair has
// it. The old arrow is cleared first, so two marks never show together.
void TUpDownButton::MoveFocusMark(TArrowButton* button) {
  if (!TabStop() || !CanFocus() || button == FActiveArrow) return;
  FActiveArrow->SetFocusMark(false);
  FActiveArrow = button;
  if (hasFocus()) FActiveArrow->SetFocusMark(true);
}

void TUpDownButton::focusInEvent(QFocusEvent* e) {
  QWidget::focusInEvent(e);
  FActiveArrow->SetFocusMark(true);
}

void TUpDownButton::focusOutEvent(QFocusEvent* e) {
  QWidget::focusOutEvent(e);
  FActiveArrow->SetFocusMark(false);
}

void TUpDownButton::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Space: FActiveArrow->Click(); break;
    case Qt::Key_Up:
      MoveFocusMark(FUpArrowButton);
      FUpArrowButton->Click();
      break;
    case Qt::Key_Down:
      MoveFocusMark(FDownArrowButton);
      FDownArrowButton->Click();
      break;
    default:
      // Enter, Escape and the rest stay with the dialog.
      e->ignore();
  }
}

// --- TCustomEditEx -------------------------------------------------------------

TCustomEditEx::TCustomEditEx(QWidget* owner) : QLineEdit(owner) { SetAlignment(taLeftJustify); }

void TCustomEditEx::SetAlignment(TAlignment value) {
  FAlignment = value;
  const Qt::Alignment horizontal = value == taRightJustify ? Qt::AlignRight
                                   : value == taCenter     ? Qt::AlignHCenter
                                                           : Qt::AlignLeft;
  // setAlignment replaces both directions at once, so the vertical centring has to be given again
  // each time.
  setAlignment(horizontal | Qt::AlignVCenter);
}

void TCustomEditEx::focusOutEvent(QFocusEvent* e) {
  QLineEdit::focusOutEvent(e);
  // Runs on every loss of focus, including a switch to another window or the opening of a popup
  // menu, and after QLineEdit has done its own handling.
  if (OnKillFocus) OnKillFocus(this);
}

// --- TDisPanel -------------------------------------------------------------------

TDisPanel::TDisPanel(QWidget* owner) : QLabel(owner) {
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setLineWidth(1);
  setAlignment(Qt::AlignCenter);
  // A button-face panel: without its own role it would take the edit's
  // white text background.
  setBackgroundRole(QPalette::Button);
  setForegroundRole(QPalette::WindowText);
  // A label does not fill its background by default; the edit's would show through.
  setAutoFillBackground(true);
  // Otherwise the panel would inherit the text cursor of the edit around it.
  setCursor(Qt::ArrowCursor);
}

// --- TCustomSpin -----------------------------------------------------------------

TCustomSpin::TCustomSpin(QWidget* owner) : TCustomEditEx(owner) {
  // Both children must exist before the calls at the end of the constructor, which use them
  // without a null check.
  FArrowPair = new TUpDownButton(this);
  FArrowPair->SetBounds(0, 0, 15, 17);
  FArrowPair->FocusControl = this;
  FArrowPair->setCursor(Qt::ArrowCursor);
  FArrowPair->show();
  FUnitsPanel = new TDisPanel(this);
  FUnitsPanel->setGeometry(0, 0, 0, 17);
  FUnitsPanel->hide();
  connect(this, &QLineEdit::textChanged, this, Command(this, &TCustomSpin::Change));
  // The signal is already connected, so this text reaches Change. During construction the call
  // ends in TCustomSpin's own version: an override in a derived class does not see it.
  setText(QStringLiteral("0"));
  ShowEnabledState();
  LayoutChildren();
}

QString TCustomSpin::UnitsString() const { return FUnitsPanel->text(); }

void TCustomSpin::SetUnitsString(const QString& value) {
  FUnitsPanel->setText(value);
  // Visibility is settled before the sizing, because FitEditArea reserves room only for a panel
  // that is not hidden.
  FUnitsPanel->setVisible(!value.isEmpty());
  SizeUnitsPanel();
}

void TCustomSpin::SetPanelWidth(int value) {
  if (value == FPanelWidth) return;
  FPanelWidth = value;
  SizeUnitsPanel();
}

// A panel width of 0 means measuring the caption: one that is 20 pixels wide gives 26, while a set
// width of 40 gives 40 whatever the text. An empty caption gives 0 in both cases.
void TCustomSpin::SizeUnitsPanel() {
  const QString caption = FUnitsPanel->text();
  int w = 0;
  if (!caption.isEmpty())
    w = FPanelWidth != 0 ? FPanelWidth : FUnitsPanel->fontMetrics().horizontalAdvance(caption) + 6;
  FUnitsPanel->resize(w, FUnitsPanel->height());
  LayoutChildren();
  // Tells a surrounding layout to ask for the size hints again.
  updateGeometry();
}

int TCustomSpin::MinimumHeight() const {
  constexpr int BorderHeight = 1;
  return fontMetrics().height() + 2 * BorderHeight + 2;
}

void TCustomSpin::LayoutChildren() {
  // The pair stands flush inside the frame at the right end, as tall as the
  // space inside the frame; the units panel directly left of it.
  QStyleOptionFrame option;
  initStyleOption(&option);
  const QRect inside = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
  const int buttonWidth = FArrowPair->width();
  // QRect::right() is the last pixel inside, hence the 1 added. With the inside starting at 2 and
  // 96 wide, right() is 97 and a pair 15 wide stands at 83, filling 83 to 97; a units panel of 26
  // then starts at 57.
  FArrowPair->SetBounds(inside.right() + 1 - buttonWidth, inside.top(), buttonWidth, inside.height());
  const int panelWidth = FUnitsPanel->width();
  FUnitsPanel->setGeometry(FArrowPair->x() - panelWidth, FArrowPair->y(), panelWidth, FArrowPair->height());
  FitEditArea();
}

void TCustomSpin::FitEditArea() {
  // isHidden tells whether the panel itself was hidden. isVisible would also be false while the
  // form is not shown yet, and the margin would come out too small.
  const int panel = FUnitsPanel->isHidden() ? 0 : FUnitsPanel->width();
  setTextMargins(0, 0, FArrowPair->width() + 2 + panel, 0);
}

QSize TCustomSpin::sizeHint() const {
  QSize hint = TCustomEditEx::sizeHint();
  hint.setHeight(std::max(hint.height(), MinimumHeight()));
  return hint;
}

QSize TCustomSpin::minimumSizeHint() const {
  QSize hint = TCustomEditEx::minimumSizeHint();
  hint.setHeight(std::max(hint.height(), MinimumHeight()));
  return hint;
}

// The base class takes any text. An override judges the whole text as it would stand after the
// paste, not just the pasted piece.
bool TCustomSpin::AcceptsPastedText(const QString&) const { return true; }

// The result is worked out on a copy, so a refused paste leaves text, selection and undo history
// as they were. With the 2 of "125" selected, pasting " 7 " is judged as "175". An empty paste
// goes on only when there is a selection, which it then deletes.
void TCustomSpin::PasteText(const QString& pasted) {
  if (!CanEditText() || (pasted.isEmpty() && !hasSelectedText())) return;
  const QString trimmed = pasted.trimmed();
  const int start = hasSelectedText() ? selectionStart() : cursorPosition();
  const QString result = QString(text()).replace(start, selectionLength(), trimmed);
  if (!AcceptsPastedText(result)) {
    DefaultBeep();
    return;
  }
  // insert replaces the selection just as the trial copy did and can be undone, which setText
  // would not allow.
  insert(trimmed);
}

void TCustomSpin::NotifyWrap(TWrapMode mode) {
  if (OnWrap) OnWrap(this, mode);
}

void TCustomSpin::Change() {
  if (!BlockChangeEvent && OnChange) OnChange(this);
}

void TCustomSpin::ShowEnabledState() {
  QPalette palette = FUnitsPanel->palette();
  const QColor colour = isEnabled() ? QColor(Qt::black) : DisabledGray;
  // The colour already follows the enabled state, so it goes into all three groups and the caption
  // looks the same whichever one is painted from.
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    palette.setColor(group, QPalette::WindowText, colour);
  FUnitsPanel->setPalette(palette);
}

bool TCustomSpin::event(QEvent* e) {
  // Enter and Escape belong to the spin edit: no shortcut may take them.
  if (e->type() == QEvent::ShortcutOverride) {
    const int key = static_cast<QKeyEvent*>(e)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
      // Qt asks with this event before it looks for a shortcut; accepting it makes the key arrive
      // in keyPressEvent as an ordinary press.
      e->accept();
      return true;
    }
  }
  return TCustomEditEx::event(e);
}

void TCustomSpin::resizeEvent(QResizeEvent* e) {
  TCustomEditEx::resizeEvent(e);
  const int minimum = MinimumHeight();
  if (height() < minimum) {
    // The layout is left to the resizeEvent that this call brings, since the present height is
    // about to be replaced.
    resize(width(), minimum);
    return;
  }
  LayoutChildren();
}

void TCustomSpin::changeEvent(QEvent* e) {
  TCustomEditEx::changeEvent(e);
  switch (e->type()) {
    case QEvent::EnabledChange: ShowEnabledState(); break;
    case QEvent::FontChange:
    // Both can alter the caption's width and the frame, so the panel is measured again, which also
    // lays out the children.
    case QEvent::StyleChange: SizeUnitsPanel(); break;
    default: break;
  }
}

void TCustomSpin::focusInEvent(QFocusEvent* e) {
  // A click into the text places the cursor; reaching the box any other
  // way (Tab, a shortcut, the program, a press on an arrow, which Qt
  // reports as a click on the box) selects it all.
  const Qt::FocusReason reason = e->reason();
  // childAt finds nothing when the pointer is over the text itself, and finds an arrow or the
  // units panel otherwise.
  const bool clickIntoText = reason == Qt::MouseFocusReason && childAt(mapFromGlobal(QCursor::pos())) == nullptr;
  // Coming back from another window or from a popup such as the edit menu keeps the selection the
  // user had.
  if (AutoSelect && !clickIntoText && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
    selectAll();
  TCustomEditEx::focusInEvent(e);
}

// Cut and Paste follow CanEditText; the other keys are held back here only while EditorEnabled is
// off, and a merely read-only edit leaves them to QLineEdit, which refuses them itself. Keys
// without printable text, such as the cursor keys, pass, so the user can still move and select.
bool TCustomSpin::IsLockedEditingKey(QKeyEvent* e) const {
  if (e->matches(QKeySequence::Cut) || e->matches(QKeySequence::Paste)) return !CanEditText();
  if (EditorEnabled) return false;
  static const QKeySequence::StandardKey editing[] = {QKeySequence::Undo,
                                                      QKeySequence::Redo,
                                                      QKeySequence::Delete,
                                                      QKeySequence::DeleteEndOfWord,
                                                      QKeySequence::DeleteStartOfWord,
                                                      QKeySequence::DeleteEndOfLine,
                                                      QKeySequence::DeleteCompleteLine,
                                                      QKeySequence::Backspace};
  for (QKeySequence::StandardKey k : editing)
    if (e->matches(k)) return true;
  const QString text = e->text();
  return e->key() == Qt::Key_Delete || e->key() == Qt::Key_Backspace || (!text.isEmpty() && text[0].isPrint());
}

void TCustomSpin::keyPressEvent(QKeyEvent* e) {
  if (IsLockedEditingKey(e)) {
    e->accept();
    return;
  }
  // Caught before QLineEdit sees it, whose own paste would neither trim the text nor ask
  // AcceptsPastedText.
  if (e->matches(QKeySequence::Paste)) {
    PasteText(QGuiApplication::clipboard()->text());
    e->accept();
    return;
  }
  TCustomEditEx::keyPressEvent(e);
  const int key = e->key();
  // QLineEdit leaves these keys unaccepted, and they would go on to the parent, where a dialog
  // would press its default button or close.
  if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) e->accept();
}

QMenu* TCustomSpin::CreateEditMenu() {
  // Qt's own edit menu enables its entries by the read-only state alone;
  // this one also follows EditorEnabled.
  const bool editable = CanEditText();
  const bool selected = hasSelectedText();
  auto* menu = new QMenu(this);
  auto add = [&](const char* name, const QString& text, QKeySequence::StandardKey key, bool enabled, auto slot) {
    // The part after the tab is only shown in the menu's shortcut column; it registers no shortcut
    // that could compete with keyPressEvent.
    QAction* action = menu->addAction(text + u'\t' + QKeySequence(key).toString(QKeySequence::NativeText));
    action->setObjectName(QLatin1String(name));
    action->setEnabled(enabled);
    connect(action, &QAction::triggered, this, slot);
  };
  add("edit-undo", QLineEdit::tr("&Undo"), QKeySequence::Undo, editable && isUndoAvailable(), &QLineEdit::undo);
  add("edit-redo", QLineEdit::tr("&Redo"), QKeySequence::Redo, editable && isRedoAvailable(), &QLineEdit::redo);
  menu->addSeparator();
  add("edit-cut", QLineEdit::tr("Cu&t"), QKeySequence::Cut, editable && selected, &QLineEdit::cut);
  add("edit-copy", QLineEdit::tr("&Copy"), QKeySequence::Copy, selected, &QLineEdit::copy);
  const QClipboard* clipboard = QGuiApplication::clipboard();
  // Goes through PasteText and reads the clipboard again when chosen, as its content may have
  // changed while the menu was open.
  add("edit-paste", QLineEdit::tr("&Paste"), QKeySequence::Paste, editable && !clipboard->text().isEmpty(),
      Command([this] { PasteText(QGuiApplication::clipboard()->text()); }));
  add("edit-delete", QLineEdit::tr("Delete"), QKeySequence::Delete, editable && selected, &QLineEdit::del);
  menu->addSeparator();
  // Off when everything is selected already, and also for an empty text, where both strings are
  // empty.
  add("select-all", QLineEdit::tr("Select All"), QKeySequence::SelectAll, selectedText() != text(),
      &QLineEdit::selectAll);
  return menu;
}

void TCustomSpin::contextMenuEvent(QContextMenuEvent* e) {
  QMenu* menu = CreateEditMenu();
  // popup returns at once, so the menu has to delete itself on closing; otherwise one more would
  // stay with the edit after each use.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(e->globalPos());
}

// The middle button pastes the X selection where the desktop has one.
void TCustomSpin::mouseReleaseEvent(QMouseEvent* e) {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  if (e->button() == Qt::MiddleButton && clipboard->supportsSelection()) {
    if (CanEditText()) {
      // With a selection left, PasteText would replace it instead of inserting at the cursor.
      deselect();
      PasteText(clipboard->text(QClipboard::Selection));
    }
    // Taken even when the text is locked, so that QLineEdit does not run its own middle-button
    // paste.
    e->accept();
    return;
  }
  TCustomEditEx::mouseReleaseEvent(e);
}

void TCustomSpin::dragEnterEvent(QDragEnterEvent* e) {
  if (CanEditText())
    TCustomEditEx::dragEnterEvent(e);
  else
    e->ignore();
}

void TCustomSpin::dragMoveEvent(QDragMoveEvent* e) {
  if (CanEditText())
    TCustomEditEx::dragMoveEvent(e);
  else
    e->ignore();
}

// A drop goes in at the drop point like a paste: trimmed, and only when the
// text it makes is taken.
void TCustomSpin::dropEvent(QDropEvent* e) {
  if (!CanEditText()) {
    e->ignore();
    return;
  }
  const QString dropped = e->mimeData()->text();
  // A null string means the data holds no text at all; QLineEdit decides about such a drop.
  if (dropped.isNull()) {
    TCustomEditEx::dropEvent(e);
    return;
  }
  const QString trimmed = dropped.trimmed();
  // The trial text has the piece inserted at the drop point: " 7 " dropped after the 1 of "125" is
  // judged as "1725".
  if (!AcceptsPastedText(QString(text()).insert(cursorPositionAt(e->position().toPoint()), trimmed))) {
    DefaultBeep();
    e->ignore();
    return;
  }
  // The data of the incoming event belongs to the drag and is not altered; a second event carries
  // the trimmed text to QLineEdit. It is used only during the call, so a local object is enough.
  QMimeData cleaned;
  cleaned.setText(trimmed);
  QDropEvent drop(e->position(), e->possibleActions(), &cleaned, e->buttons(), e->modifiers());
  drop.setDropAction(e->dropAction());
  TCustomEditEx::dropEvent(&drop);
  // The outcome is copied back to the real event, from which the drag's source learns whether the
  // text was taken and whether it was moved or copied.
  e->setDropAction(drop.dropAction());
  e->setAccepted(drop.isAccepted());
}
