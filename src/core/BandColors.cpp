#include "core/BandColors.h"

#include "core/Texts.h"

#include <cstddef>

namespace {

TColorSet Current = TColorSet::Standard;
TPaletteTone CurrentTone = TPaletteTone::Light;

const TRgb Black{0, 0, 0};
const TRgb White{255, 255, 255};
const TRgb Silver{192, 192, 192};
const TRgb Grey{128, 128, 128};

// clang-format off
// Standard on white: each band at least 5.5:1, on the white cells and, as
// white text on the band's colour, on the current cell. Green leans to
// blue and the average band is an ochre, so the three also differ in hue
// for red-green blindness.
const TBandLook StandardLight[] = {
    {{0, 120, 40},  TRgb{0, 120, 40},  White, TBandMark::Tick},   // best, 5.6:1
    {{150, 90, 0},  TRgb{150, 90, 0},  White, TBandMark::Dash},   // average, 5.6:1
    {{200, 0, 0},   TRgb{200, 0, 0},   White, TBandMark::Cross},  // worst, 6.1:1
};
// Standard on a dark palette: light band colours on near-black, black on
// the band's colour for the current cell.
const TBandLook StandardDark[] = {
    {{110, 220, 120}, TRgb{110, 220, 120}, Black, TBandMark::Tick},   // best, 9.0:1
    {{240, 190, 60},  TRgb{240, 190, 60},  Black, TBandMark::Dash},   // average, 9.0:1
    {{255, 130, 130}, TRgb{255, 130, 130}, Black, TBandMark::Cross},  // worst, 6.5:1
};
// High contrast on black, each text at least 7:1; the current cell turns
// the band's colour with black text.
const TBandLook HighContrast[] = {
    {{0, 255, 170},   TRgb{0, 255, 170},   Black, TBandMark::Tick},   // best, 15.9:1
    {{255, 255, 0},   TRgb{255, 255, 0},   Black, TBandMark::Dash},   // average, 19.6:1
    {{255, 110, 110}, TRgb{255, 110, 110}, Black, TBandMark::Cross},  // worst, 7.7:1
};
const TRgb Classic[] = {{0, 255, 0}, {255, 255, 0}, {255, 0, 0}};

// Cells, their neutral text, fixed cells, their text, lines, empty selection.
const TGridLook StandardLightGrid{White, {20, 20, 20}, {228, 228, 228}, Black, {200, 200, 200}, TRgb{0, 84, 166}};
const TGridLook StandardDarkGrid{{36, 36, 36}, {235, 235, 235}, {72, 72, 72}, {240, 240, 240}, {88, 88, 88},
                                 TRgb{90, 160, 255}};
// The earlier look: the fixed cells' text is the black a light palette gave them.
const TGridLook ClassicGrid{Grey, Black, Silver, Black, Silver, std::nullopt};
const TGridLook HighContrastGrid{Black, White, Silver, Black, Silver, White};
// clang-format on

}  // namespace

void SetColorSet(TColorSet set) { Current = set; }

TColorSet CurrentColorSet() { return Current; }

void SetPaletteTone(TPaletteTone tone) { CurrentTone = tone; }

TPaletteTone CurrentPaletteTone() { return CurrentTone; }

TPaletteTone ToneOfWindowColor(TRgb window) {
  // Perceived lightness, as the eye weighs the channels.
  const int lightness = (299 * window.Red + 587 * window.Green + 114 * window.Blue) / 1000;
  return lightness < 128 ? TPaletteTone::Dark : TPaletteTone::Light;
}

TBandLook BandLook(TRatingBand band, TColorSet set, TPaletteTone tone) {
  const auto index = static_cast<std::size_t>(band);
  switch (set) {
    case TColorSet::Standard: return tone == TPaletteTone::Dark ? StandardDark[index] : StandardLight[index];
    case TColorSet::HighContrast: return HighContrast[index];
    case TColorSet::Classic: break;
  }
  // The current cell keeps the band's colour on the desktop's selection.
  return {Classic[index], std::nullopt, Classic[index], TBandMark::None};
}

TGridLook GridLook(TColorSet set, TPaletteTone tone) {
  switch (set) {
    case TColorSet::Standard: return tone == TPaletteTone::Dark ? StandardDarkGrid : StandardLightGrid;
    case TColorSet::HighContrast: return HighContrastGrid;
    case TColorSet::Classic: break;
  }
  return ClassicGrid;
}

TRgb BandColor(TRatingBand band) { return BandLook(band).Text; }

std::string BandSpokenName(TRatingBand band) {
  switch (band) {
    case TRatingBand::Best: return CoreText("BandColors", "best buy");
    case TRatingBand::Average: return CoreText("BandColors", "average");
    case TRatingBand::Worst: return CoreText("BandColors", "worst");
  }
  return {};
}
