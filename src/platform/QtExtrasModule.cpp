// The module of platform/QtExtras.h: Qt's printing and SVG libraries, for a
// program that links neither. It uses Qt alone.

#include <QBuffer>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSvgGenerator>
#include <QSvgRenderer>

#include "platform/QtExtras.h"
#include "platform/SvgDrawing.h"

namespace {

// Holds no data of its own, so one instance can serve the whole program. The one-line methods pass
// straight to QPrinter or QPrinterInfo; their worth is that the printing library's symbols are
// then needed here and not in the caller.
class TQtExtrasModule final : public TQtExtras {
 public:
  std::unique_ptr<QPrinter> NewPrinter(QPrinter::PrinterMode mode) override { return std::make_unique<QPrinter>(mode); }
  QString PrinterName(const QPrinter& printer) override { return printer.printerName(); }
  void SetPrinterName(QPrinter& printer, const QString& name) override { printer.setPrinterName(name); }
  QPrinter::OutputFormat OutputFormat(const QPrinter& printer) override { return printer.outputFormat(); }
  void SetOutputFormat(QPrinter& printer, QPrinter::OutputFormat format) override { printer.setOutputFormat(format); }
  QString OutputFileName(const QPrinter& printer) override { return printer.outputFileName(); }
  void SetOutputFileName(QPrinter& printer, const QString& path) override { printer.setOutputFileName(path); }
  QString DocName(const QPrinter& printer) override { return printer.docName(); }
  void SetDocName(QPrinter& printer, const QString& name) override { printer.setDocName(name); }
  QPrinter::PrinterState PrinterState(const QPrinter& printer) override { return printer.printerState(); }
  int Resolution(const QPrinter& printer) override { return printer.resolution(); }

  QStringList PrinterNames() override { return QPrinterInfo::availablePrinterNames(); }
  QString DefaultPrinterName() override { return QPrinterInfo::defaultPrinterName(); }
  // Looked up by name on each call; a name no printer has gives an empty list, not an error.
  QList<QPageSize> PageSizes(const QString& printerName) override {
    return QPrinterInfo::printerInfo(printerName).supportedPageSizes();
  }

  int RunPrintDialog(QPrinter& printer, QWidget* parent, bool pageRange,
                     const std::function<int(QDialog&)>& run) override {
    // The dialog lives only for this call, so `run` must show it and finish with it before
    // returning, and must not keep the reference.
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, pageRange);
    return run(dialog);
  }

  int RunPreview(QPrinter& printer, QWidget* parent, const std::function<void(QPrinter*)>& paint,
                 const std::function<int(QDialog&)>& run) override {
    QPrintPreviewDialog preview(&printer, parent);
    // Connected before `run`, because the preview asks for its pages once it is shown. The preview
    // is also the context object, so the connection ends with it.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, paint);
    return run(preview);
  }

  QImage DrawSvg(const QString& path, QSize pixels, std::optional<Qt::AspectRatioMode> aspect) override {
    QSvgRenderer renderer(path);
    // Must come before the drawing; without an aspect the renderer keeps its own default.
    if (aspect) renderer.setAspectRatioMode(*aspect);
    return DrawPicture(renderer, pixels);
  }

  QByteArray WriteSvg(QSize size, const QRect& viewBox, const QString& title,
                      const std::function<void(QPainter&)>& draw) override {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
      // The inner block sets the order of the ending: the painter goes first, which makes the
      // generator write the document out, then the generator, and only then is the buffer closed.
      // Returning the bytes from inside the block would give an incomplete file.
      QSvgGenerator svg;
      svg.setOutputDevice(&buffer);
      // Size and view box are set before the painter begins, as the generator refuses to change
      // them while it is being painted on.
      svg.setSize(size);
      svg.setViewBox(viewBox);
      svg.setTitle(title);
      QPainter painter(&svg);
      draw(painter);
    }
    buffer.close();
    return bytes;
  }
};

}  // namespace

// C linkage keeps the name unmangled, so that resolving "VelmoraQtExtras" by text finds it. The
// object is built on the first call and stays owned here: callers must not delete it.
extern "C" Q_DECL_EXPORT TQtExtras* VelmoraQtExtras() {
  static TQtExtrasModule module;
  return &module;
}
