#include "app/BandLegend.h"

#include <QPainter>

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
  pal.setColor(QPalette::Window, ColorOf(GridLook().Cell));
  pal.setColor(QPalette::WindowText, ColorOf(look.Text));
  setPalette(pal);
  update();
}

namespace {
// The room a mark takes before the caption.
int MarkRoom(bool hasMark) { return hasMark ? BandMarkSide + BandMarkGap : 0; }
}  // namespace

int TBandLegend::NeededWidth() const {
  return 2 * frameWidth() + MarkRoom(HasMark()) + fontMetrics().horizontalAdvance(text()) + 2 * BandMarkGap;
}

void TBandLegend::paintEvent(QPaintEvent* event) {
  // The sunken frame, then the mark and the caption centred together inside
  // it: the label's own drawing of the caption is skipped on purpose.
  QFrame::paintEvent(event);  // NOLINT(bugprone-parent-virtual-call) clazy:exclude=skipped-base-method
  const QRect inside = contentsRect();
  const int captionWidth = fontMetrics().horizontalAdvance(text());
  const int left = inside.left() + (inside.width() - MarkRoom(HasMark()) - captionWidth) / 2;
  QPainter painter(this);
  const QColor color = palette().color(QPalette::WindowText);
  DrawBandMark(painter, QPoint(left, inside.center().y() - BandMarkSide / 2 + 1), BandLook(FBand).Mark, color);
  painter.setPen(color);
  painter.drawText(QRect(left + MarkRoom(HasMark()), inside.top(), captionWidth, inside.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, text());
}
