#pragma once
// The contrast ratio of two colours as WCAG 2 defines it, from the relative
// luminance of each: 1:1 for equal colours up to 21:1 for black on white.

#include <algorithm>
#include <cmath>

#include "core/BandColors.h"

inline double RelativeLuminance(TRgb c) {
  const auto linear = [](int channel) {
    const double v = channel / 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(c.Red) + 0.7152 * linear(c.Green) + 0.0722 * linear(c.Blue);
}

inline double ContrastRatio(TRgb a, TRgb b) {
  const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
