#pragma once
// What the program uses of Qt's printing and SVG libraries, behind one
// interface. Those libraries are linked by a module beside the program
// (libvelmora_qtextras.so, built from platform/QtExtrasModule.cpp), not by
// the program: it loads the module the first time it prints, previews, sets
// up a printer, or draws or writes an SVG picture, so a start loads neither
// library. The tests link the module's code in.
//
// A QPrinter's own functions live in the printing library: the program asks
// them of the module. Its virtual ones (the paint engine, the page layout of
// QPagedPaintDevice) and painting on it need nothing from the library.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPageSize>
#include <QPrinter>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QDialog;
class QPainter;
class QWidget;

class TQtExtras {
 public:
  virtual ~TQtExtras() = default;

  virtual std::unique_ptr<QPrinter> NewPrinter(QPrinter::PrinterMode mode) = 0;
  virtual QString PrinterName(const QPrinter& printer) = 0;
  virtual void SetPrinterName(QPrinter& printer, const QString& name) = 0;
  virtual QPrinter::OutputFormat OutputFormat(const QPrinter& printer) = 0;
  virtual void SetOutputFormat(QPrinter& printer, QPrinter::OutputFormat format) = 0;
  virtual QString OutputFileName(const QPrinter& printer) = 0;
  virtual void SetOutputFileName(QPrinter& printer, const QString& path) = 0;
  virtual QString DocName(const QPrinter& printer) = 0;
  virtual void SetDocName(QPrinter& printer, const QString& name) = 0;
  virtual QPrinter::PrinterState PrinterState(const QPrinter& printer) = 0;
  virtual int Resolution(const QPrinter& printer) = 0;

  // The print system's printers: their names, the one it prints on when
  // none is chosen, and the paper sizes of one.
  virtual QStringList PrinterNames() = 0;
  virtual QString DefaultPrinterName() = 0;
  virtual QList<QPageSize> PageSizes(const QString& printerName) = 0;

  // Qt's print dialog for the printer, offering a page range or not, handed
  // to `run`, which shows it and returns its result.
  virtual int RunPrintDialog(QPrinter& printer, QWidget* parent, bool pageRange,
                             const std::function<int(QDialog&)>& run) = 0;
  // Qt's print preview of the printer, whose pages `paint` draws, handed to
  // `run` as the print dialog is.
  virtual int RunPreview(QPrinter& printer, QWidget* parent, const std::function<void(QPrinter*)>& paint,
                         const std::function<int(QDialog&)>& run) = 0;

  // The SVG file's picture filling `pixels`, as platform/SvgDrawing.h draws
  // it; `aspect`: how it fills a size of another shape (none, the renderer's
  // own way).
  virtual QImage DrawSvg(const QString& path, QSize pixels, std::optional<Qt::AspectRatioMode> aspect) = 0;
  // What `draw` paints on a `size` picture showing `viewBox`, as an SVG file.
  virtual QByteArray WriteSvg(QSize size, const QRect& viewBox, const QString& title,
                              const std::function<void(QPainter&)>& draw) = 0;
};

// The device as a printer, when it is one: told by its device type, which
// asks nothing of the printing library (a dynamic_cast would need its type
// information).
inline QPrinter* AsPrinter(QPaintDevice* device) {
  return device && device->devType() == QInternal::Printer ? static_cast<QPrinter*>(device) : nullptr;
}

// The module, loaded on the first call. Throws EInOutError, naming the
// module's file, when it cannot be loaded.
TQtExtras& QtExtras();

// The module's file name, beside the program.
inline constexpr const char* QtExtrasModuleName = "libvelmora_qtextras.so";
