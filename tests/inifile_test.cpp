// The settings file: defaults, integer and Boolean reading, letter case,
// preserved hand edits, the exact text written, failed writes, files that
// are too large or no files at all, and writes killed half-way.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>

#include "platform/IniFile.h"
#include "support/FileTraps.h"
#include "support/QtPrinters.h"

namespace {

class IniFileTest : public ::testing::Test {
 protected:
  QString Path(const QString& name) const { return Dir.filePath(name); }
  // A settings file with the given text, as a person might have edited it.
  TIniFile Edited(const QByteArray& text) {
    // The file lands on disk before the object is made, and the name is fixed, so a second call in
    // the same test overwrites the first file and discards whatever an earlier object wrote to it.
    PutFile(Path("quenlo.ini"), text);
    return TIniFile(Path("quenlo.ini"));
  }
  QTemporaryDir Dir;
};

// Restores an environment variable when the test ends.
class TEnvironment {
 public:
  // The old value and the "was set" flag are taken before the test changes anything. The flag is
  // needed because an unset variable and one set to nothing both come back from qgetenv as an
  // empty array. Only the name's pointer is kept, so the name must outlive the object, as a string
  // literal does.
  explicit TEnvironment(const char* name)
      : FName(name), FOld(qgetenv(name)), FWasSet(qEnvironmentVariableIsSet(name)) {}
  ~TEnvironment() {
    if (FWasSet)
      qputenv(FName, FOld);
    else
      qunsetenv(FName);
  }

 private:
  const char* FName;
  QByteArray FOld;
  bool FWasSet;
};

}  // namespace

TEST_F(IniFileTest, MissingFileSectionOrKeyReadsTheDefault) {
  const TIniFile missing(Path("none.ini"));
  EXPECT_EQ(missing.ReadString("FileHistory", "Path0", "none"), "none");
  EXPECT_EQ(missing.ReadInteger("FileHistory", "Count", 7), 7);
  EXPECT_TRUE(missing.ReadBool("Welcome", "Show", true));
  // Reading must have no side effect: three reads of a missing file leave the folder without one.
  EXPECT_FALSE(QFile::exists(Path("none.ini")));

  const TIniFile ini = Edited("[Welcome]\nShow=0\n");
  EXPECT_EQ(ini.ReadString("Other", "Show", "d"), "d");
  EXPECT_EQ(ini.ReadString("Welcome", "Hide", "d"), "d");
  EXPECT_FALSE(ini.ReadBool("Welcome", "Show", true));
}

TEST_F(IniFileTest, IntegersAndBooleansReadFromText) {
  // The whole value must be a decimal int, with blanks around it allowed: " -3 " reads as -3,
  // while 12abc, 0x10 and the empty value fall back to the default. 99999999999 is above
  // 2147483647, the top of a 32-bit int, so it falls back too instead of wrapping.
  const TIniFile ini = Edited(
      "[S]\nPlain=12\nSpaced = -3 \nWord=abc\nEmpty=\nTrailing=12abc\nZero=0\nTwo=2\nHuge=99999999999\nHex=0x10\n");
  struct TCase {
    const char* Key;
    int Integer;   // read with default 5
    bool Boolean;  // read with default true
  };
  const TCase cases[] = {{"Plain", 12, true}, {"Spaced", -3, true},  {"Word", 5, true},
                         {"Empty", 5, true},  {"Trailing", 5, true}, {"Zero", 0, false},
                         {"Two", 2, true},    {"Huge", 5, true},     {"Hex", 5, true}};
  for (const TCase& c : cases) {
    EXPECT_EQ(ini.ReadInteger("S", c.Key, 5), c.Integer) << c.Key;
    EXPECT_EQ(ini.ReadBool("S", c.Key, true), c.Boolean) << c.Key;
  }
  // With default true alone, "unreadable text gives the default" would look the same as
  // "unreadable text gives true". Asking again with default false tells them apart.
  EXPECT_FALSE(ini.ReadBool("S", "Word", false));
}

TEST_F(IniFileTest, NamesIgnoreLetterCaseAndKeepTheirSpelling) {
  TIniFile ini = Edited("[welcome]\nSHOW=0\n");
  EXPECT_EQ(ini.ReadInteger("Welcome", "Show", 1), 0);
  // The write finds the existing line whatever the case of its names and replaces the value alone.
  // Appending a second [WELCOME] section, or respelling SHOW, would fail the byte comparison
  // below.
  ini.WriteBool("WELCOME", "show", true);
  EXPECT_EQ(FileBytes(ini.FileName()), "[welcome]\nSHOW=1\n");
}

TEST_F(IniFileTest, WritesChangeOnlyTheirKeyAndKeepEverythingElse) {
  TIniFile ini = Edited(
      "; my settings\n"
      "[Other]\n"
      "zeta=1\n"
      "alpha = two\n"
      "\n"
      "# history of projects\n"
      "[FileHistory]\n"
      "Count=1\n"
      "Path0=C:\\old\\a.car\n"
      "not a key line\n");
  // Each write lands in a chosen place. Path1 goes right after the section's last key line, ahead
  // of the line that is no key, and a section that does not exist yet goes to the end after one
  // blank line.
  ini.WriteString("FileHistory", "Path1", "/home/u/b & c\\d.car");
  ini.WriteBool("Welcome", "Show", false);
  // Rewriting a key normalises its own line, so "alpha = two" becomes "alpha=/x\y" without the
  // blanks. Backslashes are written as they are, with no escaping.
  ini.WriteString("Other", "alpha", "/x\\y");
  ini.WriteInteger("FileHistory", "Count", 2);
  // A line break inside a value would start a new line in the file and could be read back as
  // another key, so it is written as one blank: "two lines". The new key goes before the blank
  // line and the comment that lead into the next section.
  ini.WriteString("Other", "beta", "two\nlines");
  EXPECT_EQ(FileBytes(ini.FileName()),
            "; my settings\n"
            "[Other]\n"
            "zeta=1\n"
            "alpha=/x\\y\n"
            "beta=two lines\n"
            "\n"
            "# history of projects\n"
            "[FileHistory]\n"
            "Count=2\n"
            "Path0=C:\\old\\a.car\n"
            "Path1=/home/u/b & c\\d.car\n"
            "not a key line\n"
            "\n"
            "[Welcome]\n"
            "Show=0\n");
  EXPECT_EQ(ini.ReadString("FileHistory", "Path0", ""), "C:\\old\\a.car");
  EXPECT_EQ(ini.ReadString("FileHistory", "Path1", ""), "/home/u/b & c\\d.car");
}

TEST_F(IniFileTest, ValuesKeepTrailingBlanksAndOtherEncodings) {
  // The byte E9 on its own is not valid UTF-8, so decoding the whole file and encoding it again
  // would damage it. The bytes must pass through untouched, the mark at the start included, and
  // the added line takes over the file's "\r\n".
  TIniFile ini = Edited("\xEF\xBB\xBF[S]\r\nLatin=caf\xE9\r\n");
  ini.WriteString("S", "Path", "/home/u/ends with blank ");
  // ReadString hands back the blank at the end, since a path may really end in one.
  EXPECT_EQ(ini.ReadString("S", "Path", ""), "/home/u/ends with blank ");
  EXPECT_EQ(FileBytes(ini.FileName()), "\xEF\xBB\xBF[S]\r\nLatin=caf\xE9\r\nPath=/home/u/ends with blank \r\n");
}

TEST_F(IniFileTest, EraseSectionRemovesOnlyThatSection) {
  TIniFile ini = Edited(
      "[A]\na=1\n\n"
      "[FileHistory]\nCount=2\nPath0=/x.car\n\n"
      "; the welcome dialog\n[Welcome]\nShow=1\n\n"
      "[filehistory]\nPath9=/old.car\n");
  // Both spellings of the section go, with their keys and the blank line after Path0. The comment
  // above [Welcome] stays, although by position it stands inside the erased section.
  ini.EraseSection("FileHistory");
  EXPECT_EQ(FileBytes(ini.FileName()), "[A]\na=1\n\n; the welcome dialog\n[Welcome]\nShow=1\n\n");
  // The text already ends in a blank line here, so no second one is put before the new section.
  ini.WriteInteger("FileHistory", "Count", 1);
  EXPECT_EQ(FileBytes(ini.FileName()),
            "[A]\na=1\n\n; the welcome dialog\n[Welcome]\nShow=1\n\n[FileHistory]\nCount=1\n");

  TIniFile missing(Path("none.ini"));
  // Erasing from a missing file is neither an error nor a reason to create the file.
  missing.EraseSection("FileHistory");
  EXPECT_FALSE(QFile::exists(Path("none.ini")));
}

TEST_F(IniFileTest, ReplaceSectionIsEraseThenWriteInOneGo) {
  TIniFile ini =
      Edited("[FileHistory]\nCount=9\nPath8=/gone.car\n\n[Welcome]\nShow=0\n[filehistory]\nPath9=/old.car\n");
  // The old section was first in the file, but the new one is appended at the end, after a blank
  // line. Its keys keep the order of the list, Count 9 and Path8 leave no trace, and [filehistory]
  // goes as well. Values get the same line break treatment as in single writes.
  ini.ReplaceSection("FileHistory", {{"Count", "2"}, {"Path0", "/new.car"}, {"Path1", "/x\ny.car"}});
  EXPECT_EQ(FileBytes(ini.FileName()), "[Welcome]\nShow=0\n\n[FileHistory]\nCount=2\nPath0=/new.car\nPath1=/x y.car\n");
}

TEST_F(IniFileTest, ACarriageReturnThatEndsTheFileEndsItsLastLine) {
  // A file cut short after "\r" of "\r\n" (or written with old Mac line
  // ends): the "\r" is no part of the value, before or after other writes.
  const QByteArray text = "[FileHistory]\nCount=0\r\n[Welcome]\r\nShow = 0 o\r";
  // This temporary object only reads. The file is then put down again below, so that the writes
  // start from the same bytes.
  EXPECT_EQ(Edited(text).ReadString("Welcome", "Show", "?"), "0 o");
  TIniFile ini = Edited(text);
  ini.ReplaceSection("FileHistory", {{"Count", "1"}});
  // A fresh object reads the file from disk, so the check cannot be met by something the writing
  // object still holds.
  EXPECT_EQ(TIniFile(Path("quenlo.ini")).ReadString("Welcome", "Show", "?"), "0 o");
  ini.WriteString("Welcome", "Show", "1");
  EXPECT_EQ(TIniFile(Path("quenlo.ini")).ReadString("Welcome", "Show", "?"), "1");
  // New lines after it, in a file whose breaks are "\r\n", do not join it.
  TIniFile crlf = Edited("; kept\r\n[Welcome]\r\nShow = 0 o\r");
  crlf.ReplaceSection("FileHistory", {{"Count", "1"}});
  EXPECT_EQ(TIniFile(Path("quenlo.ini")).ReadString("Welcome", "Show", "?"), "0 o");
  // The final "\r" is completed with a lone "\n", then "\r\n" makes the blank line. Adding a full
  // "\r\n" straight after it would leave "\r\r\n" and turn the "\r" into part of the value.
  EXPECT_EQ(FileBytes(Path("quenlo.ini")), "; kept\r\n[Welcome]\r\nShow = 0 o\r\n\r\n[FileHistory]\r\nCount=1\r\n");
}

TEST_F(IniFileTest, FailedWriteNamesThePathAndKeepsTheOldFile) {
  PutFile(Path("plain"), "a file, not a folder");
  // The parent of this path is a regular file, so no folder can be made there and nothing can be
  // opened below it.
  TIniFile underFile(Path("plain/quenlo.ini"));
  try {
    underFile.WriteInteger("FileHistory", "Count", 0);
    FAIL() << "the write did not fail";
  } catch (const EIniFileException& e) {
    EXPECT_EQ(std::string(e.what()), "Unable to write to " + Path("plain/quenlo.ini").toStdString());
  }
  // A path that ends in a slash names a folder, so it must be refused rather than have the slash
  // dropped and quenlo.ini written.
  EXPECT_THROW(TIniFile(Path("quenlo.ini/")).WriteBool("Welcome", "Show", true), EIniFileException);

  TIniFile ini = Edited("[Welcome]\nShow=1\n");
  // Nothing can be created, renamed or removed in an immutable folder, even by root, though a file
  // already in it could still be overwritten in place. The errors expected below therefore also
  // show that writing does not fall back to that.
  TImmutable locked(Dir.path());
  if (!locked.Available()) GTEST_SKIP() << "the immutable flag cannot be set here";
  EXPECT_THROW(ini.WriteBool("Welcome", "Show", false), EIniFileException);
  EXPECT_THROW(ini.EraseSection("Welcome"), EIniFileException);
  EXPECT_EQ(FileBytes(ini.FileName()), "[Welcome]\nShow=1\n");
  // A failed write may not leave a temporary file behind, hidden ones included. "plain" is the
  // file made at the start of the test.
  EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"plain", "quenlo.ini"}));
}

TEST_F(IniFileTest, LinesNobodyTouchedKeepEveryByte) {
  // This character marks a file's encoding only at the very start of the file. Further in it is
  // data, and dropping blanks before a value must not take it along.
  const QString bomValue = QChar(0xFEFF) + QStringLiteral("ec");
  struct TCase {
    QByteArray Text;
    QByteArray Written;  // after writing Show in section Welcome
    const char* Key;     // of section S, empty for none
    QString Value;       // what it reads before and after the write
  };
  // Where a text lacks a final break, the append first ends the last line and then adds the blank
  // one, hence "\n\n" before [Welcome]. In the "\r\n" case only the last "\r" belongs to the
  // break, so k reads as "v\r", and Show on an unfinished last line is replaced without gaining a
  // break.
  const TCase cases[] = {
      // A stray CR before the break of an LF file stays on its line.
      {QByteArray::fromHex("5cff5b5d0a283d0a0d0d0a68"),
       QByteArray::fromHex("5cff5b5d0a283d0a0d0d0a68") + "\n\n[Welcome]\nShow=0\n", "", ""},
      {"[S]\r\nk=v\r\r\n\r\r\n[Welcome]\r\nShow=1", "[S]\r\nk=v\r\r\n\r\r\n[Welcome]\r\nShow=0", "k", "v\r"},
      // A file that ends in a carriage return: the value never held it.
      {"[S]\nk=v\r", "[S]\nk=v\r\n\n[Welcome]\nShow=0\n", "k", "v"},
      // A value that starts with U+FEFF after blanks keeps it.
      {QByteArray::fromHex("20efbbbf6563"), QByteArray::fromHex("20efbbbf6563") + "\n\n[Welcome]\nShow=0\n", "", ""},
      {"[S]\nk=" + QByteArray::fromHex("20efbbbf6563") + "\n",
       "[S]\nk=" + QByteArray::fromHex("20efbbbf6563") + "\n\n[Welcome]\nShow=0\n", "k", bomValue},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Text.toHex().toStdString());
    TIniFile ini = Edited(c.Text);
    // Cases without a key still go through the same reads and must get the default both before and
    // after the write.
    const QString expected = *c.Key ? c.Value : QStringLiteral("absent");
    EXPECT_EQ(ini.ReadString("S", c.Key, "absent"), expected);
    ini.WriteBool("Welcome", "Show", false);
    EXPECT_EQ(FileBytes(ini.FileName()), c.Written);
    EXPECT_EQ(TIniFile(ini.FileName()).ReadString("S", c.Key, "absent"), expected);
  }

  // Written back as it was read, as the recent list does, the value keeps it.
  TIniFile ini(Path("quenlo.ini"));
  // The file of the last case is still in place, with a blank before the value. The value returned
  // has lost that blank, so writing it back leaves "k=" directly followed by the mark's three
  // bytes.
  ini.WriteString("S", "k", ini.ReadString("S", "k", ""));
  // The literal is split because a \x escape takes in every hex digit that follows: written in one
  // piece, "\xBFec" would be read as a single oversized escape.
  EXPECT_TRUE(FileBytes(ini.FileName())
                  .startsWith("[S]\nk=\xEF\xBB\xBF"
                              "ec\n"));
  EXPECT_EQ(TIniFile(ini.FileName()).ReadString("S", "k", ""), bomValue);
}

TEST_F(IniFileTest, OnlyASmallRegularFileIsRead) {
  const QByteArray text = "[Welcome]\nShow=0\n";
  struct TCase {
    const char* Name;
    std::function<void(const QString&)> Make;
  };
  // Each text or object here would hurt a reader that just opens and reads: /dev/zero has no end,
  // and opening a pipe can block until a writer appears. The kind and the size have to be settled
  // first.
  const TCase cases[] = {
      {"larger than the limit",
       [&](const QString& path) {
         PutFile(path, text);
         // Lengthening the file by truncate adds zero bytes after the text, one byte past the
         // limit. Show=0 is still at the front, so a reader that took only the first part would
         // return false and be caught.
         ASSERT_EQ(truncate(QFile::encodeName(path).constData(), MaxSettingsBytes + 1), 0);
       }},
      {"a link to a device",
       [](const QString& path) { ASSERT_EQ(symlink("/dev/zero", QFile::encodeName(path).constData()), 0); }},
      {"a pipe", [](const QString& path) { ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0); }},
      {"a folder", [](const QString& path) { ASSERT_TRUE(QDir().mkdir(path)); }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const QString path = Path(QString("%1.ini").arg(c.Name));
    c.Make(path);
    const QFileInfo before(path);
    TIniFile ini(path);
    EXPECT_TRUE(ini.ReadBool("Welcome", "Show", true));
    try {
      ini.WriteBool("Welcome", "Show", true);
      // ADD_FAILURE lets the checks after the try block and the remaining cases run, where FAIL
      // would leave the test.
      ADD_FAILURE() << "the write did not fail";
    } catch (const EIniFileException& e) {
      EXPECT_EQ(std::string(e.what()), "Unable to write to " + path.toStdString());
    }
    const QFileInfo after(path);
    EXPECT_EQ(after.isSymLink(), before.isSymLink());
    EXPECT_EQ(after.isFile(), before.isFile());
    EXPECT_EQ(after.size(), before.size());
  }
  EXPECT_EQ(FileBytes(Path("larger than the limit.ini")).left(text.size()), text);

  // A file of exactly the limit reads, and a link to one is followed both ways.
  PutFile(Path("real.ini"), text + QByteArray(MaxSettingsBytes - text.size(), ';'));
  // The target is relative, so it is looked up in the link's own folder and not in the current
  // one.
  ASSERT_EQ(symlink("real.ini", QFile::encodeName(Path("link.ini")).constData()), 0);
  TIniFile linked(Path("link.ini"));
  EXPECT_FALSE(linked.ReadBool("Welcome", "Show", true));
  // One that would grow past the limit is not written.
  EXPECT_THROW(linked.WriteString("Welcome", "More", "x"), EIniFileException);
  PutFile(Path("real.ini"), text);
  // The write has to go to the link's target. Renaming a new file over link.ini would replace the
  // link and leave real.ini as it was.
  linked.WriteBool("Welcome", "Show", true);
  EXPECT_TRUE(QFileInfo(Path("link.ini")).isSymLink());
  EXPECT_EQ(FileBytes(Path("real.ini")), "[Welcome]\nShow=1\n");
}

TEST_F(IniFileTest, AReadOnlyFileIsNotRewritten) {
  TIniFile ini = Edited("[Welcome]\nShow=1\n");
  ASSERT_EQ(chmod(QFile::encodeName(ini.FileName()).constData(), 0444), 0);
  // Root ignores permission bits, so the write runs as another user. Renaming a new file over the
  // old one needs rights on the folder only, so the file's own mode must be checked for this to
  // fail.
  EXPECT_EQ(AsUnprivilegedUser(Dir.path(),
                               [&]() -> std::string {
                                 try {
                                   ini.WriteBool("Welcome", "Show", false);
                                 } catch (const EIniFileException& e) {
                                   return e.what();
                                 }
                                 return "no error";
                               }),
            "Unable to write to " + ini.FileName().toStdString());
  EXPECT_EQ(FileBytes(ini.FileName()), "[Welcome]\nShow=1\n");
  EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"quenlo.ini"}));
}

TEST_F(IniFileTest, AWriteKilledAnyMomentLeavesTheOldOrTheNewFileAndNothingElse) {
  const QByteArray head = "; kept\n[FileHistory]\nCount=1\nPath0=";
  const QByteArray versions[] = {head + "/a.car\n[Welcome]\nShow=1\n", head + "/b.car\n[Welcome]\nShow=1\n"};
  TIniFile ini = Edited(versions[0]);
  // The seed is fixed, so each run draws the same sequence of random numbers, even though the
  // machine's timing still varies.
  std::mt19937 random(20260601);
  for (int round = 0; round < 50; ++round) {
    SCOPED_TRACE(round);
    // The value alternates with i, starting with /b.car, so successive writes change the file and
    // a kill can fall into real work. The two versions differ in a single letter.
    ASSERT_TRUE(KillMidway([&](int i) { ini.WriteString("FileHistory", "Path0", i % 2 ? "/a.car" : "/b.car"); },
                           std::chrono::milliseconds(5), random));
    const QByteArray now = FileBytes(ini.FileName());
    EXPECT_TRUE(now == versions[0] || now == versions[1]) << now.toStdString();
    // This write puts the file back to the first version for the next round. The folder is listed
    // only afterwards: what a killed write left behind has to be gone once the next one has
    // finished.
    ini.WriteString("FileHistory", "Path0", "/a.car");
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList({"quenlo.ini"}));
  }
}

TEST_F(IniFileTest, BareNameLivesInTheConfigFolder) {
  // Both guards stand before the first qputenv, so they hold the values from outside and put them
  // back even when a check throws.
  TEnvironment xdg("XDG_CONFIG_HOME");
  TEnvironment home("HOME");
  qputenv("XDG_CONFIG_HOME", Path("config").toUtf8());
  TIniFile ini("quenlo.ini");
  EXPECT_EQ(ini.FileName(), Path("config/velmora/quenlo.ini"));
  // Neither folder of this path exists yet, so the write has to create both config and velmora.
  ini.WriteBool("Welcome", "Show", false);
  EXPECT_EQ(FileBytes(Path("config/velmora/quenlo.ini")), "[Welcome]\nShow=0\n");

  qputenv("HOME", Path("home").toUtf8());
  // An empty or relative XDG_CONFIG_HOME counts as not set, and the name falls back to .config in
  // the home folder. Otherwise the settings would depend on the folder the program was started
  // from.
  for (const char* unusable : {"", "relative/folder"}) {
    qputenv("XDG_CONFIG_HOME", unusable);
    EXPECT_EQ(TIniFile("quenlo.ini").FileName(), Path("home/.config/velmora/quenlo.ini")) << unusable;
  }
  EXPECT_EQ(TIniFile(Path("elsewhere.ini")).FileName(), Path("elsewhere.ini"));
}
