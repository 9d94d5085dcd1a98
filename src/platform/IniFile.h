#pragma once
// The settings file: plain INI text that people read and edit by hand.
// An object reads the file once, at its first read, and answers its later
// reads from that; every write reads the file afresh, so that edits made
// meanwhile are kept, and rewrites it whole. Section and key names compare
// without regard to letter case; keys stay in the order they were written;
// everything the program does not ask about (other sections, other keys,
// comments, blank lines, each line's own line break) is kept byte for byte;
// values are stored exactly as given, with no escaping.
// A settings file is small: one larger than MaxSettingsBytes, or one that is
// not a regular file (a device, a pipe, a folder; a link to a regular file is
// fine) reads as missing and is never rewritten.

#include <QList>
#include <QString>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <utility>

inline constexpr std::size_t MaxSettingsBytes = 1024 * 1024;

struct TIniText;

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
  // never left half-written; a failure (also a file that could not be read,
  // or one that would grow past MaxSettingsBytes) throws EIniFileException. A line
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
  // What the file held at this object's first read, or after its last write.
  const TIniText& Text() const;
  void Store(const TIniText& text);

  QString FFileName;
  bool FInConfigFolder = false;
  mutable std::shared_ptr<const TIniText> FText;
};
