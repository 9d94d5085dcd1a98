// The help file as built, and the help window that HtmlHelpA opens on it.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QtEndian>
#include <set>

#include "help/ChmFile.h"
#include "help/HelpBrowser.h"
#include "help/HelpWindow.h"
#include "help/HtmlHelp.h"
#include "support/Contrast.h"
#include "support/MessageAnswers.h"
#include "support/Palettes.h"
#include "support/QtPrinters.h"

namespace {

// Checks the built help file twice over: read directly through TChmFile, and as shown in the
// window that HtmlHelpA opens on it. The direct checks follow context numbers, keywords, contents,
// index and links down to pages inside the file; one check feeds ParseSitemap a text of its own.
// The window checks share the set of open windows that HelpWindows() lists, which outlives a call,
// so their fixture closes them after each test. Topic paths, titles and several counts are written
// out as literals, so a renamed page or heading in the help has to be followed here.
const QString HelpPath = QStringLiteral(VELMORA_BIN_DIR "/QUENLO.chm");

// Windows opened by one test would still be listed in the next, where checks such as an empty
// HelpWindows() or a size of 1 count from none; closing them in TearDown keeps the tests
// independent of their order.
class HtmlHelpTest : public ::testing::Test {
 protected:
  void TearDown() override { HtmlHelpA(nullptr, QString(), HH_CLOSE_ALL, 0); }

  // What data means depends on the command: a context number for HH_HELP_CONTEXT, a pointer to an
  // HH_AKLINK for HH_KEYWORD_LOOKUP, a plain char pointer for HH_DISPLAY_INDEX. A null from
  // HtmlHelpA passes through the cast as null, so callers can compare the result with nullptr.
  static THelpWindow* Open(const QString& address, unsigned command, qintptr data = 0) {
    return qobject_cast<THelpWindow*>(HtmlHelpA(nullptr, address, command, data));
  }
};

TEST(HelpFileTest, ContextNumbersLeadToTheWizardPagesTheDialogsAndTheDealPane) {
  const auto file = TChmFile::Open(HelpPath);
  ASSERT_TRUE(file) << "the build makes " << HelpPath.toStdString();
  // The numbers have a gap: 12 belongs to no topic, and the loop over unmapped numbers below holds
  // it to that.
  const std::pair<int, const char*> map[] = {
      {1, "/page_description.html"},  {2, "/page_make.html"},         {3, "/page_year.html"},
      {4, "/page_price.html"},        {5, "/page_mileage.html"},      {6, "/page_tires.html"},
      {7, "/page_body.html"},         {8, "/page_engine.html"},       {9, "/page_drivetrain.html"},
      {10, "/page_reliability.html"}, {11, "/page_accessories.html"}, {13, "/welcome_options.html"},
      {14, "/deal_pane.html"},        {15, "/ownership.html"},
  };
  for (const auto& [context, topic] : map) EXPECT_EQ(file->ContextTopic(context), topic) << context;
  // A number without a topic must give an empty path, not the default topic. The cases are the gap
  // at 12, the first number past the map (16), and values well outside it.
  for (int unmapped : {0, 12, 16, 99, -1}) EXPECT_TRUE(file->ContextTopic(unmapped).isEmpty()) << unmapped;
}

// The context map stores each topic as its path inside the help file, so
// other viewers follow the context numbers too and the installed file does
// not carry the folder it was built in.
TEST(HelpFileTest, TheContextMapStoresPathsInsideTheFile) {
  // The marker is looked for before the file is opened, so such a build reports a skip and not a
  // failure over the folders in its stored paths.
  if (QFile::exists(QStringLiteral(VELMORA_HELP_STAGE "/UNROOTED")))
    GTEST_SKIP() << "this build machine could not compile the help file in a namespace of its own";
  const auto file = TChmFile::Open(HelpPath);
  ASSERT_TRUE(file);
  // If either stream is missing, the empty array makes the size checks below fail with a message,
  // where dereferencing an empty optional would be undefined.
  const QByteArray ivb = file->Read(QStringLiteral("/#IVB")).value_or(QByteArray());
  const QByteArray strings = file->Read(QStringLiteral("/#STRINGS")).value_or(QByteArray());
  // Four bytes come first, then records of eight, so twelve records need 4 + 12 * 8 = 100 bytes.
  ASSERT_GE(ivb.size(), 4 + 12 * 8);
  // The second four bytes of a record are an offset into the strings: the first record starts at 4
  // and has its offset at 8. The bound at + 8 keeps the loop from reading a record cut short at
  // the end.
  for (qsizetype at = 4; at + 8 <= ivb.size(); at += 8) {
    const quint32 offset = qFromLittleEndian<quint32>(ivb.constData() + at + 4);
    // The offset has to be checked before it is added to the data pointer. The string is then read
    // up to its zero byte, which QByteArray guarantees after its last byte too.
    ASSERT_LT(qsizetype(offset), strings.size());
    const QString stored = QString::fromUtf8(strings.constData() + offset);
    // A last slash at -1 or 0 means no folder: "page_tires.html" and "/page_tires.html" pass,
    // while "/home/x/page_tires.html" has its last slash at 7 and fails even if its tail is in the
    // file.
    EXPECT_TRUE(stored.lastIndexOf(QLatin1Char('/')) <= 0 && file->Contains(TChmFile::AbsolutePath(stored)))
        << stored.toStdString();
  }
}

TEST(HelpFileTest, TitleDefaultTopicContentsAndIndex) {
  const auto file = TChmFile::Open(HelpPath);
  ASSERT_TRUE(file);
  EXPECT_EQ(file->Title(), "Velmora Help");
  EXPECT_EQ(file->DefaultTopic(), "/overview.html");
  ASSERT_FALSE(file->Contents().empty());
  EXPECT_EQ(file->Contents().front().Name, "Welcome to Velmora");
  EXPECT_EQ(file->KeywordTopic(QStringLiteral("Tread Depth")), "/page_tires.html");
  // Keyword lookup ignores case but wants the whole keyword: the beginning of one finds nothing
  // here, whereas the index tab does accept a beginning.
  EXPECT_TRUE(file->KeywordTopic(QStringLiteral("tread")).isEmpty());
}

// Every page the contents, the index and the topics' links and pictures
// name is in the file, and every place a link names is in its page: a typo
// in the help sources fails here.
TEST(HelpFileTest, EveryReferenceResolvesInsideTheFile) {
  const auto file = TChmFile::Open(HelpPath);
  ASSERT_TRUE(file);
  // Problems are collected in a set, so a page missing from both the contents and the index is
  // reported once, and one run lists all of them instead of stopping at the first.
  std::set<QString> missing;
  // The lambda calls itself for the children, so it needs a named std::function type that it can
  // capture by reference; with auto it could not refer to itself.
  std::function<void(const std::vector<TSitemapEntry>&)> check = [&](const std::vector<TSitemapEntry>& entries) {
    for (const TSitemapEntry& e : entries) {
      for (const TSitemapTopic& t : e.Topics)
        if (!file->Contains(TChmFile::AbsolutePath(t.Local))) missing.insert(t.Local);
      check(e.Children);
    }
  };
  check(file->Contents());
  check(file->Index());
  // A link's page (none: the same topic) and the place in it.
  static const QRegularExpression reference(QStringLiteral("(?:href|src)=\"([^\"#]*)(?:#([^\"]*))?\""));
  const QStringList topics = file->TopicPaths();
  EXPECT_GE(topics.size(), 24);
  for (const QString& topic : topics) {
    const QString html = QString::fromUtf8(*file->Read(topic));
    for (auto it = reference.globalMatch(html); it.hasNext();) {
      const QRegularExpressionMatch link = it.next();
      const QString target = link.captured(1);
      // For "rating.html#example" the captures are "rating.html" and "example". For "#example" the
      // first is empty, and the place is then looked for in the topic that holds the link.
      const QString page = target.isEmpty() ? topic : TChmFile::AbsolutePath(target);
      if (!file->Contains(page)) {
        missing.insert(topic + " -> " + target);
      } else if (const QString place = link.captured(2); !place.isEmpty()) {
        const QString targetHtml = QString::fromUtf8(file->Read(page).value_or(QByteArray()));
        // Either an id or a name attribute makes a place. The closing quote is part of the search,
        // so "tire" is not satisfied by id="tires".
        if (!targetHtml.contains(QStringLiteral("id=\"%1\"").arg(place)) &&
            !targetHtml.contains(QStringLiteral("name=\"%1\"").arg(place)))
          missing.insert(topic + " -> " + target + "#" + place);
      }
    }
  }
  for (const QString& m : missing) ADD_FAILURE() << m.toStdString();
}

TEST(HelpFileTest, StoredBuildPathsResolveByTheirTail) {
  const auto file = TChmFile::Open(HelpPath);
  ASSERT_TRUE(file);
  // Stored paths may come from either kind of system, with backslashes or slashes; the folders in
  // front are dropped and the page inside the file remains.
  EXPECT_EQ(file->ResolveStoredPath(QStringLiteral("C:\\Users\\me\\help\\page_tires.html")), "/page_tires.html");
  // The place after the # survives the shortening.
  EXPECT_EQ(file->ResolveStoredPath(QStringLiteral("/home/build/help/stage/rating.html#example")),
            "/rating.html#example");
  EXPECT_EQ(file->ResolveStoredPath(QStringLiteral("QUENLO.chm::/colors.html")), "/colors.html");
  EXPECT_EQ(file->ResolveStoredPath(QStringLiteral("colors.html")), "/colors.html");
  // A path whose tail is not in the file gives an empty result, not a guess or the default topic.
  EXPECT_TRUE(file->ResolveStoredPath(QStringLiteral("/home/build/help/nothing.html")).isEmpty());
  EXPECT_TRUE(file->ResolveStoredPath(QString()).isEmpty());
}

TEST(HelpSitemapTest, ReadsNestedListsAndIndexTopics) {
  // The text mixes the forms a sitemap may take: tags in both cases, values in double, single or
  // no quotes, list items that are never closed, and an entity in a name.
  const QByteArray text =
      "<HTML><BODY><object type=\"text/site properties\"><param name=\"Window Styles\" value=\"0x1\"></object>\n"
      "<UL><LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"Cars &amp; trucks\">"
      "<param name=\"Local\" value=\"cars.html\"></OBJECT>\n"
      "<ul><li><object type='text/sitemap'><PARAM NAME=name VALUE=\"Tires\"><param name=local "
      "value=tires.html></object>\n"
      "</ul>\n"
      "<LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"rust\">"
      "<param name=\"Name\" value=\"Body\"><param name=\"Local\" value=\"body.html\">"
      "<param name=\"Name\" value=\"Checklist\"><param name=\"Local\" value=\"check.html\"></OBJECT>\n"
      "<LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"Heading only\"></OBJECT>\n"
      "</UL></BODY></HTML>";
  const std::vector<TSitemapEntry> entries = ParseSitemap(text);
  // Three entries at the top: the site properties object is not one, and "Tires" sits in the inner
  // list, so it becomes a child of the entry before that list.
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].Name, "Cars & trucks");
  ASSERT_EQ(entries[0].Topics.size(), 1u);
  EXPECT_EQ(entries[0].Topics[0].Local, "cars.html");
  ASSERT_EQ(entries[0].Children.size(), 1u);
  EXPECT_EQ(entries[0].Children[0].Name, "Tires");
  EXPECT_EQ(entries[0].Children[0].Topics[0].Local, "tires.html");
  // In an index entry the first Name is the keyword, and each later Name with its Local is one
  // topic: "rust" leads to "Body" (body.html) and "Checklist" (check.html).
  ASSERT_EQ(entries[1].Topics.size(), 2u);
  EXPECT_EQ(entries[1].Name, "rust");
  EXPECT_EQ(entries[1].Topics[0].Title, "Body");
  EXPECT_EQ(entries[1].Topics[1].Local, "check.html");
  EXPECT_TRUE(entries[2].Topics.empty());
}

TEST_F(HtmlHelpTest, ContentsOpenTheWindowWithTheTableOfContents) {
  THelpWindow* window = Open(HelpPath, HH_DISPLAY_TOC);
  ASSERT_TRUE(window);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle(), "Velmora Help");
  EXPECT_EQ(window->CurrentNavigationTab(), THelpWindow::ntContents);
  EXPECT_EQ(window->CurrentTopic(), "/overview.html");
  QTreeWidget* tree = window->ContentsTree();
  ASSERT_EQ(tree->topLevelItemCount(), 6);
  EXPECT_EQ(tree->topLevelItem(0)->text(0), "Welcome to Velmora");
  EXPECT_EQ(tree->currentItem(), tree->topLevelItem(0));
  for (QTreeWidgetItemIterator it(tree); *it; ++it)
    EXPECT_TRUE(!(*it)->childCount() || (*it)->isExpanded()) << (*it)->text(0).toStdString();
  const auto wizard = tree->findItems(QStringLiteral("The Vehicle Entry Wizard"), Qt::MatchExactly);
  ASSERT_EQ(wizard.size(), 1);
  EXPECT_EQ(wizard[0]->childCount(), 12) << "the overview and the eleven pages";

  // Clicking a page of the contents shows it; the same window serves later calls.
  QTreeWidgetItem* tires = tree->findItems(QStringLiteral("Tires"), Qt::MatchExactly | Qt::MatchRecursive).value(0);
  ASSERT_TRUE(tires);
  // Making the item current is enough to show its page; no click or activation is needed.
  tree->setCurrentItem(tires);
  EXPECT_EQ(window->CurrentTopic(), "/page_tires.html");
  EXPECT_EQ(Open(HelpPath + "::/rating.html", HH_DISPLAY_TOPIC), window);
  EXPECT_EQ(window->CurrentTopic(), "/rating.html");
  EXPECT_EQ(tree->currentItem()->text(0), "How the rating works");
  // Without a topic in the address the two commands differ: the contents command leaves the page
  // alone, while the topic command goes back to the default topic.
  EXPECT_EQ(Open(HelpPath, HH_DISPLAY_TOC), window);
  EXPECT_EQ(window->CurrentTopic(), "/rating.html") << "the contents keep the topic being read";
  EXPECT_EQ(Open(HelpPath, HH_DISPLAY_TOPIC), window);
  EXPECT_EQ(window->CurrentTopic(), "/overview.html");
  EXPECT_EQ(HelpWindows().size(), 1);
}

TEST_F(HtmlHelpTest, HelpContextShowsItsTopicAndUnknownContextsShowNothing) {
  // The unknown number is tried first, while no window exists, so the empty list shows that a
  // failed request does not leave a window behind.
  EXPECT_EQ(Open(HelpPath, HH_HELP_CONTEXT, 99), nullptr);
  EXPECT_TRUE(HelpWindows().isEmpty());
  THelpWindow* window = Open(HelpPath, HH_HELP_CONTEXT, 6);
  ASSERT_TRUE(window);
  EXPECT_EQ(window->CurrentTopic(), "/page_tires.html");
  EXPECT_EQ(window->ContentsTree()->currentItem()->text(0), "Tires");
  EXPECT_TRUE(window->Browser()->toPlainText().contains("Choose how much life is left in the tires"));
}

TEST_F(HtmlHelpTest, MissingOrForeignFilesOpenNothing) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString text = dir.filePath(QStringLiteral("notes.chm"));
  QFile out(text);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.write("This is not a compiled help file.\n");
  out.close();
  const QString empty = dir.filePath(QStringLiteral("EMPTY.chm"));
  // Opening for writing creates the file with no bytes, and the temporary QFile closes it at the
  // end of the statement.
  QFile(empty).open(QIODevice::WriteOnly);
  for (const QString& file : {dir.filePath(QStringLiteral("MISSING.chm")), text, empty, dir.path(), QString()}) {
    for (unsigned command : {HH_DISPLAY_TOPIC, HH_DISPLAY_TOC, HH_DISPLAY_INDEX, HH_HELP_CONTEXT}) {
      // Number 6 is mapped in the real help file, so the null here comes from the bad file and not
      // from an unknown context.
      EXPECT_EQ(HtmlHelpA(nullptr, file, command, command == HH_HELP_CONTEXT ? 6 : 0), nullptr) << file.toStdString();
      EXPECT_TRUE(HelpWindows().isEmpty());
    }
  }
}

TEST_F(HtmlHelpTest, CloseAllClosesEveryHelpWindow) {
  QTemporaryDir dir;
  const QString copy = dir.filePath(QStringLiteral("OTHER.chm"));
  ASSERT_TRUE(QFile::copy(HelpPath, copy));
  // QPointer turns null when its window is destroyed, which lets the end of the test tell a
  // deleted window from a hidden one.
  QPointer<THelpWindow> first = Open(HelpPath, HH_DISPLAY_TOC);
  QPointer<THelpWindow> second = Open(copy, HH_HELP_CONTEXT, 13);
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second) << "one window per help file";
  first->close();  // closed by the user: kept for the next request
  EXPECT_EQ(HelpWindows().size(), 2);
  EXPECT_EQ(Open(HelpPath, HH_DISPLAY_TOPIC), first.data());
  EXPECT_TRUE(first->isVisible());
  EXPECT_EQ(HtmlHelpA(nullptr, QString(), HH_CLOSE_ALL, 0), nullptr);
  EXPECT_TRUE(HelpWindows().isEmpty());
  // No events are processed between the call and these checks, so the windows must already be
  // deleted when HH_CLOSE_ALL returns.
  EXPECT_FALSE(first);
  EXPECT_FALSE(second);
}

TEST_F(HtmlHelpTest, LinksStyleSheetAndPicturesComeFromTheHelpFile) {
  THelpWindow* window = Open(HelpPath, HH_DISPLAY_TOPIC);
  ASSERT_TRUE(window);
  THelpBrowser* browser = window->Browser();
  // The style sheet linked from the topic was read from the help file.
  const QTextCharFormat heading = browser->document()->firstBlock().charFormat();
  EXPECT_EQ(heading.foreground().color(), QColor(0x1d, 0x4e, 0x89));
  EXPECT_TRUE(browser->loadResource(QTextDocument::StyleSheetResource, QUrl(QStringLiteral("quenlo.css")))
                  .toByteArray()
                  .contains("font-family"));
  // The file asked for does exist on the disk, so an invalid result means the browser refused it,
  // not that it was not found.
  EXPECT_FALSE(browser->loadResource(QTextDocument::ImageResource, QUrl::fromLocalFile(HelpPath)).isValid())
      << "a topic never reads from the disk";
  EXPECT_TRUE(browser->loadResource(QTextDocument::HtmlResource, QUrl(QStringLiteral("nowhere.html")))
                  .toByteArray()
                  .contains("not in the help file"));

  // Click the link "How the rating works" on the start page.
  window->resize(920, 640);
  QTextCursor link = browser->document()->find(QStringLiteral("How the rating works"));
  ASSERT_FALSE(link.isNull());
  browser->ensureCursorVisible();
  QTextCursor middle(browser->document());
  // Three characters into the link the cursor stands inside its text; at the very start the click
  // could land beside it. cursorRect gives viewport coordinates, which is why the click goes to
  // the viewport.
  middle.setPosition(link.selectionStart() + 3);
  const QPoint at = browser->cursorRect(middle).center();
  QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, at);
  EXPECT_EQ(window->CurrentTopic(), "/rating.html");
  browser->backward();
  EXPECT_EQ(window->CurrentTopic(), "/overview.html");
}

TRgb Rgb(const QColor& c) { return {c.red(), c.green(), c.blue()}; }

// The background a piece of text stands on: its own, its table cell's, the
// page's (the body's), or the browser's.
QColor BackgroundOf(const QTextCursor& at, const QTextCharFormat& format, const QTextBrowser& browser) {
  // The search goes from the innermost background outwards and asks for the brush style first: a
  // brush of style NoBrush still reports a colour, black, which would give a false ratio.
  if (format.background().style() != Qt::NoBrush) return format.background().color();
  if (const QTextTable* table = at.currentTable()) {
    const QTextTableCellFormat cell = table->cellAt(at).format().toTableCellFormat();
    if (cell.background().style() != Qt::NoBrush) return cell.background().color();
  }
  const QTextFrameFormat page = browser.document()->rootFrame()->frameFormat();
  return page.background().style() != Qt::NoBrush ? page.background().color() : browser.palette().color(QPalette::Base);
}

// Every text of every topic, and every bullet of its lists, against what it
// stands on: at least 4.5:1 on a dark desktop, as on a light one.
TEST_F(HtmlHelpTest, EveryTopicReadsAtAaOnADarkDesktop) {
  const TPalettes palettes;
  QApplication::setPalette(palettes.Dark);
  THelpWindow* window = Open(HelpPath, HH_DISPLAY_TOPIC);
  ASSERT_TRUE(window);
  THelpBrowser* browser = window->Browser();
  int texts = 0, bullets = 0;
  for (const QString& path : window->File()->TopicPaths()) {
    SCOPED_TRACE(path.toStdString());
    browser->ShowTopic(path);
    QTextDocument* doc = browser->document();
    doc->setTextWidth(700);
    QImage image(doc->size().toSize(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it is filled before drawing; whatever the document
    // leaves unpainted then has a known colour.
    image.fill(Qt::magenta);
    {
      // The painter lives in a block of its own so that it has finished with the image before the
      // pixels are read below.
      QPainter painter(&image);
      QAbstractTextDocumentLayout::PaintContext context;
      // Drawing must use the browser's palette, as the text without a colour of its own is judged
      // by that palette further down.
      context.palette = browser->palette();
      doc->documentLayout()->draw(&painter, context);
    }
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
      for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        // Fragments of blanks alone show nothing to read, so they are neither checked nor counted.
        if (fragment.text().trimmed().isEmpty()) continue;
        const QTextCharFormat format = fragment.charFormat();
        QTextCursor at(doc);
        at.setPosition(fragment.position());
        const QColor text = format.foreground().style() != Qt::NoBrush ? format.foreground().color()
                                                                       : browser->palette().color(QPalette::Text);
        const QColor background = BackgroundOf(at, format, *browser);
        EXPECT_GE(ContrastRatio(Rgb(text), Rgb(background)), 4.5) << fragment.text().toStdString();
        ++texts;
      }
      // A bullet: the most telling pixel left of the item's first line.
      if (!block.textList() || block.textList()->format().style() != QTextListFormat::ListDisc) continue;
      const QRectF box = doc->documentLayout()->blockBoundingRect(block);
      const QTextLine first = block.layout()->lineAt(0);
      // The strip lies in the margin where the bullet is drawn: it starts 24 pixels left of the
      // text and is 20 wide. With text at x = 40 it covers columns 16 to 35 and stops short of the
      // first letter.
      const QRect left(int(box.left() + first.x()) - 24, int(box.top() + first.y()), 20, int(first.height()));
      // The corner of the strip is taken as background, since a bullet sits halfway up the line
      // and does not reach it.
      const TRgb background = Rgb(image.pixelColor(left.topLeft()));
      // 1 is the ratio of a colour to itself, the lowest there is. The bullet's smoothed edges
      // blend into the background, so only the strongest pixel shows its real colour; a bullet
      // that is not drawn leaves 1 and fails.
      double most = 1;
      for (int y = left.top(); y <= left.bottom(); ++y)
        for (int x = left.left(); x <= left.right(); ++x)
          most = std::max(most, ContrastRatio(Rgb(image.pixelColor(x, y)), background));
      EXPECT_GE(most, 4.5) << "the bullet of " << block.text().toStdString();
      ++bullets;
    }
  }
  // These floors keep the test from passing on nothing: with empty topics or no lists found, the
  // loops above would check no text and report no failure.
  EXPECT_GT(texts, 1000);
  EXPECT_GT(bullets, 50);
}

TEST_F(HtmlHelpTest, KeywordLookupShowsTheTopicOrTheIndex) {
  // Keywords are separated by semicolons. The first is unknown, so the second must be tried, and
  // in capitals. The array is a named variable because the record holds only a pointer to its
  // characters.
  const QByteArray keywords = "no such word; TREAD DEPTH";
  HH_AKLINK link{};
  link.cbStruct = sizeof(HH_AKLINK);
  link.pszKeywords = keywords.constData();
  THelpWindow* window = Open(HelpPath, HH_KEYWORD_LOOKUP, reinterpret_cast<qintptr>(&link));
  ASSERT_TRUE(window);
  EXPECT_EQ(window->CurrentTopic(), "/page_tires.html");

  const QByteArray unknown = "tre";
  link.pszKeywords = unknown.constData();
  TMessageAnswers answers;
  // With neither a message text nor fIndexOnFail set, a failed lookup ends quietly. The count of
  // one message after the next call confirms that this one asked nothing.
  EXPECT_EQ(HtmlHelpA(nullptr, HelpPath, HH_KEYWORD_LOOKUP, reinterpret_cast<qintptr>(&link)), nullptr);
  const QByteArray message = "Nothing about that.";
  link.pszMsgText = message.constData();
  EXPECT_EQ(HtmlHelpA(nullptr, HelpPath, HH_KEYWORD_LOOKUP, reinterpret_cast<qintptr>(&link)), nullptr);
  ASSERT_EQ(answers.Asked.size(), 1u);
  EXPECT_EQ(answers.Asked[0].Text, "Nothing about that.");

  // The message text is still set, yet the count of messages stays at 1: when both are given,
  // opening the index wins over the message.
  link.fIndexOnFail = -1;
  EXPECT_EQ(Open(HelpPath, HH_KEYWORD_LOOKUP, reinterpret_cast<qintptr>(&link)), window);
  EXPECT_EQ(window->CurrentNavigationTab(), THelpWindow::ntIndex);
  EXPECT_EQ(window->IndexTree()->currentItem()->text(0), "tread depth") << "the index opens at the nearest keyword";
  EXPECT_EQ(window->CurrentTopic(), "/page_tires.html");
  EXPECT_EQ(answers.Asked.size(), 1u);

  // The other fields are still those that have just opened the index, so the null result comes
  // from the size alone.
  link.cbStruct = 8;  // a record of another size is not read
  EXPECT_EQ(HtmlHelpA(nullptr, HelpPath, HH_KEYWORD_LOOKUP, reinterpret_cast<qintptr>(&link)), nullptr);
}

TEST_F(HtmlHelpTest, IndexAndSearchFindTopics) {
  const QByteArray keyword = "Reo";
  THelpWindow* window = Open(HelpPath, HH_DISPLAY_INDEX, reinterpret_cast<qintptr>(keyword.constData()));
  ASSERT_TRUE(window);
  EXPECT_EQ(window->CurrentNavigationTab(), THelpWindow::ntIndex);
  ASSERT_TRUE(window->IndexTree()->currentItem());
  EXPECT_EQ(window->IndexTree()->currentItem()->text(0), "Reopen Project");
  // The signal stands in for the user activating the entry, which is what brings up its topic.
  emit window->IndexTree()->itemActivated(window->IndexTree()->currentItem(), 0);
  EXPECT_EQ(window->CurrentTopic(), "/projects.html");

  window->Search(QStringLiteral("TREAD gauge"));
  EXPECT_EQ(window->CurrentNavigationTab(), THelpWindow::ntSearch);
  QListWidget* results = window->SearchResults();
  ASSERT_GE(results->count(), 1);
  QStringList titles;
  for (int i = 0; i < results->count(); ++i) titles << results->item(i)->text();
  EXPECT_TRUE(titles.contains("Wizard: Tires")) << titles.join(", ").toStdString();
  EXPECT_FALSE(titles.contains("How the rating works")) << "every word must be in the topic";
  // A search without a match must also clear the results of the one before.
  window->Search(QStringLiteral("xyzzy"));
  EXPECT_EQ(results->count(), 0);
}

// Help is a window of its own whoever asks for it: a dialog modal to the
// asking window does not block it, and the dialog's end does not take it away.
TEST_F(HtmlHelpTest, HelpIsAWindowOfItsOwnBesideAWindowModalDialog) {
  QWidget owner;
  owner.show();
  auto* dialog = new QDialog(&owner);
  dialog->setWindowModality(Qt::WindowModal);
  dialog->show();
  // Confirms that the dialog really is modal before help is asked for; otherwise the click further
  // down would prove nothing.
  ASSERT_EQ(QApplication::activeModalWidget(), dialog);
  // The dialog itself is passed as the asking window, which Open, with its null, cannot do. Window
  // modality blocks the dialog's parent windows, so a help window without a parent stays free.
  THelpWindow* window = qobject_cast<THelpWindow*>(HtmlHelpA(dialog, HelpPath, HH_HELP_CONTEXT, 3));
  ASSERT_TRUE(window);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  EXPECT_EQ(window->parentWidget(), nullptr);
  EXPECT_EQ(window->CurrentTopic(), "/page_year.html");
  // A click as the window system delivers it, through the window.
  QTreeWidget* tree = window->ContentsTree();
  QTreeWidgetItem* first = tree->topLevelItem(0);
  // The tree shows the topic asked for, which may have scrolled the first one away.
  tree->scrollToItem(first);
  // The click is delivered to the window handle, so the point is mapped from the tree's viewport
  // to the whole window.
  const QPoint at = tree->viewport()->mapTo(window, tree->visualItemRect(first).center());
  QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at);
  EXPECT_EQ(window->CurrentTopic(), "/overview.html");

  // Qt deletes children along with their parent, so a help window owned by the dialog would go
  // here. The next request, from another asker, must return the same window.
  delete dialog;
  EXPECT_EQ(HtmlHelpA(&owner, HelpPath, HH_HELP_CONTEXT, 4), window);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->CurrentTopic(), "/page_price.html");
}

}  // namespace
