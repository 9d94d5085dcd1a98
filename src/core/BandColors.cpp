#include "core/BandColors.h"

namespace {

TColorSet Current = TColorSet::Classic;

const TRgb Black{0, 0, 0};
const TRgb White{255, 255, 255};

// clang-format off
// High contrast on black, each text at least 7:1; the current cell turns
// the band's colour with black text. Green leans to blue and red to pink,
// so the three also differ in lightness and hue for red-green blindness.
const TBandLook HighContrast[] = {
    {{0, 255, 170},   TRgb{0, 255, 170},   Black, TBandMark::Tick},   // best, 15.9:1
    {{255, 255, 0},   TRgb{255, 255, 0},   Black, TBandMark::Dash},   // average, 19.6:1
    {{255, 110, 110}, TRgb{255, 110, 110}, Black, TBandMark::Cross},  // worst, 7.7:1
};
const TRgb Classic[] = {{0, 255, 0}, {255, 255, 0}, {255, 0, 0}};
// clang-format on

}  // namespace

void SetColorSet(TColorSet set) { Current = set; }

TColorSet CurrentColorSet() { return Current; }

TBandLook BandLook(TRatingBand band, TColorSet set) {
  const auto index = static_cast<std::size_t>(band);
  if (set == TColorSet::HighContrast) return HighContrast[index];
  // The current cell keeps the band's colour on the desktop's selection.
  return {Classic[index], std::nullopt, Classic[index], TBandMark::None};
}

TRgb BandColor(TRatingBand band) { return BandLook(band).Text; }

TRgb CellBackground(TColorSet set) { return set == TColorSet::HighContrast ? Black : TRgb{128, 128, 128}; }

std::optional<TRgb> EmptySelection(TColorSet set) {
  return set == TColorSet::HighContrast ? std::optional(White) : std::nullopt;
}

std::string BandSpokenName(TRatingBand band) {
  switch (band) {
    case TRatingBand::Best: return "best buy";
    case TRatingBand::Average: return "average";
    case TRatingBand::Worst: return "worst";
  }
  return {};
}
