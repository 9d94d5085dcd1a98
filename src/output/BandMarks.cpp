#include "output/BandMarks.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/RasterCopy.h"

namespace {

void DrawMark(QPainter& painter, QPoint topLeft, TBandMark mark, const QColor& color);

// A mark's stroke reaches this far past its square.
constexpr int MarkBleed = 2;

struct TMarkPictureKey {
  TBandMark Mark;
  QRgb Color;
  qreal Ratio;
  int Hints;
  bool operator==(const TMarkPictureKey&) const = default;
};

}  // namespace

// Drawn onto a picture, a mark of one antialiased stroke blends into what
// lies below as its picture, drawn once on transparent pixels, does: a
// grid's ticks and dashes are copied rather than stroked at every paint. A
// cross's two strokes blend where they cross, a shade apart from a copy:
// it is stroked each time.
void DrawBandMark(QPainter& painter, QPoint topLeft, TBandMark mark, const QColor& color) {
  if (mark == TBandMark::None) return;
  const QImage* target = RasterCopyTarget(painter);
  if (!target || color.alpha() != 255 || mark == TBandMark::Cross) {
    DrawMark(painter, topLeft, mark, color);
    return;
  }
  static std::vector<std::pair<TMarkPictureKey, QImage>> pictures;
  const TMarkPictureKey key{mark, color.rgba(), target->devicePixelRatio(), int(painter.renderHints())};
  auto kept = std::find_if(pictures.begin(), pictures.end(), [&key](const auto& p) { return p.first == key; });
  if (kept == pictures.end()) {
    if (pictures.size() >= 64) pictures.clear();
    const int side = BandMarkSide + 2 * MarkBleed;
    QImage picture(QSize(side, side) * key.Ratio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(key.Ratio);
    picture.fill(Qt::transparent);
    QPainter onPicture(&picture);
    onPicture.setRenderHints(painter.renderHints());
    DrawMark(onPicture, QPoint(MarkBleed, MarkBleed), mark, color);
    onPicture.end();
    kept = pictures.insert(pictures.end(), {key, std::move(picture)});
  }
  painter.drawImage(topLeft - QPoint(MarkBleed, MarkBleed), kept->second);
}

namespace {

void DrawMark(QPainter& painter, QPoint topLeft, TBandMark mark, const QColor& color) {
  // Strokes in a unit square, scaled to the mark's side.
  const QRectF box(topLeft, QSizeF(BandMarkSide, BandMarkSide));
  const auto at = [&box](qreal x, qreal y) {
    return QPointF(box.left() + x * box.width(), box.top() + y * box.height());
  };
  QPainterPath path;
  switch (mark) {
    case TBandMark::Tick:
      path.moveTo(at(0.05, 0.55));
      path.lineTo(at(0.38, 0.88));
      path.lineTo(at(0.95, 0.12));
      break;
    case TBandMark::Dash:
      path.moveTo(at(0.05, 0.5));
      path.lineTo(at(0.95, 0.5));
      break;
    case TBandMark::Cross:
      path.moveTo(at(0.1, 0.1));
      path.lineTo(at(0.9, 0.9));
      path.moveTo(at(0.9, 0.1));
      path.lineTo(at(0.1, 0.9));
      break;
    case TBandMark::None: break;
  }
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(color, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.drawPath(path);
  painter.restore();
}

}  // namespace
