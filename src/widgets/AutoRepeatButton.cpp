#include "widgets/AutoRepeatButton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QTimer>

#include "platform/Command.h"

TAutoButton::TAutoButton(QWidget* owner) : QAbstractButton(owner) {
  // Like a toolbar button it never takes the keyboard focus from the field
  // the user works in.
  setFocusPolicy(Qt::NoFocus);
  connect(this, &QAbstractButton::clicked, this, Command([this] {
            if (!OnClick) return;
            // A click that fails ends the repetition before its error is shown.
            try {
              OnClick(this);
            } catch (...) {
              StopClock();
              throw;
            }
          }));
}

void TAutoButton::Click() { emit clicked(isChecked()); }

void TAutoButton::RepeatTick() {
  if (FClock != nullptr) FClock->setInterval(RepeatDelay);
  if (!isDown() || !FLeftHeld) return;
  Click();
}

void TAutoButton::mousePressEvent(QMouseEvent* e) {
  FPressed = true;
  if (e->button() == Qt::LeftButton) FLeftHeld = true;
  QAbstractButton::mousePressEvent(e);
  // Every press belongs to the button, so none reaches the control below.
  e->accept();
  if (OnMouseDown) OnMouseDown(this, e->button());
  if (DoRepeat) {
    if (FClock == nullptr) {
      FClock = new QTimer(this);
      connect(FClock, &QTimer::timeout, this, Command(this, &TAutoButton::RepeatTick));
    }
    FClock->setInterval(InitialDelay);
    FClock->start();
  }
}

void TAutoButton::mouseReleaseEvent(QMouseEvent* e) {
  FPressed = false;
  if (e->button() == Qt::LeftButton) FLeftHeld = false;
  QAbstractButton::mouseReleaseEvent(e);
  e->accept();
  StopClock();
  if (OnMouseUp) OnMouseUp(this);
}

void TAutoButton::StopClock() {
  if (FClock != nullptr) FClock->stop();
}

// A button that disappears or is disabled while held gets no release.
void TAutoButton::hideEvent(QHideEvent* e) {
  StopClock();
  FPressed = FLeftHeld = false;
  QAbstractButton::hideEvent(e);
}

void TAutoButton::changeEvent(QEvent* e) {
  if (e->type() == QEvent::EnabledChange && !isEnabled()) {
    StopClock();
    FPressed = FLeftHeld = false;
  }
  QAbstractButton::changeEvent(e);
}

QSize TAutoButton::sizeHint() const {
  const QSize text = fontMetrics().size(Qt::TextShowMnemonic, this->text());
  return QSize(std::max(23, text.width() + 8), std::max(22, text.height() + 6));
}

void TAutoButton::PaintFace(QPainter& painter) {
  QStyleOptionButton option;
  option.initFrom(this);
  option.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
  style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &painter, this);
}

void TAutoButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintFace(painter);
  if (text().isEmpty()) return;
  const QRect r = rect().translated(isDown() ? QPoint(1, 1) : QPoint());
  style()->drawItemText(&painter, r, Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(), text(),
                        QPalette::ButtonText);
}
