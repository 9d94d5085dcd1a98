#pragma once
// Between the program's single-byte (Windows-1252) texts and Qt's strings,
// and between Qt's paths and the file system's.

#include <QFile>
#include <QString>
#include <string>
#include <string_view>

#include "core/MoneyFormat.h"
#include "core/Win1252.h"

// The currency symbol comes through whole, also where Windows-1252 cannot
// hold it (core/MoneyFormat.h).
inline QString FromAnsi(std::string_view bytes) { return QString::fromStdString(ShownText(bytes)); }
inline std::string ToAnsi(const QString& text) { return Utf8ToWin1252(text.toStdString()); }

// A path as the file system takes it.
inline std::string FileSystemPath(const QString& path) { return QFile::encodeName(path).toStdString(); }
