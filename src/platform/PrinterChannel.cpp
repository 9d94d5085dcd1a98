#include "platform/PrinterChannel.h"

#include <cups/cups.h>
#include <dlfcn.h>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <utility>

#include "platform/InOutError.h"
#include "platform/QtExtras.h"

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
template <class TWidth>
int FittingLength(const QString& text, int room, TWidth width) {
  const std::vector<int> ends = CharacterEnds(text);
  int lo = 0;  // number of characters known to fit
  int hi = int(ends.size());
  while (lo < hi) {
    const int mid = (lo + hi + 1) / 2;
    if (width(text.left(ends[mid - 1])) <= room)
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

namespace {
QPrinter* MadePrinter = nullptr;
}  // namespace

QPrinter& Printer() {
  if (!MadePrinter) {
    MadePrinter = QtExtras().NewPrinter(QPrinter::HighResolution).release();
    // Freed with the application object, while Qt can still take it down.
    qAddPostRoutine([] {
      delete MadePrinter;
      MadePrinter = nullptr;
    });
  }
  return *MadePrinter;
}

const QPrinter* PrinterIfMade() { return MadePrinter; }

int TTextPages::metric(PaintDeviceMetric metric) const {
  constexpr double MillimetresPerInch = 25.4;
  switch (metric) {
    case PdmWidth: return FPixels.width();
    case PdmHeight: return FPixels.height();
    case PdmWidthMM: return qRound(FPixels.width() * MillimetresPerInch / FResolution);
    case PdmHeightMM: return qRound(FPixels.height() * MillimetresPerInch / FResolution);
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY: return FResolution;
    case PdmDepth: return 32;
    case PdmNumColors: return INT_MAX;
    case PdmDevicePixelRatio: return 1;
    case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
  }
  return 0;
}

TPrinterChannel::TPrinterChannel() = default;

TPrinterChannel::~TPrinterChannel() { CloseQuietly(); }

void TPrinterChannel::Open(QPaintDevice* device) {
  if (IsOpen()) Fail(QT_TRANSLATE_NOOP("TPrinterChannel", "The printer is already printing"));
  if (device == nullptr) Fail(QT_TRANSLATE_NOOP("TPrinterChannel", "The print job could not be started"));
  FDrawing = device->paintEngine() != nullptr;
  if (FDrawing && !FPainter.begin(device))
    Fail(QT_TRANSLATE_NOOP("TPrinterChannel", "The print job could not be started"));
  FDevice = device;
  FX = FY = FHeight = FPage = 0;
  FDrawn.clear();
  FMeasures.clear();
  CheckOutput();
}

void TPrinterChannel::RequireOpen() const {
  if (!IsOpen()) Fail(QT_TRANSLATE_NOOP("TPrinterChannel", "The printer is not printing"));
}

namespace {

// Characters at which a text layout would begin a new line, as drawText
// does not.
bool BreaksLines(const QString& text) {
  return text.contains(QChar::LineSeparator) || text.contains(QChar::ParagraphSeparator);
}

// The text shaped on one line as drawText shapes it (tabs at their stops,
// trailing spaces kept), and its width, which is the metrics' width.
std::pair<int, std::shared_ptr<const TShapedText>> Shaped(const QString& text, const QFont& font,
                                                          QPaintDevice* device) {
  QTextLayout layout(text, font, device);
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  option.setFlags(QTextOption::IncludeTrailingSpaces);
  layout.setTextOption(option);
  // Kept after the layout, so that the glyphs are taken from the shaping
  // that measured the line rather than from shaping it again.
  layout.setCacheEnabled(true);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  auto shaped = std::make_shared<TShapedText>();
  if (!line.isValid()) return {0, shaped};
  line.setLineWidth(1e9);
  layout.endLayout();
  for (const QGlyphRun& run : layout.glyphRuns()) {
    TShapedRun glyphs{run.rawFont(), run.glyphIndexes(), run.positions()};
    for (QPointF& at : glyphs.Positions) at.ry() -= line.ascent();
    if (!glyphs.Glyphs.isEmpty()) shaped->push_back(std::move(glyphs));
  }
  return {qRound(line.horizontalAdvance()), shaped};
}

}  // namespace

TPrinterChannel::TMeasured TPrinterChannel::TMeasure::Text(const QString& text) {
  if (const auto known = Texts.constFind(text); known != Texts.constEnd()) return *known;
  TMeasured measured;
  if (Shapes && !BreaksLines(text)) {
    auto [width, glyphs] = Shaped(text, Font, Device);
    measured = {width, std::move(glyphs)};
  } else {
    measured.Width = Metrics.horizontalAdvance(text);
  }
  return *Texts.insert(text, measured);
}

TPrinterChannel::TMeasure& TPrinterChannel::Measure() const {
  RequireOpen();
  // The report goes back and forth between a few fonts: the latest first.
  for (auto it = FMeasures.rbegin(); it != FMeasures.rend(); ++it)
    if ((*it)->Font == Font) return **it;
  FMeasures.push_back(std::make_unique<TMeasure>(TMeasure{Font, QFontMetrics(Font, FDevice), FDevice, !FDrawing, {}}));
  return *FMeasures.back();
}

int TPrinterChannel::TextWidth(const QString& text) const { return Measure().Width(text); }
int TPrinterChannel::AverageCharWidth() const { return Measure().Metrics.averageCharWidth(); }
int TPrinterChannel::FontHeight() const { return Measure().Metrics.height(); }

int TPrinterChannel::PrintableWidth() const {
  RequireOpen();
  return FDevice->width();
}

int TPrinterChannel::PageHeight() const {
  RequireOpen();
  return FDevice->height();
}

void TPrinterChannel::Write(const QString& text) {
  TMeasure& measure = Measure();
  if (FDrawing) FPainter.setFont(Font);
  QString rest = text;
  while (!rest.isEmpty()) {
    if (const TMeasured whole = measure.Text(rest); FX + whole.Width <= PrintableWidth()) {
      Draw(rest, whole, measure);
      break;
    }
    int n = FittingLength(rest, PrintableWidth() - FX, [&measure](const QString& part) { return measure.Width(part); });
    // A character wider than the whole line still goes somewhere.
    if (n == 0 && FX <= WrapX()) n = FirstCharacterLength(rest);
    if (n > 0) {
      const QString part = rest.left(n);
      Draw(part, measure.Text(part), measure);
    }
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

void TPrinterChannel::Draw(const QString& piece, const TMeasured& measured, TMeasure& measure) {
  const int height = measure.Metrics.height();
  const int ascent = measure.Metrics.ascent();
  if (FDrawing) FPainter.drawText(FX, FY + ascent, piece);
  FDrawn.push_back({FPage, QPoint(FX, FY), measured.Width, height, ascent, piece, Font, measured.Glyphs});
  FX += measured.Width;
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
  if (FDrawing && !FPainter.isActive()) Fail(QT_TRANSLATE_NOOP("TPrinterChannel", "The printer stopped printing"));
  if (auto* printer = AsPrinter(FDevice); printer && QtExtras().PrinterState(*printer) == QPrinter::Error)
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
  return QtExtras().OutputFormat(printer) == QPrinter::NativeFormat && !QtExtras().PrinterName(printer).isEmpty() &&
         painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Pdf;
}

// The print system's last word, from the library Qt's CUPS printing
// loaded with the printer. The program does not link the library: a start
// that prints nothing never loads it, nor the two dozen libraries it brings.
struct TCupsLastError {
  decltype(&cupsLastError) Status = nullptr;
  decltype(&cupsLastErrorString) Text = nullptr;
};

TCupsLastError CupsLastError() {
  static const TCupsLastError found = [] {
    TCupsLastError functions;
    void* library = dlopen("libcups.so.2", RTLD_NOW | RTLD_NOLOAD);
    if (!library) library = dlopen("libcups.so.2", RTLD_NOW);
    if (!library) return functions;
    functions.Status = reinterpret_cast<decltype(&cupsLastError)>(dlsym(library, "cupsLastError"));
    functions.Text = reinterpret_cast<decltype(&cupsLastErrorString)>(dlsym(library, "cupsLastErrorString"));
    if (!functions.Status || !functions.Text) functions = {};
    return functions;
  }();
  return found;
}

void CheckHandedOver(const QPrinter& printer) {
  const TCupsLastError cups = CupsLastError();
  // Without the library no job went to the print system through it.
  if (!cups.Status || cups.Status() <= IPP_STATUS_OK_EVENTS_COMPLETE) return;
  const std::string message =
      QCoreApplication::translate("TPrinterChannel",
                                  "The report could not be handed to the printer \"%1\": %2. Nothing was printed.")
          .arg(QtExtras().PrinterName(printer), QString::fromUtf8(cups.Text()))
          .toStdString();
  throw EInOutError(message, EIO);
}

}  // namespace

void TPrinterChannel::Close() {
  if (!IsOpen()) return;
  QPrinter* printer = AsPrinter(FDevice);
  const bool toPrintSystem = printer && ForPrintSystem(*printer, FPainter);
  FDevice = nullptr;
  FMeasures.clear();
  const bool ended = !FDrawing || FPainter.end();
  if (!ended || (printer && QtExtras().PrinterState(*printer) == QPrinter::Error))
    Fail(QT_TRANSLATE_NOOP("TPrinterChannel", "The print job could not be finished"));
  if (toPrintSystem) CheckHandedOver(*printer);
}

void TPrinterChannel::CloseQuietly() noexcept {
  try {
    Close();
  } catch (...) {
  }
}
