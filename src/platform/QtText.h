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
// hold it (core/MoneyFormat.h). A text without its stand-in has each byte
// its character, straight into the string: every character of Windows-1252
// is one UTF-16 unit.
inline QString FromAnsi(std::string_view bytes) {
  if (bytes.find(CurrencyStandIn) != std::string_view::npos) return QString::fromStdString(ShownText(bytes));
  QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
  QChar* at = text.data();
  for (const char b : bytes) *at++ = QChar(static_cast<char16_t>(Win1252ToCodePoint(static_cast<unsigned char>(b))));
  return text;
}
inline std::string ToAnsi(const QString& text) { return Utf8ToWin1252(text.toStdString()); }

// A caption of amounts that names their currency: `withSymbol` ("Vehicle
// Price (%1)") with the current symbol in its place, or `plain` ("Vehicle
// Price") while the symbol is "$", as the caption always read. Each is a
// whole text of its own: WithCurrency(tr("Vehicle Price"), tr("Vehicle Price (%1)")).
inline QString WithCurrency(const QString& plain, const QString& withSymbol) {
  const std::string& symbol = CurrentMoneyFormat().Symbol;
  return symbol == "$" ? plain : withSymbol.arg(QString::fromStdString(symbol));
}

// A path as the file system takes it.
inline std::string FileSystemPath(const QString& path) { return QFile::encodeName(path).toStdString(); }
