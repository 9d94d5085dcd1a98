// Printing as the user meets it: Print Setup offers the printers and a PDF
// file; with no printer at all, both dialogs say so and the print dialog
// offers the PDF file. Through a print server of the test's own (see
// support/PrivateCups.h): the page set-up chosen in Print Setup is what
// prints, although the print dialog puts the printer's own paper back, and
// the job's text is the report's, line for line; a job the server does not
// take is reported as an error.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "app/MainWindow.h"
#include "output/PrintedReport.h"
#include "output/ReportFiles.h"
#include "platform/PrinterChannel.h"
#include "platform/PrinterSetup.h"
#include "platform/QtText.h"
#include "support/MainWindowParts.h"
#include "support/PdfText.h"
#include "support/PrivateCups.h"
#include "support/ProgramTest.h"
#include "support/QtPrinters.h"

namespace {

class Printing : public TProgramTest {
 protected:
  void SetUp() override {
    TProgramTest::SetUp();
    SavedSample(QStringLiteral("Three cars.car"));
  }
  void TearDown() override {
    ForgetChosenPageLayout();
    Printer().setOutputFormat(QPrinter::NativeFormat);
    Printer().setOutputFileName(QString());
    TProgramTest::TearDown();
  }
  // Print Setup as the user fills it in: the printer, the paper by its
  // name, the margins; then OK.
  void ChoosePageSetup(const QString& printer, const QString& paper, double margin) {
    Dialogs.Handler = [&](QDialog& dialog) {
      auto* setup = qobject_cast<TPrintSetupDlg*>(&dialog);
      EXPECT_NE(setup, nullptr);
      if (!setup) return int(QDialog::Rejected);
      Child<QComboBox>(setup, "PrinterList")
          ->setCurrentIndex(Child<QComboBox>(setup, "PrinterList")->findData(printer));
      Child<QComboBox>(setup, "PaperList")->setCurrentIndex(Child<QComboBox>(setup, "PaperList")->findText(paper));
      EXPECT_EQ(Child<QComboBox>(setup, "PaperList")->currentText(), paper);
      for (QDoubleSpinBox* spin :
           {Child<QDoubleSpinBox>(setup, "LeftMarginSpin"), Child<QDoubleSpinBox>(setup, "TopMarginSpin"),
            Child<QDoubleSpinBox>(setup, "RightMarginSpin"), Child<QDoubleSpinBox>(setup, "BottomMarginSpin")})
        spin->setValue(margin);
      setup->accept();
      return setup->result();
    };
    Action(Window, "PrintSetup1")->trigger();
  }
};

TEST_F(Printing, WithNoPrinterBothDialogsSaySoAndOfferThePdfFile) {
  UseCupsServer(QStringLiteral("/nonexistent/velmora-no-print-server.sock"));
  ASSERT_TRUE(QPrinterInfo::availablePrinterNames().isEmpty());
  bool setupSeen = false;
  Dialogs.Handler = [&](QDialog& dialog) {
    auto* setup = qobject_cast<TPrintSetupDlg*>(&dialog);
    EXPECT_NE(setup, nullptr);
    if (!setup) return int(QDialog::Rejected);
    setupSeen = true;
    EXPECT_EQ(Child<QComboBox>(setup, "PrinterList")->count(), 1);
    EXPECT_EQ(Child<QComboBox>(setup, "PrinterList")->currentText(), PdfFileChoice());
    EXPECT_FALSE(Child<QLabel>(setup, "NoPrinterNote")->isHidden());
    EXPECT_TRUE(Child<QLabel>(setup, "NoPrinterNote")->text().startsWith("No printer is set up on this computer."));
    return int(QDialog::Rejected);
  };
  Action(Window, "PrintSetup1")->trigger();
  EXPECT_TRUE(setupSeen);

  bool printSeen = false;
  Dialogs.Handler = [&](QDialog& dialog) {
    auto* print = qobject_cast<QPrintDialog*>(&dialog);
    EXPECT_NE(print, nullptr);
    if (!print) return int(QDialog::Rejected);
    printSeen = true;
    auto* note = print->findChild<QLabel*>(QStringLiteral("NoPrinterNote"));
    EXPECT_TRUE(note && note->text().startsWith("No printer is set up on this computer"));
    EXPECT_EQ(print->printer()->outputFormat(), QPrinter::PdfFormat);
    EXPECT_TRUE(print->printer()->outputFileName().endsWith("/Three cars.pdf"))
        << print->printer()->outputFileName().toStdString();
    return int(QDialog::Rejected);
  };
  Action(Window, "Print1")->trigger();
  EXPECT_TRUE(printSeen);
  EXPECT_TRUE(Errors().isEmpty());
}

class PrintingThroughAServer : public Printing {
 protected:
  static void SetUpTestSuite() {
    Server = new TPrivateCups;
    if (Server->SkipReason.isEmpty()) UseCupsServer(Server->Socket);
  }
  static void TearDownTestSuite() {
    delete Server;
    Server = nullptr;
  }
  void SetUp() override {
    if (!Server->SkipReason.isEmpty()) GTEST_SKIP() << Server->SkipReason.toStdString();
    Printing::SetUp();
  }
  static inline TPrivateCups* Server = nullptr;
};

TEST_F(PrintingThroughAServer, TheChosenPageSetupIsWhatPrintsForTheWholeRun) {
  ASSERT_EQ(QPrinterInfo::availablePrinterNames(), QStringList{TPrivateCups::Queue});
  ChoosePageSetup(TPrivateCups::Queue, QStringLiteral("US Letter"), 20);
  ASSERT_TRUE(ChosenPageLayout());

  // The print dialog, accepted as the user accepts it: it sets the printer
  // from its own boxes, its paper among them.
  bool printSeen = false;
  Dialogs.Handler = [&](QDialog& dialog) {
    auto* print = qobject_cast<QPrintDialog*>(&dialog);
    EXPECT_NE(print, nullptr);
    if (!print) return int(QDialog::Rejected);
    printSeen = true;
    EXPECT_EQ(print->printer()->printerName(), TPrivateCups::Queue);
    EXPECT_EQ(print->findChild<QLabel*>(QStringLiteral("NoPrinterNote")), nullptr);
    // Shown, it puts the printer's own paper in its boxes; OK sets them.
    print->show();
    QCoreApplication::processEvents();
    print->accept();
    return print->result();
  };
  const qsizetype before = Server->JobDocuments().size();
  Action(Window, "Print1")->trigger();
  EXPECT_TRUE(printSeen);
  EXPECT_TRUE(Errors().isEmpty()) << Errors().join("\n").toStdString();
  const QString job = Server->WaitForJob(before);
  ASSERT_FALSE(job.isEmpty()) << "the server took no job";

  // On Letter, with the margins chosen, and the report's text line for line.
  const QString info = RunPoppler(QStringLiteral("pdfinfo"), {job});
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+612 x 792 pts")))) << info.toStdString();
  QTemporaryDir dir;
  const QString exported = dir.filePath(QStringLiteral("exported.pdf"));
  WriteReportPdf(FileSystemPath(exported), Window->Project(), Window->Project().Today());
  EXPECT_EQ(PdfLines(job), PdfLines(exported));
  EXPECT_TRUE(RunPoppler(QStringLiteral("pdfinfo"), {exported}).contains("612 x 792 pts"));

  // Print Setup shows the choice again.
  bool setupSeen = false;
  Dialogs.Handler = [&](QDialog& dialog) {
    auto* setup = qobject_cast<TPrintSetupDlg*>(&dialog);
    EXPECT_NE(setup, nullptr);
    if (!setup) return int(QDialog::Rejected);
    setupSeen = true;
    EXPECT_EQ(Child<QComboBox>(setup, "PrinterList")->currentData().toString(), TPrivateCups::Queue);
    EXPECT_EQ(Child<QComboBox>(setup, "PaperList")->currentText(), "US Letter");
    EXPECT_EQ(Child<QDoubleSpinBox>(setup, "LeftMarginSpin")->value(), 20);
    EXPECT_GE(Child<QComboBox>(setup, "PrinterList")->findText(PdfFileChoice()), 0);
    return int(QDialog::Rejected);
  };
  Action(Window, "PrintSetup1")->trigger();
  EXPECT_TRUE(setupSeen);
}

TEST_F(PrintingThroughAServer, AJobTheServerDoesNotTakeIsReportedAndNothingPrints) {
  ChoosePageSetup(TPrivateCups::Queue, QStringLiteral("A4"), 15);
  const qsizetype before = Server->JobDocuments().size();
  // The server goes down while the print dialog is open, after it offered
  // the printer.
  Dialogs.Handler = [](QDialog& dialog) {
    EXPECT_EQ(qobject_cast<QPrintDialog*>(&dialog)->printer()->printerName(), TPrivateCups::Queue);
    Server->Stop();
    return int(QDialog::Accepted);
  };
  Action(Window, "Print1")->trigger();
  ASSERT_EQ(Errors().size(), 1);
  EXPECT_TRUE(Errors()[0].startsWith("The report could not be handed to the printer \"VelmoraPdf\""))
      << Errors()[0].toStdString();
  EXPECT_TRUE(Errors()[0].endsWith("Nothing was printed.")) << Errors()[0].toStdString();
  EXPECT_EQ(Server->JobDocuments().size(), before);
  EXPECT_FALSE(ReportChannel().IsOpen());
}

}  // namespace
