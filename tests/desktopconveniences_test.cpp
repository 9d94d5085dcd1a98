// What a Linux desktop adds to the main window: the usual command keys,
// Enter and double click to edit, Delete to delete, and a print preview
// drawn by the same code as the printed report.

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include "app/MainWindow.h"
#include "entry/VehicleWizard.h"
#include "output/PrintedReport.h"
#include "platform/Application.h"
#include "support/MainWindowParts.h"
#include "support/PdfText.h"
#include "support/ProgramTest.h"
#include "support/QtPrinters.h"
#include "support/Widgets.h"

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
      {Action(Window, "New1"), "Ctrl+N"},       {Action(Window, "Open1"), "Ctrl+O"},
      {Action(Window, "Save1"), "Ctrl+S"},      {Action(Window, "SaveAs1"), "Ctrl+Shift+S"},
      {Action(Window, "Print1"), "Ctrl+P"},     {Action(Window, "Exit1"), "Ctrl+Q"},
      {Action(Window, "Copy1"), "Ctrl+C"},      {Action(Window, "Contents1"), "F1"},
      {Action(Window, "DeleteVechile1"), "Del"}};
  for (auto [action, key] : keys) {
    QStringList bound;
    for (const QKeySequence& k : action->shortcuts()) bound << k.toString(QKeySequence::PortableText);
    EXPECT_TRUE(bound.contains(key)) << action->objectName().toStdString() << " has " << bound.join(", ").toStdString();
  }
  EXPECT_EQ(Action(Window, "DeleteVechile1")->shortcuts().size(), 1);  // no Ctrl+D
  EXPECT_EQ(Action(Window, "Print1")->text(), "&Print...");            // captions keep their letters
}

TEST_F(DesktopKeys, GridKeysAndDoubleClickEditOrDelete) {
  Window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Window));
  Grid(Window)->setFocus();
  Grid(Window)->SetCurrentCell(1, 2);

  QTest::keyClick(Grid(Window), Qt::Key_Delete);
  ASSERT_EQ(Answers.Asked.size(), 1u);  // answered Cancel
  EXPECT_TRUE(Answers.Asked[0].Text.endsWith(QString::fromUtf8("Caf\u00e9 coup\u00e9")));
  EXPECT_EQ(Window->Project().VehicleCount, 3);

  QTest::keyClick(Grid(Window), Qt::Key_Return);
  EXPECT_EQ(WizardRuns(), 1);

  const QRect row3 = Grid(Window)->visualRect(Grid(Window)->model()->index(2, 2));
  QTest::mouseDClick(Grid(Window)->viewport(), Qt::LeftButton, {}, row3.center());
  EXPECT_EQ(WizardRuns(), 2);
  EXPECT_EQ(Window->SelectedIndex(), 2);

  // A row without a vehicle cannot become current, so nothing opens there.
  const QRect row5 = Grid(Window)->visualRect(Grid(Window)->model()->index(4, 2));
  QTest::mouseDClick(Grid(Window)->viewport(), Qt::LeftButton, {}, row5.center());
  EXPECT_EQ(WizardRuns(), 2);
  EXPECT_EQ(Window->SelectedIndex(), 2);
}

TEST_F(DesktopKeys, AProjectNamedAtStartOpensWithoutTheWelcomeWizard) {
  const QString saved = SavedSample(QStringLiteral("given.car"));
  // Without a project named, the first activation shows the welcome wizard.
  Window->show();
  QApplication::setActiveWindow(Window);
  QCoreApplication::processEvents();
  ASSERT_TRUE(Dialogs.Shown.contains("WelcomeDlg"));
  Dialogs.Shown.clear();

  StartProgram();
  QDir::setCurrent(Dir.path());
  Window->OpenAtStart(QStringLiteral("given.car"));  // relative to the current folder
  Window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Window));
  QApplication::setActiveWindow(Window);
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  EXPECT_EQ(Window->windowTitle(), "Velmora - given.car");
  EXPECT_EQ(QString::fromStdString(Window->Project().ProjectFileName), saved);
  EXPECT_EQ(Window->Project().VehicleCount, 3);
  EXPECT_FALSE(Dialogs.Shown.contains("WelcomeDlg"));
  // The deal pane, which waited for the project, shows its first car.
  const auto paneTitle = [this] {
    return Child<QTextBrowser>(Window, "DealBrowser")->toPlainText().section(QLatin1Char('\n'), 0, 0);
  };
  EXPECT_EQ(paneTitle(), QString::fromLatin1(Window->Project().Vehicles[0].Description));

  StartProgram();
  Window->OpenAtStart(PathOf(QStringLiteral("missing.car")));
  Window->show();
  QCoreApplication::processEvents();
  EXPECT_EQ(Errors(), QStringList{PathOf(QStringLiteral("missing.car")) + ": File not found"});
  EXPECT_EQ(Window->windowTitle(), "Velmora");
  EXPECT_FALSE(Dialogs.Shown.contains("WelcomeDlg"));
  // A file that fails leaves the empty project, and the pane says so.
  EXPECT_EQ(paneTitle(), "No car on this row");
}

TEST_F(DesktopKeys, PrintPreviewDrawsThePrintedReport) {
  QTemporaryDir dir;
  const QString previewed = dir.filePath("preview.pdf");
  const QString printed = dir.filePath("printed.pdf");
  Dialogs.Handler = [&](QDialog& dialog) {
    auto* preview = qobject_cast<QPrintPreviewDialog*>(&dialog);
    EXPECT_NE(preview, nullptr);
    if (preview) {
      // Large enough to read a page: as tall as the screen's free area, the
      // page fitted to the window's width.
      const QRect area = preview->screen()->availableGeometry();
      EXPECT_TRUE(area.contains(preview->geometry())) << preview->geometry().height();
      EXPECT_GE(preview->height(), area.height() * 8 / 10);
      auto* pages = preview->findChild<QPrintPreviewWidget*>();
      EXPECT_TRUE(pages && pages->zoomMode() == QPrintPreviewWidget::FitToWidth);
      QPrinter pdf(QPrinter::HighResolution);
      pdf.setOutputFormat(QPrinter::PdfFormat);
      pdf.setOutputFileName(previewed);
      emit preview->paintRequested(&pdf);
    }
    return int(QDialog::Rejected);
  };
  Action(Window, "PrintPreview1")->trigger();

  QPrinter pdf(QPrinter::HighResolution);
  pdf.setOutputFormat(QPrinter::PdfFormat);
  pdf.setOutputFileName(printed);
  RenderReport(&pdf, Window->Project(), Window->Project().Today());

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
    TMainWindow form;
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
