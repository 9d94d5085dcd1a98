#pragma once
// The printer text channel: lines of text written piece by piece onto the
// pages of a print job. Each piece is drawn at once in the canvas font of
// the moment, so a font change between two writes affects only the later
// one. Positions and sizes are in the device's units, the origin being the
// top-left corner of its printable area.
//
// The device is a QPrinter in the program; any QPaintDevice serves (a PDF
// writer, an image). On a device without pages (an image) a new page only
// counts up and later pages draw over the earlier ones. On a device without
// a paint engine (TTextPages) nothing is drawn: the channel lays the text
// out into Pieces(), for another writer to draw.

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QPaintDevice>
#include <QPainter>
#include <QPoint>
#include <QPointF>
#include <QRawFont>
#include <QSize>
#include <QString>
#include <memory>
#include <vector>

class QPrinter;

// The program's printer, made on first use and kept for the run, so the
// print and printer set-up dialogs share its choices.
QPrinter& Printer();
// The program's printer if it has been made, else nothing: asking makes no
// printer (and asks the print system nothing).
const QPrinter* PrinterIfMade();

// Pages that take no drawing, of a printable area `pixels` large at
// `resolution` dots per inch: on them the channel only lays its text out.
class TTextPages : public QPaintDevice {
 public:
  TTextPages(QSize pixels, int resolution) : FPixels(pixels), FResolution(resolution) {}
  QPaintEngine* paintEngine() const override { return nullptr; }

 protected:
  int metric(PaintDeviceMetric metric) const override;

 private:
  QSize FPixels;
  int FResolution;
};

// The glyphs of a text in one face, as QPainter::drawText places them: in
// device pixels from the text's origin on its baseline.
struct TShapedRun {
  QRawFont Font;
  QList<quint32> Glyphs;
  QList<QPointF> Positions;
};
using TShapedText = std::vector<TShapedRun>;

// One piece of text as the channel drew it.
struct TPrintedPiece {
  int Page = 0;     // counting from 0
  QPoint Position;  // top-left corner of the text
  int Width = 0;
  int Height = 0;
  int Ascent = 0;  // the baseline lies this far below Position
  QString Text;
  QFont Font;
  // Where the channel only lays text out: its glyphs, shaped as it was
  // measured. Otherwise none.
  std::shared_ptr<const TShapedText> Glyphs;
};

class TPrinterChannel {
 public:
  TPrinterChannel();
  ~TPrinterChannel();
  TPrinterChannel(const TPrinterChannel&) = delete;
  TPrinterChannel& operator=(const TPrinterChannel&) = delete;

  // The canvas font; it stays as set from one print job to the next.
  QFont Font;
  // Where a line that the channel wraps goes on: this far from the left
  // edge, in device units (0 unless the writer sets it), at most half the
  // printable width.
  int WrapIndent = 0;

  // Starts a job on the device at the top-left of its first page. Throws
  // EInOutError when the device cannot start one.
  void Open(QPaintDevice* device);
  // Draws the text at the write position and moves right by its width; what
  // does not fit in the rest of the line goes on at WrapIndent on the next
  // line, split between characters.
  void Write(const QString& text);
  // Back to the left edge, down by the line's height (the font's height on
  // a line where nothing was drawn); a new page when the page is full.
  void EndLine();
  // Ends the job. The channel is closed afterwards even when this throws.
  void Close();
  // Ends the job without reporting failures: for paths that already carry
  // an error.
  void CloseQuietly() noexcept;
  bool IsOpen() const { return FDevice != nullptr; }

  // Measured on the open device in the canvas font.
  int TextWidth(const QString& text) const;
  int AverageCharWidth() const;
  int FontHeight() const;

  QPoint Position() const { return {FX, FY}; }
  int LineHeight() const { return FHeight; }
  int PageNumber() const { return FPage; }
  int PrintableWidth() const;
  int PageHeight() const;
  // Every piece drawn since the job was opened, in order.
  const std::vector<TPrintedPiece>& Pieces() const { return FDrawn; }

 private:
  // The canvas font's metrics on the device, and the widths of the texts
  // measured in it during the job: a report repeats its labels, its margin
  // and many values, and measuring a text is most of the cost of writing it.
  struct TMeasured {
    int Width = 0;
    std::shared_ptr<const TShapedText> Glyphs;
  };
  struct TMeasure {
    QFont Font;
    QFontMetrics Metrics;
    QPaintDevice* Device;
    bool Shapes;  // keeps each text's glyphs (the channel does not draw)
    QHash<QString, TMeasured> Texts;
    TMeasured Text(const QString& text);
    int Width(const QString& text) { return Text(text).Width; }
  };
  TMeasure& Measure() const;
  void RequireOpen() const;
  void Draw(const QString& piece, const TMeasured& measured, TMeasure& measure);
  int WrapX() const;
  void NewPage();
  // Throws when the printer has gone into its error state.
  void CheckOutput() const;

  QPaintDevice* FDevice = nullptr;
  QPainter FPainter;
  bool FDrawing = false;  // the device takes drawing
  mutable std::vector<std::unique_ptr<TMeasure>> FMeasures;
  int FX = 0;
  int FY = 0;
  int FHeight = 0;
  int FPage = 0;
  std::vector<TPrintedPiece> FDrawn;
};
