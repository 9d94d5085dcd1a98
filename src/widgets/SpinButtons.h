#pragma once
// The building blocks of the program's spin edits: arrow buttons that
// repeat while held, the up/down pair, an edit with alignment and a
// kill-focus event, the units panel, and TCustomSpin, the edit with the
// arrow pair at its right end that every spin edit derives from.

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <functional>

#include "widgets/AutoRepeatButton.h"

class QMenu;

// The short warning sound of a refused key or step. Every spin edit beeps
// through this one function so tests can count the beeps.
void DefaultBeep();
// Replaces the sound (tests); an empty function restores the system beep.
void SetBeepHook(std::function<void()> hook);

// An auto-repeat button that draws an up or a down arrow.
class TArrowButton : public TAutoButton {
  Q_OBJECT

 public:
  explicit TArrowButton(QWidget* owner = nullptr);

  // False: a downward arrow; true: an upward one.
  bool UpArrow() const { return FUpArrow; }
  void SetUpArrow(bool value);
  // Draws the dotted focus rectangle.
  bool FocusMark() const { return FFocusMark; }
  void SetFocusMark(bool value);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  bool FUpArrow = false;
  bool FFocusMark = false;
};

// An up and a down arrow button stacked in one small control.
class TUpDownButton : public QWidget {
  Q_OBJECT

 public:
  explicit TUpDownButton(QWidget* owner = nullptr);

  std::function<void(TUpDownButton* Sender)> OnUpClick;
  std::function<void(TUpDownButton* Sender)> OnDownClick;
  // Receives the focus when an arrow is pressed with the mouse.
  QPointer<QWidget> FocusControl;

  // True while either arrow button is pressed.
  bool Pressed() const;
  TArrowButton* UpArrowButton() const { return FUpArrowButton; }
  TArrowButton* DownArrowButton() const { return FDownArrowButton; }
  // The button that shows the focus mark and answers the Space key.
  TArrowButton* ActiveArrow() const { return FActiveArrow; }
  void MoveFocusMark(TArrowButton* button);

  // Whether the pair is in the Tab order (off by default).
  bool TabStop() const { return (focusPolicy() & Qt::TabFocus) != 0; }
  void SetTabStop(bool value);

  // Places the pair; the width grows to at least 15 and the buttons fill
  // the height, overlapping by one pixel row.
  void SetBounds(int left, int top, int width, int height);
  // Sizes the two buttons for a pair of width × height and returns the
  // width and height the pair must take for them.
  void FitButtons(int& width, int& height);

  QSize sizeHint() const override { return QSize(17, 23); }

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  TArrowButton* MakeArrowButton();
  void ArrowClick(TAutoButton* sender);
  void ArrowMouseDown(TAutoButton* sender, Qt::MouseButton button);
  bool CanFocus() const { return isEnabled() && isVisible(); }

  TArrowButton* FUpArrowButton = nullptr;
  TArrowButton* FDownArrowButton = nullptr;
  TArrowButton* FActiveArrow = nullptr;
};

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

// A single-line edit with a text alignment and a kill-focus event.
class TCustomEditEx : public QLineEdit {
  Q_OBJECT

 public:
  explicit TCustomEditEx(QWidget* owner = nullptr);

  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment value);
  // After the edit has lost the focus, for whatever reason.
  std::function<void(TCustomEditEx* Sender)> OnKillFocus;

 protected:
  void focusOutEvent(QFocusEvent* e) override;

 private:
  TAlignment FAlignment = taLeftJustify;
};

// The raised panel that shows a spin edit's units.
class TDisPanel : public QLabel {
  Q_OBJECT

 public:
  explicit TDisPanel(QWidget* owner = nullptr);
};

// Reported by a spin edit whose value went round past one of its limits.
enum TWrapMode { wmPastMaximum, wmPastMinimum };

// An edit with the up/down pair at its right end and an optional units
// panel just left of the pair. It holds no value itself: a subclass gives
// it one, hooks the arrows to its steps and filters the typed characters.
class TCustomSpin : public TCustomEditEx {
  Q_OBJECT

 public:
  explicit TCustomSpin(QWidget* owner = nullptr);

  // Typing, cutting and pasting allowed; when false only the arrows change
  // the value.
  bool EditorEnabled = true;
  // Subclasses keep the value between their minimum and maximum...
  bool UseLimit = false;
  // ...and wrap it round instead of stopping at the limits.
  bool Wrap = false;
  // Suppresses OnChange.
  bool BlockChangeEvent = false;
  // Selects the whole text when the edit receives the focus other than by
  // a click into it.
  bool AutoSelect = true;

  std::function<void(TCustomSpin* Sender, TWrapMode WrapMode)> OnWrap;
  // After every change of the text, typed or set.
  std::function<void(TCustomSpin* Sender)> OnChange;

  // The units text; empty hides the panel.
  QString UnitsString() const;
  void SetUnitsString(const QString& value);
  // Fixed width of the units panel; 0 sizes it to its text.
  int PanelWidth() const { return FPanelWidth; }
  void SetPanelWidth(int value);

  TUpDownButton* ArrowPair() const { return FArrowPair; }
  TDisPanel* UnitsPanel() const { return FUnitsPanel; }

  // The smallest height that shows a line of text inside the frame.
  int MinimumHeight() const;
  // Whether the user may change the text by typing, cutting or pasting.
  bool CanEditText() const { return EditorEnabled && !isReadOnly(); }
  // Puts pasted text, without the blanks, tabs and line breaks around it,
  // in place of the selection when the spin edit takes the text that makes;
  // otherwise beeps and changes nothing.
  void PasteText(const QString& pasted);
  // The edit's context menu, with the editing entries off while the text
  // may not be edited. The caller owns it.
  QMenu* CreateEditMenu();

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void NotifyWrap(TWrapMode mode);
  // Whether a paste or a drop may make the text `result`; this base takes
  // any text.
  virtual bool AcceptsPastedText(const QString& result) const;
  // Runs after every change of the text; raises OnChange unless blocked.
  virtual void Change();
  void SizeUnitsPanel();
  // Keeps the text clear of the arrow pair and the units panel.
  void FitEditArea();
  // Places the arrow pair and the units panel for the current size.
  void LayoutChildren();

  bool event(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void changeEvent(QEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dragMoveEvent(QDragMoveEvent* e) override;
  void dropEvent(QDropEvent* e) override;

 private:
  bool IsLockedEditingKey(QKeyEvent* e) const;
  void ShowEnabledState();

  TUpDownButton* FArrowPair = nullptr;
  TDisPanel* FUnitsPanel = nullptr;
  int FPanelWidth = 0;
};
