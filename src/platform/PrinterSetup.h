#pragma once
// Print Setup: the printer (or a PDF file), its paper, the orientation and
// the margins. What the user chooses there is what prints for the rest of
// the run, also after the print dialog, which would otherwise put back the
// printer's own paper. Asked through one hook so tests can answer it
// without a window.

#include <QDialog>
#include <QPageLayout>
#include <functional>
#include <optional>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPrinter;
class QRadioButton;
class QWidget;

// The choice of printers: the print system's, then a PDF file, named in the
// words of the program's language.
QString PdfFileChoice();

class TPrintSetupDlg : public QDialog {
  Q_OBJECT

 public:
  TPrintSetupDlg(QPrinter& printer, QWidget* parent = nullptr);

  // Sets the printer as chosen, then closes.
  void accept() override;

 private:
  // The papers of the printer chosen, the printer's paper selected.
  void FillPapers();

  // The parts; tests find each by its object name, the field's without the F.
  QComboBox* FPrinterList = nullptr;
  // Shown only when the print system has no printer.
  QLabel* FNoPrinterNote = nullptr;
  QComboBox* FPaperList = nullptr;
  QRadioButton* FPortraitRadio = nullptr;
  QRadioButton* FLandscapeRadio = nullptr;
  QDoubleSpinBox* FLeftMarginSpin = nullptr;
  QDoubleSpinBox* FTopMarginSpin = nullptr;
  QDoubleSpinBox* FRightMarginSpin = nullptr;
  QDoubleSpinBox* FBottomMarginSpin = nullptr;

  QPrinter& FPrinter;
};

// Answers the dialog with mrOk or mrCancel, adjusting the printer as a user would.
using TPrinterSetupHook = std::function<int(QPrinter& printer, QWidget* parent)>;
// Replaces the hook (tests); an empty function restores the real dialog.
void SetPrinterSetupHook(TPrinterSetupHook hook);

// Shows the setup dialog for the printer modally; mrOk or mrCancel. On OK
// the printer's page layout is kept as the run's page setup.
int ExecPrinterSetup(QPrinter& printer, QWidget* parent);
// The page layout chosen in Print Setup in this run; none before the first OK.
std::optional<QPageLayout> ChosenPageLayout();
// Puts the page layout chosen in Print Setup back on the printer (after the
// print dialog, which sets the printer's own paper); nothing without one.
void ApplyChosenPageLayout(QPrinter& printer);
// Forgets the page layout chosen (tests, a new run).
void ForgetChosenPageLayout();
