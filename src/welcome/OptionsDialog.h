#pragma once
// The program options dialog: whether the welcome dialog opens at start, the
// language (the desktop's unless another is chosen; it changes at the next
// start), the colour set of the rating bands (standard, classic or high
// contrast), the unit of distances and the currency symbol.

#include <QDialog>
#include <QString>

#include "core/Units.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class TRadioGroup;

class TCarOptionsDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TCarOptionsDlg(QWidget* parent = nullptr);

  // Shows the stored setting and runs the dialog until "&Close".
  void ShowOptionsDialog();
  // Ticks the boxes from the settings file.
  void LoadOptions();
  // Stores each box as "1" or "0" and the language chosen; throws
  // EIniFileException when the file cannot be written. A new language is
  // said to come at the next start. The unit and the symbol are stored once
  // they differ from what the dialog showed: one never changed follows the
  // locale. A symbol that cannot be one (IsCurrencySymbol) is refused with a
  // message, and nothing is stored: false.
  bool SaveOptions();
  // Stores the boxes and announces it; the dialog stays open.
  void ApplyBtnClick();
  void HelpBtnClick();

 signals:
  // The settings file holds the options as shown: whoever shows them
  // (the colours) reads them again.
  void OptionsApplied();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void CreateUnitChoices();

  // The parts; tests and screen readers find each by its object name, the
  // field's name without the F (the frame: "Bevel1").
  QPushButton* FApplyBtn = nullptr;
  QPushButton* FCancelBtn = nullptr;
  QPushButton* FHelpBtn = nullptr;
  QFrame* FWelcomeFrame = nullptr;
  QCheckBox* FWelcomeChk = nullptr;
  QLabel* FLanguageLabel = nullptr;
  // "The desktop's language" (no code), then each language by its code.
  QComboBox* FLanguageCombo = nullptr;
  // One item per colour set, in the order of TColorSet.
  TRadioGroup* FColorsGroup = nullptr;
  // Miles, then kilometres.
  TRadioGroup* FDistanceGroup = nullptr;
  // The symbol typed or picked; the locale's first among those offered.
  QComboBox* FCurrencyCombo = nullptr;

  // The unit and symbol as LoadOptions showed them.
  TDistanceUnit FShownUnit = TDistanceUnit::Miles;
  QString FShownSymbol;
};
