#pragma once
// What each cell of the evaluation grid shows, worked out from the project
// alone. Texts are Windows-1252 bytes, like the record texts they come
// from; the headers and words are in the user's language (core/Texts.h).

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/BandColors.h"
#include "core/Project.h"
#include "core/Rating.h"

inline constexpr int EvalGridColCount = 14;
inline constexpr int EvalGridRowCount = MaxVehicles + 1;
inline constexpr int EvalGridRowHeight = 22;
inline constexpr std::array<int, EvalGridColCount> EvalGridColWidths{35, 186, 71, 77, 43, 116, 56,
                                                                     64, 64,  64, 64, 64, 79,  77};
// Every text starts this far below the top of its cell.
inline constexpr int EvalGridTextTop = 2;

// The fixed row's text over column `col` (0..13).
std::string EvalGridHeader(int col);
// What data column `col` (1..13) shows for one vehicle.
std::string VehicleCellText(const TVehicleRecord& vehicle, int col);
// Any cell: the header in row 0, the row number in column 0, the vehicle's
// field in a used row, and nothing in a row past the last vehicle.
std::string EvalGridCellText(const TProject& project, int col, int row);
// Distance from the cell's left edge to its text.
int EvalGridTextLeft(int col);
// Texts as wide as any the column can show: its header and the extremes of
// its values within the value limits (every condition word, the largest
// amounts of either sign). Empty for the columns of free text (description,
// make, model), whose widest text is any 40 or 20 characters.
std::vector<std::string> EvalGridWidestTexts(int col);
// The rating band that colours a cell's text: only cells of used rows that
// are neither in the fixed row nor in the fixed column have one.
std::optional<TRatingBand> EvalGridCellBand(const TProject& project, int col, int row);

// The word for a band that the CSV file's Band column holds: "Best",
// "Average", "Worst", in English whatever the user's language.
std::string BandName(TRatingBand band);
// The same word as a person reads it, in the user's language (UTF-8).
std::string ShownBandName(TRatingBand band);
