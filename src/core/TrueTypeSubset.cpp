/*
 * Cuts a TrueType font down to a set of glyphs and reads from its tables the figures and code
 * points that go with it. TrueTypeSubset gathers the glyphs with their components, numbers them
 * anew, rewrites glyf, loca and hmtx, and has FontFile join the tables into one file.
 * GlyphCodePoints and TrueTypeFacts work on the font's own tables and glyph numbers, so they need
 * no subset first. Tables are read through TReader, which gives zero past the end; explicit size
 * checks stand where a zero would be mistaken for data. No state is kept between calls.
 */
#include "core/TrueTypeSubset.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <vector>

namespace {

// Big-endian reads that see nothing past the end of the bytes.
class TReader {
 public:
  explicit TReader(std::string_view bytes) : FBytes(bytes) {}
  bool Has(std::size_t offset, std::size_t count) const {
    // Compares by subtraction, because offset + count could wrap around for a huge offset read
    // from a font.
    return offset <= FBytes.size() && count <= FBytes.size() - offset;
  }
  std::uint16_t U16(std::size_t offset) const {
    if (!Has(offset, 2)) return 0;
    return static_cast<std::uint16_t>((Byte(offset) << 8) | Byte(offset + 1));
  }
  std::int16_t S16(std::size_t offset) const { return static_cast<std::int16_t>(U16(offset)); }
  std::uint32_t U32(std::size_t offset) const {
    return (static_cast<std::uint32_t>(U16(offset)) << 16) | U16(offset + 2);
  }
  std::size_t Size() const { return FBytes.size(); }

 private:
  unsigned Byte(std::size_t offset) const { return static_cast<unsigned char>(FBytes[offset]); }
  std::string_view FBytes;
};

void PutU16(std::string& out, std::uint32_t value) {
  out += static_cast<char>((value >> 8) & 0xFF);
  out += static_cast<char>(value & 0xFF);
}

void PutU32(std::string& out, std::uint32_t value) {
  PutU16(out, value >> 16);
  PutU16(out, value & 0xFFFF);
}

// Overwrites two bytes in place without a check of its own: the caller makes sure that offset + 1
// lies inside the string.
void SetU16(std::string& bytes, std::size_t offset, std::uint32_t value) {
  bytes[offset] = static_cast<char>((value >> 8) & 0xFF);
  bytes[offset + 1] = static_cast<char>(value & 0xFF);
}

void SetU32(std::string& bytes, std::size_t offset, std::uint32_t value) {
  SetU16(bytes, offset, value >> 16);
  SetU16(bytes, offset + 2, value & 0xFFFF);
}

// The sum of the bytes as big-endian 32-bit words, the last one padded
// with zeros: a table's checksum.
std::uint32_t CheckSum(const std::string& bytes) {
  // The sum wraps modulo 2^32, as the format wants. A lone last byte 0x01 counts as the word
  // 0x01000000.
  std::uint32_t sum = 0;
  for (std::size_t i = 0; i < bytes.size(); i += 4) {
    std::uint32_t word = 0;
    for (std::size_t k = 0; k < 4; ++k)
      word = (word << 8) | (i + k < bytes.size() ? static_cast<unsigned char>(bytes[i + k]) : 0u);
    sum += word;
  }
  return sum;
}

// The pointer leads into the caller's map and is null when the font lacks the table.
const std::string_view* Table(const TFontTables& tables, const char* tag) {
  const auto it = tables.find(tag);
  return it == tables.end() ? nullptr : &it->second;
}

// Where each glyph's outline lies in the glyf table: numGlyphs + 1 offsets.
std::optional<std::vector<std::uint32_t>> GlyphOffsets(const TFontTables& tables) {
  const std::string_view* head = Table(tables, "head");
  const std::string_view* maxp = Table(tables, "maxp");
  const std::string_view* loca = Table(tables, "loca");
  const std::string_view* glyf = Table(tables, "glyf");
  // These sizes also cover later writes: TrueTypeSubset sets fields of its copies of head (up to
  // byte 51) and maxp (bytes 4 and 5) without checking again.
  if (!head || !maxp || !loca || !glyf || head->size() < 54 || maxp->size() < 6) return std::nullopt;
  const std::size_t count = TReader(*maxp).U16(4);
  const bool longOffsets = TReader(*head).S16(50) == 1;
  const TReader locaReader(*loca);
  // loca has one entry more than there are glyphs, so that the last glyph has an end as well.
  if (!locaReader.Has(0, (count + 1) * (longOffsets ? 4 : 2))) return std::nullopt;
  std::vector<std::uint32_t> offsets(count + 1);
  for (std::size_t g = 0; g <= count; ++g) {
    // The short form stores half the offset: an entry of 50 means byte 100.
    offsets[g] = longOffsets ? locaReader.U32(4 * g) : 2u * locaReader.U16(2 * g);
    // Offsets that never fall and stay within glyf let the caller take a glyph's length as the
    // difference of two neighbours; a falling pair would wrap to a huge length.
    if (offsets[g] > glyf->size() || (g > 0 && offsets[g] < offsets[g - 1])) return std::nullopt;
  }
  return offsets;
}

// A composite glyph's component records: their flags.
constexpr std::uint16_t ArgsAreWords = 0x0001, HaveScale = 0x0008, MoreComponents = 0x0020, HaveXYScale = 0x0040,
                        HaveTwoByTwo = 0x0080, HaveInstructions = 0x0100;

// Calls `visit(offset, flags)` for each component record of a composite
// glyph, in order. Returns the offset just past the last record, or nothing
// when the glyph ends inside one.
template <class TVisit>
std::optional<std::size_t> ForEachComponent(const TReader& r, TVisit visit) {
  // The records start after the ten-byte glyph header, which holds the contour count and the
  // bounding box.
  std::size_t at = 10;
  for (;;) {
    if (!r.Has(at, 4)) return std::nullopt;
    const std::uint16_t flags = r.U16(at);
    // Four bytes are certain here, the flags and the component's glyph number; a visitor must not
    // count on the arguments or the scale behind them.
    visit(at, flags);
    // The flags give the record's length. Word arguments with an x and y scale make 4 + 4 + 4 = 12
    // bytes; byte arguments without a scale make 6.
    at += 4 + ((flags & ArgsAreWords) ? 4 : 2);
    if (flags & HaveScale)
      at += 2;
    else if (flags & HaveXYScale)
      at += 4;
    else if (flags & HaveTwoByTwo)
      at += 8;
    if (!(flags & MoreComponents)) return at;
  }
}

// The glyphs a composite glyph is built of.
void AddComponents(std::string_view glyph, TGlyphSet& found, std::deque<std::uint16_t>& pending) {
  const TReader r(glyph);
  // A negative contour count marks a composite glyph; a simple or empty one has no components to
  // add.
  if (glyph.size() < 10 || r.S16(0) >= 0) return;
  ForEachComponent(r, [&](std::size_t at, std::uint16_t) {
    const std::uint16_t component = r.U16(at + 2);
    // A glyph is queued just when it is new to the set, so components that refer to each other in
    // a circle cannot keep the search going.
    if (found.insert(component).second) pending.push_back(component);
  });
}

// A composite glyph with its components' numbers changed as `numbers` says.
std::string Renumbered(std::string glyph, const std::map<std::uint16_t, std::uint16_t>& numbers) {
  const TReader r(glyph);
  if (glyph.size() < 10 || r.S16(0) >= 0) return glyph;
  ForEachComponent(r, [&](std::size_t at, std::uint16_t) {
    const auto renumbered = numbers.find(r.U16(at + 2));
    // The write goes into the string that `r` looks at. That works because the length stays the
    // same and the component number is read before it is replaced. A component missing from
    // `numbers` becomes glyph 0.
    SetU16(glyph, at + 2, renumbered == numbers.end() ? 0 : renumbered->second);
  });
  return glyph;
}

// The tables a reader draws the outlines with. Without the hinting
// programs (cvt, fpgm, prep) and each glyph's instructions: readers draw
// the glyphs unhinted, as Qt's PDF writer embeds them.
const char* const KeptTables[] = {"OS/2", "glyf", "head", "hhea", "hmtx", "loca", "maxp"};

// A glyph's outline without its hinting instructions.
std::string WithoutInstructions(const std::string& glyph) {
  const TReader r(glyph);
  if (glyph.size() < 10) return glyph;
  const std::int16_t contours = r.S16(0);
  if (contours >= 0) {
    // Each contour has a two-byte end point before the instruction length. With 2 contours the
    // length lies at 14; if it says 5, the point data starts at 14 + 2 + 5 = 21 and moves up to
    // 16.
    const std::size_t lengthAt = 10 + 2u * static_cast<std::size_t>(contours);
    if (!r.Has(lengthAt, 2)) return glyph;
    const std::size_t instructions = r.U16(lengthAt);
    // A glyph that ends before its instructions do is returned unchanged.
    if (!r.Has(lengthAt + 2, instructions)) return glyph;
    std::string bare = glyph.substr(0, lengthAt);
    PutU16(bare, 0);
    bare.append(glyph, lengthAt + 2 + instructions, std::string::npos);
    return bare;
  }
  // A composite glyph's instructions follow its last component.
  std::string bare = glyph;
  // The flags are cleared in the copy while the walk reads the original. Clearing them matters as
  // much as the cut below, since a flag left set would announce instructions that are gone.
  const std::optional<std::size_t> end =
      ForEachComponent(r, [&](std::size_t at, std::uint16_t flags) { SetU16(bare, at, flags & ~HaveInstructions); });
  // The walk checks the first four bytes of a record, not its arguments and scale, so the end it
  // gives is compared with the size before cutting.
  return end && *end <= bare.size() ? bare.substr(0, *end) : glyph;
}

// Joins the tables into a file: a 12-byte header, a 16-byte directory entry for each table, then
// the tables. `tables` must hold a head table whose checksum adjustment (bytes 8 to 11) is zero,
// because both its own checksum and the file's are taken with that field empty.
std::string FontFile(const std::map<std::string, std::string>& tables) {
  const auto count = static_cast<std::uint32_t>(tables.size());
  std::uint32_t power = 1, log = 0;
  // Finds the largest power of two that is not above the count, for the header's search fields.
  // For 7 tables, power is 4 and log 2, which gives 64, 2 and 112 - 64 = 48.
  while (power * 2 <= count) {
    power *= 2;
    ++log;
  }
  std::string file;
  PutU32(file, 0x00010000);
  PutU16(file, count);
  PutU16(file, power * 16);
  PutU16(file, log);
  PutU16(file, count * 16 - power * 16);
  // Offsets count from the start of the file, so the first table follows the whole directory: 12 +
  // 16 * 7 = 124 for 7 tables.
  std::uint32_t offset = 12 + 16 * count;
  std::string body;
  std::size_t headAt = 0;
  for (const auto& [tag, bytes] : tables) {  // sorted by tag, as the directory must be
    file += tag;
    PutU32(file, CheckSum(bytes));
    PutU32(file, offset);
    // The directory gives the length without the padding.
    PutU32(file, static_cast<std::uint32_t>(bytes.size()));
    if (tag == "head") headAt = offset;
    body += bytes;
    // Each table starts on a multiple of four. The outer % 4 keeps a table that already fits from
    // getting four bytes more.
    body.append((4 - bytes.size() % 4) % 4, '\0');
    offset = static_cast<std::uint32_t>(12 + 16 * count + body.size());
  }
  // The adjustment field is still zero and is one aligned word of the sum, so storing the
  // difference there raises the total by exactly that much, modulo 2^32.
  file += body;
  // The whole file sums to 0xB1B0AFBA.
  SetU32(file, headAt + 8, 0xB1B0AFBAu - CheckSum(file));
  return file;
}

}  // namespace

// First finds the full set of glyphs, then fixes their new numbers, then writes the outlines. The
// numbers must be complete before an outline is written, since a composite glyph may refer to one
// with a higher number.
std::optional<TTrueTypeSubset> TrueTypeSubset(const TFontTables& tables, const TGlyphSet& glyphs) {
  const auto offsets = GlyphOffsets(tables);
  const std::string_view* hhea = Table(tables, "hhea");
  const std::string_view* hmtx = Table(tables, "hmtx");
  if (!offsets || !hhea || !hmtx || hhea->size() < 36) return std::nullopt;
  // GlyphOffsets has already failed if glyf is missing, so the pointer is not null here.
  const std::string_view glyf = *Table(tables, "glyf");
  const std::size_t count = offsets->size() - 1;
  const auto outline = [&](std::uint16_t g) {
    // A number the font does not have gets an empty outline; it still keeps its place in the
    // subset.
    return g < count ? glyf.substr((*offsets)[g], (*offsets)[g + 1] - (*offsets)[g]) : std::string_view();
  };
  // Glyph 0 is the lowest number, so .notdef stays glyph 0 in the subset too.
  TGlyphSet kept{0};
  std::deque<std::uint16_t> pending{0};
  for (const std::uint16_t g : glyphs)
    if (kept.insert(g).second) pending.push_back(g);
  // Components may be composite themselves, so glyphs found on the way are searched in turn until
  // none is left.
  while (!pending.empty()) {
    const std::uint16_t g = pending.front();
    pending.pop_front();
    AddComponents(outline(g), kept, pending);
  }
  TTrueTypeSubset subset;
  // The map's size before the insertion is the next free number: glyphs 0, 5 and 9 become 0, 1 and
  // 2. Old and new numbers rise together, so walking the map below writes the tables in the new
  // order.
  for (const std::uint16_t g : kept) subset.Numbers.emplace(g, static_cast<std::uint16_t>(subset.Numbers.size()));

  // Each glyph's advance and left side bearing: the last advance of the
  // long metrics goes for every glyph after them.
  const TReader metrics(*hmtx);
  const std::size_t longMetrics = TReader(*hhea).U16(34);
  // Without a long metric there is no advance to repeat, and longMetrics - 1 below would wrap.
  if (longMetrics == 0 || !metrics.Has(0, 4 * longMetrics)) return std::nullopt;
  std::string newGlyf, newLoca, newHmtx;
  for (const auto& [g, number] : subset.Numbers) {
    // The offset is noted before the outline is added. A glyph without an outline adds nothing, so
    // its offset equals the next one, which is how loca marks an empty glyph.
    PutU32(newLoca, static_cast<std::uint32_t>(newGlyf.size()));
    newGlyf += WithoutInstructions(Renumbered(std::string(outline(g)), subset.Numbers));
    newGlyf.append((4 - newGlyf.size() % 4) % 4, '\0');
    const std::size_t last = std::min<std::size_t>(g, longMetrics - 1);
    // With 3 long metrics, glyph 5 takes its advance from entry 2, at byte 8, and its bearing from
    // the list after them, at byte 12 + 2 * (5 - 3) = 16. A bearing past the end of the table
    // reads as 0.
    PutU16(newHmtx, metrics.U16(4 * last));
    PutU16(newHmtx, g < longMetrics ? metrics.U16(4 * g + 2) : metrics.U16(4 * longMetrics + 2 * (g - longMetrics)));
  }
  PutU32(newLoca, static_cast<std::uint32_t>(newGlyf.size()));

  // The empty entries keep the loop below from copying the font's full glyf, loca and hmtx. A
  // table the font lacks, such as OS/2, is left out.
  std::map<std::string, std::string> keptTables{{"glyf", {}}, {"loca", {}}, {"hmtx", {}}};
  for (const char* tag : KeptTables)
    if (const std::string_view* table = Table(tables, tag); table && !keptTables.count(tag))
      keptTables[tag] = std::string(*table);
  const auto glyphCount = static_cast<std::uint32_t>(subset.Numbers.size());
  keptTables["glyf"] = std::move(newGlyf);
  keptTables["loca"] = std::move(newLoca);
  keptTables["hmtx"] = std::move(newHmtx);
  // The sizes checked at the start make these writes fit. Every glyph now has a full pair in hmtx,
  // hence the same count in both tables.
  SetU16(keptTables["hhea"], 34, glyphCount);  // numberOfHMetrics: every glyph's
  SetU16(keptTables["maxp"], 4, glyphCount);   // numGlyphs
  std::string& head = keptTables["head"];
  SetU32(head, 8, 0);   // checkSumAdjustment, set once the file is whole
  SetU16(head, 50, 1);  // indexToLocFormat: long offsets
  subset.Program = FontFile(keptTables);
  return subset;
}

namespace {

// The character map subtable readers use for Unicode: the full repertoire
// (format 12) where the font has one, else the Basic Multilingual Plane's
// (format 4). Its offset in the cmap table, or nothing.
std::optional<std::size_t> UnicodeSubtable(const TReader& cmap, std::uint16_t& format) {
  const std::uint16_t count = cmap.U16(2);
  std::optional<std::size_t> best;
  int bestRank = 0;
  for (std::uint16_t i = 0; i < count; ++i) {
    const std::size_t record = 4 + 8u * i;
    if (!cmap.Has(record, 8)) break;
    const std::uint16_t platform = cmap.U16(record), encoding = cmap.U16(record + 2);
    const std::size_t offset = cmap.U32(record + 4);
    // An offset outside the table reads as format 0, which ranks as unusable.
    const std::uint16_t subtableFormat = cmap.U16(offset);
    const bool unicode = platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10));
    const int rank = !unicode ? 0 : subtableFormat == 12 ? 2 : subtableFormat == 4 ? 1 : 0;
    // The strict comparison keeps the first of several subtables of equal rank. `format` is set
    // together with the result and stays untouched when there is none.
    if (rank > bestRank) {
      bestRank = rank;
      best = offset;
      format = subtableFormat;
    }
  }
  return best;
}

}  // namespace

std::map<std::uint16_t, std::uint16_t> GlyphCodePoints(const TFontTables& tables, const TGlyphSet& glyphs) {
  std::map<std::uint16_t, std::uint16_t> codes;
  for (const std::uint16_t g : glyphs) codes[g] = 0;
  const std::string_view* table = Table(tables, "cmap");
  if (!table) return codes;
  const TReader cmap(*table);
  std::uint16_t format = 0;
  const auto subtable = UnicodeSubtable(cmap, format);
  if (!subtable) return codes;
  // Counts the glyphs still without a code point, so that the search can stop early. Glyph 0 is
  // left out because it never gets one.
  std::size_t unassigned = std::count_if(codes.begin(), codes.end(), [](const auto& c) { return c.first != 0; });
  // Code points rise from one segment (group) to the next: the first code
  // point found for a glyph is its lowest.
  const auto found = [&](std::uint32_t code, std::uint32_t glyph) {
    // A value of 0 in `codes` means not found yet, so code point 0 cannot be recorded as a find.
    if (glyph == 0 || glyph > 0xFFFF || code == 0) return;
    const auto it = codes.find(static_cast<std::uint16_t>(glyph));
    if (it == codes.end() || it->second != 0) return;
    it->second = static_cast<std::uint16_t>(code);
    --unassigned;
  };
  const std::size_t at = *subtable;
  if (format == 4) {
    // The field holds twice the number of segments. Four parallel arrays follow, with two spare
    // bytes after the first: for 2 segments they start at 14, 20, 24 and 28 from the subtable.
    const std::size_t segments = cmap.U16(at + 6) / 2;
    const std::size_t ends = at + 14, starts = ends + 2 * segments + 2, deltas = starts + 2 * segments,
                      ranges = deltas + 2 * segments;
    for (std::size_t s = 0; s < segments && unassigned > 0; ++s) {
      const std::uint32_t start = cmap.U16(starts + 2 * s), end = cmap.U16(ends + 2 * s);
      const std::uint16_t delta = cmap.U16(deltas + 2 * s), range = cmap.U16(ranges + 2 * s);
      // The counter is wider than 16 bits, so a segment that ends at 0xFFFF still ends the loop.
      for (std::uint32_t c = start; c <= end && c <= 0xFFFF && unassigned > 0; ++c) {
        std::uint32_t g = 0;
        if (range == 0) {
          // The delta is added modulo 65536, which lets it count down: code 65 with delta 65506
          // gives 65571, that is glyph 35.
          g = (c + delta) & 0xFFFF;
        } else {
          // The range is a distance in bytes from its own entry in the array. With range 8, the
          // fourth code of the segment is read 8 + 2 * 3 = 14 bytes after that entry. A 0 found
          // there means no glyph, so the delta is not added to it.
          g = cmap.U16(ranges + 2 * s + range + 2 * (c - start));
          if (g != 0) g = (g + delta) & 0xFFFF;
        }
        found(c, g);
      }
    }
  } else {  // format 12
    const std::uint32_t groups = cmap.U32(at + 12);
    for (std::uint32_t i = 0; i < groups && unassigned > 0; ++i) {
      const std::size_t group = at + 16 + 12u * i;
      // Stops a damaged group count from running on past the end of the table.
      if (!cmap.Has(group, 12)) break;
      // Glyphs rise with the codes: a group from 65 to 67 that starts at glyph 10 gives 66 glyph
      // 11. Codes above 0xFFFF are passed over, since the result holds 16 bits.
      const std::uint32_t start = cmap.U32(group), end = cmap.U32(group + 4), glyph = cmap.U32(group + 8);
      for (std::uint32_t c = start; c <= end && c <= 0xFFFF && unassigned > 0; ++c) found(c, glyph + (c - start));
    }
  }
  return codes;
}

namespace {

// Letters and digits of a PostScript name, and the few signs it may hold.
std::string PostScriptName(const std::string& text) {
  // Other characters are dropped, not replaced: "My Font-Bold" becomes "MyFont-Bold".
  std::string name;
  for (const char c : text)
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.')
      name += c;
  return name;
}

}  // namespace

std::optional<TTrueTypeFacts> TrueTypeFacts(const TFontTables& tables) {
  const std::string_view* head = Table(tables, "head");
  const std::string_view* hhea = Table(tables, "hhea");
  if (!head || !hhea || head->size() < 54 || hhea->size() < 8) return std::nullopt;
  const TReader h(*head), v(*hhea);
  TTrueTypeFacts facts;
  facts.UnitsPerEm = h.U16(18);
  // The other figures are measured in this unit, so zero would leave them without a scale.
  if (facts.UnitsPerEm == 0) return std::nullopt;
  facts.XMin = h.S16(36);
  facts.YMin = h.S16(38);
  facts.XMax = h.S16(40);
  facts.YMax = h.S16(42);
  facts.Ascender = v.S16(4);
  facts.Descender = v.S16(6);
  if (const std::string_view* name = Table(tables, "name")) {
    const TReader n(*name);
    const std::uint16_t count = n.U16(2);
    const std::size_t strings = n.U16(4);
    // Goes on to the next record until one yields a name that is not empty after filtering.
    for (std::uint16_t i = 0; i < count && facts.PostScriptName.empty(); ++i) {
      const std::size_t record = 6 + 12u * i;
      // Name 6 is the PostScript name; records for other names are passed over.
      if (!n.Has(record, 12) || n.U16(record + 6) != 6) continue;
      const std::uint16_t platform = n.U16(record);
      // A record's offset counts from the start of the string storage, not of the table.
      const std::size_t length = n.U16(record + 8), offset = strings + n.U16(record + 10);
      if (!n.Has(offset, length)) continue;
      std::string text;
      if (platform == 1) {
        text = std::string(name->substr(offset, length));
      } else if (platform == 0 || platform == 3) {  // UTF-16, big-endian
        // Units outside ASCII are dropped, and so is an odd last byte.
        for (std::size_t k = 0; k + 1 < length; k += 2)
          if (n.U16(offset + k) < 0x80) text += static_cast<char>(n.U16(offset + k));
      }
      facts.PostScriptName = PostScriptName(text);
    }
  }
  return facts;
}
