/*
 * Keeps both separators in one function-local static, set up before its first use, so that even
 * another file's static initializers find "." and ",".
 */
#include "core/SystemData.h"

#include "core/Formatting.h"

TIndeSystemData SystemData;

namespace {

TSeparatorPair& Current() {
  static TSeparatorPair s{'.', ','};
  return s;
}

}  // namespace

char TIndeSystemData::GetDecimalSeparator() const { return Current().Decimal; }
void TIndeSystemData::SetDecimalSeparator(char c) { Current().Decimal = c; }
char TIndeSystemData::GetThousandSeparator() const { return Current().Thousand; }
void TIndeSystemData::SetThousandSeparator(char c) { Current().Thousand = c; }
