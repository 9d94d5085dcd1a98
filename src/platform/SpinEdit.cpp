#include "platform/SpinEdit.h"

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

QValidator::State TSpinEdit::validate(QString& text, int&) const {
  const QString t = text.trimmed();
  int value = 0;
  if (ReadInteger(t, value)) return value >= minimum() && value <= maximum() ? QValidator::Acceptable
                                                                            : QValidator::Intermediate;
  // Room to start typing a number.
  return t.isEmpty() || t == QLatin1String("-") || t == QLatin1String("+") ? QValidator::Intermediate
                                                                           : QValidator::Invalid;
}

void TSpinEdit::fixup(QString& text) const { text = textFromValue(Limited(text)); }
