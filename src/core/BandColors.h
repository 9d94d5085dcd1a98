#pragma once
// How each rating band shows, in the colour set the user chose: the one
// place that knows the colours. The classic set is the program's look:
// lime, yellow and red text on grey. The high-contrast set meets WCAG AA
// (4.5:1) for every band, also on the current cell, and marks each band
// with a shape, so that nothing depends on telling colours apart.

#include <optional>
#include <string>

#include "core/Rating.h"

struct TRgb {
  int Red, Green, Blue;
  bool operator==(const TRgb&) const = default;
};

enum class TColorSet { Classic, HighContrast };

// The colour set everything draws with; classic until the settings say
// otherwise.
void SetColorSet(TColorSet set);
TColorSet CurrentColorSet();

// A shape beside a band's rows and legend: a tick, a dash, a cross.
enum class TBandMark { None, Tick, Dash, Cross };

struct TBandLook {
  TRgb Text;  // on CellBackground()
  // The current cell's background; none: the desktop's selection colour.
  std::optional<TRgb> SelectedBackground;
  TRgb SelectedText;
  TBandMark Mark;
};

TBandLook BandLook(TRatingBand band, TColorSet set = CurrentColorSet());
// The band's text colour on the grid's cells.
TRgb BandColor(TRatingBand band);
// The background of the grid's cells and of the legend.
TRgb CellBackground(TColorSet set = CurrentColorSet());
// The background of a current cell that holds no vehicle; none: the
// desktop's selection colour.
std::optional<TRgb> EmptySelection(TColorSet set = CurrentColorSet());
// What a screen reader says of a row in the band: "best buy", "average",
// "worst".
std::string BandSpokenName(TRatingBand band);
