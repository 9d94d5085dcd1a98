#pragma once
// Between the program's single-byte (Windows-1252) texts and Qt's strings,
// and between Qt's paths and the file system's.

#include <QFile>
#include <QString>
#include <string>
#include <string_view>

#include "core/Win1252.h"

// Each byte its character, straight into the string: every character of
// Windows-1252 is one UTF-16 unit.
inline QString FromAnsi(std::string_view bytes) {
  QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
  QChar* at = text.data();
  for (const char b : bytes) *at++ = QChar(static_cast<char16_t>(Win1252ToCodePoint(static_cast<unsigned char>(b))));
  return text;
}
inline std::string ToAnsi(const QString& text) { return Utf8ToWin1252(text.toStdString()); }

// A path as the file system takes it.
inline std::string FileSystemPath(const QString& path) { return QFile::encodeName(path).toStdString(); }
