// The printer text channel on an image of known size: positions, line
// heights, wrapping between characters and page breaks.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/InOutError.h"
#include "platform/PrinterChannel.h"
#include "support/PdfText.h"

namespace {

class PrinterChannelTest : public ::testing::Test {
 protected:
  PrinterChannelTest() : Page(400, 300, QImage::Format_RGB32) {
    Page.fill(Qt::white);
    Channel.Font.setPointSize(10);
  }
  ~PrinterChannelTest() override { Channel.CloseQuietly(); }

  QFontMetrics Metrics(int points) {
    QFont f = Channel.Font;
    f.setPointSize(points);
    return QFontMetrics(f, &Page);
  }

  QImage Page;
  TPrinterChannel Channel;
};

TEST_F(PrinterChannelTest, LineHeightFollowsTheTallestPiece) {
  const QFontMetrics small = Metrics(10);
  const QFontMetrics large = Metrics(20);
  Channel.Open(&Page);
  Channel.Write(QStringLiteral("Price: "));
  EXPECT_EQ(Channel.LineHeight(), small.height() + 2);
  Channel.Font.setPointSize(20);
  Channel.Write(QStringLiteral("$5"));
  Channel.Font.setPointSize(10);
  Channel.Write(QStringLiteral("!"));
  EXPECT_EQ(Channel.LineHeight(), large.height() + 2);
  Channel.EndLine();
  EXPECT_EQ(Channel.Position(), QPoint(0, large.height() + 2));
  EXPECT_EQ(Channel.LineHeight(), 0);

  // Only the piece written after a font change takes the new font.
  const auto& pieces = Channel.Pieces();
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_EQ(pieces[0].Font.pointSize(), 10);
  EXPECT_EQ(pieces[1].Font.pointSize(), 20);
  EXPECT_EQ(pieces[1].Position, QPoint(small.horizontalAdvance(QStringLiteral("Price: ")), 0));
  EXPECT_EQ(pieces[2].Font.pointSize(), 10);

  // A line with nothing drawn (an empty text draws nothing) moves down by
  // the current font's height.
  Channel.Font.setPointSize(20);
  Channel.Write(QString());
  Channel.EndLine();
  EXPECT_EQ(Channel.Position(), QPoint(0, 2 * large.height() + 2));
  EXPECT_EQ(Channel.Pieces().size(), 3u);
  EXPECT_FALSE(Page.isNull());
}

TEST_F(PrinterChannelTest, TextTooLongForTheLineGoesOnAtTheLeftEdge) {
  const QFontMetrics fm = Metrics(10);
  const QString margin = QStringLiteral("        ");
  const QString rule(200, QLatin1Char('-'));
  Channel.Open(&Page);
  Channel.Write(margin);
  Channel.Write(rule);
  const auto& pieces = Channel.Pieces();
  ASSERT_GE(pieces.size(), 3u);
  const int x0 = fm.horizontalAdvance(margin);
  // The first part is the longest that fits beside the margin.
  EXPECT_LE(x0 + fm.horizontalAdvance(pieces[1].Text), 400);
  EXPECT_GT(x0 + fm.horizontalAdvance(pieces[1].Text + QLatin1Char('-')), 400);
  EXPECT_EQ(pieces[2].Position, QPoint(0, fm.height() + 2));
  QString joined;
  for (std::size_t i = 1; i < pieces.size(); ++i) joined += pieces[i].Text;
  EXPECT_EQ(joined, rule);
  EXPECT_EQ(Channel.Position().x(), fm.horizontalAdvance(pieces.back().Text));
}

TEST_F(PrinterChannelTest, AWrappedLineGoesOnAtTheWrapIndent) {
  const QFontMetrics fm = Metrics(10);
  Channel.WrapIndent = 50;
  Channel.Open(&Page);
  Channel.Write(QString(200, QLatin1Char('-')));
  const auto& pieces = Channel.Pieces();
  ASSERT_GE(pieces.size(), 2u);
  EXPECT_EQ(pieces[0].Position, QPoint(0, 0));
  for (std::size_t i = 1; i < pieces.size(); ++i) {
    EXPECT_EQ(pieces[i].Position.x(), 50);
    EXPECT_LE(50 + pieces[i].Width, 400);
  }
  // An indent wider than the page goes in half-way at most.
  Channel.WrapIndent = 1000;
  Channel.EndLine();
  const std::size_t before = Channel.Pieces().size();
  Channel.Write(QString(100, QLatin1Char('x')));
  ASSERT_GT(Channel.Pieces().size(), before + 1);
  EXPECT_EQ(Channel.Pieces()[before + 1].Position.x(), 200);
}

TEST_F(PrinterChannelTest, NewPageWhenTheNextLineMightNotFit) {
  const int line = Metrics(10).height() + 2;
  Channel.Open(&Page);
  int lines = 0;
  while (Channel.PageNumber() == 0) {
    Channel.Write(QStringLiteral("x"));
    const int before = Channel.Position().y();
    Channel.EndLine();
    ++lines;
    // The page turns exactly when the new position lies below the page
    // height less two lines.
    EXPECT_EQ(Channel.PageNumber() == 1, before + line > 300 - 2 * line) << lines;
  }
  EXPECT_EQ(Channel.Position(), QPoint(0, 0));
  Channel.Write(QStringLiteral("y"));
  EXPECT_EQ(Channel.Pieces().back().Page, 1);

  // Empty lines fill the page to its full height before it turns.
  const int empty = Metrics(10).height();
  int emptyLines = 0;
  Channel.EndLine();  // ends the line holding "y"
  while (Channel.PageNumber() == 1) {
    Channel.EndLine();
    ++emptyLines;
  }
  EXPECT_EQ(emptyLines, (300 - line) / empty + 1);
}

TEST_F(PrinterChannelTest, DeviceThatCannotStartAJob) {
  QTemporaryDir dir;
  QPdfWriter writer(dir.filePath(QStringLiteral("missing/folder/report.pdf")));
  EXPECT_THROW(Channel.Open(&writer), EInOutError);
  EXPECT_FALSE(Channel.IsOpen());
  EXPECT_THROW(Channel.Write(QStringLiteral("x")), EInOutError);
}

TEST_F(PrinterChannelTest, PagesOfAPdfJob) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("pages.pdf"));
  QPdfWriter writer(path);
  Channel.Open(&writer);
  while (Channel.PageNumber() < 2) Channel.EndLine();
  Channel.Write(QStringLiteral("third page"));
  Channel.Close();
  EXPECT_FALSE(Channel.IsOpen());
  EXPECT_EQ(PdfPageCount(path), 3);
  EXPECT_EQ(PdfLines(path), QStringList{QStringLiteral("third page")});
}

// Pages that take no drawing lay the text out as a PDF writer does, piece
// for piece, however shaping treats it (kerning, ligatures, tabs, control
// characters, letters made of parts, a line too long), and keep each
// piece's glyphs.
TEST_F(PrinterChannelTest, PagesThatTakeNoDrawingLayTheTextOutAsAWriterDoes) {
  const QStringList texts = {QStringLiteral("AVATAR office"),       QStringLiteral("a\tb\t\tc"),
                             QStringLiteral("\x1b[31m two\nlines"), QString::fromUtf8("Citro\u00ebn e\u0301 \u20ac"),
                             QString(150, QLatin1Char('W')),        QStringLiteral("        ")};
  const auto layOut = [&texts](QPaintDevice* device) {
    TPrinterChannel channel;
    channel.Font.setPointSize(10);
    channel.WrapIndent = 200;
    channel.Open(device);
    for (const QString& text : texts) {
      channel.Font.setBold(!channel.Font.bold());
      channel.Write(text);
      channel.EndLine();
    }
    std::vector<std::tuple<int, QPoint, int, QString>> pieces;
    for (const TPrintedPiece& p : channel.Pieces()) pieces.emplace_back(p.Page, p.Position, p.Width, p.Text);
    const bool glyphs = std::all_of(channel.Pieces().begin(), channel.Pieces().end(),
                                    [](const TPrintedPiece& p) { return p.Glyphs && !p.Glyphs->empty(); });
    channel.Close();
    return std::make_pair(pieces, glyphs);
  };
  QTemporaryDir dir;
  QPdfWriter writer(dir.filePath(QStringLiteral("drawn.pdf")));
  TTextPages pages(QSize(writer.width(), writer.height()), writer.resolution());
  const auto drawn = layOut(&writer);
  const auto laidOut = layOut(&pages);
  ASSERT_GT(drawn.first.size(), texts.size());  // the long line wrapped
  EXPECT_EQ(laidOut.first, drawn.first);
  EXPECT_TRUE(laidOut.second);
  EXPECT_FALSE(drawn.second) << "a drawing device keeps no glyphs";
}

}  // namespace
