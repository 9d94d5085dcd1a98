#pragma once
// TrueType fonts as a PDF file embeds them: the font program cut down to
// the glyphs a document draws, the code point each glyph stands for (for
// text that can be searched and copied), and the figures a font
// descriptor gives. Works on the font's tables as bytes; knows nothing of
// where the font comes from.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

// A font's tables by their four-letter tags ("glyf", "cvt ", ...); the
// bytes are the caller's and outlive the calls.
using TFontTables = std::map<std::string, std::string_view>;
using TGlyphSet = std::set<std::uint16_t>;

// The font program (a TrueType file) holding the glyphs given, the glyphs
// they are built of and .notdef, numbered anew from 0 in the order of their
// numbers in the font. Only the tables a reader draws with are kept, and no
// hinting: readers draw the outlines as they are, as they draw the fonts
// Qt's PDF writer embeds. Nothing when the tables are not those of a
// TrueType font with outlines (glyf, loca, head, hhea, hmtx, maxp) or are
// damaged.
struct TTrueTypeSubset {
  std::string Program;
  std::map<std::uint16_t, std::uint16_t> Numbers;  // a glyph's number in the font -> in the subset
};
std::optional<TTrueTypeSubset> TrueTypeSubset(const TFontTables& tables, const TGlyphSet& glyphs);

// For each glyph given, the lowest code point of the Basic Multilingual
// Plane that the font's character map (cmap) gives it; the .notdef glyph
// and glyphs no code point reaches stand for U+0000.
std::map<std::uint16_t, std::uint16_t> GlyphCodePoints(const TFontTables& tables, const TGlyphSet& glyphs);

struct TTrueTypeFacts {
  int UnitsPerEm = 1000;
  int XMin = 0, YMin = 0, XMax = 0, YMax = 0;  // of all glyphs, in font units
  int Ascender = 0;
  int Descender = 0;
  std::string PostScriptName;  // from the name table; empty when it has none
};
std::optional<TTrueTypeFacts> TrueTypeFacts(const TFontTables& tables);
