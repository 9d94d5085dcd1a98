#include "widgets/RealSpinEdit.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <cmath>

#include "core/Formatting.h"
#include "core/SystemData.h"
#include "platform/Command.h"
#include "platform/LocaleSeparators.h"
#include "platform/QtText.h"

namespace {

// Number text as the program's characters. Windows-1252 has no narrow
// no-break space; it counts as the no-break space the locale's one is
// taken for.
std::string NumberChars(const QString& text) {
  QString chars = text;
  chars.replace(QChar(0x202F), QChar(0x00A0));
  return ToAnsi(chars);
}

}  // namespace

TRealSpin::TRealSpin(QWidget* owner) : TCustomSpin(owner) {
  ArrowPair()->OnUpClick = [this](TUpDownButton*) { StepUp(); };
  ArrowPair()->OnDownClick = [this](TUpDownButton*) { StepDown(); };
  FLastGoodValue = FValue;
}

double TRealSpin::ApplyLimits(double x) {
  if (!UseLimit) return x;
  const bool wrapping = Wrap && MinValue != MaxValue && std::isfinite(x);
  double r = x;
  if (x >= MaxValue) {
    // Going round past the maximum keeps what is left after taking
    // MaxValue away as often as it goes. That needs a positive maximum to
    // ever end; otherwise the value stops at the maximum.
    if (wrapping && MaxValue > 0) {
      r = MinValue + std::fmod(r, MaxValue);
      NotifyWrap(wmPastMaximum);
    } else {
      r = MaxValue;
    }
  }
  if (x < MinValue) {
    if (wrapping) {
      // Reflected at the minimum once: a second reflection would only bring
      // back the value it started from.
      if (r < MinValue) r = MinValue - r;
      r = MaxValue - r;
      NotifyWrap(wmPastMinimum);
    } else {
      r = MinValue;
    }
  }
  return r;
}

void TRealSpin::AssignValue(double x) {
  const double v = ApplyLimits(x);
  FLastGoodValue = v;
  FValue = v;
  DisplayValue(v);
}

QString TRealSpin::FormatValue(double x) const {
  const bool tooLong = std::fabs(x) >= 1e18;
  switch (NumFormat) {
    case nfStandard: return FromAnsi(GeneralText(x));
    case nfScientific: return FromAnsi(ExponentText(x, Digits, 1));
    case nfFixed: return FromAnsi(tooLong ? GeneralText(x) : FixedText(x, Digits));
    case nfThousands: return FromAnsi(tooLong ? GeneralText(x) : ThousandsText(x, Digits));
  }
  return text();
}

void TRealSpin::DisplayValue(double x) { setText(FormatValue(ApplyLimits(x))); }

double TRealSpin::ReadTextValue() {
  if (const std::optional<double> number = ReadNumberText(NumberChars(text()))) {
    const double v = ApplyLimits(*number);
    FLastGoodValue = v;
    return v;
  }
  return FLastGoodValue;
}

void TRealSpin::Change() {
  FValue = ReadTextValue();
  TCustomSpin::Change();
}

// A paste must leave a number in the box, so that the box shows what it
// holds.
bool TRealSpin::AcceptsPastedText(const QString& result) const {
  return ReadNumberText(NumberChars(result)).has_value();
}

void TRealSpin::StepUp() { Step(true); }
void TRealSpin::StepDown() { Step(false); }

void TRealSpin::Step(bool up) {
  const bool ctrl = QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier;
  const double step = ctrl ? Increment * 10 : Increment;
  if (isReadOnly()) {
    DefaultBeep();
  } else if (OwnerIncrement) {
    double v = FValue;
    if (OnIncrement) OnIncrement(this, up, v);
    AssignValue(v);
  } else {
    AssignValue(up ? FValue + step : FValue - step);
  }
}

bool TRealSpin::AcceptsChar(QChar c) {
  const std::string ansi = NumberChars(QString(c));
  if (ansi.size() != 1) return false;
  const auto code = static_cast<unsigned char>(ansi[0]);
  if (!EditorEnabled && (code >= 32 || code == 8)) return false;
  if (code < 32) return code != 13;
  const char ch = static_cast<char>(code);
  return ch == '+' || ch == '-' || (ch >= '0' && ch <= '9') || ch == 'E' || ch == 'e' ||
         ch == SystemData.GetDecimalSeparator() || ch == SystemData.GetThousandSeparator();
}

// Every character must be accepted for the text to go in; a refusal beeps.
bool TRealSpin::AcceptsText(const QString& text) {
  for (QChar c : text) {
    if (!AcceptsChar(c)) {
      DefaultBeep();
      return false;
    }
  }
  return true;
}

void TRealSpin::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Up || e->key() == Qt::Key_Down) {
    RunReportingErrors([this, up = e->key() == Qt::Key_Up] { up ? StepUp() : StepDown(); });
    e->accept();
    return;
  }
  // Keys that produce a character (the Delete key's DEL does not count:
  // it edits like the cursor keys) pass the character filter first. With
  // Ctrl held a key is a command (Ctrl+V pastes) and types nothing.
  const Qt::KeyboardModifiers held = e->modifiers() & ~Qt::KeypadModifier;
  const bool command = held == Qt::ControlModifier || held == (Qt::ControlModifier | Qt::ShiftModifier);
  const QString typed = e->key() == Qt::Key_Delete || command ? QString() : e->text();
  if (!typed.isEmpty() && !AcceptsText(typed)) {
    e->accept();
    return;
  }
  TCustomSpin::keyPressEvent(e);
}

void TRealSpin::inputMethodEvent(QInputMethodEvent* e) {
  if (!e->commitString().isEmpty() && !AcceptsText(e->commitString())) {
    e->accept();
    return;
  }
  TCustomSpin::inputMethodEvent(e);
}

void TRealSpin::focusOutEvent(QFocusEvent* e) {
  TCustomSpin::focusOutEvent(e);
  // Only leaving the box for another control brings text and value
  // together; a context menu or another window taking the focus does not.
  if (e->reason() == Qt::PopupFocusReason || e->reason() == Qt::ActiveWindowFocusReason) return;
  if (text().isEmpty()) AssignValue(FLastGoodValue);
  AssignValue(FValue);
}

void TRealSpin::changeEvent(QEvent* e) {
  if (e->type() != QEvent::LocaleChange) {
    TCustomSpin::changeEvent(e);
    return;
  }
  // The user changed the number format: show the value with the new
  // separators; the program's own choice of separators stays as it was.
  const bool remembered = UseLocaleSeparators;
  RunReportingErrors([this] {
    SetSeparators(true);
    DisplayValue(FValue);
  });
  SetSeparators(remembered);
}
