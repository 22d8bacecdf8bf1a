#pragma once
// Colour symbols: with the player's "Symbols" switch on, a small white shape on every unit of
// water (one shape per entry of the 12-colour table), so that colours can be told apart without
// their hue. Each symbol sits on its unit's share of the band, is sized to fit what of that unit
// shows (as the level rises and falls in a pour) and kept inside the bottle's inside at every
// tilt, and leaves out what is too small to read and the units a mystery level still hides. The
// switch is kept in the save store like the sound switches ("orSymbols", on only when 1), off
// unless the player turns it on.
#include "engine/scene/Component.h"

#include <array>
#include <cstdint>

namespace Water {

class BottleItem;
class BottleColorItem;

class UnitSymbols : public engine::Component {
 public:
  static constexpr const char* kSwitchKey = "orSymbols";
  // The symbols' pictures in the order of the colour table; a colour index past the table wraps
  // as the board's colours do.
  static constexpr std::array<const char*, 12> kSprites{
      "UI/UI_SymCircle", "UI/UI_SymSquare", "UI/UI_SymTriangle", "UI/UI_SymDiamond", "UI/UI_SymStar",  "UI/UI_SymHeart",
      "UI/UI_SymPlus",   "UI/UI_SymCross",  "UI/UI_SymRing",     "UI/UI_SymMoon",    "UI/UI_SymBolt", "UI/UI_SymHourglass"};
  static constexpr float kSize = 0.56f;     // world size of a symbol's picture on a whole unit
  static constexpr float kMinSize = 0.3f;   // smaller than this it is left out
  static constexpr float kMargin = 0.06f;   // kept clear of the unit's edges and the glass
  static constexpr const char* kSymbolNode = "Symbol";

  static bool On();
  static void SetOn(bool on);
  static const char* SpriteFor(int colorIndex);

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Place(BottleItem& bottle, int hidden);
  void Clear(BottleItem& bottle);
  bool shown_ = false;
  bool wasMoving_ = false;
  std::uint64_t revision_ = 0;
};

}  // namespace Water
