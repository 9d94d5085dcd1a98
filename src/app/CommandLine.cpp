#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "core/ProjectFile.h"
#include "core/Win1252.h"
#include "document/ProjectDocument.h"
#include "output/CarClipboard.h"
#include "output/ReportFiles.h"
#include "platform/CsvFiles.h"
#include "platform/InOutError.h"
#include "platform/ProjectFiles.h"
#include "platform/QtText.h"

#ifndef VELMORA_VERSION
#define VELMORA_VERSION "0"
#endif

namespace {

const QString CsvOption = QStringLiteral("export-csv");
const QString PdfOption = QStringLiteral("export-pdf");
const QString EvaluationOption = QStringLiteral("evaluation");

// An error as a command-line program writes it: "velmora: " and the text.
std::ostream& Error(std::ostream& err) { return err << "velmora: "; }

// A file error names the file, since the program's own text does not.
int FileFailed(std::ostream& err, const QString& path, const EInOutError& e) {
  Error(err) << path.toStdString() << ": " << e.what() << "\n";
  return ExitFailed;
}

}  // namespace

bool AsksForNoWindow(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    const char* a = argv[i];
    if (std::strcmp(a, "--") == 0) return false;
    if (std::strncmp(a, "--", 2) == 0 || std::strcmp(a, "-h") == 0 || std::strcmp(a, "-v") == 0 ||
        std::strcmp(a, "-?") == 0)
      return true;
  }
  return false;
}

void UseOffscreenPlatformUnlessChosen() {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // Qt's notes on the missing desktop (no runtime folder, no display) are
  // no business of a script: only errors reach standard error.
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << message.toStdString() << "\n";
  });
}

TCommandLine ParseCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Velmora rates used cars in dollars per unit of remaining value: the lower the rating, the "
                     "better the buy. Without an option it opens its window, with PROJECT if one is named."));
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  parser.addOption({CsvOption,
                    QStringLiteral("Writes every vehicle of PROJECT to FILE as CSV (UTF-8, comma-separated)."),
                    QStringLiteral("FILE")});
  parser.addOption(
      {PdfOption, QStringLiteral("Writes the printed report of PROJECT to FILE as PDF."), QStringLiteral("FILE")});
  parser.addOption(
      {EvaluationOption, QStringLiteral("Writes the evaluation of PROJECT to standard output as tab-separated text, as "
                                        "Copy puts it on the clipboard.")});
  parser.addPositionalArgument(QStringLiteral("PROJECT"), QStringLiteral("A project file (.car)."),
                               QStringLiteral("[PROJECT]"));

  TCommandLine line;
  auto badUsage = [&](const QString& text) {
    line.Action = TCommandLine::TAction::BadUsage;
    line.Text = text;
    return line;
  };
  if (!parser.parse(arguments)) return badUsage(parser.errorText());
  if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
    line.Action = TCommandLine::TAction::Help;
    // The usage line names the program as people type it, not by its path.
    line.Text = parser.helpText().replace(QCoreApplication::arguments().value(0), QStringLiteral("velmora"));
    return line;
  }
  if (parser.isSet(version)) {
    line.Action = TCommandLine::TAction::Version;
    return line;
  }
  const QStringList projects = parser.positionalArguments();
  if (projects.size() > 1) return badUsage(QStringLiteral("Name one project only."));
  line.Project = projects.value(0);
  for (const QString& option : {CsvOption, PdfOption})
    if (parser.isSet(option) && parser.value(option).isEmpty())
      return badUsage(QStringLiteral("Name the file that --%1 writes.").arg(option));
  line.CsvPath = parser.value(CsvOption);
  line.PdfPath = parser.value(PdfOption);
  line.Evaluation = parser.isSet(EvaluationOption);
  if (parser.isSet(CsvOption) || parser.isSet(PdfOption) || line.Evaluation) {
    if (line.Project.isEmpty()) return badUsage(QStringLiteral("Name the project to export."));
    line.Action = TCommandLine::TAction::Export;
  }
  return line;
}

int RunCommandLine(const TCommandLine& line, const TDate& today, std::ostream& out, std::ostream& err) {
  switch (line.Action) {
    case TCommandLine::TAction::Window: return ExitDone;
    case TCommandLine::TAction::Help: out << line.Text.toStdString(); return ExitDone;
    case TCommandLine::TAction::Version: out << "velmora " << VELMORA_VERSION << "\n"; return ExitDone;
    case TCommandLine::TAction::BadUsage:
      Error(err) << line.Text.toStdString() << "\nTry 'velmora --help' for more information.\n";
      return ExitBadUsage;
    case TCommandLine::TAction::Export: break;
  }
  TProjectDocument document;
  document.SetToday([today] { return today; });
  try {
    const std::vector<TVehicleRecord> records = ReadProjectFile(FileSystemPath(line.Project));
    document.SetFileName(line.Project.toStdString());
    document.Change(TProjectChange::OpenProject, [&](TProject& project) { ReplaceVehicles(project, records); });
  } catch (const EInOutError& e) {
    return FileFailed(err, line.Project, e);
  } catch (const EDamagedProjectFile& e) {
    Error(err) << e.what() << "\n";
    return ExitFailed;
  }
  const TProject& project = document.Project();
  const struct {
    const QString& Path;
    void (*Write)(const QString& path, const TProject& project, const TDate& today);
  } files[] = {
      {line.CsvPath,
       [](const QString& path, const TProject& p, const TDate&) { WriteCsvFile(FileSystemPath(path), p); }},
      {line.PdfPath, WriteReportPdf},
  };
  for (const auto& file : files) {
    if (file.Path.isEmpty()) continue;
    try {
      file.Write(file.Path, project, today);
    } catch (const EInOutError& e) {
      return FileFailed(err, file.Path, e);
    }
  }
  // The clipboard's text, in the terminal's UTF-8.
  if (line.Evaluation) out << Win1252ToUtf8(BuildEvaluationText(project, today)) << std::flush;
  return ExitDone;
}
