#pragma once
// Between the program's single-byte (Windows-1252) texts and Qt's strings,
// and between Qt's paths and the file system's.

#include <QFile>
#include <QString>
#include <string>
#include <string_view>

#include "core/Win1252.h"

inline QString FromAnsi(std::string_view bytes) { return QString::fromStdString(Win1252ToUtf8(bytes)); }
inline std::string ToAnsi(const QString& text) { return Utf8ToWin1252(text.toStdString()); }

// A path as the file system takes it.
inline std::string FileSystemPath(const QString& path) { return QFile::encodeName(path).toStdString(); }
