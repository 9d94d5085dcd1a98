#include "widgets/ProgramPictures.h"

#include <QGuiApplication>
#include <exception>
#include <initializer_list>
#include <optional>
#include <span>
#include <utility>

#include "platform/QtExtras.h"
#include "widgets/DrawnPicture.h"

// The pictures live in a static library, whose resource table the linker
// keeps only when something asks for it. (Outside any namespace: the macro
// declares the table's function where it stands.)
static void InitResources() { Q_INIT_RESOURCE(pictures); }

// The pictures the first window shows, drawn at build time
// (tools/DrawPictures.cpp): the window icon's sizes and the tool buttons'
// at one and two device pixels a pixel.
std::span<const TDrawnPicture> PicturesDrawnAhead();

namespace {

const QString IconPath = QStringLiteral(":/icons/velmora.svg");

// A picture drawn ahead at this size, or none.
const TDrawnPicture* DrawnAhead(const QString& path, QSize pixels) {
  for (const TDrawnPicture& picture : PicturesDrawnAhead())
    if (picture.Width == pixels.width() && picture.Height == pixels.height() && path == QLatin1String(picture.Path))
      return &picture;
  return nullptr;
}

// Each picture is drawn straight to pixmaps, and only where it was not
// drawn ahead: cheaper at start than an icon engine that reads the file
// again for every size.
class TPictureSource {
 public:
  // `aspect`: how the picture fills a size of another shape; none, the
  // renderer's own way.
  explicit TPictureSource(QString path, std::optional<Qt::AspectRatioMode> aspect = std::nullopt)
      : FPath(std::move(path)), FAspect(aspect) {}

  QPixmap Pixmap(QSize size, qreal devicePixelRatio) {
    const QSize pixels = size * devicePixelRatio;
    QPixmap pixmap;
    if (const TDrawnPicture* drawn = DrawnAhead(FPath, pixels))
      pixmap = QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(drawn->Pixels), drawn->Width, drawn->Height,
                                         QImage::Format_ARGB32_Premultiplied));
    else
      pixmap = QPixmap::fromImage(Drawn(pixels));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
  }

 private:
  // Drawn from the file by the module that links the SVG library; without
  // the module, no picture rather than none of the window.
  QImage Drawn(QSize pixels) const {
    static const bool loaded = (InitResources(), true);
    (void)loaded;
    try {
      return QtExtras().DrawSvg(FPath, pixels, FAspect);
    } catch (const std::exception&) {
      QImage none(pixels, QImage::Format_ARGB32_Premultiplied);
      none.fill(Qt::transparent);
      return none;
    }
  }

  QString FPath;
  std::optional<Qt::AspectRatioMode> FAspect;
};

}  // namespace

QIcon ProgramIconImage() {
  TPictureSource source(IconPath);
  QIcon icon;
  for (int side : {16, 32, 48, 64}) icon.addPixmap(source.Pixmap(QSize(side, side), 1.0));
  return icon;
}

QPixmap ProgramIconPixmap(int side, qreal devicePixelRatio) {
  return TPictureSource(IconPath).Pixmap(QSize(side, side), devicePixelRatio);
}

QIcon ProgramPicture(const QString& path, int side) {
  return QIcon(TPictureSource(path).Pixmap(QSize(side, side), qGuiApp->devicePixelRatio()));
}

QPixmap ProgramPicturePixmap(const QString& path, QSize size, qreal devicePixelRatio) {
  return TPictureSource(path, Qt::IgnoreAspectRatio).Pixmap(size, devicePixelRatio);
}
