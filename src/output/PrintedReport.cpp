#include "output/PrintedReport.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPaintEngine>
#include <QStandardPaths>
#include <algorithm>
#include <string>

#include "core/Formatting.h"
#include "core/Units.h"
#include "output/ReportTexts.h"
#include "platform/Command.h"
#include "platform/ModalDialogs.h"
#include "platform/PrinterSetup.h"
#include "platform/ProjectFiles.h"
#include "platform/QtExtras.h"
#include "platform/QtText.h"
#include "widgets/ScreenPlacement.h"

namespace {

const QString Margin = QStringLiteral("        ");
// The rule under a vehicle's number: as long as the line has room for, up
// to 134 hyphens, ending a margin's width from the right edge.
constexpr int LongestRule = 134;

TPrintDialogFunc DialogFunc;

// Where the report goes as a PDF file when nothing else was chosen: the
// documents folder, named after the job.
QString DefaultPdfPath(const QString& documentName) {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
  const QString base = QFileInfo(documentName).completeBaseName();
  return QDir(folder).filePath((base.isEmpty() ? documentName : base) + QStringLiteral(".pdf"));
}

QPaintDevice* StandardPrintDialog(QWidget* parent) {
  QPrinter& printer = Printer();
  // Without a printer the dialog offers the PDF file, and says why.
  TQtExtras& extras = QtExtras();
  const bool noPrinter = extras.PrinterNames().isEmpty();
  if (noPrinter) {
    extras.SetOutputFormat(printer, QPrinter::PdfFormat);
    if (extras.OutputFileName(printer).isEmpty())
      extras.SetOutputFileName(printer, DefaultPdfPath(extras.DocName(printer)));
  }
  // The report always prints whole; a page range would be ignored.
  const int result = extras.RunPrintDialog(printer, parent, false, [noPrinter](QDialog& dialog) {
    if (noPrinter)
      if (auto* column = qobject_cast<QBoxLayout*>(dialog.layout())) {
        auto* note = new QLabel(QCoreApplication::translate("PrintedReport",
                                                            "No printer is set up on this computer, so the report is "
                                                            "saved as a PDF file. To print on paper, add a printer in "
                                                            "the desktop's printer settings."),
                                &dialog);
        note->setObjectName(QStringLiteral("NoPrinterNote"));
        note->setWordWrap(true);
        column->insertWidget(0, note);
      }
    return ExecDialog(dialog);
  });
  if (result != QDialog::Accepted) return nullptr;
  // The print dialog sets the printer's own paper: Print Setup's choice prints.
  ApplyChosenPageLayout(printer);
  return &printer;
}

// The hourglass for as long as the job runs, whichever way it ends.
class TWaitCursor {
 public:
  TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
  TWaitCursor(const TWaitCursor&) = delete;
  TWaitCursor& operator=(const TWaitCursor&) = delete;
};

// A font style is a set: bold replaces whatever style the font had.
void SetStyle(QFont& font, bool bold) {
  font.setBold(bold);
  font.setItalic(false);
  font.setUnderline(false);
  font.setStrikeOut(false);
}

void SetFontStyle(bool bold) { SetStyle(ReportChannel().Font, bold); }

void SetFontSize(int points) { ReportChannel().Font.setPointSize(points); }

// A field whose value is a record text or a number text (single-byte).
// `label` is marked with QT_TRANSLATE_NOOP and translated here.
void AnsiField(const char* label, const std::string& value, bool endLine) {
  ReportField(QCoreApplication::translate("PrintedReport", label), FromAnsi(value), endLine);
}

// The number of spaces that widen a text to n average characters.
int PaddingSpaces(const TPrinterChannel& canvas, const QString& text, int n) {
  const int space = canvas.TextWidth(QStringLiteral(" "));
  if (space <= 0) return 0;
  return (n * canvas.AverageCharWidth() - canvas.TextWidth(text)) / space;
}

// As many hyphens as fit between the write position and a margin's width
// from the right edge, in the font of the moment.
QString FittingRule() {
  const TPrinterChannel& channel = ReportChannel();
  const int hyphen = channel.TextWidth(QStringLiteral("-"));
  const int room = channel.PrintableWidth() - channel.WrapIndent - channel.Position().x();
  QString rule(hyphen > 0 ? std::clamp(room / hyphen, 0, LongestRule) : 0, QLatin1Char('-'));
  while (!rule.isEmpty() && channel.TextWidth(rule) > room) rule.chop(1);
  return rule;
}

}  // namespace

TPrinterChannel& ReportChannel() {
  static TPrinterChannel* channel = [] {
    // The canvas starts in the desktop's own face at the report's body size,
    // so the first report of a run looks like every later one.
    auto* c = new TPrinterChannel;
    c->Font = QGuiApplication::font();
    c->Font.setPointSize(10);
    SetStyle(c->Font, false);
    qAddPostRoutine([] {
      delete channel;
      channel = nullptr;
    });
    return c;
  }();
  return *channel;
}

void SetPrintDialogFunc(TPrintDialogFunc func) { DialogFunc = std::move(func); }

void PrintReport(const TProject& project, const TDate& today, QWidget* parent) {
  // The job's name, which the print dialog also offers as the PDF's name.
  QtExtras().SetDocName(Printer(), ReportDocumentName(project));
  QPaintDevice* device = DialogFunc ? DialogFunc(parent) : StandardPrintDialog(parent);
  if (device == nullptr) return;
  TWaitCursor wait;
  RenderReport(device, project, today);
}

namespace {
// A preview no wider than this shows a page at about its printed size.
constexpr int PreviewWidth = 1000;
}  // namespace

void PreviewReport(const TProject& project, const TDate& today, QWidget* parent) {
  QtExtras().RunPreview(
      Printer(), parent, Command([&project, &today](QPrinter* printer) { RenderReport(printer, project, today); }),
      [](QDialog& preview) {
        preview.setWindowTitle(QCoreApplication::translate("PrintedReport", "Print Preview"));
        // As tall as the screen allows, and the page as wide as the window.
        PlaceInside(preview,
                    QSize(std::min(PreviewWidth, AvailableArea(preview).width()), AvailableArea(preview).height()));
        if (auto* fitWidth = preview.findChild<QAction*>(QStringLiteral("fitWidthAction"))) fitWidth->trigger();
        return ExecDialog(preview);
      });
}

void RenderReport(QPaintDevice* device, const TProject& project, const TDate& today) {
  // Printed to a file, the report never replaces a project; a preview
  // paints on its own engine and writes nothing.
  if (QPrinter* printer = AsPrinter(device)) {
    const QString file = QtExtras().OutputFileName(*printer);
    if (!file.isEmpty() && printer->paintEngine()->type() == QPaintEngine::Pdf)
      CheckExportTarget(FileSystemPath(file), project.ProjectFileName);
  }
  TPrinterChannel& channel = ReportChannel();
  try {
    channel.Open(device);
    // A line too long for the page goes on behind the margin, as the
    // report's other lines start: the margin in the report's body type.
    const QFont font = channel.Font;
    SetStyle(channel.Font, false);
    channel.Font.setPointSize(10);
    channel.WrapIndent = channel.TextWidth(Margin);
    channel.Font = font;
    PrintEvaluation(project, today);
  } catch (...) {
    // The pages written so far still go to the printer.
    channel.CloseQuietly();
    throw;
  }
  channel.Close();
}

void PrintEvaluation(const TProject& project, const TDate& today) {
  PrintReportHeader(project, today);
  for (int i = 0; i < project.VehicleCount; ++i) {
    ReportLine(QString());
    SetFontStyle(true);
    ReportText(QCoreApplication::translate("PrintedReport", "Vehicle #: ") + QString::number(i + 1));
    ReportLine(FittingRule());
    SetFontStyle(false);
    PrintVehicle(project.Vehicles[i]);
  }
}

void PrintReportHeader(const TProject& project, const TDate& today) {
  for (int i = 0; i < 3; ++i) ReportLine(QString());
  SetFontSize(14);
  SetFontStyle(true);
  ReportLine(QCoreApplication::translate("PrintedReport", "VELMORA EVALUATION INFORMATION"));
  ReportText(QCoreApplication::translate("PrintedReport", "Project: ") + ProjectFileTitle(project));
  ReportText(QCoreApplication::translate("PrintedReport", "  Date: ") + QString::fromStdString(DateText(today)));
  ReportLine(QString());
  SetFontSize(10);
  SetFontStyle(false);
}

void PrintVehicle(const TVehicleRecord& r) {
  AnsiField(QT_TRANSLATE_NOOP("PrintedReport", "Description: "), r.Description, true);
  AnsiField(QT_TRANSLATE_NOOP("PrintedReport", "Make: "), PadRight(r.Make, 21), false);
  AnsiField(QT_TRANSLATE_NOOP("PrintedReport", "  Model: "), PadRight(r.Model, 21), false);
  AnsiField(QT_TRANSLATE_NOOP("PrintedReport", "  Year: "), std::to_string(r.Year), true);
  AnsiField(QT_TRANSLATE_NOOP("PrintedReport", "Price: "), PadLeft(MoneyText(r.Price, 2), 10), false);
  AnsiField(ForDistanceUnit(QT_TRANSLATE_NOOP("PrintedReport", "    Mileage: "),
                            QT_TRANSLATE_NOOP("PrintedReport", "    Mileage (km): ")),
            PadLeft(DistanceText(r.Mileage), 10), false);
  AnsiField(QT_TRANSLATE_NOOP("PrintedReport", "    Rating: "), PadLeft(RatingText(r.Rating), 10), true);
  AnsiField(QT_TRANSLATE_NOOP("PrintedReport", "Tires: "), PadRight(ShownConditionWord(r.Tires), 12), false);
  AnsiField(QT_TRANSLATE_NOOP("PrintedReport", " Body: "), PadRight(ShownConditionWord(r.Body), 12), false);
  AnsiField(QT_TRANSLATE_NOOP("PrintedReport", " Engine: "), PadRight(ShownConditionWord(r.Engine), 12), false);
  AnsiField(QT_TRANSLATE_NOOP("PrintedReport", " DriveTrain: "), PadRight(ShownConditionWord(r.Drivetrain), 12), false);
  AnsiField(QT_TRANSLATE_NOOP("PrintedReport", " Overall: "), PadRight(ShownReliabilityWord(r.Reliability), 12), true);
  PrintAccessories(r);
}

void PrintAccessories(const TVehicleRecord& r) {
  ReportField(QCoreApplication::translate("PrintedReport", "Accessories: "), QString(), false);
  if (HasNoAccessories(r)) {
    ReportLine(QCoreApplication::translate("PrintedReport", " None"));
    return;
  }
  ReportLine(QString());
  const TPrinterChannel& canvas = ReportChannel();
  for (const TAccessory& a : r.Accessories) {
    if (a.Name.empty() || a.Value == 0) continue;
    ReportText(QStringLiteral("   ") + PadRightToWidth(canvas, FromAnsi(a.Name), 26));
    ReportLine(PadLeftToWidth(canvas, FromAnsi(MoneyText(a.Value, 2)), 10));
  }
  ReportText(QCoreApplication::translate("PrintedReport", "Total:"));
  ReportLine(FromAnsi(PadLeft(MoneyText(AccessoriesTotal(r), 2), 31)));
}

void ReportText(const QString& text) { ReportChannel().Write(text); }

void ReportLine(const QString& text) {
  TPrinterChannel& channel = ReportChannel();
  channel.Write(text);
  channel.EndLine();
  channel.Write(Margin);
}

void ReportField(const QString& label, const QString& value, bool endLine) {
  SetFontStyle(true);
  ReportText(label);
  SetFontStyle(false);
  ReportText(value);
  if (endLine) ReportLine(QString());
}

QString PadRightToWidth(const TPrinterChannel& canvas, const QString& text, int n) {
  const int k = PaddingSpaces(canvas, text, n);
  return k > 0 ? text + QString(k, QLatin1Char(' ')) : text;
}

QString PadLeftToWidth(const TPrinterChannel& canvas, const QString& text, int n) {
  const int k = PaddingSpaces(canvas, text, n);
  return k > 0 ? QString(k, QLatin1Char(' ')) + text : text;
}
