#pragma once
// The settings file: plain INI text that people read and edit by hand.
// Every call opens the file, reads or rewrites it whole and closes it again,
// so the file on disk is always the one truth. Section and key names compare
// without regard to letter case; keys stay in the order they were written;
// everything the program does not ask about (other sections, other keys,
// comments, blank lines) is kept as it stands; values are stored exactly as
// given, with no escaping.

#include <QList>
#include <QString>
#include <utility>
#include <stdexcept>

// A settings file that could not be written: "Unable to write to <path>".
class EIniFileException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TIniFile {
 public:
  // A bare file name ("quenlo.ini") lives in the user's configuration folder
  // (see ConfigFolder); a name with a folder is used as it is.
  explicit TIniFile(const QString& fileName);

  // The path the file is read from and written to.
  const QString& FileName() const { return FFileName; }

  // A missing or unreadable file, section or key reads as the default.
  // The text after "=", without the blanks that follow the "=".
  QString ReadString(const QString& section, const QString& ident, const QString& defaultValue) const;
  // A decimal integer; any other text reads as the default.
  int ReadInteger(const QString& section, const QString& ident, int defaultValue) const;
  // An integer: 0 is false, any other integer true.
  bool ReadBool(const QString& section, const QString& ident, bool defaultValue) const;

  // Writes replace the file through a temporary file and a rename, so it is
  // never left half-written; a failure throws EIniFileException. A line
  // break inside a value would start a new line of the file: it is stored
  // as a blank.
  void WriteString(const QString& section, const QString& ident, const QString& value);
  void WriteInteger(const QString& section, const QString& ident, int value);
  // Stored as "1" or "0".
  void WriteBool(const QString& section, const QString& ident, bool value);
  // Removes the section's header and lines; comments that introduce the next
  // section stay with it.
  void EraseSection(const QString& section);
  // Erases the section and writes it anew, at the end of the file, with
  // these keys in this order: one rewrite of the file for all of them.
  void ReplaceSection(const QString& section, const QList<std::pair<QString, QString>>& keys);

  // $XDG_CONFIG_HOME/velmora, or ~/.config/velmora when that is not set.
  static QString ConfigFolder();

 private:
  QString FFileName;
  bool FInConfigFolder = false;
};
