// The printed report: what reaches the page, line by line and piece by
// piece, and the Print command's paths through the print dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPdfWriter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <map>

#include "core/Formatting.h"
#include "output/PrintedReport.h"
#include "platform/InOutError.h"
#include "platform/LocaleSeparators.h"
#include "support/EvaluationSample.h"
#include "support/FileTraps.h"
#include "support/PdfText.h"
#include "support/QtPrinters.h"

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

  // The heading's hyphens run on to the next line where the page is narrow.
  QStringList lines;
  for (const QString& line : PdfLines(path)) {
    if (!lines.isEmpty() && line.count(QLatin1Char('-')) == line.size())
      lines.last() += line;
    else
      lines << line;
  }
  const QString rule = QString(134, QLatin1Char('-'));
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
