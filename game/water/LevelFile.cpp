/*
 * Joins the JSON form of the levels to the key-based scrambling: Pack writes JSON and then
 * scrambles it, and Unpack reverses the order.
 */
#include "game/water/LevelFile.h"

#include "engine/core/Settings.h"
#include "game/water/LevelJson.h"
#include "packages/common/util/TextScrambler.h"

namespace Water {

void LevelFile::RegisterKey(engine::Settings& settings) { settings.SetDefault(kKeySetting, kDefaultKey); }

std::string LevelFile::Key(const engine::Settings& settings) { return settings.Get(kKeySetting); }

std::string LevelFile::Pack(const std::vector<Level>& levels, std::string_view key) {
  return Common::TextScrambler::ScrambleUtf8(LevelJson::Write(levels), key);
}

std::string LevelFile::Unscramble(std::string_view packed, std::string_view key) {
  // The mark is removed before unscrambling, because it stands in front of the scrambled text and
  // is not part of it.
  return Common::TextScrambler::ScrambleUtf8(LevelJson::SkipByteOrderMark(packed), key);
}

bool LevelFile::Unpack(std::string_view packed, std::string_view key, std::vector<Level>& levels, std::string& error) {
  return LevelJson::Read(Unscramble(packed, key), levels, error);
}

}  // namespace Water
