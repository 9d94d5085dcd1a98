#include "output/ReportFiles.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QPrinter>
#include <span>

#include "output/PrintedReport.h"
#include "output/ReportTexts.h"
#include "platform/PrinterChannel.h"
#include "platform/ProjectFiles.h"

QByteArray ReportPdf(const TProject& project, const TDate& today) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter pdf(&buffer);
    const QPrinter& printer = Printer();
    pdf.setPageLayout(printer.pageLayout());
    pdf.setResolution(printer.resolution());
    pdf.setTitle(ReportDocumentName(project));
    pdf.setCreator(QStringLiteral("Velmora"));
    RenderReport(&pdf, project, today);
  }
  return bytes;
}

void WriteReportPdf(const std::string& path, const TProject& project, const TDate& today) {
  const QByteArray bytes = ReportPdf(project, today);
  WriteExportFile(
      path, std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())),
      project.ProjectFileName);
}
