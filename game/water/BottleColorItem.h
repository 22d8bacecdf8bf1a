#pragma once
// One colour band of a bottle: a run of units of one colour, drawn as an upright white picture
// tinted with the band's colour whose fill parameter "_U" shows it up to the band's level, and
// animated towards a new level in a given time.
#include "engine/scene/Component.h"
#include "engine/render/Material.h"

namespace engine::render {
class SpriteRenderer;
}

namespace Water {

class BottleColorItem : public engine::Component {
 public:
  // The fill value that shows `count` units: 1 shows nothing, 0 a full bottle of 4.
  static float FillFor(float count) { return 1.f - 0.25f * count; }

  void Init(int colorIndex, int colorCount, float rotSpeed, bool isRefresh);
  // Shows `matCountValue` units at once.
  void RefreshMat(float matCountValue);
  void SetOrder(int num);
  // Removes the band once its animation has ended.
  void Close();

  void RemoveTopCount(int removeCount, float leftTime, float speedUp);
  void UpAnimCount(int addCount, float leftTime, float speedUp);
  void SpeedUp(float speedUp) { this->speedUp = speedUp; }

  int ColorIndex() const { return colorIndex; }
  int Count() const { return count; }
  // The fill value shown now.
  float FillValue() const;

  int colorIndex = 0;
  int count = 0;
  engine::render::SpriteRenderer* colorSpr = nullptr;  // editor-set
  engine::render::Material* material = nullptr;  // the sprite's own
  float curMatValue = 1;
  float targetMatValue = 1;
  float rotSpeed = 1;
  bool isClose = false;
  float time = 0;
  bool isRefresh = false;
  float leftSpeed = 1;
  float speedUp = 1;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void StartLevelAnimation(float leftTime, float hurry);
  void SetFill(float value);
};

}  // namespace Water
