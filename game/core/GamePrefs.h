#pragma once
// The player's saved progress: current level, step meter, the three balances and the first-win
// marker, each read from and written to the save store on every access under "Water" + name.
#include "packages/common/model/BaseGamePrefs.h"

#include <cstdint>
#include <string>

class GamePrefs : public Common::BaseGamePrefs<GamePrefs> {
 public:
  // The last level a save can hold: a win there stays there rather than overflow.
  static constexpr std::int32_t kMaxLevel = 1'000'000;

  // The level being played, from 1 to kMaxLevel. A stored level outside that range (a damaged or
  // hand-edited save) is repaired in the store at the read, with an error line.
  std::int32_t CurLevel() const;
  // Stores `value`, clamped to 1 .. kMaxLevel.
  void SetCurLevel(std::int32_t value);

  // The step meter's fill in percent points.
  std::int32_t CurStep() const { return GetInt("CurStep", 0); }
  void SetCurStep(std::int32_t value) { SetInt("CurStep", value); }

  float Goods() const { return GetFloat("Goods", 0); }
  void SetGoods(float value) { SetFloat("Goods", value); }

  float Cash() const { return GetFloat("Cash", 0); }
  void SetCash(float value) { SetFloat("Cash", value); }

  float Card() const { return GetFloat("Card", 0); }
  void SetCard(float value) { SetFloat("Card", value); }

  // False until the installation's first win screen has been closed.
  bool IsFirstWin() const { return GetBool("IsFirstWin", false); }
  void SetIsFirstWin(bool value) { SetBool("IsFirstWin", value); }

 protected:
  void Init(const std::string& prefix) override;
};
