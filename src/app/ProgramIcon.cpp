#include "app/ProgramIcon.h"

#include <QPainter>
#include <QSvgRenderer>

namespace {
const QString IconPath = QStringLiteral(":/icons/velmora.svg");
}

// The pictures live in a static library, whose resource table the linker
// keeps only when something asks for it.
static void InitProgramIconResources() { Q_INIT_RESOURCE(program_icons); }

void LoadProgramPictures() {
  static const bool loaded = (InitProgramIconResources(), true);
  (void)loaded;
}

QIcon ProgramIconImage() {
  LoadProgramPictures();
  return QIcon(IconPath);
}

QPixmap ProgramIconPixmap(int side, qreal devicePixelRatio) {
  LoadProgramPictures();
  QPixmap pixmap(QSize(side, side) * devicePixelRatio);
  pixmap.fill(Qt::transparent);
  QSvgRenderer renderer(IconPath);
  QPainter painter(&pixmap);
  renderer.render(&painter);
  painter.end();
  pixmap.setDevicePixelRatio(devicePixelRatio);
  return pixmap;
}
