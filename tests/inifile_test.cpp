// The settings file: defaults, integer and Boolean reading, letter case,
// preserved hand edits, the exact text written, and failed writes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/IniFile.h"
#include "support/FileTraps.h"
#include "support/QtPrinters.h"

namespace {

class IniFileTest : public ::testing::Test {
 protected:
  QString Path(const QString& name) const { return Dir.filePath(name); }
  // A settings file with the given text, as a person might have edited it.
  TIniFile Edited(const QByteArray& text) {
    PutFile(Path("quenlo.ini"), text);
    return TIniFile(Path("quenlo.ini"));
  }
  QTemporaryDir Dir;
};

// Restores an environment variable when the test ends.
class TEnvironment {
 public:
  explicit TEnvironment(const char* name) : FName(name), FOld(qgetenv(name)), FWasSet(qEnvironmentVariableIsSet(name)) {}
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
  EXPECT_FALSE(QFile::exists(Path("none.ini")));

  const TIniFile ini = Edited("[Welcome]\nShow=0\n");
  EXPECT_EQ(ini.ReadString("Other", "Show", "d"), "d");
  EXPECT_EQ(ini.ReadString("Welcome", "Hide", "d"), "d");
  EXPECT_FALSE(ini.ReadBool("Welcome", "Show", true));
}

TEST_F(IniFileTest, IntegersAndBooleansReadFromText) {
  const TIniFile ini = Edited(
      "[S]\nPlain=12\nSpaced = -3 \nWord=abc\nEmpty=\nTrailing=12abc\nZero=0\nTwo=2\nHuge=99999999999\nHex=0x10\n");
  struct TCase {
    const char* Key;
    int Integer;  // read with default 5
    bool Boolean;  // read with default true
  };
  const TCase cases[] = {{"Plain", 12, true},    {"Spaced", -3, true}, {"Word", 5, true},
                         {"Empty", 5, true},     {"Trailing", 5, true}, {"Zero", 0, false},
                         {"Two", 2, true},       {"Huge", 5, true},     {"Hex", 5, true}};
  for (const TCase& c : cases) {
    EXPECT_EQ(ini.ReadInteger("S", c.Key, 5), c.Integer) << c.Key;
    EXPECT_EQ(ini.ReadBool("S", c.Key, true), c.Boolean) << c.Key;
  }
  EXPECT_FALSE(ini.ReadBool("S", "Word", false));
}

TEST_F(IniFileTest, NamesIgnoreLetterCaseAndKeepTheirSpelling) {
  TIniFile ini = Edited("[welcome]\nSHOW=0\n");
  EXPECT_EQ(ini.ReadInteger("Welcome", "Show", 1), 0);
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
  ini.WriteString("FileHistory", "Path1", "/home/u/b & c\\d.car");
  ini.WriteBool("Welcome", "Show", false);
  ini.WriteString("Other", "alpha", "/x\\y");
  ini.WriteInteger("FileHistory", "Count", 2);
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
  TIniFile ini = Edited("\xEF\xBB\xBF[S]\r\nLatin=caf\xE9\r\n");
  ini.WriteString("S", "Path", "/home/u/ends with blank ");
  EXPECT_EQ(ini.ReadString("S", "Path", ""), "/home/u/ends with blank ");
  EXPECT_EQ(FileBytes(ini.FileName()), "\xEF\xBB\xBF[S]\r\nLatin=caf\xE9\r\nPath=/home/u/ends with blank \r\n");
}

TEST_F(IniFileTest, EraseSectionRemovesOnlyThatSection) {
  TIniFile ini = Edited(
      "[A]\na=1\n\n"
      "[FileHistory]\nCount=2\nPath0=/x.car\n\n"
      "; the welcome dialog\n[Welcome]\nShow=1\n\n"
      "[filehistory]\nPath9=/old.car\n");
  ini.EraseSection("FileHistory");
  EXPECT_EQ(FileBytes(ini.FileName()), "[A]\na=1\n\n; the welcome dialog\n[Welcome]\nShow=1\n\n");
  ini.WriteInteger("FileHistory", "Count", 1);
  EXPECT_EQ(FileBytes(ini.FileName()), "[A]\na=1\n\n; the welcome dialog\n[Welcome]\nShow=1\n\n[FileHistory]\nCount=1\n");

  TIniFile missing(Path("none.ini"));
  missing.EraseSection("FileHistory");
  EXPECT_FALSE(QFile::exists(Path("none.ini")));
}

TEST_F(IniFileTest, ReplaceSectionIsEraseThenWriteInOneGo) {
  TIniFile ini = Edited("[FileHistory]\nCount=9\nPath8=/gone.car\n\n[Welcome]\nShow=0\n[filehistory]\nPath9=/old.car\n");
  ini.ReplaceSection("FileHistory", {{"Count", "2"}, {"Path0", "/new.car"}, {"Path1", "/x\ny.car"}});
  EXPECT_EQ(FileBytes(ini.FileName()), "[Welcome]\nShow=0\n\n[FileHistory]\nCount=2\nPath0=/new.car\nPath1=/x y.car\n");
}

TEST_F(IniFileTest, FailedWriteNamesThePathAndKeepsTheOldFile) {
  PutFile(Path("plain"), "a file, not a folder");
  TIniFile underFile(Path("plain/quenlo.ini"));
  try {
    underFile.WriteInteger("FileHistory", "Count", 0);
    FAIL() << "the write did not fail";
  } catch (const EIniFileException& e) {
    EXPECT_EQ(std::string(e.what()), "Unable to write to " + Path("plain/quenlo.ini").toStdString());
  }
  EXPECT_THROW(TIniFile(Path("quenlo.ini/")).WriteBool("Welcome", "Show", true), EIniFileException);

  TIniFile ini = Edited("[Welcome]\nShow=1\n");
  TImmutable locked(Dir.path());
  if (!locked.Available()) GTEST_SKIP() << "the immutable flag cannot be set here";
  EXPECT_THROW(ini.WriteBool("Welcome", "Show", false), EIniFileException);
  EXPECT_THROW(ini.EraseSection("Welcome"), EIniFileException);
  EXPECT_EQ(FileBytes(ini.FileName()), "[Welcome]\nShow=1\n");
  EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"plain", "quenlo.ini"}));
}

TEST_F(IniFileTest, BareNameLivesInTheConfigFolder) {
  TEnvironment xdg("XDG_CONFIG_HOME");
  TEnvironment home("HOME");
  qputenv("XDG_CONFIG_HOME", Path("config").toUtf8());
  TIniFile ini("quenlo.ini");
  EXPECT_EQ(ini.FileName(), Path("config/velmora/quenlo.ini"));
  ini.WriteBool("Welcome", "Show", false);
  EXPECT_EQ(FileBytes(Path("config/velmora/quenlo.ini")), "[Welcome]\nShow=0\n");

  qputenv("HOME", Path("home").toUtf8());
  for (const char* unusable : {"", "relative/folder"}) {
    qputenv("XDG_CONFIG_HOME", unusable);
    EXPECT_EQ(TIniFile("quenlo.ini").FileName(), Path("home/.config/velmora/quenlo.ini")) << unusable;
  }
  EXPECT_EQ(TIniFile(Path("elsewhere.ini")).FileName(), Path("elsewhere.ini"));
}
