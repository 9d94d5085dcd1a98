#include "app/BandLegend.h"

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

TBandLegend::TBandLegend(TRatingBand band, const QString& caption, QWidget* parent)
    : QLabel(caption, parent), FBand(band) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setAlignment(Qt::AlignCenter);
  setAutoFillBackground(true);
  // A screen reader says what the colour means.
  setAccessibleName(caption + QStringLiteral(": ") + QString::fromStdString(BandSpokenName(band)));
}

void TBandLegend::ShowColorSet() {
  const TBandLook look = BandLook(FBand);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, ColorOf(CellBackground()));
  pal.setColor(QPalette::WindowText, ColorOf(look.Text));
  setPalette(pal);
  // The caption moves right to make room for the mark before it.
  setContentsMargins(HasMark() ? BandMarkSide + BandMarkGap : 0, 0, 0, 0);
  update();
}

int TBandLegend::NeededWidth() const {
  const QMargins m = contentsMargins();
  return 2 * frameWidth() + m.left() + m.right() + fontMetrics().horizontalAdvance(text()) + 2 * BandMarkGap;
}

void TBandLegend::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (!HasMark()) return;
  // Just before the centred caption.
  const QRect text = contentsRect();
  const int captionLeft = text.left() + (text.width() - fontMetrics().horizontalAdvance(this->text())) / 2;
  QPainter painter(this);
  DrawBandMark(painter, QPoint(captionLeft - BandMarkSide - BandMarkGap, text.center().y() - BandMarkSide / 2 + 1),
               BandLook(FBand).Mark, palette().color(QPalette::WindowText));
}
