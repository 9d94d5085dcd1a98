#pragma once
// Runs part of a test as a user whose environment names these locales
// (LC_ALL, LANG and the categories' own variables; nullptr: not set).
// Everything is put back when the object goes.

#include <stdlib.h>

#include <array>
#include <optional>
#include <string>

class TLocaleEnvironment {
 public:
  struct TNames {
    const char* All = nullptr;
    const char* Lang = nullptr;
    const char* Monetary = nullptr;
    const char* Measurement = nullptr;
  };
  explicit TLocaleEnvironment(const TNames& names) {
    const std::array<const char*, 4> values = {names.All, names.Lang, names.Monetary, names.Measurement};
    for (std::size_t i = 0; i < Variables.size(); ++i) {
      const char* old = getenv(Variables[i]);
      FOld[i] = old ? std::optional<std::string>(old) : std::nullopt;
      if (values[i])
        setenv(Variables[i], values[i], 1);
      else
        unsetenv(Variables[i]);
    }
  }
  ~TLocaleEnvironment() {
    for (std::size_t i = 0; i < Variables.size(); ++i) {
      if (FOld[i])
        setenv(Variables[i], FOld[i]->c_str(), 1);
      else
        unsetenv(Variables[i]);
    }
  }
  TLocaleEnvironment(const TLocaleEnvironment&) = delete;
  TLocaleEnvironment& operator=(const TLocaleEnvironment&) = delete;

 private:
  static constexpr std::array<const char*, 4> Variables = {"LC_ALL", "LANG", "LC_MONETARY", "LC_MEASUREMENT"};
  std::array<std::optional<std::string>, 4> FOld;
};
