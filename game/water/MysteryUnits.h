#pragma once
// Mystery levels: a bottle's bottom units may start hidden (the level's "hidden" count). A
// hidden unit is drawn as a dark unit with a "?" over its true colour, and turns over (a quarter
// of a second) when it becomes the top of its bottle, or as it leaves in a pour; a unit once
// seen stays seen, undo included. The pour rules do not change: the board keeps every unit's
// colour, so a pour takes the whole top band, hidden units of its colour included.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine::render {
class Material;
class SpriteRenderer;
}

namespace Water {

class BottleItem;

class MysteryUnits : public engine::Component {
 public:
  static constexpr float kTurnTime = 0.25f;
  static constexpr engine::Color kCover{0.17f, 0.19f, 0.25f, 1};
  static constexpr const char* kCoverSprite = "Band";
  static constexpr const char* kMarkSprite = "UI/UI_SymHidden";
  static constexpr float kMarkSize = 0.52f;  // world size of the "?" on a unit

  // How many bottom units of bottle `index` still hide their colour.
  int HiddenOf(int index) const;

 protected:
  void Start() override;
  void Update() override;

 private:
  // The face-down look of one unit; turning once its unit shows.
  struct Cover {
    engine::render::SpriteRenderer* face = nullptr;
    engine::render::SpriteRenderer* mark = nullptr;
    float turned = -1;  // seconds into turning over, or -1 while face down
  };
  struct Bottle {
    int hidden = 0;
    std::vector<Cover> covers;  // one a unit, bottom first; turned ones go once over
  };
  Cover MakeCover(BottleItem& bottle, int unit);
  void Draw(BottleItem& bottle, Bottle& state);

  std::vector<Bottle> bottles_;
  bool wasMoving_ = false;
  std::uint64_t revision_ = UINT64_MAX;  // the board's revision when last laid out: none yet
  std::shared_ptr<engine::render::Material> coverMaterial_;  // one for every cover: its fill never changes
};

}  // namespace Water
