#include "platform/PrinterChannel.h"

#include <cups/cups.h>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QPrinter>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <cerrno>

#include "platform/InOutError.h"

namespace {

// `message` is marked with QT_TRANSLATE_NOOP and translated here.
[[noreturn]] void Fail(const char* message) {
  throw EInOutError(QCoreApplication::translate("TPrinterChannel", message).toStdString(), EIO);
}

// The character boundaries of a text (after each character, combining marks
// and surrogate pairs kept with their base), so a split never cuts one.
std::vector<int> CharacterEnds(const QString& text) {
  std::vector<int> ends;
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
  while (finder.toNextBoundary() > 0) ends.push_back(finder.position());
  return ends;
}

// How many leading characters (in QChar units) fit in `room`; 0 when not
// even the first does.
int FittingLength(const QString& text, int room, const QFontMetrics& fm) {
  const std::vector<int> ends = CharacterEnds(text);
  int lo = 0;  // number of characters known to fit
  int hi = int(ends.size());
  while (lo < hi) {
    const int mid = (lo + hi + 1) / 2;
    if (fm.horizontalAdvance(text.left(ends[mid - 1])) <= room)
      lo = mid;
    else
      hi = mid - 1;
  }
  return lo == 0 ? 0 : ends[lo - 1];
}

int FirstCharacterLength(const QString& text) {
  const std::vector<int> ends = CharacterEnds(text);
  return ends.empty() ? int(text.size()) : ends.front();
}

}  // namespace

QPrinter& Printer() {
  static QPrinter* printer = [] {
    // Freed with the application object, while Qt can still take it down.
    qAddPostRoutine([] {
      delete printer;
      printer = nullptr;
    });
    return new QPrinter(QPrinter::HighResolution);
  }();
  return *printer;
}

TPrinterChannel::TPrinterChannel() = default;

TPrinterChannel::~TPrinterChannel() { CloseQuietly(); }

void TPrinterChannel::Open(QPaintDevice* device) {
  if (IsOpen()) Fail(QT_TRANSLATE_NOOP("TPrinterChannel", "The printer is already printing"));
  if (device == nullptr || !FPainter.begin(device))
    Fail(QT_TRANSLATE_NOOP("TPrinterChannel", "The print job could not be started"));
  FDevice = device;
  FX = FY = FHeight = FPage = 0;
  FDrawn.clear();
  CheckOutput();
}

void TPrinterChannel::RequireOpen() const {
  if (!IsOpen()) Fail(QT_TRANSLATE_NOOP("TPrinterChannel", "The printer is not printing"));
}

QFontMetrics TPrinterChannel::Metrics() const {
  RequireOpen();
  return QFontMetrics(Font, FDevice);
}

int TPrinterChannel::TextWidth(const QString& text) const { return Metrics().horizontalAdvance(text); }
int TPrinterChannel::AverageCharWidth() const { return Metrics().averageCharWidth(); }
int TPrinterChannel::FontHeight() const { return Metrics().height(); }

int TPrinterChannel::PrintableWidth() const {
  RequireOpen();
  return FDevice->width();
}

int TPrinterChannel::PageHeight() const {
  RequireOpen();
  return FDevice->height();
}

void TPrinterChannel::Write(const QString& text) {
  const QFontMetrics fm = Metrics();
  FPainter.setFont(Font);
  QString rest = text;
  while (!rest.isEmpty()) {
    if (FX + fm.horizontalAdvance(rest) <= PrintableWidth()) {
      Draw(rest, fm);
      break;
    }
    int n = FittingLength(rest, PrintableWidth() - FX, fm);
    // A character wider than the whole line still goes somewhere.
    if (n == 0 && FX <= WrapX()) n = FirstCharacterLength(rest);
    if (n > 0) Draw(rest.left(n), fm);
    EndLine();
    FX = WrapX();
    rest.remove(0, n);
  }
  CheckOutput();
}

int TPrinterChannel::WrapX() const {
  // Never so far in that a wrapped line has no room left.
  return std::clamp(WrapIndent, 0, PrintableWidth() / 2);
}

void TPrinterChannel::Draw(const QString& piece, const QFontMetrics& fm) {
  const int width = fm.horizontalAdvance(piece);
  const int height = fm.height();
  FPainter.drawText(FX, FY + fm.ascent(), piece);
  FDrawn.push_back({FPage, QPoint(FX, FY), width, height, piece, Font});
  FX += width;
  if (height > FHeight) FHeight = height + 2;
}

void TPrinterChannel::EndLine() {
  const int step = FHeight > 0 ? FHeight : FontHeight();
  FX = 0;
  FY += step;
  if (FY > PageHeight() - 2 * FHeight) NewPage();
  FHeight = 0;
  CheckOutput();
}

void TPrinterChannel::NewPage() {
  if (auto* paged = dynamic_cast<QPagedPaintDevice*>(FDevice)) {
    if (!paged->newPage()) Fail(QT_TRANSLATE_NOOP("TPrinterChannel", "The printer could not start a new page"));
  }
  ++FPage;
  FY = 0;
}

void TPrinterChannel::CheckOutput() const {
  if (!FPainter.isActive()) Fail(QT_TRANSLATE_NOOP("TPrinterChannel", "The printer stopped printing"));
  if (auto* printer = dynamic_cast<QPrinter*>(FDevice); printer && printer->printerState() == QPrinter::Error)
    Fail(QT_TRANSLATE_NOOP("TPrinterChannel", "The printer reported an error"));
}

namespace {

// A job for a printer of the print system goes to it when the painter ends:
// Qt hands the pages to CUPS then and keeps no word of how that went, but
// CUPS keeps the outcome of its last request, which is that hand-over. A
// job it did not take is lost: the user must hear of it.
// A job the painter hands to the print system: a printer's own output (not
// a PDF file), drawn by Qt's CUPS engine (not a preview's pages).
bool ForPrintSystem(const QPrinter& printer, const QPainter& painter) {
  return printer.outputFormat() == QPrinter::NativeFormat && !printer.printerName().isEmpty() &&
         painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Pdf;
}

void CheckHandedOver(const QPrinter& printer) {
  if (cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE) return;
  const std::string message =
      QCoreApplication::translate("TPrinterChannel",
                                  "The report could not be handed to the printer \"%1\": %2. Nothing was printed.")
          .arg(printer.printerName(), QString::fromUtf8(cupsLastErrorString()))
          .toStdString();
  throw EInOutError(message, EIO);
}

}  // namespace

void TPrinterChannel::Close() {
  if (!IsOpen()) return;
  auto* printer = dynamic_cast<QPrinter*>(FDevice);
  const bool toPrintSystem = printer && ForPrintSystem(*printer, FPainter);
  FDevice = nullptr;
  const bool ended = FPainter.end();
  if (!ended || (printer && printer->printerState() == QPrinter::Error))
    Fail(QT_TRANSLATE_NOOP("TPrinterChannel", "The print job could not be finished"));
  if (toPrintSystem) CheckHandedOver(*printer);
}

void TPrinterChannel::CloseQuietly() noexcept {
  try {
    Close();
  } catch (...) {
  }
}
