#include "output/ReportFiles.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QPrinter>
#include <span>

#include "output/PrintedReport.h"
#include "output/ReportTexts.h"
#include "platform/PrinterChannel.h"
#include "platform/QtText.h"
#include "platform/WholeFile.h"

void WriteReportPdf(const QString& path, const TProject& project, const TDate& today) {
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    const QPrinter& printer = Printer();
    pdf.setPageLayout(printer.pageLayout());
    pdf.setResolution(printer.resolution());
    pdf.setTitle(ReportDocumentName(project));
    pdf.setCreator(QStringLiteral("Velmora"));
    RenderReport(&pdf, project, today);
  }
  ReplaceFile(FileSystemPath(path), std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                              static_cast<std::size_t>(bytes.size())));
}
