#pragma once
// The rating bands as the window shows them beside the grid's colours: the
// marks of the high-contrast colour set and the legend boxes that explain
// them.

#include <QColor>
#include <QLabel>

#include "core/BandColors.h"

class QPainter;

inline QColor ColorOf(TRgb rgb) { return QColor(rgb.Red, rgb.Green, rgb.Blue); }

// Side of a mark's square, and the room it takes beside a text.
inline constexpr int BandMarkSide = 9;
inline constexpr int BandMarkGap = 4;

// Draws the mark in the square of side BandMarkSide at `topLeft`.
void DrawBandMark(QPainter& painter, QPoint topLeft, TBandMark mark, const QColor& color);

// One legend box: the band's caption in the band's colour on the cells'
// background, after the band's mark when the colour set has marks.
class TBandLegend : public QLabel {
  Q_OBJECT

 public:
  TBandLegend(TRatingBand band, const QString& caption, QWidget* parent);

  // Takes the colours and the mark of the current colour set.
  void ShowColorSet();
  bool HasMark() const { return BandLook(FBand).Mark != TBandMark::None; }
  // The width the caption and the mark need.
  int NeededWidth() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TRatingBand FBand;
};
