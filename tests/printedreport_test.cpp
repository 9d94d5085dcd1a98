// The printed report: what reaches the page, line by line and piece by
// piece, and the Print command's paths through the print dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPdfWriter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <vector>

#include "core/Formatting.h"
#include "output/PrintedReport.h"
#include "output/ReportFiles.h"
#include "output/ReportTexts.h"
#include "platform/InOutError.h"
#include "platform/LocaleSeparators.h"
#include "support/EvaluationSample.h"
#include "support/FileTraps.h"
#include "support/PdfText.h"
#include "support/QtPrinters.h"
#include "support/ShownUnits.h"

namespace {

const QString Margin(8, QLatin1Char(' '));
const QString Rule(67, QLatin1Char('-'));

// The pieces the channel drew, joined into lines by page and position.
QStringList PrintedLines() {
  std::map<std::pair<int, int>, QString> lines;
  for (const TPrintedPiece& p : ReportChannel().Pieces()) lines[{p.Page, p.Position.y()}] += p.Text;
  QStringList result;
  for (const auto& [at, text] : lines) result << text;
  return result;
}

// The first piece that reads `text`, spaces around it not counted.
const TPrintedPiece& PieceWith(const QString& text) {
  for (const TPrintedPiece& p : ReportChannel().Pieces())
    if (p.Text.trimmed() == text.trimmed()) return p;
  throw std::runtime_error("no piece " + text.toStdString());
}

// Two vehicles: one without accessories; one whose named accessory is worth
// nothing and whose valued one has no name, beside one listed accessory.
TProject TwoVehicleProject() {
  TProject p;
  p.ProjectFileName = "/home/ann/cars/Two cars.car";
  p.AppendVehicle(SampleVehicle("Family sedan", "Ford", "Taurus", 1990, 3500, 85000, 1234.5678));
  TVehicleRecord coupe = SampleVehicle("Red coupe", "Honda", "Civic", 1995, 5200.5, 52000.5, 987.654);
  coupe.Accessories = {TAccessory{"Roof rack", 0}, TAccessory{"", 200}, TAccessory{"Stereo", 150}};
  p.AppendVehicle(coupe);
  return p;
}

class PrintedReportTest : public ::testing::Test {
 protected:
  void SetUp() override { SetSeparators(false); }
  void TearDown() override {
    SetPrintDialogFunc(nullptr);
    SetSeparators(true);
  }
  QString PdfPath(const char* name) { return Dir.filePath(QString::fromLatin1(name)); }
  QTemporaryDir Dir;
};

TEST_F(PrintedReportTest, PdfReadsAsTheReport) {
  const QString path = PdfPath("two.pdf");
  QPdfWriter writer(path);
  RenderReport(&writer, TwoVehicleProject(), SampleDay);

  // The heading's rule fills its line: "-" stands for it here.
  QStringList lines;
  for (QString line : PdfLines(path)) {
    const qsizetype rule = line.indexOf(QStringLiteral("-----"));
    if (rule >= 0) {
      EXPECT_GE(line.size() - rule, 60) << line.toStdString();
      EXPECT_EQ(line.mid(rule).count(QLatin1Char('-')), line.size() - rule) << line.toStdString();
      line.truncate(rule + 1);
    }
    lines << line;
  }
  const QString rule = QStringLiteral("-");
  const QStringList expected = {
      "VELMORA EVALUATION INFORMATION",
      "Project: Two cars.car Date: 3/7/2024",
      "Vehicle #: 1" + rule,
      "Description: Family sedan",
      "Make: Ford Model: Taurus Year: 1990",
      "Price: $3500.00 Mileage: 85000 Rating: $1234.57/Unit",
      "Tires: Good Body: Average Engine: Good DriveTrain: Fair Overall: Excellent",
      "Accessories: None",
      "Vehicle #: 2" + rule,
      "Description: Red coupe",
      "Make: Honda Model: Civic Year: 1995",
      "Price: $5200.50 Mileage: 52001 Rating: $987.65/Unit",
      "Tires: Good Body: Average Engine: Good DriveTrain: Fair Overall: Excellent",
      "Accessories:",
      "Stereo $150.00",
      "Total: $350.00",
  };
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(PdfPageCount(path), 1);
}

// A vehicle whose every text is as wide as its field allows, and whose
// amounts are the largest the value checks let through.
TVehicleRecord WidestVehicle() {
  TVehicleRecord r = SampleVehicle("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW", "WWWWWWWWWWWWWWWWWWWW",
                                   "WWWWWWWWWWWWWWWWWWWW", 2050, -1e9, 1e8, -1568627450.98);
  r.Reliability = 3;  // "Good", the widest word
  for (TAccessory& a : r.Accessories) a = {"WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW", -1e9};
  return r;
}

// Every word of the report where the PDF puts it: inside the page's
// margins on Letter and on A4, at the printer's resolution, with the
// printer's own margins and with wide ones; a line too long for the page
// goes on behind the report's margin, and the heading's rule never wraps.
TEST_F(PrintedReportTest, EveryLineLiesInsideThePageMargins) {
  TProject p;
  p.ProjectFileName = "/home/ann/cars/A project with a rather long name to see where it goes.car";
  p.AppendVehicle(WidestVehicle());
  p.AppendVehicle(SampleVehicle("Family sedan", "Ford", "Taurus", 1990, 3500, 85000, 1234.5678));
  for (const QPageSize::PageSizeId paper : {QPageSize::Letter, QPageSize::A4})
    for (const std::optional<QMarginsF> margins :
         {std::optional<QMarginsF>(), std::optional(QMarginsF(25, 20, 25, 20))}) {
      SCOPED_TRACE(testing::Message() << (paper == QPageSize::Letter ? "Letter" : "A4")
                                      << (margins ? ", margins of 25 mm" : ", the printer's margins"));
      const QString path = PdfPath("bounds.pdf");
      QPrinter printer(QPrinter::HighResolution);
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(path);
      printer.setPageSize(QPageSize(paper));
      if (margins) printer.setPageMargins(*margins, QPageLayout::Millimeter);
      RenderReport(&printer, p, SampleDay);

      const QRectF inside = printer.pageLayout().paintRect(QPageLayout::Point);
      const std::vector<TPdfWord> words = PdfWords(path);
      ASSERT_GT(words.size(), 50u);
      for (const TPdfWord& word : words) {
        EXPECT_EQ(word.PageSize, printer.pageLayout().fullRect(QPageLayout::Point).size());
        EXPECT_TRUE(inside.adjusted(-0.5, -0.5, 0.5, 0.5).contains(word.Box))
            << word.Text.toStdString() << " at " << word.Box.left() << ".." << word.Box.right() << " of "
            << inside.left() << ".." << inside.right();
      }
      // Every line starts behind the margin; the rule ends a margin's width
      // from the right edge, on the line of its vehicle's number.
      const TPrinterChannel& channel = ReportChannel();
      for (const TPrintedPiece& piece : channel.Pieces())
        if (piece.Position.x() == 0) {
          EXPECT_TRUE(piece.Text.trimmed().isEmpty()) << piece.Text.toStdString();
        }
      for (const TPrintedPiece& piece : channel.Pieces())
        if (piece.Text.startsWith(QLatin1Char('-'))) {
          const int end = printer.width() - channel.WrapIndent;
          EXPECT_LE(piece.Position.x() + piece.Width, end);
          EXPECT_GT(piece.Position.x() + piece.Width, end - 2 * piece.Height);
          EXPECT_EQ(piece.Position.y(), PieceWith(QStringLiteral("Vehicle #: 1")).Position.y()) << "the rule wraps";
          break;
        }
    }
}

TEST_F(PrintedReportTest, LinesFontsAndPaddingOnTheCanvas) {
  TProject p = ThreeVehicleProject();
  p.Vehicles[2].Accessories[1] = {"Stereo", 1250.75};
  QImage page(4000, 3000, QImage::Format_RGB32);  // wide enough for every line
  RenderReport(&page, p, SampleDay);

  const QStringList lines = PrintedLines();
  const QStringList expectedStart = {
      Margin,
      Margin,
      Margin + "VELMORA EVALUATION INFORMATION",
      Margin + QString::fromUtf8("Project: Café run.car  Date: 3/7/2024"),
      Margin,
      Margin + "Vehicle #: 1" + Rule + Rule,
      Margin + "Description: Family sedan",
      Margin + "Make: Ford                   Model: Taurus                 Year: 1990",
      Margin + "Price:   $3500.00    Mileage:      85000    Rating: $1234.57/Unit",
      Margin +
          "Tires: Good         Body: Average      Engine: Good         DriveTrain: Fair        "
          " Overall: Excellent   ",
      Margin + "Accessories:  None",
      Margin,
      Margin + "Vehicle #: 2" + Rule + Rule,
      Margin + "Description: Red coupe",
      Margin + "Make: Honda                  Model: Civic                  Year: 1995",
      Margin + "Price:   $5200.50    Mileage:      52001    Rating: $987.65/Unit",
      Margin +
          "Tires: Good         Body: Average      Engine:              DriveTrain: Fair        "
          " Overall: Excellent   ",
      Margin + "Accessories: ",
      Margin + "Total:                          $0.00",
      Margin,
  };
  ASSERT_GT(lines.size(), expectedStart.size());
  EXPECT_EQ(lines.mid(0, expectedStart.size()), expectedStart);
  EXPECT_EQ(lines.mid(lines.size() - 2), (QStringList{Margin + "Total:                       $1200.75", Margin}));

  // Labels bold, values regular, the title block 14 points.
  EXPECT_TRUE(PieceWith("Make: ").Font.bold());
  EXPECT_EQ(PieceWith("Ford").Text, "Ford                 ");
  EXPECT_FALSE(PieceWith("Ford").Font.bold());
  EXPECT_TRUE(PieceWith("Vehicle #: 3").Font.bold());
  EXPECT_EQ(PieceWith("VELMORA EVALUATION INFORMATION").Font.pointSize(), 14);
  EXPECT_EQ(PieceWith("  Date: 3/7/2024").Font.pointSize(), 14);
  EXPECT_EQ(PieceWith("Total:").Font.pointSize(), 10);

  // Listed accessories: names padded to one column, values right-aligned to
  // within a space of each other.
  const TPrintedPiece& stereo = PieceWith("$1250.75");
  const TPrintedPiece& trailer = PieceWith("$-250.00");
  const int space = QFontMetrics(stereo.Font, &page).horizontalAdvance(QLatin1Char(' '));
  EXPECT_NEAR(stereo.Position.x(), trailer.Position.x(), space);
  EXPECT_NEAR(stereo.Position.x() + stereo.Width, trailer.Position.x() + trailer.Width, space);
  EXPECT_GT(stereo.Position.x(), 26 * QFontMetrics(stereo.Font, &page).averageCharWidth());
  EXPECT_EQ(lines.filter(QStringLiteral("Stereo")).size(), 1);
  EXPECT_EQ(lines.filter(QStringLiteral("Old trailer")).size(), 1);

  // The canvas is left in 10-point regular for the next report.
  EXPECT_EQ(ReportChannel().Font.pointSize(), 10);
  EXPECT_FALSE(ReportChannel().Font.bold());
}

TEST_F(PrintedReportTest, KilometresAndEuros) {
  TProject p = ThreeVehicleProject();
  p.Vehicles[0].Mileage = MilesFrom(80000, TDistanceUnit::Kilometres);
  const TShownUnits euro(TDistanceUnit::Kilometres, EuroAfter);
  QImage page(4000, 3000, QImage::Format_RGB32);
  RenderReport(&page, p, SampleDay);
  const QStringList lines = PrintedLines();
  EXPECT_TRUE(lines.contains(Margin + QString::fromUtf8("Price:  3500.00\u00A0\u20AC    Mileage (km):      80000    "
                                                        "Rating: 1234.57\u00A0\u20AC/Unit")))
      << lines.join('\n').toStdString();
  EXPECT_TRUE(lines.contains(Margin + QString::fromUtf8("Total:                       -50.00\u00A0\u20AC")))
      << lines.join('\n').toStdString();
}

TEST_F(PrintedReportTest, EmptyProjectWithoutFilePrintsTheTitleBlockAlone) {
  QImage page(2000, 1000, QImage::Format_RGB32);
  RenderReport(&page, TProject{}, SampleDay);
  EXPECT_EQ(PrintedLines(), (QStringList{Margin, Margin, Margin + "VELMORA EVALUATION INFORMATION",
                                         Margin + "Project:   Date: 3/7/2024", Margin}));
}

TEST_F(PrintedReportTest, LongReportRunsOverSeveralPages) {
  TProject p;
  for (int i = 0; i < 40; ++i) p.AppendVehicle(SampleVehicle("Sedan", "Ford", "Taurus", 1990, 3500, 85000, 1000));
  const QString path = PdfPath("long.pdf");
  QPdfWriter writer(path);
  RenderReport(&writer, p, SampleDay);
  EXPECT_GT(PdfPageCount(path), 2);
  const QStringList lines = PdfLines(path);
  EXPECT_EQ(lines.filter(QStringLiteral("VELMORA EVALUATION")).size(), 1);
  EXPECT_EQ(lines.filter(QStringLiteral("Vehicle #: ")).size(), 40);
}

// A PDF writer that fails on its first new page and notes the cursor it
// saw while printing.
class TFailingPdfWriter : public QPdfWriter {
 public:
  using QPdfWriter::QPdfWriter;
  bool newPage() override {
    const QCursor* cursor = QApplication::overrideCursor();
    HourglassSeen = cursor != nullptr && cursor->shape() == Qt::WaitCursor;
    return false;
  }
  bool HourglassSeen = false;
};

TEST_F(PrintedReportTest, PrintCommandThroughTheDialog) {
  // Cancelled: nothing printed, so the canvas keeps the font it had.
  QFont before = ReportChannel().Font;
  ReportChannel().Font.setPointSize(20);
  int asked = 0;
  SetPrintDialogFunc([&](QWidget*) -> QPaintDevice* {
    ++asked;
    // The job, and a PDF printed from the dialog, are named after the project.
    EXPECT_EQ(Printer().docName(), asked == 1 ? QStringLiteral("Two cars.car") : "Velmora evaluation");
    return nullptr;
  });
  PrintReport(TwoVehicleProject(), SampleDay);
  TProject unnamed;
  PrintReport(unnamed, SampleDay);
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(ReportChannel().Font.pointSize(), 20);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  ReportChannel().Font = before;

  // Accepted: the whole report on the chosen device.
  const QString path = PdfPath("printed.pdf");
  QPdfWriter writer(path);
  SetPrintDialogFunc([&](QWidget*) { return &writer; });
  PrintReport(TwoVehicleProject(), SampleDay);
  EXPECT_FALSE(ReportChannel().IsOpen());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(PdfLines(path).last(), QStringLiteral("Total: $350.00"));
}

TEST_F(PrintedReportTest, PrinterFailuresReachTheCallerAfterCleanUp) {
  // A job that cannot start.
  QPdfWriter nowhere(PdfPath("missing/folder/report.pdf"));
  SetPrintDialogFunc([&](QWidget*) { return &nowhere; });
  EXPECT_THROW(PrintReport(TwoVehicleProject(), SampleDay), EInOutError);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_FALSE(ReportChannel().IsOpen());

  // A job that fails halfway: the pages so far are closed off.
  TProject p;
  for (int i = 0; i < 40; ++i) p.AppendVehicle(SampleVehicle("Sedan", "Ford", "Taurus", 1990, 3500, 85000, 1000));
  const QString path = PdfPath("half.pdf");
  TFailingPdfWriter failing(path);
  SetPrintDialogFunc([&](QWidget*) { return &failing; });
  try {
    PrintReport(p, SampleDay);
    ADD_FAILURE() << "no error";
  } catch (const EInOutError& e) {
    EXPECT_STREQ(e.what(), "The printer could not start a new page");
  }
  EXPECT_TRUE(failing.HourglassSeen);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_FALSE(ReportChannel().IsOpen());
  EXPECT_EQ(PdfLines(path).first(), QStringLiteral("VELMORA EVALUATION INFORMATION"));
}

// Printed to a PDF file from the print dialog, the report never replaces
// the project; a preview on that printer, which writes nothing, still shows.
TEST_F(PrintedReportTest, PrintingToAFileNeverReplacesTheProject) {
  TProject p = TwoVehicleProject();
  p.ProjectFileName = PdfPath("two.car").toStdString();
  PutFile(PdfPath("two.car"), "the project");
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(PdfPath("two.car"));
  SetPrintDialogFunc([&](QWidget*) { return &printer; });
  try {
    PrintReport(p, SampleDay);
    ADD_FAILURE() << "printed over the project";
  } catch (const EInOutError& e) {
    EXPECT_EQ(e.what(), PdfPath("two.car") + ": is the project itself; an export never replaces a project file");
  }
  EXPECT_EQ(FileBytes(PdfPath("two.car")), "the project");
  EXPECT_FALSE(ReportChannel().IsOpen());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);

  QPrintPreviewWidget preview(&printer);
  QObject::connect(&preview, &QPrintPreviewWidget::paintRequested, [&](QPrinter* on) {
    try {
      RenderReport(on, p, SampleDay);
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what();
    }
  });
  preview.updatePreview();
  EXPECT_EQ(preview.pageCount(), 1);
  EXPECT_EQ(FileBytes(PdfPath("two.car")), "the project");

  printer.setOutputFileName(PdfPath("two.pdf"));
  PrintReport(p, SampleDay);
  EXPECT_EQ(PdfLines(PdfPath("two.pdf")).last(), QStringLiteral("Total: $350.00"));
}

}  // namespace

namespace {

// The pages of a PDF as pictures, `dots` per inch.
std::vector<QImage> PageImages(const QString& pdf, int dots) {
  QTemporaryDir dir;
  RunPoppler(QStringLiteral("pdftoppm"),
             {QStringLiteral("-r"), QString::number(dots), QStringLiteral("-png"), pdf, dir.filePath("page")});
  std::vector<QImage> pages;
  for (int n = 1;; ++n) {
    QImage page(dir.filePath(QStringLiteral("page-%1.png").arg(n)));
    if (page.isNull()) page.load(dir.filePath(QStringLiteral("page-%1.png").arg(n, 2, 10, QLatin1Char('0'))));
    if (page.isNull()) break;
    pages.push_back(page.convertToFormat(QImage::Format_Grayscale8));
  }
  return pages;
}

// The largest difference of one pixel between two pictures, 0 to 255.
int LargestDifference(const QImage& a, const QImage& b) {
  int largest = 0;
  for (int y = 0; y < a.height(); ++y) {
    const uchar* ra = a.constScanLine(y);
    const uchar* rb = b.constScanLine(y);
    for (int x = 0; x < a.width(); ++x) largest = std::max(largest, std::abs(int(ra[x]) - int(rb[x])));
  }
  return largest;
}

}  // namespace

// The program writes the report's PDF file itself: the same pages as Qt's
// PDF writer draws, which read the same (the text, laid out, every space
// where it was) and look the same, each glyph where Qt puts it. Only the
// curves' edges may shade a little otherwise: Qt embeds each glyph's
// outline redrawn from a path, the program the font's own outline.
TEST_F(PrintedReportTest, TheProgramsPdfIsThePagesQtDraws) {
  TProject project = ThreeVehicleProject();
  // Kerning, a ligature, a tab, a control character, letters made of parts.
  project.Vehicles[0].Description = "AVATAR office \t tab \x1b[1m";
  project.Vehicles[1].Make = "Citro\xebn";
  for (int i = 0; i < 15; ++i) project.AppendVehicle(project.Vehicles[i % 3]);
  const QString qt = PdfPath("qt.pdf");
  {
    QPdfWriter writer(qt);  // a PDF file's own page set-up, as the program takes it
    writer.setTitle(ReportDocumentName(project));
    RenderReport(&writer, project, SampleDay);
  }
  const QString ours = PdfPath("ours.pdf");
  PutFile(ours, ReportPdf(project, SampleDay));

  EXPECT_EQ(RunPoppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), ours, QStringLiteral("-")}),
            RunPoppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), qt, QStringLiteral("-")}));
  ASSERT_GT(PdfPageCount(ours), 1);
  EXPECT_EQ(PdfPageCount(ours), PdfPageCount(qt));
  const QString info = RunPoppler(QStringLiteral("pdfinfo"), {ours});
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+595 x 842 pts")))) << info.toStdString();
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Title:\\s+Caf\u00e9 run.car")))) << info.toStdString();
  // Every font embedded, a subset of it, its text searchable.
  const QStringList fonts = RunPoppler(QStringLiteral("pdffonts"), {ours}).split(QLatin1Char('\n')).mid(2);
  ASSERT_FALSE(fonts.filter(QStringLiteral("CID TrueType")).isEmpty());
  for (const QString& font : fonts.filter(QStringLiteral("CID TrueType")))
    EXPECT_TRUE(font.contains(QRegularExpression(QStringLiteral("yes\\s+yes\\s+yes")))) << font.toStdString();

  const std::vector<QImage> qtPages = PageImages(qt, 100), ourPages = PageImages(ours, 100);
  ASSERT_EQ(ourPages.size(), qtPages.size());
  for (std::size_t p = 0; p < ourPages.size(); ++p) {
    ASSERT_EQ(ourPages[p].size(), qtPages[p].size());
    // A glyph out of place would differ by its full darkness.
    EXPECT_LT(LargestDifference(ourPages[p], qtPages[p]), 100) << "page " << p + 1;
  }
}
