#include "output/ReportFiles.h"

#include <QBuffer>
#include <QPdfWriter>
#include <optional>
#include <span>

#include "output/PrintedReport.h"
#include "output/ReportTexts.h"
#include "output/TextPdf.h"
#include "platform/PrinterChannel.h"
#include "platform/ProjectFiles.h"
#include "platform/QtExtras.h"

namespace {

const QString Creator = QStringLiteral("Velmora");

// The report drawn by Qt's PDF writer.
QByteArray DrawnByQt(const QPageLayout& layout, int resolution, const TProject& project, const TDate& today) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter pdf(&buffer);
    pdf.setPageLayout(layout);
    pdf.setResolution(resolution);
    pdf.setTitle(ReportDocumentName(project));
    pdf.setCreator(Creator);
    RenderReport(&pdf, project, today);
  }
  return bytes;
}

}  // namespace

QByteArray ReportPdf(const TProject& project, const TDate& today) {
  // The page set-up of the program's printer where the program has made it
  // (Print Setup, a print); otherwise a PDF file's own, as Qt's PDF writer
  // has it: a file needs no printer, and the print system is not asked.
  QPageLayout layout;
  int resolution = 0;
  if (const QPrinter* printer = PrinterIfMade()) {
    layout = printer->pageLayout();
    resolution = QtExtras().Resolution(*printer);
  } else {
    QBuffer nowhere;
    const QPdfWriter pdf(&nowhere);
    layout = pdf.pageLayout();
    resolution = pdf.resolution();
  }
  // Laid out as on paper, then written by the program itself.
  TTextPages pages(layout.paintRectPixels(resolution).size(), resolution);
  RenderReport(&pages, project, today);
  const TPrinterChannel& channel = ReportChannel();
  if (std::optional<QByteArray> pdf = TextPdf(layout, resolution, channel.Pieces(), channel.PageNumber() + 1,
                                              {ReportDocumentName(project), Creator}))
    return *pdf;
  // A font it cannot embed: Qt draws the pages.
  return DrawnByQt(layout, resolution, project, today);
}

void WriteReportPdf(const std::string& path, const TProject& project, const TDate& today) {
  const QByteArray bytes = ReportPdf(project, today);
  WriteExportFile(
      path, std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())),
      project.ProjectFileName);
}
