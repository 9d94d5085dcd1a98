// TrueType fonts cut down for a PDF file: the glyphs kept and numbered
// anew, composite glyphs pointing at their parts' new numbers, the hinting
// left out, the metrics and the file's checksum right; the code points
// the glyphs stand for.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/TrueTypeSubset.h"

namespace {

void U16(std::string& out, unsigned v) {
  out += char((v >> 8) & 0xFF);
  out += char(v & 0xFF);
}
void U32(std::string& out, std::uint32_t v) {
  U16(out, v >> 16);
  U16(out, v & 0xFFFF);
}
unsigned ReadU16(const std::string& b, std::size_t at) {
  return (unsigned(static_cast<unsigned char>(b[at])) << 8) | static_cast<unsigned char>(b[at + 1]);
}
std::uint32_t ReadU32(const std::string& b, std::size_t at) { return (ReadU16(b, at) << 16) | ReadU16(b, at + 2); }

// A simple glyph of one contour with `instructions` bytes of hinting.
std::string SimpleGlyph(int marker, int instructions) {
  std::string g;
  U16(g, 1);                                                    // one contour
  for (int v : {0, 0, 100, 100 + marker}) U16(g, unsigned(v));  // bounding box
  U16(g, 2);                                                    // last point
  U16(g, unsigned(instructions));
  g.append(std::size_t(instructions), char(0xB0));
  g += std::string("\x01\x01\x01", 3);  // on-curve flags, then x and y words
  for (int i = 0; i < 6; ++i) U16(g, unsigned(10 * i + marker));
  return g;
}

// A composite glyph of the glyphs given, with instructions after its parts.
std::string CompositeGlyph(const std::vector<unsigned>& parts) {
  std::string g;
  U16(g, 0xFFFF);  // -1: composite
  for (int v : {0, 0, 200, 200}) U16(g, unsigned(v));
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const bool more = i + 1 < parts.size();
    U16(g, 0x0001 | (more ? 0x0020 : 0x0100));  // word arguments; more parts, or instructions
    U16(g, parts[i]);
    U16(g, 0);
    U16(g, 0);
  }
  U16(g, 3);
  g += "\xB0\xB0\xB0";
  return g;
}

// Six glyphs: .notdef, A (1), B (2), C (3), an accent (4) and the
// composite A-with-accent (5) built of 1 and 4. Two long metrics: the
// glyphs after the second share its advance.
TFontTables FontTables(std::vector<std::string>& store) {
  const std::vector<std::string> glyphs = {SimpleGlyph(0, 0), SimpleGlyph(1, 5), SimpleGlyph(2, 7),
                                           SimpleGlyph(3, 0), SimpleGlyph(4, 2), CompositeGlyph({1, 4})};
  std::string glyf, loca;
  for (const std::string& g : glyphs) {
    U32(loca, std::uint32_t(glyf.size()));
    glyf += g;
  }
  U32(loca, std::uint32_t(glyf.size()));
  std::string head(54, '\0');
  head[18] = char(0x08);  // 2048 units per em
  head[51] = 1;           // long offsets
  std::string maxp;
  U32(maxp, 0x00005000);
  U16(maxp, unsigned(glyphs.size()));
  std::string hhea(36, '\0');
  hhea[35] = 2;  // numberOfHMetrics
  std::string hmtx;
  for (unsigned v : {500u, 10u, 600u, 20u}) U16(hmtx, v);
  for (unsigned lsb : {30u, 40u, 50u, 60u}) U16(hmtx, lsb);
  // cmap format 4: 'A'..'C' -> 1..3, U+00C0 -> 5, U+FF21 (fullwidth A) -> 1.
  std::string sub;
  const std::vector<std::vector<unsigned>> segments = {{0x41, 0x43, unsigned(1 - 0x41) & 0xFFFF},
                                                       {0xC0, 0xC0, unsigned(5 - 0xC0) & 0xFFFF},
                                                       {0xFF21, 0xFF21, unsigned(1 - 0xFF21) & 0xFFFF},
                                                       {0xFFFF, 0xFFFF, 1}};
  U16(sub, 4);
  U16(sub, unsigned(16 + 8 * segments.size()));
  U16(sub, 0);
  U16(sub, unsigned(2 * segments.size()));
  U16(sub, 0);
  U16(sub, 0);
  U16(sub, 0);
  for (const auto& s : segments) U16(sub, s[1]);
  U16(sub, 0);
  for (const auto& s : segments) U16(sub, s[0]);
  for (const auto& s : segments) U16(sub, s[2]);
  for (std::size_t i = 0; i < segments.size(); ++i) U16(sub, 0);
  std::string cmap;
  U16(cmap, 0);
  U16(cmap, 1);
  U16(cmap, 3);
  U16(cmap, 1);
  U32(cmap, 12);
  cmap += sub;
  store = {glyf, loca, head, maxp, hhea, hmtx, cmap, std::string("\x12\x34", 2)};
  return {{"glyf", store[0]}, {"loca", store[1]}, {"head", store[2]}, {"maxp", store[3]},
          {"hhea", store[4]}, {"hmtx", store[5]}, {"cmap", store[6]}, {"fpgm", store[7]}};
}

struct TParsed {
  std::map<std::string, std::string> Tables;
  std::uint32_t Sum = 0;
};
TParsed Parse(const std::string& file) {
  TParsed parsed;
  const unsigned count = ReadU16(file, 4);
  for (unsigned i = 0; i < count; ++i) {
    const std::size_t record = 12 + 16 * i;
    parsed.Tables[file.substr(record, 4)] = file.substr(ReadU32(file, record + 8), ReadU32(file, record + 12));
  }
  std::string padded = file;
  padded.append((4 - padded.size() % 4) % 4, '\0');
  for (std::size_t i = 0; i < padded.size(); i += 4) parsed.Sum += ReadU32(padded, i);
  return parsed;
}

std::string Glyph(const TParsed& font, unsigned g) {
  const std::string& loca = font.Tables.at("loca");
  return font.Tables.at("glyf").substr(ReadU32(loca, 4 * g), ReadU32(loca, 4 * g + 4) - ReadU32(loca, 4 * g));
}

TEST(TrueTypeSubset, KeepsTheGlyphsAndTheirPartsNumberedAnewWithoutHinting) {
  std::vector<std::string> store;
  const TFontTables tables = FontTables(store);
  // B (2) and the composite (5), which brings A (1) and the accent (4).
  const auto subset = TrueTypeSubset(tables, {2, 5});
  ASSERT_TRUE(subset);
  EXPECT_EQ(subset->Numbers, (std::map<std::uint16_t, std::uint16_t>{{0, 0}, {1, 1}, {2, 2}, {4, 3}, {5, 4}}));
  const TParsed font = Parse(subset->Program);
  // The file sums to the magic number, as its head table promises.
  EXPECT_EQ(font.Sum, 0xB1B0AFBAu);
  EXPECT_EQ(font.Tables.count("fpgm"), 0u) << "no hinting programs";
  EXPECT_EQ(font.Tables.count("cmap"), 0u);
  EXPECT_EQ(ReadU16(font.Tables.at("maxp"), 4), 5u);
  EXPECT_EQ(ReadU16(font.Tables.at("hhea"), 34), 5u);
  EXPECT_EQ(ReadU16(font.Tables.at("head"), 50), 1u);

  // Outlines as they were, less the instructions; each padded to four bytes.
  const auto expectGlyph = [&font](unsigned g, const std::string& outline) {
    const std::string kept = Glyph(font, g);
    EXPECT_EQ(kept.size(), (outline.size() + 3) / 4 * 4) << g;
    EXPECT_EQ(kept.substr(0, outline.size()), outline) << g;
  };
  expectGlyph(2, SimpleGlyph(2, 0));
  expectGlyph(3, SimpleGlyph(4, 0));
  // The composite points at its parts' new numbers and lost its instructions.
  std::string composite = CompositeGlyph({1, 3});
  composite.resize(26);
  composite[18] = char(0x00);
  composite[19] = char(0x01);
  expectGlyph(4, composite);

  // Every glyph's advance and side bearing, those past the long metrics
  // taking the last advance.
  const std::string& hmtx = font.Tables.at("hmtx");
  const std::vector<unsigned> advances = {500, 600, 600, 600, 600}, bearings = {10, 20, 30, 50, 60};
  for (unsigned g = 0; g < 5; ++g) {
    EXPECT_EQ(ReadU16(hmtx, 4 * g), advances[g]) << g;
    EXPECT_EQ(ReadU16(hmtx, 4 * g + 2), bearings[g]) << g;
  }
}

TEST(TrueTypeSubset, RefusesWhatIsNotATrueTypeFontWithOutlines) {
  std::vector<std::string> store;
  TFontTables tables = FontTables(store);
  tables.erase("glyf");
  EXPECT_FALSE(TrueTypeSubset(tables, {1}));
  tables = FontTables(store);
  tables["loca"] = tables["loca"].substr(0, 8);  // fewer offsets than glyphs
  EXPECT_FALSE(TrueTypeSubset(tables, {1}));
  EXPECT_FALSE(TrueTypeFacts({}));
}

TEST(TrueTypeSubset, EachGlyphStandsForItsLowestCodePoint) {
  std::vector<std::string> store;
  const TFontTables tables = FontTables(store);
  // A is reached from U+0041 and U+FF21: the lower. Glyph 4 from none.
  EXPECT_EQ(GlyphCodePoints(tables, {0, 1, 3, 4, 5}),
            (std::map<std::uint16_t, std::uint16_t>{{0, 0}, {1, 0x41}, {3, 0x43}, {4, 0}, {5, 0xC0}}));
  EXPECT_EQ(TrueTypeFacts(tables)->UnitsPerEm, 2048);
}

}  // namespace
