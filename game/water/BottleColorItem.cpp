/*
 * Keeps a band's unit count and shows it through the fill value of its sprite's material. Count
 * changes take effect at once, while Update moves the picture to the new level over several
 * frames. Updates are switched on by a level change or Close and switch themselves off when
 * nothing is pending.
 */
#include "game/water/BottleColorItem.h"

#include "engine/core/App.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "game/water/GameControl.h"

#include <algorithm>

namespace Water {

void BottleColorItem::Awake() {
  if (!colorSpr) colorSpr = GetNode().GetComponent<engine::render::SpriteRenderer>();
}

void BottleColorItem::Init(int colorIndex_, int colorCount, float rotSpeed_, bool isRefresh_) {
  GetNode().SetActive(true);
  rotSpeed = rotSpeed_;
  colorIndex = colorIndex_;
  count = colorCount;
  GameControl* board = GameControl::Instance();
  if (colorSpr) {
    if (board) colorSpr->color = board->GetColor(colorIndex);
    material = &colorSpr->GetMaterial();
    if (board && board->fillMat) material->CopyPropertiesFromMaterial(*board->fillMat);
  }
  // Runs after the properties are copied, so the shared material's fill cannot replace this band's
  // level.
  if (isRefresh_) RefreshMat(static_cast<float>(count));
}

void BottleColorItem::RefreshMat(float matCountValue) {
  curMatValue = FillFor(matCountValue);
  SetFill(curMatValue);
}

void BottleColorItem::SetOrder(int num) {
  if (colorSpr) colorSpr->sortingOrder = num + 1;
}

void BottleColorItem::Close() {
  isClose = true;
  SetWantsUpdate(true);
}

void BottleColorItem::RemoveTopCount(int removeCount, float leftTime, float hurry) {
  count -= removeCount;
  StartLevelAnimation(leftTime, hurry);
}

void BottleColorItem::UpAnimCount(int addCount, float leftTime, float hurry) {
  count += addCount;
  StartLevelAnimation(leftTime, hurry);
}

void BottleColorItem::StartLevelAnimation(float leftTime, float hurry) {
  isRefresh = true;
  SetWantsUpdate(true);
  // A zero budget means "at once": one step finishes it.
  leftSpeed = leftTime > 0 ? 1.f / leftTime : 1e9f;
  speedUp = hurry;
  // A count below zero shows as empty; 3 units give a fill of 0.25.
  targetMatValue = count < 0 ? 1.f : FillFor(static_cast<float>(count));
  time = 0;
}

float BottleColorItem::FillValue() const {
  return material ? material->GetFloat(engine::render::Material::kFillParameter) : curMatValue;
}

void BottleColorItem::SetFill(float value) {
  if (material) material->SetFloat(engine::render::Material::kFillParameter, value);
}

void BottleColorItem::Update() {
  if (isRefresh) {
    // curMatValue holds the starting level until the end, so time is the fraction of the way
    // covered.
    SetFill(curMatValue + std::clamp(time, 0.f, 1.f) * (targetMatValue - curMatValue));
    // With rotSpeed 1, a leftTime of 0.6 seconds takes 0.3 at speedUp 2.
    time += rotSpeed * engine::App::Current().GetTime().DeltaTime() * leftSpeed * speedUp;
    if (time >= 1) {
      isRefresh = false;
      curMatValue = targetMatValue;
      // Land exactly on the new level rather than one step short of it.
      SetFill(curMatValue);
    }
  }
  // A closed band that is still draining stays until its animation ends.
  if (isClose && !isRefresh) {
    isClose = false;
    engine::Node::Destroy(&GetNode());
  }
  // Idle bands cost nothing per frame.
  if (!isRefresh && !isClose) SetWantsUpdate(false);
}

}  // namespace Water
