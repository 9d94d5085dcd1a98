#include "widgets/ProgramPictures.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>
#include <initializer_list>

// The pictures live in a static library, whose resource table the linker
// keeps only when something asks for it. (Outside any namespace: the macro
// declares the table's function where it stands.)
static void InitResources() { Q_INIT_RESOURCE(pictures); }

namespace {

const QString IconPath = QStringLiteral(":/icons/velmora.svg");

QSvgRenderer& Load(QSvgRenderer& renderer, const QString& path) {
  static const bool loaded = (InitResources(), true);
  (void)loaded;
  renderer.load(path);
  return renderer;
}

// Each picture is read once and drawn straight to pixmaps: cheaper at start
// than an icon engine that reads the file again for every size.
QPixmap Draw(QSvgRenderer& renderer, QSize size, qreal devicePixelRatio) {
  QPixmap pixmap(size * devicePixelRatio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  renderer.render(&painter);
  painter.end();
  pixmap.setDevicePixelRatio(devicePixelRatio);
  return pixmap;
}

}  // namespace

QIcon ProgramIconImage() {
  QSvgRenderer renderer;
  Load(renderer, IconPath);
  QIcon icon;
  for (int side : {16, 32, 48, 64}) icon.addPixmap(Draw(renderer, QSize(side, side), 1.0));
  return icon;
}

QPixmap ProgramIconPixmap(int side, qreal devicePixelRatio) {
  QSvgRenderer renderer;
  return Draw(Load(renderer, IconPath), QSize(side, side), devicePixelRatio);
}

QIcon ProgramPicture(const QString& path, int side) {
  QSvgRenderer renderer;
  return QIcon(Draw(Load(renderer, path), QSize(side, side), qGuiApp->devicePixelRatio()));
}

QPixmap ProgramPicturePixmap(const QString& path, QSize size, qreal devicePixelRatio) {
  QSvgRenderer renderer;
  Load(renderer, path).setAspectRatioMode(Qt::IgnoreAspectRatio);
  return Draw(renderer, size, devicePixelRatio);
}
