// The level reader on arbitrary bytes, as a plain level list and as a packaged level file: it
// must answer a list or a message and never crash, and a list it reads must survive being
// written and read again.
#include "engine/core/Log.h"
#include "game/water/LevelCheck.h"
#include "game/water/LevelFile.h"
#include "game/water/LevelJson.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

void ReadAndCheck(std::string_view text, bool packed) {
  static const std::string key = Water::LevelFile::kDefaultKey;
  std::vector<Water::Level> levels;
  std::string error;
  const bool read = packed ? Water::LevelFile::Unpack(text, key, levels, error) : Water::LevelJson::Read(text, levels, error);
  if (!read) {
    if (error.empty() || !levels.empty()) std::abort();
    return;
  }
  for (std::size_t i = 0; i < levels.size(); ++i) Water::LevelCheck::Faults(levels[i], static_cast<int>(i) + 1);
  std::vector<Water::Level> again;
  if (!Water::LevelJson::Read(Water::LevelJson::Write(levels), again, error) || again != levels) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetEnabled(false);  // damaged UTF-8 in a packaged file is logged on every input
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  ReadAndCheck(text, false);
  ReadAndCheck(text, true);
  return 0;
}
