// PNG pictures are read as Qt reads them, without the other image plugins
// being loaded to be asked first.

#include <gtest/gtest.h>

#include <QFile>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QTemporaryDir>

namespace {

// Two by two: red, green / blue, transparent.
const unsigned char TwoByTwo[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00,
    0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x72, 0xb6, 0x0d, 0x24, 0x00, 0x00, 0x00, 0x13, 0x49,
    0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0xf0, 0x1f, 0x0c, 0x81, 0x34, 0x88, 0x60, 0x00, 0x00, 0x3f,
    0xd2, 0x05, 0xfb, 0xcb, 0x17, 0xa6, 0xce, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

QByteArray Png() { return QByteArray(reinterpret_cast<const char*>(TwoByTwo), sizeof TwoByTwo); }

void ExpectTwoByTwo(const QImage& image) {
  ASSERT_EQ(image.size(), QSize(2, 2));
  EXPECT_EQ(image.pixel(0, 0), qRgba(255, 0, 0, 255));
  EXPECT_EQ(image.pixel(1, 0), qRgba(0, 255, 0, 255));
  EXPECT_EQ(image.pixel(0, 1), qRgba(0, 0, 255, 255));
  EXPECT_EQ(qAlpha(image.pixel(1, 1)), 0);
}

bool ImagePluginLoaded() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

TEST(PngReading, PicturesNamedAsPngAreReadAsQtReadsThemAndNoOtherPluginIsLoaded) {
  // By its name, as the style's pictures are, and into an icon.
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("picture.png"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(Png());
  file.close();
  QImageReader byName(path);
  EXPECT_EQ(byName.format(), "png");
  EXPECT_EQ(byName.size(), QSize(2, 2));
  ExpectTwoByTwo(byName.read());
  ExpectTwoByTwo(QIcon(path).pixmap(QSize(2, 2)).toImage().convertToFormat(QImage::Format_ARGB32));
  QImageReader scaled(path);
  scaled.setScaledSize(QSize(4, 4));
  EXPECT_EQ(scaled.read().size(), QSize(4, 4));
  EXPECT_FALSE(ImagePluginLoaded());

  // A picture of no name (Qt asks every plugin about it first), or one
  // that is not a PNG, is read as Qt reads it.
  ExpectTwoByTwo(QImage::fromData(Png()));
  const QString notPng = dir.filePath(QStringLiteral("text.png"));
  QFile text(notPng);
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.write("not a picture");
  text.close();
  EXPECT_TRUE(QImage(notPng).isNull());
}

}  // namespace
