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
  // The caption moves right to make room for the mark before it.
  setContentsMargins(HasMark() ? BandMarkSide + BandMarkGap : 0, 0, 0, 0);
  update();
}

int TBandLegend::NeededWidth() const {
  const QMargins m = contentsMargins();
  return 2 * frameWidth() + m.left() + m.right() + fontMetrics().horizontalAdvance(text()) + BandMarkGap;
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
