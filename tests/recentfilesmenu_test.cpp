// The recent files list: order, duplicates, limit, captions, the settings
// file section, choosing an entry, and settings-file errors.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
#include <QWidget>

#include "platform/InOutError.h"
#include "support/FileTraps.h"
#include "support/MessageAnswers.h"
#include "support/QtPrinters.h"
#include "widgets/RecentFilesMenu.h"

namespace {

// Runs a TRecentFilesMenu against a real QMenu and a settings file in a temporary folder, so that
// the path list, the menu captions and the bytes of the file can be checked against each other.
// The fixture's constructor connects the component to the file, the section and the menu. The
// tests then change the list through AddPath, LoadFromINI or a triggered action, and read it back
// with Paths() and Captions(). The file does not exist until a test writes it or saves. Replaced
// actions may linger until Flush(), so a test that checks their deletion has to call it first.
class RecentFilesMenuTest : public ::testing::Test {
 protected:
  RecentFilesMenuTest() {
    Reopen.INIFile = Dir.filePath("quenlo.ini");
    Reopen.INISection = "FileHistory";
    Reopen.MenuItem = Menu;
  }
  QStringList Captions() const {
    QStringList texts;
    for (QAction* a : Menu->actions()) texts << a->text();
    return texts;
  }
  void AddPaths(const QStringList& paths) {
    for (const QString& p : paths) Reopen.AddPath(p);
  }
  // Carries out the pending deleteLater() calls of all objects. No event loop runs here, so they
  // would otherwise stay pending.
  void Flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  QTemporaryDir Dir;
  QWidget Form;
  // Form owns the menu and deletes it. Reopen is declared after both, so it is built last and
  // destroyed while they still exist.
  QMenu* Menu = new QMenu("&Reopen Project", &Form);
  TRecentFilesMenu Reopen{&Form};
};

}  // namespace

TEST_F(RecentFilesMenuTest, NewestFirstWithoutDuplicatesTrimmedToTheLimit) {
  EXPECT_EQ(Reopen.Limit, 5);
  // The last path differs from the first only in case, so it replaces it and its own spelling is
  // kept. /b/one.car stays, because the whole path is compared and not just the file name.
  AddPaths({"/a/one.car", "/b/one.car", "/b/two.car", "/A/ONE.car"});
  EXPECT_EQ(Reopen.Paths(), QStringList({"/A/ONE.car", "/b/two.car", "/b/one.car"}));
  EXPECT_EQ(Captions(), QStringList({"&1 ONE.car", "&2 two.car", "&3 one.car"}));

  // Three more paths on top of three make six, so the oldest, /b/one.car, drops out at the limit
  // of 5.
  AddPaths({"/c/3.car", "/c/4.car", "/c/5.car"});
  EXPECT_EQ(Reopen.Paths(), QStringList({"/c/5.car", "/c/4.car", "/c/3.car", "/A/ONE.car", "/b/two.car"}));
  EXPECT_EQ(Menu->actions().size(), 5);
  // The entries belong to the form.
  EXPECT_EQ(Menu->actions().first()->parent(), &Form);

  Reopen.SaveToINI();
  EXPECT_EQ(FileBytes(Reopen.INIFile),
            "[FileHistory]\nCount=5\nPath0=/c/5.car\nPath1=/c/4.car\nPath2=/c/3.car\nPath3=/A/ONE.car\n"
            "Path4=/b/two.car\n");
}

TEST_F(RecentFilesMenuTest, LoadsTheListAsTheFileHasIt) {
  struct TCase {
    const char* Name;
    QByteArray Text;
    QStringList Paths;
  };
  // The cases load one after another into the same component, so a load must also replace the
  // previous list. A missing key keeps its place as an empty path, and of two paths equal but for
  // case the later one stays. The limit of 5 does not cut a loaded list.
  const TCase cases[] = {
      {"missing section", "[Welcome]\nShow=1\n", {}},
      {"count not a number", "[FileHistory]\nCount=two\nPath0=/a.car\n", {}},
      {"missing key", "[FileHistory]\nCount=3\nPath0=/a.car\nPath2=/c.car\n", {"/a.car", "", "/c.car"}},
      {"duplicates", "[FileHistory]\nCount=3\nPath0=/a.car\nPath1=/b.car\nPath2=/A.car\n", {"/b.car", "/A.car"}},
      {"beyond the limit",
       "[FileHistory]\nCount=8\nPath0=/0\nPath1=/1\nPath2=/2\nPath3=/3\nPath4=/4\nPath5=/5\nPath6=/6\nPath7=/7\n",
       {"/0", "/1", "/2", "/3", "/4", "/5", "/6", "/7"}},
  };
  for (const TCase& c : cases) {
    PutFile(Reopen.INIFile, c.Text);
    Reopen.LoadFromINI();
    EXPECT_EQ(Reopen.Paths(), c.Paths) << c.Name;
    EXPECT_EQ(Menu->actions().size(), c.Paths.size()) << c.Name;
  }
  EXPECT_EQ(Captions().at(7), "&8 7");
  // Adding applies the limit again: eight loaded paths and the new one are cut to five.
  Reopen.AddPath("/new");
  EXPECT_EQ(Reopen.Paths(), QStringList({"/new", "/0", "/1", "/2", "/3"}));
  EXPECT_EQ(Captions(), QStringList({"&1 new", "&2 0", "&3 1", "&4 2", "&5 3"}));

  // A damaged count does not make the start hang.
  PutFile(Reopen.INIFile, "[FileHistory]\nCount=2000000000\n");
  Reopen.LoadFromINI();
  // The result is one empty path, not two billion of them.
  EXPECT_EQ(Reopen.Paths(), QStringList({""}));
}

TEST_F(RecentFilesMenuTest, CaptionsFollowTheSettings) {
  // A single & in a menu text marks the shortcut key, so the one in the file name has to be
  // doubled to show as itself.
  Reopen.AddPath("/cars/R&D.car");
  EXPECT_EQ(Captions(), QStringList({"&1 R&&D.car"}));

  Reopen.ShowPath = true;
  // The changed setting shows after the next AddPath, which also rewrites the caption of the older
  // entry.
  Reopen.AddPath("/cars/family.car");
  EXPECT_EQ(Captions(), QStringList({"&1 /cars/family.car", "&2 /cars/R&&D.car"}));

  Reopen.ShowPath = false;
  Reopen.NumberItems = false;
  Reopen.ClearEntries(Menu);
  Reopen.AddPath("/cars/plain.car");
  EXPECT_EQ(Captions(), QStringList({"plain.car"}));

  Reopen.NumberItems = true;
  Reopen.Limit = 12;
  // Ten paths join plain.car, eleven in all and within the limit of 12. The last one added,
  // 10.car, is number 1, so 1.car is number 10 and plain.car number 11.
  for (int i = 1; i <= 10; ++i) Reopen.AddPath(QString("/cars/%1.car").arg(i));
  EXPECT_EQ(Captions().at(9), "&10 1.car");
  EXPECT_EQ(Captions().at(10), "&11 plain.car");
  EXPECT_EQ(Captions().at(0), "&1 10.car");
}

TEST_F(RecentFilesMenuTest, ChoosingAnEntryHandsItsPathToTheOwner) {
  AddPaths({"/c/three.car", "/b/two.car", "/a/one.car"});
  QObject* sender = nullptr;
  QStringList chosen;
  // Like the program's handler: opening the file puts it at the top.
  Reopen.OnMenuClick = [&](QObject* s, const QString& path) {
    sender = s;
    chosen << path;
    // This rebuilds the list while the clicked action is still inside its own trigger(), so that
    // action must not be destroyed before the call returns.
    Reopen.AddPath(path);
    Reopen.SaveToINI();
  };
  // Index 2 is the oldest path, /c/three.car. The QPointer becomes null once the action is
  // deleted.
  QPointer<QAction> clicked = Menu->actions().at(2);
  clicked->trigger();
  EXPECT_EQ(sender, &Reopen);
  EXPECT_EQ(chosen, QStringList({"/c/three.car"}));
  EXPECT_EQ(Reopen.Paths(), QStringList({"/c/three.car", "/a/one.car", "/b/two.car"}));
  EXPECT_EQ(Captions(), QStringList({"&1 three.car", "&2 one.car", "&3 two.car"}));
  EXPECT_FALSE(Menu->actions().contains(clicked.data()));
  Flush();
  EXPECT_TRUE(clicked.isNull());
  EXPECT_EQ(FileBytes(Reopen.INIFile),
            "[FileHistory]\nCount=3\nPath0=/c/three.car\nPath1=/a/one.car\nPath2=/b/two.car\n");
}

TEST_F(RecentFilesMenuTest, UpdateOnClickMovesTheEntryAfterTheOwner) {
  AddPaths({"/b.car", "/a.car"});
  QStringList order;
  // Keeps the list as the owner's handler sees it. This handler moves nothing, so with
  // UpdateOnClick off the list stays as it was.
  Reopen.OnMenuClick = [&](QObject*, const QString&) { order = Reopen.Paths(); };
  Menu->actions().at(1)->trigger();
  EXPECT_EQ(Reopen.Paths(), QStringList({"/a.car", "/b.car"}));

  Reopen.UpdateOnClick = true;
  Menu->actions().at(1)->trigger();
  // The handler still saw the old order, so the move comes after it.
  EXPECT_EQ(order, QStringList({"/a.car", "/b.car"}));
  EXPECT_EQ(Reopen.Paths(), QStringList({"/b.car", "/a.car"}));
  Flush();
}

TEST_F(RecentFilesMenuTest, OwnersErrorIsReportedWithoutUnwindingTheMenu) {
  TMessageAnswers answers;
  Reopen.AddPath("/gone.car");
  // The exception starts inside a slot, and Qt does not support exceptions passing through its
  // signal code. It has to end as a message before trigger() returns.
  Reopen.OnMenuClick = [](QObject*, const QString&) { throw EInOutError::FromErrno(ENOENT); };
  Menu->actions().at(0)->trigger();
  ASSERT_EQ(answers.Asked.size(), 1u);
  EXPECT_EQ(answers.Asked[0].Text, "File not found");
}

TEST_F(RecentFilesMenuTest, NothingHappensWithoutMenuOrFile) {
  TMessageAnswers answers;
  Reopen.ShowErrors = true;
  PutFile(Reopen.INIFile, "[FileHistory]\nCount=1\nPath0=/a.car\n");
  // Without a menu, loading and adding leave the list empty, and saving must not overwrite the
  // file with that empty list.
  Reopen.MenuItem = nullptr;
  Reopen.LoadFromINI();
  Reopen.AddPath("/b.car");
  Reopen.SaveToINI();
  EXPECT_TRUE(Reopen.Paths().isEmpty());
  EXPECT_EQ(FileBytes(Reopen.INIFile), "[FileHistory]\nCount=1\nPath0=/a.car\n");

  Reopen.MenuItem = Menu;
  Reopen.AddPath("/b.car");
  // Now the menu is there but the file name is empty. Loading still clears the entry just added,
  // while the old file stays untouched and no message appears, although ShowErrors is on.
  Reopen.INIFile.clear();
  Reopen.SaveToINI();
  Reopen.LoadFromINI();
  EXPECT_TRUE(Reopen.Paths().isEmpty());
  EXPECT_EQ(FileBytes(Dir.filePath("quenlo.ini")), "[FileHistory]\nCount=1\nPath0=/a.car\n");
  EXPECT_TRUE(answers.Asked.empty());
}

TEST_F(RecentFilesMenuTest, SettingsFileErrorsStaySilentUnlessAsked) {
  TMessageAnswers answers;
  // A plain file stands where the path needs a folder, so the settings file cannot be created
  // whatever rights the user has.
  PutFile(Dir.filePath("plain"), "a file, not a folder");
  Reopen.INIFile = Dir.filePath("plain/quenlo.ini");
  Reopen.AddPath("/a.car");
  Reopen.SaveToINI();
  EXPECT_TRUE(answers.Asked.empty());

  Reopen.ShowErrors = true;
  Reopen.SaveToINI();
  ASSERT_EQ(answers.Asked.size(), 1u);
  EXPECT_EQ(answers.Asked[0].Text,
            "Unable to access: " + Reopen.INIFile + "\r\nYou may not permission to access the Windows folder");
  EXPECT_EQ(answers.Asked[0].Type, TMsgDlgType::mtWarning);
  EXPECT_EQ(answers.Asked[0].Buttons, TMsgDlgButtons(mbOK));
  // The failed save does not cost the user the list in memory.
  EXPECT_EQ(Reopen.Paths(), QStringList({"/a.car"}));
}
