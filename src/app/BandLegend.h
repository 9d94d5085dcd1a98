#pragma once
// The legend boxes beside the grid: what each band's colour and mark mean.

#include <QLabel>

#include "output/BandMarks.h"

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
