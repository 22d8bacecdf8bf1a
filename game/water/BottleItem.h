#pragma once
// One bottle on the board: up to four units of coloured water as a stack of bands, the pour rules
// that decide what it accepts (through PourRules), the bookkeeping that lets several pours run at
// once without overfilling, and the pour itself: fly over the target, tilt until the water
// flows, pour while a stream falls, straighten and fly home.
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Node;
class Template;
namespace anim {
class AnimationPlayer;
}
namespace render {
class SpriteMask;
class SpriteRenderer;
class LineRenderer;
}  // namespace render
}  // namespace engine

namespace Water {

class BottleColorItem;

class BottleItem : public engine::Component {
 public:
  static constexpr float kUnitHeight = 0.875f;  // world height of one unit of water
  static constexpr float kLiftHeight = 0.5f;    // a selected bottle rises this far
  static constexpr float kLiftTime = 0.3f;

  // Queries.
  int GetAllColorCount() const;
  int GetTopColorIndex() const;
  int GetTopCount() const;
  bool PD_IsHaveColor() const { return !bottleColorItems.empty(); }
  bool PD_IsComplete() const;
  bool PD_TopColor(int colorIndex) const;
  std::vector<int> GetColorIndexs() const;
  bool IsBeIn() const { return !outBottles.empty(); }
  bool IsOut() const { return isOut; }
  void SetIsOut(bool value) { isOut = value; }

  // Commands.
  void Init(const std::vector<int>& values, int index);
  void SetColor(const std::vector<int>& values);
  void SetPos(engine::Vec3 pos);
  void Click();
  void ClearClick();
  // A pour the target does not take: the lifted bottle shakes, knocks softly and goes down.
  void Refuse();
  void StartColorOut(BottleItem* inBottle);
  void EndColorOut();
  void AddOutBottle(BottleItem* outBottle);
  void RemoveOutBottle(BottleItem* outBottle);
  void RemoveTopCount(int removeCount, float leftTime);
  void AddColorCount(int colorIndex, int addCount, float leftTime);

  // Hurries the current pour: everything still to come runs at double speed.
  void Speed();
  void SetOrder(int num);
  void SetOrderDef() { SetOrder(index * 10 + 10); }
  void SetColorTrPos();
  void GetLrPos(engine::Vec3& lrPos, engine::Node*& lrTr, bool& islr) const;
  engine::Vec3 GetLrPos(bool o) const;

  // The clip that tilts a bottle holding `unitsBefore` units while it pours `outCount` of them.
  static std::string ClipName(bool left, int outCount, int unitsBefore);
  // Whether a picture turned to `degrees` (0 to 360) has passed the flow angle `theta`.
  static bool PastFlowAngle(bool left, float degrees, float theta);

  // Fields, in the order of the bottle's data.
  int index = 0;
  float speedUp = 1;
  float speed = 1;     // editor-set
  float rotSpeed = 1;  // editor-set
  engine::render::SpriteMask* spriteMask = nullptr;  // editor-set
  engine::Node* leftTr = nullptr;                     // editor-set
  engine::Node* rightTr = nullptr;                    // editor-set
  engine::Node* bottleImgTr = nullptr;                // editor-set
  std::shared_ptr<const engine::Template> bottleColorTemplate;  // editor-set
  std::vector<float> rotValues;                       // editor-set
  std::vector<BottleColorItem*> bottleColorItems;
  std::uint64_t lastOutBottelItem = 0;  // node id: the band fades out and destroys itself
  engine::Vec3 lrPos;
  engine::Node* lrTr = nullptr;
  bool isLr = false;
  std::vector<engine::Node*> mostDownPoints;
  engine::Node* colorsTr = nullptr;
  engine::anim::AnimationPlayer* anim = nullptr;
  engine::Vec3 defPos;
  BottleItem* inBottle = nullptr;
  std::vector<BottleItem*> outBottles;
  int outCount = 0;
  int outColor = -1;
  int curAllCount = 0;
  int curTopColorIndex = -1;
  bool isOut = false;
  std::uint64_t waterIng = 0;  // node id of the pour sound's player while it plays

 protected:
  void Update() override;

 private:
  BottleColorItem* CreateBand();
  BottleColorItem* LastOutBand() const;
  void RefreshCounts();
  void PlaceBand(BottleColorItem& band, int unitsBelow);
  // Where the pouring lip is now (the bottle's own position when it has none).
  engine::Vec3 LipPosition() const;
  void KeepLipOn(engine::Vec3 target);
  float Delta() const;
  void PauseWaterIng();

  engine::Routine PourIE();
  engine::Routine StreamIE(engine::Vec3 start, float budget, int color);
};

}  // namespace Water
