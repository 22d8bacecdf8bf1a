#pragma once
// The languages of the game's language table; 0 is no language (the key itself).
#include <cstdint>

namespace Common::Table {

enum class TBL_LangaugeType : std::int32_t {
  Key = 0,
  English = 1,
  ChineseSimplified = 2,
  Japanese = 3,
  German = 4,
  French = 5,
  Spanish = 6,
  Portuguese = 7,
  Italian = 8,
  Russian = 9,
  Hindi = 10,
  ChineseTraditional = 11,
  Arabic = 12,
  Iran = 13,
  Indonesian = 14,
};

}  // namespace Common::Table
