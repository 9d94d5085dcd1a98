#pragma once
// TAutoButton: a push button that repeats its click while it is held down.
// The repetition has its own timer (not Qt's auto-repeat) so the first
// repeat and the pace between repeats are ours to set.

#include <QAbstractButton>
#include <functional>

class QTimer;

class TAutoButton : public QAbstractButton {
  Q_OBJECT

 public:
  explicit TAutoButton(QWidget* owner = nullptr);

  // Milliseconds from the press to the first repeated click.
  int InitialDelay = 400;
  // Milliseconds between further repeated clicks.
  int RepeatDelay = 100;
  // Repeat the click while the button is held.
  bool DoRepeat = false;

  // Every click, the repeated ones included (Qt's clicked() fires as well).
  std::function<void(TAutoButton* Sender)> OnClick;
  // A mouse press on the button, any mouse button.
  std::function<void(TAutoButton* Sender, Qt::MouseButton Button)> OnMouseDown;
  // After every mouse release, wherever it happens.
  std::function<void(TAutoButton* Sender)> OnMouseUp;

  // Clicks the button as a release over it would.
  void Click();
  // True from a mouse press (any mouse button) to its release.
  bool IsPressed() const { return FPressed; }
  // The repeat timer: none before the first repeating press.
  QTimer* RepeatClock() const { return FClock; }
  // One tick of the repeat timer: clicks while the button is held down
  // with the mouse over it.
  void RepeatTick();

  QSize sizeHint() const override;

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void changeEvent(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  // The raised or (while down) sunken button face.
  void PaintFace(QPainter& painter);

 private:
  void StopClock();

  QTimer* FClock = nullptr;
  bool FPressed = false;
  bool FLeftHeld = false;
};
