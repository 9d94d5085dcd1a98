// The help bridge: help commands and contexts of the application become
// HTML Help calls for the ".chm" help file.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>

#include "help/ChmHelper.h"
#include "help/HelpWindow.h"
#include "help/HtmlHelp.h"
#include "platform/Application.h"
#include "support/HtmlHelpRecorder.h"
#include "support/QtPrinters.h"

namespace {

// Follows help requests from the application down to the HTML Help calls they cause. Some tests
// ask through the application while a TCHMHelper is alive, others call the viewers, a manager or
// the file name functions directly. Where a THtmlHelpRecorder is in scope, the calls it noted are
// compared; the tests that use the path below open real help windows instead. The application's
// HelpFile, the global help manager and WinHelpTester are shared between tests, so a test has to
// put back what the fixture doesn't.
const QString HelpPath = QStringLiteral(VELMORA_BIN_DIR "/QUENLO.chm");

TApplication& App() { return *TApplication::Instance(); }

class ChmHelperTest : public ::testing::Test {
 protected:
  // The recorder tests only compare this path as text; a test that opens a window sets HelpPath
  // instead.
  void SetUp() override { App().HelpFile = QStringLiteral("/opt/velmora/QUENLO.chm"); }
  void TearDown() override {
    // Closes the windows a test has opened, because later tests count HelpWindows() from zero.
    HtmlHelpA(nullptr, QString(), HH_CLOSE_ALL, 0);
    App().HelpFile.clear();
  }
};

// A help manager that reports a fixed help file and no window.
class TFixedManager final : public IHelpManager {
 public:
  explicit TFixedManager(QString file) : File(std::move(file)) {}
  // The viewer test expects a null owner in each recorded call, in line with this answer.
  QWidget* GetHandle() override { return nullptr; }
  QString GetHelpFile() override { return File; }
  void Release(int id) override { Released.push_back(id); }
  QString File;
  std::vector<int> Released;
};

TEST(ChmFileNameTest, ExtensionIsTestedOnTheNameAfterTheLastFolder) {
  struct TCase {
    const char16_t* Name;
    bool Chm;
    bool Hlp;
  };
  // Letter case doesn't matter and a bare ".chm" counts, but the extension must end the name: a
  // trailing blank or one more letter is enough to refuse it.
  const TCase cases[] = {
      {u"QUENLO.chm", true, false},
      {u"/usr/share/velmora/QUENLO.CHM", true, false},
      {u"Help.ChM", true, false},
      {u".chm", true, false},
      {u"/opt/help.chm/QUENLO", false, false},  // the dot belongs to a folder
      {u"/opt/app.d/QUENLO", false, false},
      {u"QUENLO.chm.bak", false, false},  // ".chm" in the middle
      {u"QUENLO.chm ", false, false},
      {u"QUENLOchm", false, false},
      {u"QUENLO.chmx", false, false},
      {u"QUENLO.\u0441hm", false, false},  // a Cyrillic letter that looks like c
      {u"", false, false},
      {u"WINHELP.HLP", false, true},
      {u"/old/help/quenlo.hlp", false, true},
      {u"/old/help.hlp/quenlo", false, false},
  };
  for (const TCase& c : cases) {
    const QString name = QString::fromUtf16(c.Name);
    // Both functions are asked about each name, so a name that one accepts is also shown to be
    // refused by the other.
    EXPECT_EQ(IsChmFile(name), c.Chm) << name.toStdString();
    EXPECT_EQ(IsHlpFile(name), c.Hlp) << name.toStdString();
  }
}

TEST(ChmTopicAddressTest, TopicFollowsTheFileAfterTwoColons) {
  const QString file = QStringLiteral("/opt/velmora/QUENLO.chm");
  // An empty topic adds no colons: the address is the file alone.
  EXPECT_EQ(HelpTopicAddress(file, QString()), file);
  EXPECT_EQ(HelpTopicAddress(file, QStringLiteral("intro.html")), file + "::/intro.html");
  // The slash is added only where the topic lacks one, so both spellings give the same address.
  EXPECT_EQ(HelpTopicAddress(file, QStringLiteral("/intro.html")), file + "::/intro.html");
  EXPECT_EQ(HelpTopicAddress(file, QStringLiteral("sub/a.html#part")), file + "::/sub/a.html#part");
}

TEST_F(ChmHelperTest, HelpHandlerMapsEveryCommandAndClaimsIt) {
  TCHMHelper helper;
  static const char keyword[] = "";
  // The handler takes its data as an integer, so the text travels as its address; HELP_KEY must
  // hand on that same address.
  const qintptr text = reinterpret_cast<qintptr>(keyword);
  struct TCase {
    quint16 Command;
    qintptr Data;
    unsigned HtmlCommand;
    qintptr HtmlData;
  };
  // The data survives only for the two context commands, HELP_FINDER and HELP_KEY; elsewhere it
  // becomes 0, as the 5 of HELP_QUIT does. Commands without a mapping of their own, such as 0 and
  // 0xFFFF, end as HH_DISPLAY_TOPIC with 0.
  const TCase cases[] = {
      {HELP_CONTEXT, 7, HH_HELP_CONTEXT, 7},
      {HELP_QUIT, 5, HH_CLOSE_ALL, 0},
      {HELP_CONTENTS, 0, HH_DISPLAY_TOC, 0},
      {HELP_INDEX, 9, HH_DISPLAY_TOC, 0},
      {HELP_HELPONHELP, 0, HH_DISPLAY_TOPIC, 0},
      {HELP_CONTEXTPOPUP, 11, HH_HELP_CONTEXT, 11},
      {HELP_FINDER, 1234, HH_DISPLAY_TOPIC, 1234},
      {HELP_SETPOPUP_POS, 55, HH_DISPLAY_TOPIC, 0},
      {HELP_KEY, text, HH_DISPLAY_INDEX, text},
      {HELP_PARTIALKEY, text, HH_DISPLAY_TOPIC, 0},
      {0, 3, HH_DISPLAY_TOPIC, 0},
      {0xFFFF, 3, HH_DISPLAY_TOPIC, 0},
  };
  for (const TCase& c : cases) {
    // A new recorder for each command, so that exactly one call is expected each time.
    THtmlHelpRecorder recorder;
    // Through the application, as the menus ask: the hook handles it and
    // the help manager never sees it.
    EXPECT_TRUE(App().HelpCommand(c.Command, c.Data)) << c.Command;
    // Stops here if nothing was recorded, since the next lines read Calls[0].
    ASSERT_EQ(recorder.Calls.size(), 1u) << c.Command;
    EXPECT_EQ(recorder.Calls[0].File, App().HelpFile);
    EXPECT_EQ(recorder.Calls[0].Command, c.HtmlCommand) << c.Command;
    EXPECT_EQ(recorder.Calls[0].Data, c.HtmlData) << c.Command;

    // Starts as true to show that the handler clears it. The direct call comes after the recorder
    // has been checked, so it can't disturb the count.
    bool callHelp = true;
    EXPECT_TRUE(helper.HelpHandler(c.Command, c.Data, callHelp));
    EXPECT_FALSE(callHelp);
  }
}

TEST_F(ChmHelperTest, HelpHandlerPassesTheFocusedControlsWindow) {
  TCHMHelper helper;
  QWidget form;
  auto* edit = new QLineEdit(&form);
  (new QVBoxLayout(&form))->addWidget(edit);
  form.show();
  form.activateWindow();
  edit->setFocus();
  // The focus widget is only dependable once the window is active, so the test waits before it
  // checks the focus.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  ASSERT_EQ(QApplication::focusWidget(), edit);
  THtmlHelpRecorder recorder;
  App().HelpCommand(HELP_CONTENTS, 0);
  // The form stays open; only the focus goes away, and that alone must make the owner null.
  edit->clearFocus();
  App().HelpCommand(HELP_CONTENTS, 0);
  ASSERT_EQ(recorder.Calls.size(), 2u);
  // The owner is the form, the top-level window of the edit, not the edit itself.
  EXPECT_EQ(recorder.Calls[0].Owner, &form);
  EXPECT_EQ(recorder.Calls[1].Owner, nullptr) << "no focused control, no owner";
}

TEST_F(ChmHelperTest, ContextRequestsPassTheWinHelpViewerAndReachTheHtmlViewer) {
  TCHMHelper helper;
  // Viewers are numbered in the order they register, and a lower number is asked earlier.
  EXPECT_TRUE(HelpManager().IsRegistered(1)) << "the WinHelp viewer comes first";
  EXPECT_TRUE(HelpManager().IsRegistered(helper.Viewer()->ViewerID));
  {
    THtmlHelpRecorder recorder;
    // The WinHelp viewer is asked first and refuses a ".chm" file, which leaves the request to the
    // HTML viewer.
    EXPECT_TRUE(App().HelpContext(13));
    ASSERT_EQ(recorder.Calls.size(), 1u);
    EXPECT_EQ(recorder.Calls[0].Command, HH_HELP_CONTEXT);
    EXPECT_EQ(recorder.Calls[0].Data, 13);
    EXPECT_EQ(recorder.Calls[0].File, App().HelpFile);
    EXPECT_EQ(recorder.Calls[0].Owner, nullptr);
  }
  {
    // A WinHelp file is WinHelp's: it claims it and, there being no
    // WinHelp here, shows nothing.
    App().HelpFile = QStringLiteral("/opt/velmora/QUENLO.HLP");
    THtmlHelpRecorder recorder;
    // True means claimed, not shown: the claim ends the search, so the HTML viewer is not asked.
    EXPECT_TRUE(App().HelpContext(4));
    EXPECT_TRUE(recorder.Calls.empty());
  }
  {
    // Neither viewer takes any other kind of file.
    App().HelpFile = QStringLiteral("/opt/velmora/QUENLO.txt");
    THtmlHelpRecorder recorder;
    EXPECT_FALSE(App().HelpContext(4));
    EXPECT_TRUE(recorder.Calls.empty());
  }
}

TEST_F(ChmHelperTest, WithoutATesterTheWinHelpViewerClaimsEveryRequest) {
  // A manager of its own, so the numbers start at 1 whatever the global one holds.
  THelpManager manager;
  auto winHelp = std::make_shared<TWinHelpViewer>();
  auto html = std::make_shared<THTMLHelpViewer>();
  // Registering also fills in the viewer's Manager, through the second argument.
  EXPECT_EQ(manager.RegisterViewer(winHelp, winHelp->Manager), 1);
  EXPECT_EQ(manager.RegisterViewer(html, html->Manager), 2);
  EXPECT_EQ(html->ViewerID, 2);
  EXPECT_EQ(html->Manager, &manager);

  // The tester is global: it is replaced twice below and put back at the end for the other tests.
  const auto saved = WinHelpTester;
  THtmlHelpRecorder recorder;
  WinHelpTester = nullptr;
  // Still true with no HTML call: the first viewer takes even a ".chm" request when no tester
  // refuses on its behalf.
  EXPECT_TRUE(manager.ShowHelpContext(6, App().HelpFile));
  EXPECT_TRUE(manager.ShowTableOfContents(App().HelpFile));
  EXPECT_TRUE(recorder.Calls.empty());

  // With the tester in place the same requests pass on to viewer 2.
  WinHelpTester = std::make_shared<TWinHelpMakeBehave>();
  EXPECT_TRUE(manager.ShowHelpContext(6, App().HelpFile));
  EXPECT_TRUE(manager.ShowTableOfContents(App().HelpFile));
  EXPECT_TRUE(manager.ShowTopic(QStringLiteral("colors.html"), App().HelpFile));
  ASSERT_EQ(recorder.Calls.size(), 3u);
  EXPECT_EQ(recorder.Calls[0].Command, HH_HELP_CONTEXT);
  EXPECT_EQ(recorder.Calls[1].Command, HH_DISPLAY_TOC);
  EXPECT_EQ(recorder.Calls[2].File, App().HelpFile + "::/colors.html");

  manager.Release(2);
  EXPECT_FALSE(manager.IsRegistered(2));
  EXPECT_EQ(manager.ViewerCount(), 1);
  WinHelpTester = saved;
}

TEST_F(ChmHelperTest, HtmlViewerOperations) {
  TFixedManager chm(QStringLiteral("/a/b/Q.CHM"));
  THTMLHelpViewer viewer;
  // Set by hand, as this viewer is never registered. It must come before the calls below, which
  // take their help file from the manager.
  viewer.Manager = &chm;
  THtmlHelpRecorder recorder;

  EXPECT_EQ(viewer.GetViewerName(), "HTMLHelp Viewer");
  EXPECT_EQ(viewer.UnderstandsKeyword(QStringLiteral("tires")), 1);
  // The keyword itself is the answer; it isn't looked up in the help file.
  EXPECT_EQ(*viewer.GetHelpStrings(QStringLiteral("tires")), QStringList{QStringLiteral("tires")});
  EXPECT_TRUE(viewer.CanShowTableOfContents());
  EXPECT_TRUE(viewer.UnderstandsTopic(QStringLiteral("x.html")));
  // The decision rests on the manager's file, not on the name passed in: a ".txt" name is accepted
  // here, and "x.chm" is refused at the end of the test.
  EXPECT_TRUE(viewer.UnderstandsContext(3, QStringLiteral("whatever.txt")));

  viewer.ShowTableOfContents();
  viewer.ShowHelp(QStringLiteral("tread depth"));
  viewer.DisplayTopic(QStringLiteral("intro.html"));
  // Unlike the calls before it, this one uses the file it is given instead of the manager's.
  viewer.DisplayHelpContext(6, QStringLiteral("/other/OTHER.chm"));
  viewer.NotifyID(42);
  EXPECT_EQ(viewer.ViewerID, 42);
  // Both shutdowns close all windows, which makes calls 4 and 5 below; ShutDown also drops the
  // manager.
  viewer.SoftShutDown();
  viewer.ShutDown();
  EXPECT_EQ(viewer.Manager, nullptr);

  // Table of contents, keyword, topic, context and two closes make six; NotifyID only stores the
  // number.
  ASSERT_EQ(recorder.Calls.size(), 6u);
  const auto& c = recorder.Calls;
  EXPECT_EQ(c[0].File, chm.File);
  EXPECT_EQ(c[0].Command, HH_DISPLAY_TOC);
  EXPECT_EQ(c[0].Data, 0);
  EXPECT_EQ(c[1].Command, HH_KEYWORD_LOOKUP);
  EXPECT_EQ(c[1].LinkSize, int(sizeof(HH_AKLINK)));
  EXPECT_EQ(c[1].LinkReserved, 0);
  EXPECT_EQ(c[1].LinkKeywords, "tread depth");
  EXPECT_FALSE(c[1].LinkHasOtherTexts);
  // Any non-zero value asks HTML Help to show the index when the keyword isn't found.
  EXPECT_EQ(c[1].LinkIndexOnFail, -1);
  EXPECT_EQ(c[2].File, "/a/b/Q.CHM::/intro.html");
  EXPECT_EQ(c[2].Command, HH_DISPLAY_TOPIC);
  EXPECT_EQ(c[3].File, "/other/OTHER.chm");
  EXPECT_EQ(c[3].Command, HH_HELP_CONTEXT);
  EXPECT_EQ(c[3].Data, 6);
  for (int i : {4, 5}) {
    EXPECT_EQ(c[i].Command, HH_CLOSE_ALL);
    EXPECT_TRUE(c[i].File.isEmpty());
  }
  for (const auto& call : c) EXPECT_EQ(call.Owner, nullptr);

  // Not a ".chm" file: the viewer wants none of it.
  TFixedManager other(QStringLiteral("/a/b.chm/readme"));
  // ShutDown has cleared the manager, so a new one is needed before the viewer is asked again.
  viewer.Manager = &other;
  EXPECT_EQ(viewer.UnderstandsKeyword(QStringLiteral("tires")), 0);
  EXPECT_TRUE(viewer.GetHelpStrings(QStringLiteral("tires"))->isEmpty());
  EXPECT_FALSE(viewer.CanShowTableOfContents());
  EXPECT_FALSE(viewer.UnderstandsTopic(QStringLiteral("x.html")));
  EXPECT_FALSE(viewer.UnderstandsContext(3, QStringLiteral("x.chm")));
}

TEST(WinHelpMakeBehaveTest, LetsWinHelpTakeHlpFilesOnly) {
  TWinHelpMakeBehave tester;
  for (const QString& file : {QStringLiteral("/x/QUENLO.HLP"), QStringLiteral("quenlo.hlp")}) {
    EXPECT_TRUE(tester.CanShowALink(QStringLiteral("k"), file));
    EXPECT_TRUE(tester.CanShowTopic(QStringLiteral("t"), file));
    EXPECT_TRUE(tester.CanShowContext(1, file));
  }
  // An empty name is refused like any other that doesn't end in ".hlp".
  for (const QString& file : {QStringLiteral("/x/QUENLO.chm"), QString(), QStringLiteral("/x.hlp/QUENLO")}) {
    EXPECT_FALSE(tester.CanShowALink(QStringLiteral("k"), file));
    EXPECT_FALSE(tester.CanShowTopic(QStringLiteral("t"), file));
    EXPECT_FALSE(tester.CanShowContext(1, file));
  }
  EXPECT_TRUE(tester.GetHelpStrings(QStringLiteral("k"))->isEmpty());
  EXPECT_TRUE(tester.GetHelpPath().isEmpty());
  EXPECT_TRUE(tester.GetDefaultHelpFile().isEmpty());
}

TEST_F(ChmHelperTest, DestroyingTheHelperUnhooksClosesAndReleases) {
  auto helper = std::make_unique<TCHMHelper>();
  // Read before the helper goes, because the number is needed afterwards to ask the manager about
  // it.
  const int id = helper->Viewer()->ViewerID;
  EXPECT_TRUE(App().OnHelp);
  // The real help file, so that a window opens and its closing can be seen.
  App().HelpFile = HelpPath;
  ASSERT_TRUE(App().HelpContext(6));
  ASSERT_EQ(HelpWindows().size(), 1);
  helper.reset();
  EXPECT_FALSE(App().OnHelp);
  EXPECT_TRUE(HelpWindows().isEmpty());
  EXPECT_FALSE(HelpManager().IsRegistered(id));
}

TEST_F(ChmHelperTest, AfterTheManagersShutdownTheHelperOnlyClosesWindows) {
  auto helper = std::make_unique<TCHMHelper>();
  const int id = helper->Viewer()->ViewerID;
  const auto viewer = helper->Viewer();
  // This takes the manager away from the viewer, so the helper's destructor has none to release
  // the viewer from.
  viewer->ShutDown();
  // Created after ShutDown, whose own HH_CLOSE_ALL would otherwise be counted with the
  // destructor's.
  THtmlHelpRecorder recorder;
  helper.reset();
  ASSERT_EQ(recorder.Calls.size(), 1u);
  EXPECT_EQ(recorder.Calls[0].Command, HH_CLOSE_ALL);
  EXPECT_TRUE(HelpManager().IsRegistered(id));
  // The number is still registered in the global manager, so the test releases it by hand.
  HelpManager().Release(id);
}

// The Help menu and the Help buttons, against the real help file.
TEST_F(ChmHelperTest, HelpMenuAndButtonsOpenTheRightPlaces) {
  TCHMHelper helper;
  App().HelpFile = HelpPath;

  ASSERT_TRUE(App().HelpCommand(HELP_CONTENTS, 0));
  ASSERT_EQ(HelpWindows().size(), 1);
  // The same pointer serves to the end of the test, as later requests reuse this window.
  THelpWindow* window = HelpWindows().first();
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->CurrentNavigationTab(), THelpWindow::ntContents);
  EXPECT_EQ(window->CurrentTopic(), "/overview.html");

  ASSERT_TRUE(App().HelpContext(13));
  EXPECT_EQ(window->CurrentTopic(), "/welcome_options.html");
  ASSERT_TRUE(App().HelpContext(6));
  EXPECT_EQ(window->CurrentTopic(), "/page_tires.html");

  // "Search for Help On..." and "How to Use Help": the start page, never the index.
  static const char empty[] = "";
  // HELP_PARTIALKEY becomes HH_DISPLAY_TOPIC with no data, which leads to the start page; the
  // window was on the tires page before.
  ASSERT_TRUE(App().HelpCommand(HELP_PARTIALKEY, reinterpret_cast<qintptr>(empty)));
  EXPECT_EQ(window->CurrentTopic(), "/overview.html");
  EXPECT_NE(window->CurrentNavigationTab(), THelpWindow::ntIndex);
  // Leaves the start page first, so the check after HELP_HELPONHELP can't pass just because the
  // window was already there.
  App().HelpContext(6);
  ASSERT_TRUE(App().HelpCommand(HELP_HELPONHELP, 0));
  EXPECT_EQ(window->CurrentTopic(), "/overview.html");
  EXPECT_EQ(HelpWindows().size(), 1) << "one window per help file";
}

}  // namespace
