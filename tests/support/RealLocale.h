#pragma once
// Runs part of a test as a user of one of the real locales compiled into the
// build tree (tests/CMakeLists.txt): LOCPATH and LC_ALL name it, and the
// separators are read from it through the program's own locale reader.
// Everything is put back when the object goes.

#include <locale.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "core/Formatting.h"
#include "core/SystemData.h"
#include "platform/LocaleSeparators.h"

// The locales compiled for the tests, with the separators the program must
// take from each: the locale's own where Windows-1252 holds them (the narrow
// no-break space as the no-break space), otherwise a pair that differs.
struct TLocaleSeparators {
  const char* Name;
  char Decimal;
  char Thousand;
};
inline constexpr TLocaleSeparators RealLocales[] = {
    {"en_US.UTF-8", '.', ','},    {"de_DE.UTF-8", ',', '.'},    {"fr_FR.UTF-8", ',', '\xA0'},
    {"ru_RU.UTF-8", ',', '\xA0'}, {"sv_SE.UTF-8", ',', '\xA0'}, {"pl_PL.UTF-8", ',', '\xA0'},
    {"cs_CZ.UTF-8", ',', '\xA0'}, {"it_IT.UTF-8", ',', '.'},    {"pt_BR.UTF-8", ',', '.'},
    {"ps_AF.UTF-8", '.', ','},    {"de_CH.UTF-8", '.', '\x92'}, {"fr_FR.ISO-8859-1", ',', '\xA0'},
};

class TRealLocale {
 public:
  explicit TRealLocale(const char* name)
      : FLocPath(Get("LOCPATH")),
        FAll(Get("LC_ALL")),
        FUseLocale(UseLocaleSeparators),
        FDecimal(SystemData.GetDecimalSeparator()),
        FThousand(SystemData.GetThousandSeparator()) {
    setenv("LOCPATH", VELMORA_TEST_LOCALES, 1);
    setenv("LC_ALL", name, 1);
    const locale_t loc = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
    Found = loc != static_cast<locale_t>(0);
    if (Found) freelocale(loc);
    SetSeparators(true);
  }
  ~TRealLocale() {
    Put("LOCPATH", FLocPath);
    Put("LC_ALL", FAll);
    UseLocaleSeparators = FUseLocale;
    SystemData.SetDecimalSeparator(FDecimal);
    SystemData.SetThousandSeparator(FThousand);
  }
  TRealLocale(const TRealLocale&) = delete;
  TRealLocale& operator=(const TRealLocale&) = delete;

  // Whether the locale was there to be read; the separators are meaningless
  // without it.
  bool Found = false;

 private:
  static std::optional<std::string> Get(const char* name) {
    const char* value = getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
  }
  static void Put(const char* name, const std::optional<std::string>& value) {
    if (value)
      setenv(name, value->c_str(), 1);
    else
      unsetenv(name);
  }

  std::optional<std::string> FLocPath, FAll;
  bool FUseLocale;
  char FDecimal, FThousand;
};
