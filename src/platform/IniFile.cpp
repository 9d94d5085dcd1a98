#include "platform/IniFile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QStringDecoder>
#include <cerrno>
#include <optional>

#include "platform/InOutError.h"
#include "platform/WholeFile.h"

// The file as lines of bytes, each with the line break it had ("\r\n", "\n",
// or none on a last line), so that lines the program does not change are
// written back byte for byte, whatever their encoding.
struct TIniText {
  QList<QByteArray> Lines;
  // The break of new lines: the file's first one.
  QByteArray NewLine = "\n";
  bool Bom = false;
};

namespace {

const QByteArray Utf8Bom("\xEF\xBB\xBF");

// A U+FEFF that starts a value is part of it; QString::fromUtf8 would drop it.
QString FromUtf8(QByteArrayView bytes) {
  return QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom).decode(bytes);
}

// A carriage return that ends the file is the start of a break the file
// never finished: it is no part of the last value.
qsizetype BreakLength(const QByteArray& line) {
  if (line.endsWith("\r\n")) return 2;
  return line.endsWith('\n') || line.endsWith('\r') ? 1 : 0;
}

QByteArray LineBreak(const QByteArray& line) { return line.right(BreakLength(line)); }
QByteArray Content(const QByteArray& line) { return line.chopped(BreakLength(line)); }

// A file that is missing reads as empty; `readable` tells a caller that is
// about to rewrite the file whether its present contents are known.
TIniText ReadText(const QString& fileName, bool* readable = nullptr) {
  TIniText text;
  QByteArray bytes;
  try {
    const std::optional<TFileContents> file =
        ReadRegularFileIfThere(QFile::encodeName(fileName).toStdString(), MaxSettingsBytes);
    if (readable) *readable = true;
    if (!file) return text;
    bytes = QByteArray(reinterpret_cast<const char*>(file->Bytes.data()), qsizetype(file->Bytes.size()));
  } catch (const EInOutError& e) {
    if (readable) *readable = e.ErrorCode == ENOENT;
    return text;
  }
  if (bytes.startsWith(Utf8Bom)) {
    text.Bom = true;
    bytes.remove(0, Utf8Bom.size());
  }
  const qsizetype firstBreak = bytes.indexOf('\n');
  if (firstBreak > 0 && bytes[firstBreak - 1] == '\r') text.NewLine = "\r\n";
  for (qsizetype start = 0; start < bytes.size();) {
    const qsizetype next = bytes.indexOf('\n', start);
    const qsizetype end = next < 0 ? bytes.size() : next + 1;
    text.Lines.append(bytes.mid(start, end - start));
    start = end;
  }
  return text;
}

[[noreturn]] void ThrowWriteError(const QString& fileName) {
  throw EIniFileException(QCoreApplication::translate("TIniFile", "Unable to write to %1").arg(fileName).toStdString());
}

// The present file, which a write must not replace unless it could be read.
TIniText ReadForChange(const QString& fileName) {
  if (fileName.isEmpty()) ThrowWriteError(fileName);
  bool readable = false;
  TIniText text = ReadText(fileName, &readable);
  if (!readable) ThrowWriteError(fileName);
  return text;
}

void WriteText(const QString& fileName, bool makeFolder, const TIniText& text) {
  QByteArray bytes;
  if (text.Bom) bytes += Utf8Bom;
  for (qsizetype i = 0; i < text.Lines.size(); ++i) {
    bytes += text.Lines[i];
    // A last line without a whole break gets one once lines follow it.
    if (i + 1 < text.Lines.size() && !text.Lines[i].endsWith('\n'))
      bytes += text.Lines[i].endsWith('\r') ? QByteArray("\n") : text.NewLine;
  }
  // Larger, it would no longer be read.
  if (std::size_t(bytes.size()) > MaxSettingsBytes) ThrowWriteError(fileName);
  if (makeFolder) QDir().mkpath(QFileInfo(fileName).absolutePath());
  try {
    ReplaceFile(QFile::encodeName(fileName).toStdString(),
                std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())));
  } catch (const EInOutError&) {
    ThrowWriteError(fileName);
  }
}

bool IsBlank(const QByteArray& line) { return line.trimmed().isEmpty(); }

bool IsComment(const QByteArray& line) {
  const QByteArray t = line.trimmed();
  return t.startsWith(';') || t.startsWith('#');
}

std::optional<QString> HeaderName(const QByteArray& line) {
  const QByteArray t = line.trimmed();
  const qsizetype close = t.indexOf(']');
  if (!t.startsWith('[') || close < 0) return std::nullopt;
  return QString::fromUtf8(t.mid(1, close - 1)).trimmed();
}

std::optional<QString> KeyName(const QByteArray& line) {
  if (IsComment(line) || HeaderName(line)) return std::nullopt;
  const qsizetype equals = line.indexOf('=');
  if (equals < 0) return std::nullopt;
  const QString key = QString::fromUtf8(line.left(equals)).trimmed();
  if (key.isEmpty()) return std::nullopt;
  return key;
}

bool SameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Lines [Header, End) of the first section of that name from line `from` on;
// Header is -1 when there is none.
struct TSection {
  qsizetype Header = -1;
  qsizetype End = -1;
};

TSection FindSection(const TIniText& text, const QString& name, qsizetype from = 0) {
  TSection s;
  for (qsizetype i = from; i < text.Lines.size(); ++i) {
    const std::optional<QString> header = HeaderName(text.Lines[i]);
    if (!header) continue;
    if (s.Header >= 0) {
      s.End = i;
      return s;
    }
    if (SameName(*header, name)) s.Header = i;
  }
  if (s.Header >= 0) s.End = text.Lines.size();
  return s;
}

qsizetype FindKey(const TIniText& text, const TSection& s, const QString& ident) {
  for (qsizetype i = s.Header + 1; i < s.End; ++i) {
    const std::optional<QString> key = KeyName(text.Lines[i]);
    if (key && SameName(*key, ident)) return i;
  }
  return -1;
}

// The first line after the section's last key (or after its header).
qsizetype InsertionPoint(const TIniText& text, const TSection& s) {
  qsizetype at = s.Header + 1;
  for (qsizetype i = s.Header + 1; i < s.End; ++i)
    if (KeyName(text.Lines[i])) at = i + 1;
  return at;
}

// Where an erased section's lines stop: comments right above the next
// header belong to that header and stay.
qsizetype ErasedEnd(const TIniText& text, const TSection& s) {
  if (s.End == text.Lines.size()) return s.End;
  qsizetype start = s.End;
  while (start - 1 > s.Header && (IsComment(text.Lines[start - 1]) || IsBlank(text.Lines[start - 1]))) --start;
  while (start < s.End && IsBlank(text.Lines[start])) ++start;
  return start;
}

QByteArray SingleLine(const QString& value) {
  QString v = value;
  v.replace(QLatin1Char('\r'), QLatin1Char(' '));
  v.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return v.toUtf8();
}

QByteArray KeyLine(const TIniText& text, const QString& ident, const QString& value) {
  return ident.toUtf8() + '=' + SingleLine(value) + text.NewLine;
}

// A new section at the end of the file, set apart by a blank line.
void AppendHeader(TIniText& text, const QString& section) {
  if (!text.Lines.isEmpty() && !IsBlank(text.Lines.last())) text.Lines.append(text.NewLine);
  text.Lines.append('[' + section.toUtf8() + ']' + text.NewLine);
}

}  // namespace

TIniFile::TIniFile(const QString& fileName) {
  FInConfigFolder = !fileName.isEmpty() && !fileName.contains(QLatin1Char('/'));
  FFileName = FInConfigFolder ? ConfigFolder() + QLatin1Char('/') + fileName : fileName;
}

QString TIniFile::ConfigFolder() {
  QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
  // A relative XDG_CONFIG_HOME is invalid and is ignored.
  if (base.isEmpty() || QDir::isRelativePath(base)) base = QDir::homePath() + QStringLiteral("/.config");
  return base + QStringLiteral("/velmora");
}

const TIniText& TIniFile::Text() const {
  if (!FText) FText = std::make_shared<const TIniText>(ReadText(FFileName));
  return *FText;
}

void TIniFile::Store(const TIniText& text) {
  WriteText(FFileName, FInConfigFolder, text);
  FText = std::make_shared<const TIniText>(text);
}

QString TIniFile::ReadString(const QString& section, const QString& ident, const QString& defaultValue) const {
  const TIniText& text = Text();
  const TSection s = FindSection(text, section);
  if (s.Header < 0) return defaultValue;
  const qsizetype at = FindKey(text, s, ident);
  if (at < 0) return defaultValue;
  const QByteArray line = Content(text.Lines[at]);
  qsizetype start = line.indexOf('=') + 1;
  while (start < line.size() && (line[start] == ' ' || line[start] == '\t')) ++start;
  return FromUtf8(QByteArrayView(line).sliced(start));
}

int TIniFile::ReadInteger(const QString& section, const QString& ident, int defaultValue) const {
  bool ok = false;
  const int value = ReadString(section, ident, QString()).trimmed().toInt(&ok, 10);
  return ok ? value : defaultValue;
}

bool TIniFile::ReadBool(const QString& section, const QString& ident, bool defaultValue) const {
  return ReadInteger(section, ident, defaultValue ? 1 : 0) != 0;
}

void TIniFile::WriteString(const QString& section, const QString& ident, const QString& value) {
  TIniText text = ReadForChange(FFileName);
  const TSection s = FindSection(text, section);
  if (s.Header < 0) {
    AppendHeader(text, section);
    text.Lines.append(KeyLine(text, ident, value));
  } else if (const qsizetype at = FindKey(text, s, ident); at >= 0) {
    // The key keeps the spelling it has in the file, the line its break.
    QByteArray& line = text.Lines[at];
    line = line.left(line.indexOf('=')).trimmed() + '=' + SingleLine(value) + LineBreak(line);
  } else {
    text.Lines.insert(InsertionPoint(text, s), KeyLine(text, ident, value));
  }
  Store(text);
}

void TIniFile::WriteInteger(const QString& section, const QString& ident, int value) {
  WriteString(section, ident, QString::number(value));
}

void TIniFile::WriteBool(const QString& section, const QString& ident, bool value) {
  WriteString(section, ident, value ? QStringLiteral("1") : QStringLiteral("0"));
}

namespace {

// Removes every copy of the section; true when there was one.
bool RemoveSection(TIniText& text, const QString& section) {
  bool removed = false;
  for (TSection s = FindSection(text, section); s.Header >= 0; s = FindSection(text, section, s.Header)) {
    text.Lines.remove(s.Header, ErasedEnd(text, s) - s.Header);
    removed = true;
  }
  return removed;
}

}  // namespace

void TIniFile::EraseSection(const QString& section) {
  TIniText text = ReadForChange(FFileName);
  if (RemoveSection(text, section)) Store(text);
}

void TIniFile::ReplaceSection(const QString& section, const QList<std::pair<QString, QString>>& keys) {
  TIniText text = ReadForChange(FFileName);
  RemoveSection(text, section);
  AppendHeader(text, section);
  for (const auto& [ident, value] : keys) text.Lines.append(KeyLine(text, ident, value));
  Store(text);
}
