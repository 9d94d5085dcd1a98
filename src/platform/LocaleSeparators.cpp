/*
 * Fills the two separators in SystemData, either from the user's locale or with a fixed pair.
 * SetSeparators starts it: with true it goes through LocaleSeparators, which calls the installed
 * reader once for each item and lets SeparatorsFromLocale turn both answers, missing ones
 * included, into a pair. With false no reader is called. A reader installed later affects only
 * later calls; separators already stored stay until SetSeparators runs again.
 */
#include "platform/LocaleSeparators.h"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <algorithm>

#include "core/SystemData.h"

namespace {

// The locale's items are spelled in the character set of the locale they
// come from, which may differ from the user's character set.
std::optional<std::string> CodesetOf(const char* localeName) {
  const locale_t loc = newlocale(LC_CTYPE_MASK, localeName, static_cast<locale_t>(0));
  if (loc == static_cast<locale_t>(0)) return std::nullopt;
  std::string codeset = nl_langinfo_l(CODESET, loc);
  freelocale(loc);
  return codeset;
}

std::optional<std::string> ToUtf8(const std::string& text, const std::string& codeset) {
  const bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return (c & 0x80) == 0; });
  if (ascii || codeset == "UTF-8") return text;
  const iconv_t cd = iconv_open("UTF-8", codeset.c_str());
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string in = text;
  std::string out(4 * in.size() + 4, '\0');
  char* ip = in.data();
  char* op = out.data();
  std::size_t il = in.size(), ol = out.size();
  const bool ok = iconv(cd, &ip, &il, &op, &ol) != static_cast<std::size_t>(-1);
  iconv_close(cd);
  if (!ok) return std::nullopt;
  // `ol` is the room iconv left unused, so the difference is what it wrote: the ISO-8859-1
  // no-break space, one byte A0, gets an 8-byte buffer, leaves 6 and keeps the two bytes C2 A0.
  out.resize(out.size() - ol);
  return out;
}

std::optional<std::string> ReadEnvironmentLocaleItem(TLocaleItem item) {
  const locale_t loc = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
  if (loc == static_cast<locale_t>(0)) return std::nullopt;
  const char* s = nl_langinfo_l(item == TLocaleItem::DecimalSeparator ? RADIXCHAR : THOUSEP, loc);
  // Copied at once: the string belongs to the locale object, and the next nl_langinfo_l call or
  // freelocale may invalidate it.
  const std::string text = s != nullptr ? s : "";
  const std::optional<std::string> codeset = CodesetOf(nl_langinfo_l(_NL_LOCALE_NAME(LC_NUMERIC), loc));
  freelocale(loc);
  if (s == nullptr || !codeset) return std::nullopt;
  return ToUtf8(text, *codeset);
}

TLocaleItemReader& Reader() {
  static TLocaleItemReader reader = ReadEnvironmentLocaleItem;
  return reader;
}

}  // namespace

void SetLocaleItemReader(TLocaleItemReader reader) {
  Reader() = reader ? std::move(reader) : TLocaleItemReader(ReadEnvironmentLocaleItem);
}

TSeparatorPair LocaleSeparators() {
  const std::optional<std::string> decimal = Reader()(TLocaleItem::DecimalSeparator);
  const std::optional<std::string> thousand = Reader()(TLocaleItem::ThousandSeparator);
  return SeparatorsFromLocale(decimal, thousand);
}

bool UseLocaleSeparators = true;

void SetSeparators(bool useLocale) {
  UseLocaleSeparators = useLocale;
  if (useLocale) {
    const TSeparatorPair pair = LocaleSeparators();
    SystemData.SetDecimalSeparator(pair.Decimal);
    SystemData.SetThousandSeparator(pair.Thousand);
  } else {
    SystemData.SetDecimalSeparator('.');
    SystemData.SetThousandSeparator(',');
  }
}
