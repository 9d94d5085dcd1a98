// The printing and SVG module as the program has it: a program that links
// neither library loads them with the module, from beside itself, when it
// first asks for them, and a program without the module beside it is told
// which file is missing. The test runs copies of itself: one beside the
// module, one alone.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/Application.h"
#include "platform/InOutError.h"
#include "platform/QtExtras.h"

namespace {

// Checks loading at run time from outside, by starting a copy of this executable in a temporary
// folder and judging its exit status, its output and the files it leaves. The main function sends
// a process started with --use-module to UseModule, and any other to googletest, whose tests start
// the copies through RunCopy. Status 0 means everything worked, 3 that the module could not be
// loaded and 4 that a check in the copy failed. A fresh process lets the copy see which libraries
// are present before the module is first asked for.
bool Loaded(const char* library) {
  // RTLD_NOLOAD loads nothing: it gives a handle only if the library is already in the process.
  // That handle counts as a reference, so it is closed again.
  void* handle = dlopen(library, RTLD_NOW | RTLD_NOLOAD);
  if (handle) dlclose(handle);
  return handle != nullptr;
}

// The copy's part: uses the module, writing what it made into `folder`.
int UseModule(const QString& folder) {
  const auto fail = [](const char* what) {
    std::printf("failed: %s\n", what);
    return 4;
  };
  // Has to run before QtExtras() is called; either library being present now would mean that the
  // program itself brought it in.
  if (Loaded("libQt6PrintSupport.so.6") || Loaded("libQt6Svg.so.6")) return fail("loaded at start");
  TQtExtras* extras = nullptr;
  try {
    extras = &QtExtras();
  } catch (const EInOutError& error) {
    std::printf("error: %s\n", error.what());
    return 3;
  }
  if (!Loaded("libQt6PrintSupport.so.6") || !Loaded("libQt6Svg.so.6")) return fail("not loaded with the module");

  const std::unique_ptr<QPrinter> printer = extras->NewPrinter(QPrinter::HighResolution);
  const QString pdf = QDir(folder).filePath(QStringLiteral("report.pdf"));
  // Settings go through the module, since calling QPrinter's own methods here would make this
  // program need the print library at link time.
  extras->SetOutputFormat(*printer, QPrinter::PdfFormat);
  extras->SetOutputFileName(*printer, pdf);
  extras->SetDocName(*printer, QStringLiteral("Family cars"));
  if (extras->OutputFormat(*printer) != QPrinter::PdfFormat || extras->OutputFileName(*printer) != pdf ||
      extras->DocName(*printer) != QStringLiteral("Family cars") || extras->Resolution(*printer) != 1200)
    return fail("the printer's settings");
  if (AsPrinter(printer.get()) != printer.get()) return fail("a printer not told as one");
  {
    // The block ends the painter, which completes the page before the printer's state is read. At
    // 1200 dots an inch, 600 is half an inch.
    QPainter painter(printer.get());
    painter.drawText(QPointF(600, 600), QStringLiteral("Velmora printed"));
  }
  if (extras->PrinterState(*printer) == QPrinter::Error) return fail("the printer's state");

  // The result of saving is judged by the parent test: an image that failed to load has no size
  // and would not match 28 by 28.
  extras->DrawSvg(QStringLiteral(VELMORA_SOURCE_DIR "/resources/icons/velmora.svg"), QSize(28, 28), std::nullopt)
      .save(QDir(folder).filePath(QStringLiteral("drawn.png")));
  QFile svg(QDir(folder).filePath(QStringLiteral("chart.svg")));
  if (!svg.open(QIODevice::WriteOnly)) return fail("chart.svg");
  svg.write(extras->WriteSvg(QSize(100, 50), QRect(0, 0, 100, 50), QStringLiteral("Rating chart"),
                             [](QPainter& painter) { painter.fillRect(QRect(10, 10, 30, 20), Qt::darkGreen); }));
  return 0;
}

struct TRun {
  int Status;
  QString Output;
};

// A copy of this program in `folder`, run: what it says and how it ends.
TRun RunCopy(const QString& folder) {
  // The module is looked for beside the running executable, so the program has to be copied into
  // the folder under test.
  const QString copy = QDir(folder).filePath(QStringLiteral("qtextras_test"));
  // Not a fatal assertion, because those can only be used in functions returning void.
  EXPECT_TRUE(QFile::copy(QCoreApplication::applicationFilePath(), copy));
  QProcess run;
  run.setProcessChannelMode(QProcess::MergedChannels);
  run.start(copy, {QStringLiteral("--use-module"), folder});
  EXPECT_TRUE(run.waitForFinished(60000));
  // An exit code means something only after a normal exit. A crash becomes -1, which matches
  // neither the 0 nor the 3 the tests expect.
  return {run.exitStatus() == QProcess::NormalExit ? run.exitCode() : -1, QString::fromUtf8(run.readAll())};
}

TEST(QtExtras, TheProgramLoadsTheModuleBesideItWhenFirstAskedAndItPrintsDrawsAndWritesSvg) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // The module must be in place before the copy starts; this line is the only difference in setup
  // from the test of the missing module.
  ASSERT_TRUE(QFile::copy(QStringLiteral(VELMORA_QTEXTRAS), folder.filePath(QString::fromLatin1(QtExtrasModuleName))));
  const TRun run = RunCopy(folder.path());
  ASSERT_EQ(run.Status, 0) << run.Output.toStdString();

  QFile pdf(folder.filePath(QStringLiteral("report.pdf")));
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.readAll().startsWith("%PDF-"));
  QProcess text;
  // The dash sends the extracted text to standard output. Finding the words there shows they were
  // printed as text, not as a picture.
  text.start(QStringLiteral("pdftotext"), {pdf.fileName(), QStringLiteral("-")});
  ASSERT_TRUE(text.waitForFinished(30000));
  EXPECT_TRUE(text.readAllStandardOutput().contains("Velmora printed"));

  const QImage drawn(folder.filePath(QStringLiteral("drawn.png")));
  ASSERT_EQ(drawn.size(), QSize(28, 28));
  EXPECT_EQ(qAlpha(drawn.pixel(0, 0)), 0);  // the round icon's corner
  EXPECT_EQ(qAlpha(drawn.pixel(14, 14)), 255);

  QFile svg(folder.filePath(QStringLiteral("chart.svg")));
  ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
  const QByteArray chart = svg.readAll();
  EXPECT_TRUE(chart.contains("<svg")) << chart.toStdString();
  EXPECT_TRUE(chart.contains("<title>Rating chart</title>"));
  EXPECT_TRUE(chart.contains("viewBox=\"0 0 100 50\""));
}

TEST(QtExtras, AProgramWithoutTheModuleBesideItIsToldWhichFileIsMissing) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const TRun run = RunCopy(folder.path());
  EXPECT_EQ(run.Status, 3) << run.Output.toStdString();
  // The full path in the message shows that the module was sought in the copy's folder, not where
  // the original program lies.
  EXPECT_TRUE(run.Output.contains(QStringLiteral("Printing and SVG pictures need ") +
                                  QDir(folder.path()).filePath(QString::fromLatin1(QtExtrasModuleName)) +
                                  QStringLiteral(", which could not be loaded")))
      << run.Output.toStdString();
}

}  // namespace

int main(int argc, char** argv) {
  // Must be set before the application object picks its platform. The 0 keeps a value already in
  // the environment, and the copies inherit the result.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  TApplication app(argc, argv);
  // Tested before googletest sees the arguments, so a copy never runs the tests and starts further
  // copies.
  if (argc == 3 && std::strcmp(argv[1], "--use-module") == 0) return UseModule(QString::fromLocal8Bit(argv[2]));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
