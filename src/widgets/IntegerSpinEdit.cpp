#include "widgets/IntegerSpinEdit.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <algorithm>

namespace {

// An optional sign and up to nine digits: long enough for any limit, short
// enough never to overflow.
bool ReadInteger(const QString& text, int& value) {
  static const QRegularExpression integer(QStringLiteral("^[+-]?[0-9]{1,9}$"));
  if (!integer.match(text).hasMatch()) return false;
  value = text.toInt();
  return true;
}

}  // namespace

TSpinEdit::TSpinEdit(QWidget* parent) : QSpinBox(parent) {}

int TSpinEdit::Limited(const QString& text) const {
  int value = 0;
  if (!ReadInteger(text.trimmed(), value)) return minimum();
  return std::clamp(value, minimum(), maximum());
}

int TSpinEdit::Value() const { return Limited(cleanText()); }

QValidator::State TSpinEdit::validate(QString& text, int& pos) const {
  // Blanks, tabs and line breaks (from a paste) never stay in the box: it
  // shows the year it holds.
  const QString t = text.trimmed();
  if (t != text) {
    pos = std::clamp(pos - static_cast<int>(text.indexOf(t)), 0, static_cast<int>(t.size()));
    text = t;
  }
  int value = 0;
  if (ReadInteger(t, value))
    return value >= minimum() && value <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
  // Room to start typing a number.
  return t.isEmpty() || t == QLatin1String("-") || t == QLatin1String("+") ? QValidator::Intermediate
                                                                           : QValidator::Invalid;
}

void TSpinEdit::fixup(QString& text) const { text = textFromValue(Limited(text)); }

// At a limit Qt refuses the step toward it before it reads a typed number,
// and the typed text would stay beside the old value. While the text is not
// the value's own, every step is allowed: the step takes the typed number
// in, brought within the limits.
QAbstractSpinBox::StepEnabled TSpinEdit::stepEnabled() const {
  if (!isReadOnly() && lineEdit()->text() != textFromValue(value())) return StepUpEnabled | StepDownEnabled;
  return QSpinBox::stepEnabled();
}
