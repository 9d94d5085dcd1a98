#pragma once
// The evaluation grid's column widths and row height for the font it is
// drawn in: the earlier version's pixels at its font's size or smaller, and
// room for every value as the font grows.

#include <array>

#include "core/GridText.h"

class QFont;

struct TEvalGridSizes {
  std::array<int, EvalGridColCount> ColWidths;
  int RowHeight;
};

TEvalGridSizes EvalGridSizesFor(const QFont& font);
