#pragma once
// The list of puzzle levels, read once from the packaged level file (or from a plain JSON list
// chosen on the command line) and looked up by level number; numbers past the end wrap around.
#include "game/water/Level.h"
#include "packages/resframe/BaseControl.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Water {

class LevelMgr : public MarlResFrame::GameCore::BaseControl<LevelMgr> {
 public:
  // Resource path of the packaged level file, below the built-in resources.
  static constexpr const char* kLevelPath = "Data/Level";
  // The packaged level file, relative to the assets folder.
  static std::filesystem::path PackagedFile();

  // The level for number `no`, counted from 1. With no levels loaded, a small built-in level, so
  // that a damaged file still leaves a board to look at.
  static const Level& GetLevel(int no);

  // The scrambling transform of the level file (its own inverse).
  std::u16string TextDecrypt(std::u16string_view msg, std::u16string_view secretKey) const;
  static std::u16string TextEncrypt(std::u16string_view content, std::u16string_view secretKey);

  // Settings key naming a plain (not scrambled) JSON level list to play instead of the packaged
  // file; the program sets it from the command line after checking the file.
  static constexpr const char* kPlainFileSetting = "levelsFile";

  // The largest level file read, plain or packaged: some fifty thousand levels.
  static constexpr std::uint64_t kMaxFileBytes = 16 << 20;

  // Reads a plain JSON level list. False with one message per fault (each naming its level) when
  // the file is not a regular file of at most kMaxFileBytes, the text does not parse or a level
  // breaks the board's limits for a colour table of `colorCount` entries.
  static bool ReadPlainFile(const std::filesystem::path& path, int colorCount, std::vector<Level>& levels,
                            std::vector<std::string>& faults);

  std::vector<Level> allLevelDatas;

 protected:
  void Init() override;
};

}  // namespace Water
