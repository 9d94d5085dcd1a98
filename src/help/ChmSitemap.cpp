/*
 * Turns the bytes of a help file's contents or index list into a tree of entries, and decodes help
 * text in general. ParseSitemap walks the ul, object and param tags in order with a regular
 * expression instead of building an HTML document. Params gather in one pending entry, which joins
 * the innermost open list when its object closes. Attribute values are unescaped as they are read,
 * so stored names and paths hold plain text.
 */
#include "help/ChmSitemap.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include "platform/QtText.h"

namespace {

// Works in one pass and doesn't scan replaced text again: "&amp;lt;" gives "&lt;", not "<". An
// entity it doesn't know stays as written.
QString DecodeEntities(const QString& text) {
  if (!text.contains(QLatin1Char('&'))) return text;
  static const QRegularExpression entity(QStringLiteral("&(#x[0-9a-fA-F]+|#[0-9]+|[a-zA-Z]+);"));
  QString out;
  qsizetype last = 0;
  for (auto it = entity.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    out += text.mid(last, m.capturedStart() - last);
    const QString name = m.captured(1);
    QString replacement = m.captured(0);
    if (name.startsWith(QLatin1Char('#'))) {
      const bool hex = name.startsWith(QLatin1String("#x"), Qt::CaseInsensitive);
      bool ok = false;
      const char32_t code = name.mid(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
      // Zero, codes past the end of Unicode and numbers too big for toUInt keep their written
      // form. For "&#x41;" the digits "41" read in base 16 give 65, the letter A.
      if (ok && code > 0 && code <= 0x10FFFF) replacement = QString::fromUcs4(&code, 1);
    } else if (name == QLatin1String("amp")) {
      replacement = QStringLiteral("&");
    } else if (name == QLatin1String("lt")) {
      replacement = QStringLiteral("<");
    } else if (name == QLatin1String("gt")) {
      replacement = QStringLiteral(">");
    } else if (name == QLatin1String("quot")) {
      replacement = QStringLiteral("\"");
    } else if (name == QLatin1String("apos")) {
      replacement = QStringLiteral("'");
    } else if (name == QLatin1String("nbsp")) {
      replacement = QString(QChar(0xA0));
    }
    out += replacement;
    last = m.capturedEnd();
  }
  return out + text.mid(last);
}

// The attributes of one tag, names in lower case.
QString Attribute(const QString& attributes, const QString& wanted) {
  static const QRegularExpression attribute(
      QStringLiteral("([A-Za-z_:][-A-Za-z0-9_:.]*)\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s\"'>]+))"));
  for (auto it = attribute.globalMatch(attributes); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    if (m.captured(1).compare(wanted, Qt::CaseInsensitive) != 0) continue;
    // The value is in whichever group took part: double-quoted, single-quoted or bare. Testing the
    // start position rather than the text lets value="" count as found and empty.
    for (int group = 2; group <= 4; ++group)
      if (m.capturedStart(group) >= 0) return DecodeEntities(m.captured(group));
  }
  return {};
}

// Adds a <param> of a sitemap object to the entry being read. The first
// Name names the entry; in an index, further Name/Local pairs are the
// titles and files of the topics that one keyword leads to.
void AddParam(TSitemapEntry& entry, const QString& name, const QString& value) {
  if (name.compare(QLatin1String("Name"), Qt::CaseInsensitive) == 0) {
    if (entry.Name.isEmpty())
      entry.Name = value;
    else
      entry.Topics.push_back({value, {}});
  } else if (name.compare(QLatin1String("Local"), Qt::CaseInsensitive) == 0) {
    // A Local completes the last topic only if that still lacks one; otherwise it starts a topic
    // titled after the entry. Name "Paper", Local "a.html" gives Paper/a.html, while Name "Paper",
    // Name "Sizes", Local "b.html" gives Sizes/b.html.
    if (entry.Topics.empty() || !entry.Topics.back().Local.isEmpty())
      entry.Topics.push_back({entry.Name, value});
    else
      entry.Topics.back().Local = value;
  }
}

}  // namespace

QString DecodeHelpText(const QByteArray& bytes) {
  // Stateless makes a sequence cut off at the end of the bytes an error too, so such text goes to
  // the fallback.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8(bytes);
  if (!utf8.hasError()) return text;
  return FromAnsi(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

std::vector<TSitemapEntry> ParseSitemap(const QByteArray& bytes) {
  const QString text = DecodeHelpText(bytes);
  static const QRegularExpression tag(QStringLiteral("<\\s*(/?)\\s*(ul|object|param)\\b([^>]*)>"),
                                      QRegularExpression::CaseInsensitiveOption);
  std::vector<TSitemapEntry> root;
  // The lists being filled, innermost last. The outermost <UL> is the root
  // itself; each further <UL> holds the children of the entry before it.
  std::vector<std::vector<TSitemapEntry>*> lists{&root};
  bool rootOpened = false;
  bool inEntry = false;
  TSitemapEntry entry;
  for (auto it = tag.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    const bool closing = !m.captured(1).isEmpty();
    const QString name = m.captured(2).toLower();
    const QString attributes = m.captured(3);
    if (name == QLatin1String("ul")) {
      if (closing) {
        // The root stays on the stack however many closing tags come, so lists.back() always
        // exists.
        if (lists.size() > 1) lists.pop_back();
      } else if (!rootOpened) {
        rootOpened = true;
      } else if (!lists.back()->empty()) {
        // This pointer stays good because a list grows only while it is innermost, and by then the
        // child lists of its entries have been popped.
        lists.push_back(&lists.back()->back().Children);
      } else {
        lists.push_back(lists.back());  // a list with no entry before it: flatten
      }
    } else if (name == QLatin1String("object")) {
      if (!closing) {
        // Objects of other types leave inEntry false, so their params are skipped.
        inEntry =
            Attribute(attributes, QStringLiteral("type")).compare(QLatin1String("text/sitemap"), Qt::CaseInsensitive) ==
            0;
        entry = {};
      } else if (inEntry) {
        inEntry = false;
        if (!entry.Name.isEmpty() || !entry.Topics.empty()) lists.back()->push_back(std::move(entry));
        entry = {};
      }
    } else if (name == QLatin1String("param") && inEntry) {
      AddParam(entry, Attribute(attributes, QStringLiteral("name")), Attribute(attributes, QStringLiteral("value")));
    }
  }
  return root;
}
