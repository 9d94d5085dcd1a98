#pragma once
// What the deal pane says about one vehicle: its rating and band, how the
// rating is made, and what to offer for it. Texts are Windows-1252 bytes,
// numbers in the program's money and number texts, as the grid shows them.

#include <string>
#include <vector>

#include "core/Project.h"
#include "core/Rating.h"

enum class TDealLineKind {
  Title,    // the vehicle's description
  Heading,  // a section
  Item,     // a label and its value
  Total,    // a label and the value the items above it make
  Note,     // a sentence of its own
  Link      // a web link after its label ("Listing:", the colon as the language writes it),
            // shown as one and opened in the browser
};

struct TDealLine {
  TDealLineKind Kind;
  std::string Label;
  std::string Value;  // items and totals only; a link's address
  // The label and value are UTF-8 rather than Windows-1252: the car's own
  // notes and link, which never enter a record.
  bool Unicode = false;
  bool operator==(const TDealLine&) const = default;
};

// The lines for the vehicle at `index` of the rated project; where that
// index holds no vehicle, how to add one.
std::vector<TDealLine> DealLines(const TProject& project, int index);
// One text line per line, a tab between label and value; a blank line
// before each heading. UTF-8, whatever the lines hold.
std::string DealPlainText(const std::vector<TDealLine>& lines);

// The amounts of a column to the cent, evened out a cent at a time (on the
// amounts that rounding moved furthest) so that they add up to
// `totalCents` as shown.
std::vector<long long> CentsAddingUp(const std::vector<double>& amounts, long long totalCents);

// The words for a band, after the legend's: "Best third",
// "Average (middle third)", "Worst third".
std::string BandText(TRatingBand band);
