#pragma once
// Reads printed PDF files back with poppler's command-line tools.

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

inline QString RunPoppler(const QString& tool, const QStringList& args) {
  QProcess p;
  p.start(tool, args);
  if (!p.waitForFinished(60000) || p.exitCode() != 0) return QString();
  return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of the PDF line by line, blank lines left out and every run of
// spaces shown as one, so lines compare without depending on font widths.
inline QStringList PdfLines(const QString& path) {
  QStringList lines;
  const QString text = RunPoppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
  for (const QString& line : text.split(QRegularExpression(QStringLiteral("[\n\f]")))) {
    const QString simple = line.simplified();
    if (!simple.isEmpty()) lines << simple;
  }
  return lines;
}

inline int PdfPageCount(const QString& path) {
  const QString info = RunPoppler(QStringLiteral("pdfinfo"), {path});
  const QRegularExpressionMatch m =
      QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption).match(info);
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}
