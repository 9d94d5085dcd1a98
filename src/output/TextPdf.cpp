#include "output/TextPdf.h"

#include <QDateTime>
#include <QHash>
#include <QRawFont>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <exception>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <unordered_map>

#include <zlib.h>

#include "core/TrueTypeSubset.h"

namespace {

// The tables of a face that the embedded font program and its figures
// come from.
const char* const FaceTables[] = {"OS/2", "cmap", "cvt ", "fpgm", "glyf", "head",
                                  "hhea", "hmtx", "loca", "maxp", "name", "prep"};

// Glyphs of one face at one size, placed from the piece's origin on its
// baseline, in device pixels.
struct TRun {
  int Face = 0;
  qreal Size = 0;
  std::vector<std::uint16_t> Glyphs;
  std::vector<QPointF> Positions;
};
using TShaped = std::vector<TRun>;

struct TFace {
  std::vector<QByteArray> Bytes;  // the tables' bytes, which Tables views
  TFontTables Tables;
  TGlyphSet Glyphs;
  // The glyphs embedded, numbered anew; the PDF shows them by these numbers.
  std::optional<TTrueTypeSubset> Subset;
  // The face at each size it draws at, and how many glyphs it draws there.
  std::map<qreal, QRawFont> Sizes;
  std::map<qreal, std::size_t> GlyphsBySize;
  // The widths, in thousandths of the size they are given at: the face's
  // advances at the size it draws most.
  std::map<std::uint16_t, qreal> Widths;
  // The same by glyph number, for the pages' every glyph.
  std::vector<qreal> WidthOf;
  std::vector<std::uint16_t> NumberOf;
};

// The faces the pages draw in, in the order they first appear.
class TFaces {
 public:
  int Of(const QRawFont& font) {
    for (const auto& [seen, index] : FSeen)
      if (seen == font) return index;
    const int index = Find(font);
    FSeen.emplace_back(font, index);
    return index;
  }
  std::vector<std::unique_ptr<TFace>> Faces;

 private:
  int Find(const QRawFont& font) {
    // A face is its file: its head table names it (dates and checksum).
    const QByteArray key =
        font.familyName().toUtf8() + '\n' + font.styleName().toUtf8() + '\n' + font.fontTable("head");
    if (const auto known = FIndex.constFind(key); known != FIndex.constEnd()) return *known;
    auto face = std::make_unique<TFace>();
    face->Bytes.reserve(std::size(FaceTables));
    for (const char* tag : FaceTables) {
      const QByteArray& table = face->Bytes.emplace_back(font.fontTable(tag));
      if (!table.isEmpty()) face->Tables[tag] = std::string_view(table.constData(), std::size_t(table.size()));
    }
    Faces.push_back(std::move(face));
    return *FIndex.insert(key, int(Faces.size()) - 1);
  }
  // The fonts met so far (a face at each size) and their faces.
  std::vector<std::pair<QRawFont, int>> FSeen;
  QHash<QByteArray, int> FIndex;
};

// A piece's glyphs in the pages' faces.
TShaped InFaces(const TShapedText& glyphs, TFaces& faces) {
  TShaped shaped;
  for (const TShapedRun& glyphRun : glyphs) {
    TRun run;
    run.Face = faces.Of(glyphRun.Font);
    run.Size = glyphRun.Font.pixelSize();
    for (qsizetype i = 0; i < glyphRun.Glyphs.size() && i < glyphRun.Positions.size(); ++i) {
      run.Glyphs.push_back(static_cast<std::uint16_t>(glyphRun.Glyphs[i]));
      run.Positions.push_back(glyphRun.Positions[i]);
    }
    TFace& face = *faces.Faces[static_cast<std::size_t>(run.Face)];
    face.Glyphs.insert(run.Glyphs.begin(), run.Glyphs.end());
    face.Sizes.try_emplace(run.Size, glyphRun.Font);
    if (!run.Glyphs.empty()) shaped.push_back(std::move(run));
  }
  return shaped;
}

// --- Writing ---------------------------------------------------------------------

// A number as short as it goes at the given decimals: "53.078125", "-0.5", "167".
template <class TOut>
void Number(TOut& out, qreal value, int decimals = 6) {
  static constexpr long long Scales[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};
  decimals = std::clamp(decimals, 0, 9);
  const long long scale = Scales[decimals];
  if (!(std::abs(value) < 1e9)) value = 0;  // never a number PDF cannot read
  long long scaled = std::llround(value * double(scale));
  char buffer[32];
  char* end = buffer + sizeof buffer;
  char* at = end;
  const bool negative = scaled < 0;
  if (negative) scaled = -scaled;
  long long fraction = scaled % scale;
  long long whole = scaled / scale;
  int digits = decimals;
  while (digits > 0 && fraction % 10 == 0) {  // no trailing zeros
    fraction /= 10;
    --digits;
  }
  if (digits > 0) {
    for (int d = 0; d < digits; ++d, fraction /= 10) *--at = char('0' + fraction % 10);
    *--at = '.';
  }
  do {
    *--at = char('0' + whole % 10);
    whole /= 10;
  } while (whole > 0);
  if (negative) *--at = '-';
  out.append(at, end - at);
}

template <class TOut>
void Hex4(TOut& out, std::uint16_t value) {
  static const char Digits[] = "0123456789ABCDEF";
  const char hex[4] = {Digits[(value >> 12) & 15], Digits[(value >> 8) & 15], Digits[(value >> 4) & 15],
                       Digits[value & 15]};
  out.append(hex, 4);
}

// A text string of the document's information: UTF-16, big-endian, marked.
QByteArray TextString(const QString& text) {
  QByteArray out = "<FEFF";
  for (const QChar c : text) Hex4(out, c.unicode());
  return out + '>';
}

// zlib streams for FlateDecode, from one compressor for all the streams a
// thread makes: setting one up is as dear as compressing a page. Level 3
// packs the pages' text nearly as tight as zlib's usual level, in a third of
// the time.
class TDeflater {
 public:
  TDeflater() { FReady = deflateInit(&FStream, 3) == Z_OK; }
  ~TDeflater() {
    if (FReady) deflateEnd(&FStream);
  }
  TDeflater(const TDeflater&) = delete;
  TDeflater& operator=(const TDeflater&) = delete;

  QByteArray operator()(const QByteArray& data) { return (*this)(data.constData(), std::size_t(data.size())); }
  QByteArray operator()(const std::string& data) { return (*this)(data.data(), data.size()); }
  QByteArray operator()(const char* data, std::size_t size) {
    // qCompress puts the length before the stream.
    const auto fallback = [&] { return qCompress(reinterpret_cast<const uchar*>(data), qsizetype(size), 3).mid(4); };
    if (!FReady) return fallback();
    deflateReset(&FStream);
    QByteArray out(qsizetype(deflateBound(&FStream, uLong(size))), Qt::Uninitialized);
    FStream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
    FStream.avail_in = uInt(size);
    FStream.next_out = reinterpret_cast<Bytef*>(out.data());
    FStream.avail_out = uInt(out.size());
    if (deflate(&FStream, Z_FINISH) != Z_STREAM_END) return fallback();
    out.resize(qsizetype(FStream.total_out));
    return out;
  }

 private:
  z_stream FStream{};
  bool FReady = false;
};

// make(i, deflater) for every i below count, on a few threads at once, each
// with a compressor of its own; the results in order. An exception thrown
// by make is thrown here. With no thread to be had, all are made here.
template <class TMake>
std::vector<QByteArray> InParallel(std::size_t count, const TMake& make) {
  std::vector<QByteArray> results(count);
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    TDeflater flate;
    for (std::size_t i = next++; i < count; i = next++) results[i] = make(i, flate);
  };
  const std::size_t threads = std::min<std::size_t>({count, std::max(1u, std::thread::hardware_concurrency()), 4});
  std::vector<std::future<void>> helpers;
  for (std::size_t t = 1; t < threads; ++t) {
    try {
      helpers.push_back(std::async(std::launch::async, work));
    } catch (const std::system_error&) {
      break;  // no more threads: the ones there are do the rest
    }
  }
  std::exception_ptr failed;
  try {
    work();
  } catch (...) {
    failed = std::current_exception();
    next = count;  // the helpers stop after their current item
  }
  for (std::future<void>& helper : helpers) {
    try {
      helper.get();
    } catch (...) {
      if (!failed) failed = std::current_exception();
    }
  }
  if (failed) std::rethrow_exception(failed);
  return results;
}

// The glyphs of a piece's runs, each glyph at its place: one show of the
// glyphs per run, each moved from where its width would leave it only
// where kerning or a tab places it elsewhere.
void ShowRuns(std::string& out, const TShaped& runs, QPointF origin, TFaces& faces, int& currentFace,
              qreal& currentSize) {
  for (const TRun& run : runs) {
    const TFace& face = *faces.Faces[static_cast<std::size_t>(run.Face)];
    if (run.Face != currentFace || run.Size != currentSize) {
      out += "/F" + std::to_string(run.Face + 1) + ' ';
      Number(out, run.Size);
      out += " Tf\n";
      currentFace = run.Face;
      currentSize = run.Size;
    }
    bool open = false;
    qreal lineY = 0;
    for (std::size_t i = 0; i < run.Glyphs.size(); ++i) {
      const QPointF at = origin + run.Positions[i];
      if (!open || at.y() != lineY) {
        if (open) out += ">] TJ\n";
        out += "1 0 0 -1 ";
        Number(out, at.x());
        out += ' ';
        Number(out, at.y());
        out += " Tm [<";
        open = true;
        lineY = at.y();
      } else {
        const qreal width = face.WidthOf[run.Glyphs[i - 1]] * run.Size / 1000;
        const qreal moved = run.Positions[i].x() - run.Positions[i - 1].x();
        const qreal adjust = (width - moved) * 1000 / run.Size;
        if (std::abs(adjust) >= 0.00005) {
          out += '>';
          Number(out, adjust, 4);
          out += '<';
        }
      }
      Hex4(out, face.NumberOf[run.Glyphs[i]]);
    }
    if (open) out += ">] TJ\n";
  }
}

// `codes`: code point by glyph number in the font; the map gives them by
// the glyph's number in the subset.
QByteArray ToUnicodeMap(const std::map<std::uint16_t, std::uint16_t>& codes, const TTrueTypeSubset& subset) {
  QByteArray map =
      "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
      "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
      "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
  auto it = codes.begin();
  while (it != codes.end()) {
    std::size_t block = 0;
    QByteArray entries;
    for (; it != codes.end() && block < 100; ++it, ++block) {
      entries += '<';
      Hex4(entries, subset.Numbers.at(it->first));
      entries += "> <";
      Hex4(entries, it->second);
      entries += ">\n";
    }
    map += QByteArray::number(qulonglong(block)) + " beginbfchar\n" + entries + "endbfchar\n";
  }
  return map + "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
}

QByteArray WidthArray(const TFace& face) {
  std::map<std::uint16_t, qreal> widths;  // by the glyph's number in the subset
  for (const auto& [glyph, width] : face.Widths) widths[face.Subset->Numbers.at(glyph)] = width;
  QByteArray w = "[";
  int last = -2;
  for (const auto& [glyph, width] : widths) {
    if (glyph != last + 1) {
      if (last >= 0) w += "] ";
      w += QByteArray::number(glyph) + " [";
    } else {
      w += ' ';
    }
    Number(w, width, 4);
    last = glyph;
  }
  if (last >= 0) w += ']';
  return w + ']';
}

class TObjects {
 public:
  explicit TObjects(QByteArray& out) : FOut(out) {}
  void Begin(int number) {
    if (static_cast<std::size_t>(number) >= FOffsets.size()) FOffsets.resize(static_cast<std::size_t>(number) + 1);
    FOffsets[static_cast<std::size_t>(number)] = FOut.size();
    FOut += QByteArray::number(number) + " 0 obj\n";
  }
  void Object(int number, const QByteArray& body) {
    Begin(number);
    FOut += body + "\nendobj\n";
  }
  void Stream(int number, const QByteArray& dictionary, const QByteArray& data) {
    Begin(number);
    FOut += "<< " + dictionary + " /Length " + QByteArray::number(data.size()) + " >>\nstream\n" + data +
            "\nendstream\nendobj\n";
  }
  void Finish(int root, int info) {
    const qsizetype xref = FOut.size();
    FOut += "xref\n0 " + QByteArray::number(qulonglong(FOffsets.size())) + "\n0000000000 65535 f \n";
    char entry[24];
    for (std::size_t i = 1; i < FOffsets.size(); ++i) {
      std::snprintf(entry, sizeof entry, "%010lld 00000 n \n", static_cast<long long>(FOffsets[i]));
      FOut += entry;
    }
    FOut += "trailer\n<< /Size " + QByteArray::number(qulonglong(FOffsets.size())) + " /Root " +
            QByteArray::number(root) + " 0 R /Info " + QByteArray::number(info) + " 0 R >>\nstartxref\n" +
            QByteArray::number(xref) + "\n%%EOF\n";
  }

 private:
  QByteArray& FOut;
  std::vector<qsizetype> FOffsets{0};
};

}  // namespace

std::optional<QByteArray> TextPdf(const QPageLayout& layout, int resolution, const std::vector<TPrintedPiece>& pieces,
                                  int pageCount, const TTextPdfInfo& info) {
  pageCount = std::max(pageCount, 1);
  TFaces faces;
  // The glyphs of each text once, in the faces: the report repeats its
  // labels and many values.
  std::unordered_map<const TShapedText*, TShaped> shapes;
  std::vector<std::vector<std::pair<const TShaped*, QPointF>>> pages(static_cast<std::size_t>(pageCount));
  for (const TPrintedPiece& piece : pieces) {
    if (piece.Text.isEmpty() || piece.Page < 0 || piece.Page >= pageCount) continue;
    // A piece laid out without its glyphs (a text a layout would break into
    // lines) is Qt's to draw.
    if (!piece.Glyphs) return std::nullopt;
    auto known = shapes.find(piece.Glyphs.get());
    if (known == shapes.end()) known = shapes.emplace(piece.Glyphs.get(), InFaces(*piece.Glyphs, faces)).first;
    const TShaped& runs = known->second;
    pages[static_cast<std::size_t>(piece.Page)].emplace_back(
        &runs, QPointF(piece.Position.x(), piece.Position.y() + piece.Ascent));
    for (const TRun& run : runs)
      faces.Faces[static_cast<std::size_t>(run.Face)]->GlyphsBySize[run.Size] += run.Glyphs.size();
  }
  // Each face's widths at the size it draws most: there a glyph moves on by
  // its width alone, kerning aside.
  for (auto& face : faces.Faces) {
    if (face->GlyphsBySize.empty()) continue;
    const qreal widthSize =
        std::max_element(face->GlyphsBySize.begin(), face->GlyphsBySize.end(), [](const auto& a, const auto& b) {
          return a.second < b.second;
        })->first;
    const QList<quint32> glyphs(face->Glyphs.begin(), face->Glyphs.end());
    const QList<QPointF> advances = face->Sizes.at(widthSize).advancesForGlyphIndexes(glyphs);
    for (qsizetype i = 0; i < glyphs.size() && i < advances.size(); ++i)
      face->Widths[static_cast<std::uint16_t>(glyphs[i])] = advances[i].x() * 1000 / widthSize;
    face->Subset = TrueTypeSubset(face->Tables, face->Glyphs);
    if (!face->Subset) return std::nullopt;
    const std::size_t highest = face->Glyphs.empty() ? 0 : *face->Glyphs.rbegin();
    face->WidthOf.assign(highest + 1, 0);
    face->NumberOf.assign(highest + 1, 0);
    for (const auto& [glyph, width] : face->Widths) face->WidthOf[glyph] = width;
    for (const auto& [glyph, number] : face->Subset->Numbers)
      if (glyph <= highest) face->NumberOf[glyph] = number;
  }

  QByteArray out = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
  TObjects objects(out);
  constexpr int InfoObject = 1, CatalogObject = 2, PagesObject = 3, ResourcesObject = 4, FirstPageObject = 5;
  const int firstFontObject = FirstPageObject + 2 * pageCount;
  objects.Object(InfoObject, "<< /Title " + TextString(info.Title) + " /Creator " + TextString(info.Creator) +
                                 " /Producer " + TextString(QStringLiteral("Velmora")) + " /CreationDate (D:" +
                                 QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddhhmmss")).toLatin1() +
                                 "Z) >>");
  objects.Object(CatalogObject, "<< /Type /Catalog /Pages " + QByteArray::number(PagesObject) + " 0 R >>");
  QByteArray kids;
  for (int p = 0; p < pageCount; ++p) kids += QByteArray::number(FirstPageObject + 2 * p) + " 0 R ";
  objects.Object(PagesObject, "<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(pageCount) + " >>");
  QByteArray fonts;
  for (std::size_t f = 0; f < faces.Faces.size(); ++f)
    fonts +=
        "/F" + QByteArray::number(qulonglong(f) + 1) + ' ' + QByteArray::number(firstFontObject + 5 * int(f)) + " 0 R ";
  objects.Object(ResourcesObject, "<< /ProcSet [/PDF /Text] /Font << " + fonts + ">> >>");

  // Device pixels on the page: from the printable area's top-left corner,
  // downwards, at the resolution's scale.
  const QRect paper = layout.fullRectPoints();
  const QRect printable = layout.paintRectPixels(resolution);
  const qreal scale = 72.0 / resolution;
  QByteArray pageMatrix = "q\n";
  Number(pageMatrix, scale, 9);
  pageMatrix += " 0 0 ";
  Number(pageMatrix, -scale, 9);
  pageMatrix += ' ';
  Number(pageMatrix, printable.left() * scale, 9);
  pageMatrix += ' ';
  Number(pageMatrix, paper.height() - printable.top() * scale, 9);
  pageMatrix += " cm\n0 g\nBT\n";
  // Every stream compressed, side by side: once the faces are complete the
  // streams are independent of one another. The largest first: each face's
  // font program and its map to Unicode, then each page's text.
  const std::size_t fontStreams = 2 * faces.Faces.size();
  const std::vector<QByteArray> contents =
      InParallel(fontStreams + pages.size(), [&](std::size_t job, TDeflater& pageFlate) {
        if (job < fontStreams) {
          const TFace& face = *faces.Faces[job / 2];
          if (job % 2 == 0) return pageFlate(face.Subset->Program);
          return pageFlate(ToUnicodeMap(GlyphCodePoints(face.Tables, face.Glyphs), *face.Subset));
        }
        const std::size_t p = job - fontStreams;
        std::string content = pageMatrix.toStdString();
        content.reserve(64 * 1024);
        int currentFace = -1;
        qreal currentSize = 0;
        for (const auto& [runs, origin] : pages[p]) ShowRuns(content, *runs, origin, faces, currentFace, currentSize);
        content += "ET\nQ\n";
        return pageFlate(content);
      });
  for (int p = 0; p < pageCount; ++p) {
    objects.Object(FirstPageObject + 2 * p, "<< /Type /Page /Parent " + QByteArray::number(PagesObject) +
                                                " 0 R /MediaBox [0 0 " + QByteArray::number(paper.width()) + ' ' +
                                                QByteArray::number(paper.height()) + "] /Resources " +
                                                QByteArray::number(ResourcesObject) + " 0 R /Contents " +
                                                QByteArray::number(FirstPageObject + 2 * p + 1) + " 0 R >>");
    objects.Stream(FirstPageObject + 2 * p + 1, "/Filter /FlateDecode",
                   contents[fontStreams + static_cast<std::size_t>(p)]);
  }

  for (std::size_t f = 0; f < faces.Faces.size(); ++f) {
    const TFace& face = *faces.Faces[f];
    const std::optional<TTrueTypeFacts> facts = TrueTypeFacts(face.Tables);
    if (!facts) return std::nullopt;
    const int first = firstFontObject + 5 * int(f);
    // A subset's name: six capitals of its own, then the font's.
    QByteArray tag = "VMAAAA";
    for (std::size_t k = f, at = 5; k > 0 && at >= 2; k /= 26, --at) tag[qsizetype(at)] = char('A' + k % 26);
    const QByteArray name = tag + '+' +
                            (facts->PostScriptName.empty() ? QByteArray("Font") + QByteArray::number(qulonglong(f) + 1)
                                                           : QByteArray::fromStdString(facts->PostScriptName));
    const auto thousandths = [&facts](int units) {
      QByteArray n;
      Number(n, units * 1000.0 / facts->UnitsPerEm, 4);
      return n;
    };
    objects.Object(first, "<< /Type /Font /Subtype /Type0 /BaseFont /" + name +
                              " /Encoding /Identity-H /DescendantFonts [" + QByteArray::number(first + 1) +
                              " 0 R] /ToUnicode " + QByteArray::number(first + 4) + " 0 R >>");
    objects.Object(first + 1, "<< /Type /Font /Subtype /CIDFontType2 /BaseFont /" + name +
                                  " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >>"
                                  " /FontDescriptor " +
                                  QByteArray::number(first + 2) + " 0 R /CIDToGIDMap /Identity /W " + WidthArray(face) +
                                  " >>");
    objects.Object(first + 2, "<< /Type /FontDescriptor /FontName /" + name + " /Flags 4 /FontBBox [" +
                                  thousandths(facts->XMin) + ' ' + thousandths(facts->YMin) + ' ' +
                                  thousandths(facts->XMax) + ' ' + thousandths(facts->YMax) +
                                  "] /ItalicAngle 0 /Ascent " + thousandths(facts->Ascender) + " /Descent " +
                                  thousandths(facts->Descender) + " /CapHeight " + thousandths(facts->Ascender) +
                                  " /StemV 80 /FontFile2 " + QByteArray::number(first + 3) + " 0 R >>");
    objects.Stream(first + 3,
                   "/Filter /FlateDecode /Length1 " + QByteArray::number(qsizetype(face.Subset->Program.size())),
                   contents[2 * f]);
    objects.Stream(first + 4, "/Filter /FlateDecode", contents[2 * f + 1]);
  }
  objects.Finish(CatalogObject, InfoObject);
  return out;
}
