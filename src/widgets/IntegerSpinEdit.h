#pragma once
// TSpinEdit: the integer spin box. A number outside the limits may be typed;
// it is brought to the nearer limit when the box is left, stepped or set,
// and a text that is no integer reads as the minimum. After a step the box
// shows its value.

#include <QSpinBox>

class TSpinEdit : public QSpinBox {
  Q_OBJECT

 public:
  explicit TSpinEdit(QWidget* parent = nullptr);

  // The integer of the text within the limits, whatever the box shows.
  int Value() const;

 protected:
  QValidator::State validate(QString& text, int& pos) const override;
  StepEnabled stepEnabled() const override;
  void fixup(QString& text) const override;

 private:
  int Limited(const QString& text) const;
};
