#pragma once
// Reads printed PDF files back with poppler's command-line tools.

#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <vector>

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

// A word of a PDF page where poppler finds it, in points from the page's
// top-left corner.
struct TPdfWord {
  int Page = 0;
  QSizeF PageSize;
  QRectF Box;
  QString Text;
};

inline std::vector<TPdfWord> PdfWords(const QString& path) {
  std::vector<TPdfWord> words;
  const QString xml = RunPoppler(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
  static const QRegularExpression item(QStringLiteral(
      R"re(<page width="([\d.]+)" height="([\d.]+)">|<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
  int page = -1;
  QSizeF size;
  for (auto it = item.globalMatch(xml); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    if (!m.captured(1).isEmpty()) {
      ++page;
      size = QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
      continue;
    }
    words.push_back({page, size,
                     QRectF(QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()),
                            QPointF(m.captured(5).toDouble(), m.captured(6).toDouble())),
                     m.captured(7)});
  }
  return words;
}

inline int PdfPageCount(const QString& path) {
  const QString info = RunPoppler(QStringLiteral("pdfinfo"), {path});
  const QRegularExpressionMatch m =
      QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption).match(info);
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}
