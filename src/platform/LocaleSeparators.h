#pragma once
// The number-format settings taken from the user's locale (LC_NUMERIC),
// read in the locale's own character set.

#include <functional>
#include <optional>
#include <string>

#include "core/Formatting.h"

enum class TLocaleItem { DecimalSeparator, ThousandSeparator };
// Reads an item of the user's locale as UTF-8 (possibly several characters,
// possibly empty); nullopt when it cannot be read.
using TLocaleItemReader = std::function<std::optional<std::string>(TLocaleItem)>;
// Replaces how the locale is read (tests); an empty function restores the
// reader of the user's environment (LC_NUMERIC).
void SetLocaleItemReader(TLocaleItemReader reader);

// The locale's separators as single Windows-1252 characters
// (SeparatorsFromLocale).
TSeparatorPair LocaleSeparators();

extern bool UseLocaleSeparators;
// True: the separators follow the user's locale; false: "." and ",".
void SetSeparators(bool useLocale);
