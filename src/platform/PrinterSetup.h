#pragma once
// The printer setup dialog (paper, orientation, margins of a printer),
// asked through one hook so tests can answer it without a window.

#include <functional>

class QPrinter;
class QWidget;

// Answers the dialog with mrOk or mrCancel, adjusting the printer as a user would.
using TPrinterSetupHook = std::function<int(QPrinter& printer, QWidget* parent)>;
// Replaces the hook (tests); an empty function restores the real dialog.
void SetPrinterSetupHook(TPrinterSetupHook hook);

// Shows the setup dialog for the printer modally; mrOk or mrCancel.
int ExecPrinterSetup(QPrinter& printer, QWidget* parent);
