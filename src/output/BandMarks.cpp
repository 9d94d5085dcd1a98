#include "output/BandMarks.h"

#include <QPainter>
#include <QPainterPath>

void DrawBandMark(QPainter& painter, QPoint topLeft, TBandMark mark, const QColor& color) {
  if (mark == TBandMark::None) return;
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
