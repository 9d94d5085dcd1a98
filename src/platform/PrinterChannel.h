#pragma once
// The printer text channel: lines of text written piece by piece onto the
// pages of a print job. Each piece is drawn at once in the canvas font of
// the moment, so a font change between two writes affects only the later
// one. Positions and sizes are in the device's units, the origin being the
// top-left corner of its printable area.
//
// The device is a QPrinter in the program; any QPaintDevice serves (a PDF
// writer, an image). On a device without pages (an image) a new page only
// counts up and later pages draw over the earlier ones.

#include <QFont>
#include <QPainter>
#include <QPoint>
#include <QString>
#include <vector>

class QFontMetrics;
class QPaintDevice;
class QPrinter;

// The program's printer, made on first use and kept for the run, so the
// print and printer set-up dialogs share its choices.
QPrinter& Printer();

// One piece of text as the channel drew it.
struct TPrintedPiece {
  int Page = 0;     // counting from 0
  QPoint Position;  // top-left corner of the text
  int Width = 0;
  int Height = 0;
  QString Text;
  QFont Font;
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
  QFontMetrics Metrics() const;
  void RequireOpen() const;
  void Draw(const QString& piece, const QFontMetrics& fm);
  int WrapX() const;
  void NewPage();
  // Throws when the printer has gone into its error state.
  void CheckOutput() const;

  QPaintDevice* FDevice = nullptr;
  QPainter FPainter;
  int FX = 0;
  int FY = 0;
  int FHeight = 0;
  int FPage = 0;
  std::vector<TPrintedPiece> FDrawn;
};
