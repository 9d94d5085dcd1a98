// The program's pictures: those the first window shows are drawn ahead at
// build time, and must be the very pixels their SVG files give; the others
// are drawn when asked for.

#include <gtest/gtest.h>

#include <QIcon>
#include <QPixmap>
#include <QSvgRenderer>
#include <span>

#include "platform/SvgDrawing.h"
#include "widgets/DrawnPicture.h"
#include "widgets/ProgramPictures.h"

std::span<const TDrawnPicture> PicturesDrawnAhead();

// The widgets library's resources, whose table the linker keeps only when
// asked for. (Outside any namespace: the macro declares its function here.)
static void InitResources() { Q_INIT_RESOURCE(pictures); }

namespace {

QImage Drawn(const QString& path, QSize pixels) {
  InitResources();
  QSvgRenderer renderer(path);
  return DrawPicture(renderer, pixels);
}

QImage Pixels(const QPixmap& pixmap) { return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied); }

TEST(ProgramPictures, EveryPictureDrawnAheadIsWhatItsFileGives) {
  ASSERT_EQ(PicturesDrawnAhead().size(), 16u);
  for (const TDrawnPicture& picture : PicturesDrawnAhead()) {
    SCOPED_TRACE(testing::Message() << picture.Path << " " << picture.Width);
    const QImage ahead(reinterpret_cast<const uchar*>(picture.Pixels), picture.Width, picture.Height,
                       QImage::Format_ARGB32_Premultiplied);
    const QImage now = Drawn(QLatin1String(picture.Path), QSize(picture.Width, picture.Height));
    ASSERT_FALSE(now.isNull());
    EXPECT_EQ(ahead, now);
  }
}

TEST(ProgramPictures, PicturesAreTheFilesAtEverySizeAskedFor) {
  const QIcon icon = ProgramIconImage();
  for (int side : {16, 32, 48, 64})
    EXPECT_EQ(Pixels(icon.pixmap(QSize(side, side))), Drawn(QStringLiteral(":/icons/velmora.svg"), QSize(side, side)))
        << side;
  // Drawn ahead at one and two device pixels a pixel, drawn from the file at others.
  for (const qreal ratio : {1.0, 2.0, 1.5}) {
    const QPixmap save = ProgramIconPixmap(28, ratio);
    EXPECT_EQ(save.devicePixelRatio(), ratio);
    EXPECT_EQ(Pixels(save), Drawn(QStringLiteral(":/icons/velmora.svg"), QSize(28, 28) * ratio)) << ratio;
  }
  const QIcon tool = ProgramPicture(QStringLiteral(":/icons/sort-ratings.svg"), 28);
  EXPECT_EQ(Pixels(tool.pixmap(QSize(28, 28))), Drawn(QStringLiteral(":/icons/sort-ratings.svg"), QSize(28, 28)));
  EXPECT_EQ(Pixels(ProgramPicturePixmap(QStringLiteral(":/icons/save-ratings.svg"), QSize(56, 56), 1.0)),
            Drawn(QStringLiteral(":/icons/save-ratings.svg"), QSize(56, 56)));
}

}  // namespace
