#pragma once
// TRealSpin: the spin edit for floating-point values. The user types the
// value or steps it with the arrows and the Up and Down keys; it can be
// kept within limits or wrapped round, and is shown in one of four number
// formats with the process-wide separators.

#include <functional>

#include "widgets/SpinButtons.h"

enum TNumberFormat { nfStandard, nfScientific, nfFixed, nfThousands };

class TRealSpin : public TCustomSpin {
  Q_OBJECT

 public:
  explicit TRealSpin(QWidget* owner = nullptr);

  // Step of one arrow click or key press (ten steps with Ctrl held).
  double Increment = 1;
  // The limits, used while UseLimit is on.
  double MinValue = 0;
  double MaxValue = 0;
  // Digits of the scientific, fixed and thousands formats.
  int Digits = 5;
  TNumberFormat NumFormat = nfStandard;
  // Lets OnIncrement compute each step instead of Increment.
  bool OwnerIncrement = false;
  // Inc is true for a step up; the handler changes Value in place.
  std::function<void(TRealSpin* Sender, bool Inc, double& Value)> OnIncrement;

  double Value() const { return FValue; }
  // Sets the value (limited) and shows it in the display format.
  void AssignValue(double x);
  // The last value read from a readable text or assigned.
  double LastGoodValue() const { return FLastGoodValue; }

  // The value kept within the limits (or wrapped round, reporting OnWrap)
  // while UseLimit is on.
  double ApplyLimits(double x);
  // The value of the text, or LastGoodValue when the text is no number.
  double ReadTextValue();
  // Writes the limited value into the text in the display format.
  void DisplayValue(double x);
  // The text of a value in the display format.
  QString FormatValue(double x) const;

  // One step up or down; the arrows and the Up and Down keys run these.
  virtual void StepUp();
  // Whether a typed character may enter the text.
  virtual bool AcceptsChar(QChar c);
  virtual void StepDown();

 protected:
  void Change() override;
  bool AcceptsPastedText(const QString& result) const override;
  void keyPressEvent(QKeyEvent* e) override;
  void inputMethodEvent(QInputMethodEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  void Step(bool up);
  bool AcceptsText(const QString& text);

  double FValue = 0;
  double FLastGoodValue = 0;
};
