#pragma once
// How each rating band shows, in the colour set the user chose: the one
// place that knows the colours. Every set fixes the text colour wherever it
// fixes a background, so nothing it draws depends on the desktop's palette.
//
// The standard set, what a new user gets, meets WCAG AA (4.5:1) for every
// band, also on the current cell: dark band colours on white under a light
// desktop palette, light ones on near-black under a dark palette. The
// classic set is the program's earlier look: lime, yellow and red text on
// grey. The high-contrast set meets AA with a wide margin on black. The
// standard and high-contrast sets mark each band with a shape, so that
// nothing depends on telling colours apart.

#include <optional>
#include <string>

#include "core/Rating.h"

struct TRgb {
  int Red, Green, Blue;
  bool operator==(const TRgb&) const = default;
};

enum class TColorSet { Standard, Classic, HighContrast };

// Whether the desktop's palette is light (dark text on light windows) or
// dark; the standard set follows it.
enum class TPaletteTone { Light, Dark };

// The colour set and the palette tone everything draws with; the standard
// set on a light palette until the settings and the desktop say otherwise.
void SetColorSet(TColorSet set);
TColorSet CurrentColorSet();
void SetPaletteTone(TPaletteTone tone);
TPaletteTone CurrentPaletteTone();
// A palette is dark when its window colour is darker than mid-grey.
TPaletteTone ToneOfWindowColor(TRgb window);

// A shape beside a band's rows and legend: a tick, a dash, a cross.
enum class TBandMark { None, Tick, Dash, Cross };

struct TBandLook {
  TRgb Text;  // on the grid's cells
  // The current cell's background; none: the desktop's selection colour.
  std::optional<TRgb> SelectedBackground;
  TRgb SelectedText;
  TBandMark Mark;
};

// The colours of the grid besides the bands', which the legend and the
// rating chart share.
struct TGridLook {
  TRgb Cell;      // the scrolling cells, the legend's boxes, the chart
  TRgb CellText;  // text on the cells that belongs to no band (the chart's labels)
  TRgb Fixed;     // the header row and the row numbers
  TRgb FixedText;
  TRgb Lines;  // between the scrolling cells
  // The current cell that holds no vehicle; none: the desktop's selection.
  std::optional<TRgb> EmptySelection;
};

TBandLook BandLook(TRatingBand band, TColorSet set = CurrentColorSet(), TPaletteTone tone = CurrentPaletteTone());
TGridLook GridLook(TColorSet set = CurrentColorSet(), TPaletteTone tone = CurrentPaletteTone());
// The band's text colour on the grid's cells, in the current set.
TRgb BandColor(TRatingBand band);
// What a screen reader says of a row in the band: "best buy", "average",
// "worst", in the user's language (UTF-8).
std::string BandSpokenName(TRatingBand band);
