// What a Linux desktop adds to the main window: the usual command keys,
// Enter and double click to edit, Delete to delete, and a print preview
// drawn by the same code as the printed report.

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include "app/Forms.h"
#include "app/MainWindow.h"
#include "entry/VehicleWizard.h"
#include "output/PrintedReport.h"
#include "platform/Application.h"
#include "support/ProgramTest.h"
#include "support/PdfText.h"
#include "support/QtPrinters.h"

namespace {

class DesktopKeys : public TProgramTest {
 protected:
  void SetUp() override {
    TProgramTest::SetUp();
    FillSample();
  }
  int WizardRuns() const { return int(Dialogs.Shown.count(QStringLiteral("CarEditDlg"))); }
};

}  // namespace

TEST_F(DesktopKeys, MenuCommandsCarryTheDesktopsKeys) {
  const std::pair<QAction*, const char*> keys[] = {
      {Form1->New1, "Ctrl+N"},    {Form1->Open1, "Ctrl+O"},   {Form1->Save1, "Ctrl+S"},
      {Form1->SaveAs1, "Ctrl+Shift+S"}, {Form1->Print1, "Ctrl+P"}, {Form1->Exit1, "Ctrl+Q"},
      {Form1->Copy1, "Ctrl+C"},   {Form1->Contents1, "F1"},   {Form1->DeleteVechile1, "Del"}};
  for (auto [action, key] : keys) {
    QStringList bound;
    for (const QKeySequence& k : action->shortcuts()) bound << k.toString(QKeySequence::PortableText);
    EXPECT_TRUE(bound.contains(key)) << action->objectName().toStdString() << " has " << bound.join(", ").toStdString();
  }
  EXPECT_EQ(Form1->DeleteVechile1->shortcuts().size(), 1);  // no Ctrl+D
  EXPECT_EQ(Form1->Print1->text(), "&Print...");  // captions keep their letters
}

TEST_F(DesktopKeys, GridKeysAndDoubleClickEditOrDelete) {
  Form1->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
  Form1->EvalGrid->setFocus();
  Form1->EvalGrid->SetCurrentCell(1, 2);

  QTest::keyClick(Form1->EvalGrid, Qt::Key_Delete);
  ASSERT_EQ(Answers.Asked.size(), 1u);  // answered Cancel
  EXPECT_TRUE(Answers.Asked[0].Text.endsWith(QString::fromUtf8("Caf\u00e9 coup\u00e9")));
  EXPECT_EQ(Form1->Project.VehicleCount, 3);

  QTest::keyClick(Form1->EvalGrid, Qt::Key_Return);
  EXPECT_EQ(WizardRuns(), 1);

  const QRect row3 = Form1->EvalGrid->visualRect(Form1->EvalGrid->model()->index(2, 2));
  QTest::mouseDClick(Form1->EvalGrid->viewport(), Qt::LeftButton, {}, row3.center());
  EXPECT_EQ(WizardRuns(), 2);
  EXPECT_EQ(Form1->SelectedIndex(), 2);

  // A row without a vehicle cannot become current, so nothing opens there.
  const QRect row5 = Form1->EvalGrid->visualRect(Form1->EvalGrid->model()->index(4, 2));
  QTest::mouseDClick(Form1->EvalGrid->viewport(), Qt::LeftButton, {}, row5.center());
  EXPECT_EQ(WizardRuns(), 2);
  EXPECT_EQ(Form1->SelectedIndex(), 2);
}

TEST_F(DesktopKeys, AProjectNamedAtStartOpensWithoutTheWelcomeWizard) {
  const QString saved = SavedSample(QStringLiteral("given.car"));
  // Without a project named, the first activation shows the welcome wizard.
  Form1->show();
  QApplication::setActiveWindow(Form1);
  QCoreApplication::processEvents();
  ASSERT_TRUE(Dialogs.Shown.contains("WelcomeDlg"));
  Dialogs.Shown.clear();

  StartProgram();
  QDir::setCurrent(Dir.path());
  Form1->OpenAtStart(QStringLiteral("given.car"));  // relative to the current folder
  Form1->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
  QApplication::setActiveWindow(Form1);
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  EXPECT_EQ(Form1->windowTitle(), "Velmora - given.car");
  EXPECT_EQ(QString::fromStdString(Form1->Project.ProjectFileName), saved);
  EXPECT_EQ(Form1->Project.VehicleCount, 3);
  EXPECT_FALSE(Dialogs.Shown.contains("WelcomeDlg"));

  StartProgram();
  Form1->OpenAtStart(PathOf(QStringLiteral("missing.car")));
  Form1->show();
  QCoreApplication::processEvents();
  EXPECT_EQ(Errors(), QStringList{"File not found"});
  EXPECT_EQ(Form1->windowTitle(), "Velmora");
  EXPECT_FALSE(Dialogs.Shown.contains("WelcomeDlg"));
}

TEST_F(DesktopKeys, PrintPreviewDrawsThePrintedReport) {
  QTemporaryDir dir;
  const QString previewed = dir.filePath("preview.pdf");
  const QString printed = dir.filePath("printed.pdf");
  Dialogs.Handler = [&](QDialog& dialog) {
    auto* preview = qobject_cast<QPrintPreviewDialog*>(&dialog);
    EXPECT_NE(preview, nullptr);
    if (preview) {
      QPrinter pdf(QPrinter::HighResolution);
      pdf.setOutputFormat(QPrinter::PdfFormat);
      pdf.setOutputFileName(previewed);
      emit preview->paintRequested(&pdf);
    }
    return int(QDialog::Rejected);
  };
  Form1->PrintPreview1->trigger();

  QPrinter pdf(QPrinter::HighResolution);
  pdf.setOutputFormat(QPrinter::PdfFormat);
  pdf.setOutputFileName(printed);
  RenderReport(&pdf, Form1->Project, Form1->Project.Today());

  const QStringList lines = PdfLines(previewed);
  EXPECT_TRUE(lines.contains("VELMORA EVALUATION INFORMATION")) << lines.join("\n").toStdString();
  EXPECT_EQ(lines, PdfLines(printed));
}

// Run through a link (as <prefix>/bin/velmora is), the program still looks
// for its help file beside the real executable. The test runs itself
// through a link and asks the child for the help file name.
TEST(HelpFile, FoundBesideTheRealExecutableThroughALink) {
  if (qEnvironmentVariableIsSet("VELMORA_TEST_PRINT_HELP_FILE")) {
    TApplication::Instance()->HelpFile = QStringLiteral("QUENLO.chm");
    TForm1 form;
    std::printf("HELP=%s\n", qPrintable(TApplication::Instance()->HelpFile));
    return;
  }
  QTemporaryDir dir;
  const QString exe = QCoreApplication::applicationFilePath();
  const QString link = dir.filePath(QStringLiteral("linked"));
  ASSERT_TRUE(QFile::link(exe, link));
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("VELMORA_TEST_PRINT_HELP_FILE"), QStringLiteral("1"));
  child.setProcessEnvironment(env);
  child.start(link, {QStringLiteral("--gtest_filter=HelpFile.*")});
  ASSERT_TRUE(child.waitForFinished(60000));
  const QString out = QString::fromUtf8(child.readAllStandardOutput());
  const qsizetype at = out.indexOf(QStringLiteral("HELP="));
  ASSERT_GE(at, 0) << out.toStdString();
  const QString help = out.mid(at + 5).section(QLatin1Char('\n'), 0, 0);
  EXPECT_EQ(help, QFileInfo(exe).canonicalPath() + QStringLiteral("/QUENLO.chm"));
}
