#pragma once
// The printed evaluation report: a title block, then one block per
// vehicle in the table's order, written as lines of text through the
// printer text channel: labels bold, values regular, every line after the
// first behind a margin of eight spaces.

#include <QString>
#include <functional>

#include "core/Project.h"
#include "platform/PrinterChannel.h"

class QPaintDevice;
class QWidget;

// Asks the user where to print. Returns the device to print on (it must
// outlive the report), or nullptr when the user cancels.
using TPrintDialogFunc = std::function<QPaintDevice*(QWidget* parent)>;
// Replaces the print dialog (tests); an empty function restores the
// standard dialog on the program's printer.
void SetPrintDialogFunc(TPrintDialogFunc func);

// The Print command: the print dialog, then the report with the hourglass
// cursor up. Cancelling prints nothing. Errors of the printer go on to the
// caller once the job is closed and the cursor restored.
void PrintReport(const TProject& project, const TDate& today, QWidget* parent = nullptr);
// Print Preview: the report's pages in a window sized to the screen, each
// page fitted to the window's width, on the program's printer as Print
// Setup left it.
void PreviewReport(const TProject& project, const TDate& today, QWidget* parent = nullptr);
// The whole report as one job on the given device: a printer from a print
// preview (QPrintPreviewDialog::paintRequested), a PDF writer, an image.
void RenderReport(QPaintDevice* device, const TProject& project, const TDate& today);

// The report's channel, bound to whatever device it prints on; its font is
// the printer canvas font, kept between reports.
TPrinterChannel& ReportChannel();

// The steps of the report, writing to the open channel.
void PrintEvaluation(const TProject& project, const TDate& today);
void PrintReportHeader(const TProject& project, const TDate& today);
void PrintVehicle(const TVehicleRecord& record);
void PrintAccessories(const TVehicleRecord& record);

// Writes the text; the line goes on.
void ReportText(const QString& text);
// Writes the text, ends the line and writes the margin of the next one.
void ReportLine(const QString& text);
// The label in bold, then the value in regular type.
void ReportField(const QString& label, const QString& value, bool endLine);

// Pads a text with spaces to n average characters of the canvas font, the
// spaces after it (PadRightToWidth) or before it (PadLeftToWidth).
QString PadRightToWidth(const TPrinterChannel& canvas, const QString& text, int n);
QString PadLeftToWidth(const TPrinterChannel& canvas, const QString& text, int n);
