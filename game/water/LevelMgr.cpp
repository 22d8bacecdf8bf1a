/*
 * Loads the level list once through Init and serves levels by number. The source is either a plain
 * JSON file named by a setting or the packaged scrambled file. If loading fails the list stays
 * empty, and GetLevel answers with a small built-in level.
 */
#include "game/water/LevelMgr.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"
#include "engine/scene/Assets.h"
#include "game/water/LevelCheck.h"
#include "game/water/LevelFile.h"
#include "game/water/LevelJson.h"
#include "packages/common/util/TextScrambler.h"

namespace Water {

namespace {

bool ReadText(const std::filesystem::path& path, std::string& text, std::string& error) {
  std::optional<std::string> read = engine::RegularFile::Read(path, LevelMgr::kMaxFileBytes, error);
  if (read) text = std::move(*read);
  return read.has_value();
}

// Two bottles of two colours and a spare: shown when no level could be read.
const Level& FallbackLevel() {
  static const Level level{0, {{{0, 1, 0, 1}}, {{1, 0, 1, 0}}, {{}}}};
  return level;
}

}  // namespace

// Reads a plain level list and accepts it only as a whole: one fault in any level empties
// `levels`. Pass `faults` in empty, because the result depends on the entire vector and an older
// entry would reject a good file.
bool LevelMgr::ReadPlainFile(const std::filesystem::path& path, int colorCount, std::vector<Level>& levels,
                             std::vector<std::string>& faults) {
  levels.clear();
  std::string text, error;
  if (!ReadText(path, text, error)) {
    faults.push_back("the level list " + path.string() + " " + error);
    return false;
  }
  if (!LevelJson::Read(text, levels, error)) {
    faults.push_back(path.string() + ": " + error);
    return false;
  }
  LevelLimits limits;
  limits.colorCount = colorCount;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    // The checks go through all levels without stopping at the first fault, so one run reports
    // everything there is to correct.
    for (std::string& fault : LevelCheck::Faults(levels[i], static_cast<int>(i) + 1, limits)) {
      faults.push_back(path.string() + ": " + fault);
    }
  }
  if (levels.empty()) faults.push_back(path.string() + ": the level list is empty");
  if (!faults.empty()) levels.clear();
  return faults.empty();
}

std::filesystem::path LevelMgr::PackagedFile() { return std::string("resources/") + kLevelPath + ".txt"; }

void LevelMgr::Init() {
  allLevelDatas.clear();
  const engine::Settings& settings = engine::App::Current().GetSettings();
  if (std::string plainFile = settings.Get(kPlainFileSetting); !plainFile.empty()) {
    std::vector<std::string> faults;
    if (!ReadPlainFile(plainFile, LevelLimits::kColorTableSize, allLevelDatas, faults)) {
      for (const std::string& fault : faults) engine::Log::Error("{0}", fault);
    }
    // A plain file that was named but rejected does not lead back to the packaged one; the list
    // stays empty and the faults are in the log.
    return;
  }
  std::filesystem::path path = engine::Assets::Current().Path(PackagedFile());
  std::string packed, error;
  if (!ReadText(path, packed, error)) {
    engine::Log::Error("内部资源为空！ {0}", kLevelPath);
    return;
  }
  std::string plain = LevelFile::Unscramble(packed, LevelFile::Key(settings));
  engine::Log::Debug("{0}", plain);
  if (!LevelJson::Read(plain, allLevelDatas, error)) {
    engine::Log::Error("level file {0}: {1}", kLevelPath, error);
    allLevelDatas.clear();
  }
}

// Level numbers count from 1, and anything lower gives the first level. Past the end the list
// repeats: with 50 levels, number 51 becomes index 50 and wraps to 0. The reference points into
// the loaded list, so it must not be kept across another Init.
const Level& LevelMgr::GetLevel(int no) {
  const std::vector<Level>& all = Instance().allLevelDatas;
  if (all.empty()) return FallbackLevel();
  std::size_t i = static_cast<std::size_t>(no < 1 ? 0 : no - 1);
  if (i >= all.size()) i %= all.size();
  return all[i];
}

// The same call as in TextEncrypt, since scrambling twice with one key gives the text back.
std::u16string LevelMgr::TextDecrypt(std::u16string_view msg, std::u16string_view secretKey) const {
  return Common::TextScrambler::Scramble(msg, secretKey);
}

std::u16string LevelMgr::TextEncrypt(std::u16string_view content, std::u16string_view secretKey) {
  return Common::TextScrambler::Scramble(content, secretKey);
}

}  // namespace Water
