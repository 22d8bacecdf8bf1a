/*
 * Holds one bottle's water as a stack of bands, bottom first, and runs the pour into another
 * bottle. StartColorOut books the units on the target at once, joins the target's queue and starts
 * PourIE, which flies over, waits its turn, tilts, moves the units between the stacks and flies
 * home, while StreamIE draws the falling water. On a target, curAllCount and curTopColorIndex
 * include units promised but not yet arrived; the bands hold what has arrived. Both routines read
 * speedUp as they go, so Speed can hurry a pour under way.
 */
#include "game/water/BottleItem.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/Template.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "game/water/BottleColorItem.h"
#include "game/water/GameControl.h"
#include "game/water/PourRules.h"
#include "packages/common/audio/AudioMgr.h"

#include <algorithm>
#include <cmath>

namespace Water {

using engine::Node;
using engine::Vec3;

namespace {

constexpr float kTiltTime = 1.f;
constexpr float kHoldTime = 0.35f;
constexpr float kStreamLength = 5.f;
constexpr float kStreamFallRate = 20.f;
constexpr float kStreamDoneDistance = 0.1f;
constexpr float kLipSide = 0.2f;
constexpr float kLipHeight = 4.f;
constexpr int kPourSoundId = 1;      // audio table ids
constexpr int kCompleteSoundId = 2;
constexpr int kRefusedSoundId = 8;
// A refused pour: the lifted bottle sways this far to each side, three times, before it goes down.
constexpr float kShakeWidth = 0.16f;
constexpr float kShakeStep = 0.04f;
constexpr float kShakeDrop = 0.2f;

float Degrees360(float degrees) {
  float d = std::fmod(degrees, 360.f);
  return d < 0 ? d + 360.f : d;
}

}  // namespace

float BottleItem::Delta() const { return engine::App::Current().GetTime().DeltaTime(); }

int BottleItem::GetAllColorCount() const {
  int sum = 0;
  for (const BottleColorItem* band : bottleColorItems) sum += band->Count();
  return sum;
}

int BottleItem::GetTopColorIndex() const {
  return bottleColorItems.empty() ? PourRules::kNoColor : bottleColorItems.back()->ColorIndex();
}

int BottleItem::GetTopCount() const { return bottleColorItems.empty() ? 0 : bottleColorItems.back()->Count(); }

std::vector<int> BottleItem::GetColorIndexs() const {
  std::vector<int> units;
  for (const BottleColorItem* band : bottleColorItems) units.insert(units.end(), std::max(band->Count(), 0), band->ColorIndex());
  return units;
}

bool BottleItem::PD_IsComplete() const { return PourRules::IsComplete(GetColorIndexs()); }

bool BottleItem::PD_TopColor(int colorIndex) const {
  // Promised units count towards the fill; with no band yet, the promised top colour decides.
  int units = std::max(curAllCount, GetAllColorCount());
  int top = bottleColorItems.empty() ? curTopColorIndex : GetTopColorIndex();
  return PourRules::Accepts(units, top, colorIndex);
}

void BottleItem::Init(const std::vector<int>& values, int index_) {
  index = index_;
  Node& node = GetNode();
  anim = node.GetComponentInChildren<engine::anim::AnimationPlayer>(true);
  bottleColorItems.clear();
  outBottles.clear();
  mostDownPoints.clear();
  if (Node* points = node.Find("BottleImg/MostDownPos")) mostDownPoints = points->Children();
  colorsTr = node.Find("Colors");
  SetColor(values);
  curAllCount = GetAllColorCount();
}

BottleColorItem* BottleItem::CreateBand() {
  Node* parent = colorsTr ? colorsTr : &GetNode();
  if (bottleColorTemplate) {
    Node& clone = bottleColorTemplate->Instantiate(parent);
    clone.SetActive(true);
    if (auto* band = clone.GetComponent<BottleColorItem>()) return band;
    engine::Log::Error("bottle {0}: the band template has no BottleColorItem", GetNode().Name());
    Node::Destroy(&clone);
  } else {
    engine::Log::Error("bottle {0}: no band template; its water is not drawn", GetNode().Name());
  }
  // The counts still work without a picture.
  return &Node::Create("BottleColor", parent).AddComponent<BottleColorItem>();
}

void BottleItem::PlaceBand(BottleColorItem& band, int unitsBelow) {
  band.GetNode().SetLocalPosition({0, unitsBelow * kUnitHeight, 0});
}

// Makes the stack match the given units, reusing bands from the bottom and closing those left over
// at the top. A run of 2 below a run of 1 puts the second band at 2 * 0.875 = 1.75. The counts are
// then read from the bands, so promised units are forgotten.
void BottleItem::SetColor(const std::vector<int>& values) {
  std::vector<PourRules::Band> runs = PourRules::Bands(values);
  int below = 0;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    if (i >= bottleColorItems.size()) bottleColorItems.push_back(CreateBand());
    BottleColorItem& band = *bottleColorItems[i];
    band.Init(runs[i].colorIndex, runs[i].count, rotSpeed, true);
    PlaceBand(band, below);
    below += runs[i].count;
  }
  while (bottleColorItems.size() > runs.size()) {
    bottleColorItems.back()->Close();
    bottleColorItems.pop_back();
  }
  RefreshCounts();
  SetOrderDef();
}

void BottleItem::RefreshCounts() {
  curAllCount = GetAllColorCount();
  curTopColorIndex = GetTopColorIndex();
}

void BottleItem::SetPos(Vec3 pos) {
  GetNode().SetWorldPosition(pos);
  defPos = pos;
}

void BottleItem::Click() {
  engine::tween::Kill(&GetNode());
  engine::tween::Move(GetNode(), defPos + Vec3{0, kLiftHeight, 0}, kLiftTime);
}

void BottleItem::ClearClick() {
  engine::tween::Kill(&GetNode());
  engine::tween::Move(GetNode(), defPos, kLiftTime);
}

// Sways around the point the bottle has reached, which may be below the full lift. The second
// swing covers twice the distance in twice the time, so the pace holds. The whole takes 0.04 +
// 0.08 + 0.06 + 0.04 + 0.2 = 0.42 seconds.
void BottleItem::Refuse() {
  Node& node = GetNode();
  engine::tween::Kill(&node);
  const Vec3 at = node.WorldPosition();
  const Vec3 side{kShakeWidth, 0, 0};
  engine::tween::NewSequence()
      .Append(engine::tween::Move(node, at + side, kShakeStep))
      .Append(engine::tween::Move(node, at - side, 2 * kShakeStep))
      .Append(engine::tween::Move(node, at + side * 0.5f, 1.5f * kShakeStep))
      .Append(engine::tween::Move(node, at, kShakeStep))
      .Append(engine::tween::Move(node, defPos, kShakeDrop))
      .BindTo(node);
  Common::AudioMgr::PlaySound(kRefusedSoundId);
}

void BottleItem::StartColorOut(BottleItem* target) {
  // The lift may still be running; from here on the pour moves the bottle.
  engine::tween::Kill(&GetNode());
  // Draws the pouring bottle over resting ones: bottle 0 goes from 10 to 100, above bottle 8 at
  // 90.
  SetOrder(index * 100 + 100);
  RefreshCounts();
  lastOutBottelItem = 0;
  inBottle = target;
  isOut = true;
  SetWantsUpdate(true);
  target->AddOutBottle(this);
  // PourCount must see the target before this pour is added. If it returns 2 for a target at 1,
  // curAllCount becomes 3 straight away though the bands still hold 1, and a second pour is
  // measured against 3.
  outCount = PourRules::PourCount(GetTopCount(), target->curAllCount);
  outColor = GetTopColorIndex();
  target->curAllCount += outCount;
  target->curTopColorIndex = outColor;
  StartRoutine(PourIE());
}

void BottleItem::EndColorOut() {
  if (inBottle) inBottle->RemoveOutBottle(this);
}

void BottleItem::AddOutBottle(BottleItem* outBottle) {
  if (std::find(outBottles.begin(), outBottles.end(), outBottle) == outBottles.end()) outBottles.push_back(outBottle);
}

void BottleItem::RemoveOutBottle(BottleItem* outBottle) { std::erase(outBottles, outBottle); }

// Takes units from the top band only. An emptied band leaves the list at once, so the colour below
// counts as the top while the old band still drains. Its node id is kept, not a pointer, because
// the band destroys itself later.
void BottleItem::RemoveTopCount(int removeCount, float leftTime) {
  if (bottleColorItems.empty()) return;
  BottleColorItem* top = bottleColorItems.back();
  top->RemoveTopCount(removeCount, leftTime, speedUp);
  if (top->Count() <= 0) {
    bottleColorItems.pop_back();
    top->Close();
    lastOutBottelItem = top->GetNode().Id();
  }
}

// Grows the top band if the colour matches, otherwise starts a new one at 0 units. The amount is
// cut to the free space, so 2 units into a bottle holding 3 add 1; a full bottle ignores the call.
void BottleItem::AddColorCount(int colorIndex, int addCount, float leftTime) {
  int units = GetAllColorCount();
  if (units >= PourRules::kCapacity) return;
  BottleColorItem* band = nullptr;
  if (!bottleColorItems.empty() && GetTopColorIndex() == colorIndex) {
    band = bottleColorItems.back();
  } else {
    band = CreateBand();
    band->Init(colorIndex, 0, rotSpeed, true);
    bottleColorItems.push_back(band);
  }
  PlaceBand(*band, GetAllColorCount() - band->Count());
  band->UpAnimCount(std::min(addCount, PourRules::kCapacity - units), leftTime, speedUp);
  SetOrderDef();
}

BottleColorItem* BottleItem::LastOutBand() const {
  if (lastOutBottelItem == 0) return nullptr;
  Node* node = GetNode().Graph().FindById(lastOutBottelItem);
  return node ? node->GetComponent<BottleColorItem>() : nullptr;
}

void BottleItem::PauseWaterIng() {
  // The one-shot player's node may already be gone: its clip had run its length.
  Node* node = waterIng ? GetNode().Graph().FindById(waterIng) : nullptr;
  if (auto* pour = node ? node->GetComponent<engine::audio::AudioSource>() : nullptr) pour->Pause();
  waterIng = 0;
}

// The routines pick up speedUp themselves, but the clip and the band animations keep their own
// speed and must be told. A band that has left the list may still be draining and is reached
// through its id.
void BottleItem::Speed() {
  speedUp = 2;
  if (anim) anim->SetSpeed(rotSpeed * 2);
  if (BottleColorItem* fading = LastOutBand()) fading->SpeedUp(2);
  if (!bottleColorItems.empty()) bottleColorItems.back()->SpeedUp(2);
}

void BottleItem::SetOrder(int num) {
  if (spriteMask) {
    spriteMask->frontSortingOrder = num + 1;
    spriteMask->backSortingOrder = num;
  }
  if (bottleImgTr) {
    if (auto* picture = bottleImgTr->GetComponent<engine::render::SpriteRenderer>()) picture->sortingOrder = num + 1;
    // The glass's shine lies over the water, outside the mask's range.
    if (Node* shine = bottleImgTr->Find("Shine")) {
      if (auto* sprite = shine->GetComponent<engine::render::SpriteRenderer>()) sprite->sortingOrder = num + 2;
    }
  }
  for (BottleColorItem* band : bottleColorItems) band->SetOrder(num);
}

// Moves the water's parent to the height of the lowest marked point, which changes as the glass
// tilts. Update calls it only while the bottle pours.
void BottleItem::SetColorTrPos() {
  if (!colorsTr || mostDownPoints.empty()) return;
  float lowest = 1000;
  for (const Node* point : mostDownPoints) lowest = std::min(lowest, point->WorldPosition().y);
  Vec3 p = colorsTr->WorldPosition();
  colorsTr->SetWorldPosition({p.x, lowest, p.z});
}

engine::Vec3 BottleItem::GetLrPos(bool o) const {
  return inBottle->GetNode().WorldPosition() + Vec3{o ? kLipSide : -kLipSide, kLipHeight, 0};
}

// A bottle to the right of the target pours over its left lip, 0.2 to the right of the target's
// position and 4 above it. With equal x it counts as being on the left.
void BottleItem::GetLrPos(Vec3& pos, Node*& lip, bool& islr) const {
  islr = GetNode().WorldPosition().x > inBottle->GetNode().WorldPosition().x;
  lip = islr ? leftTr : rightTr;
  pos = GetLrPos(islr);
}

// The number is 3 minus the units left after the pour: 4 units pouring 1 give 0, and pouring out
// everything gives 3.
std::string BottleItem::ClipName(bool left, int outCount, int unitsBefore) {
  int k = outCount - unitsBefore + 3;
  return std::string("Bottle_Rot_") + (left ? "L" : "R") + "_" + std::to_string(k);
}

// A left tilt counts up from 0, a right tilt down from 360. With theta 45, 310 on the right
// becomes -50 and has passed, 330 becomes -30 and has not. Exactly 0 stays 0; as -360 an upright
// bottle would pass at once.
bool BottleItem::PastFlowAngle(bool left, float degrees, float theta) {
  if (left) return degrees >= theta;
  float a = degrees > 0 ? degrees - 360.f : 0.f;
  return a <= -theta;
}

Vec3 BottleItem::LipPosition() const { return (lrTr ? *lrTr : GetNode()).WorldPosition(); }

void BottleItem::KeepLipOn(Vec3 target) {
  Node& node = GetNode();
  node.SetWorldPosition(node.WorldPosition() + (target - LipPosition()));
}

void BottleItem::Update() {
  if (isOut) SetColorTrPos();
}

engine::Routine BottleItem::PourIE() {
  Node& node = GetNode();

  // Fly so that the pouring lip comes to rest over the target.
  GetLrPos(lrPos, lrTr, isLr);
  Vec3 start = node.WorldPosition();
  float t = 0;
  while (t <= 1) {
    Vec3 goal = node.WorldPosition() + (lrPos - LipPosition());
    node.SetWorldPosition(Vec3::Lerp(start, goal, std::min(t, 1.f)));
    t += Delta() * speed * speedUp;
    co_await engine::WaitForEndOfFrame{};
  }
  // The loop can end a little short, for instance with its last step at t = 0.98, so the lip is
  // put exactly in place here.
  KeepLipOn(lrPos);
  // Pours into one target flow one after another, in the order they started.
  while (inBottle->IsBeIn() && inBottle->outBottles.front() != this) co_await engine::NextFrame{};

  // Tilt until the water reaches the lip, then pour.
  int unitsBefore = GetAllColorCount();
  int k = outCount - unitsBefore + 3;
  if (anim) {
    anim->Play(ClipName(isLr, outCount, unitsBefore));
    anim->SetSpeed(speedUp * rotSpeed);
  }
  bool flowing = false;
  t = 0;
  const float tilt = kTiltTime;
  while (t < tilt) {
    KeepLipOn(lrPos);
    if (!flowing) {
      float d = bottleImgTr ? Degrees360(bottleImgTr->LocalEulerAngles().z) : 0.f;
      // With k put in, this is 4 minus the units before the pour, so a full bottle uses
      // rotValues[0] and a single unit uses rotValues[3]. A missing entry gives 0, and the water
      // flows at the first check.
      std::size_t slot = static_cast<std::size_t>(std::clamp(k - outCount + 1, 0, 3));
      float theta = slot < rotValues.size() ? rotValues[slot] : 0.f;
      if (PastFlowAngle(isLr, d, theta)) {
        flowing = true;
        if (engine::audio::AudioSource* pour = Common::AudioMgr::PlaySound3D(kPourSoundId, 0, -1))
          waterIng = pour->GetNode().Id();
        if (GameControl* board = GameControl::Instance()) board->SaveWithdraw();
        // The rest of the tilt: flow starting at t = 0.4 leaves 0.6 for draining, filling and the
        // stream alike. It is above 0 because the loop needs t < tilt, and StreamIE divides by it.
        float budget = tilt - t;
        RemoveTopCount(outCount, budget);
        inBottle->AddColorCount(outColor, outCount, budget);
        StartRoutine(StreamIE(LipPosition(), budget, outColor));
      }
    }
    t += Delta() * rotSpeed * speedUp;
    co_await engine::WaitForEndOfFrame{};
  }
  // The length is fixed when the wait begins; a Speed call during it does not shorten it.
  co_await engine::WaitForSeconds{(1.0 / rotSpeed) * kHoldTime * (1.0 / speedUp)};
  PauseWaterIng();
  // Leaving the queue before the flight home lets the next bottle in line begin its tilt.
  EndColorOut();

  // Fly home.
  start = node.WorldPosition();
  t = 0;
  while (t <= 1) {
    node.SetWorldPosition(Vec3::Lerp(start, defPos, std::min(t, 1.f)));
    t += Delta() * speed * speedUp;
    co_await engine::WaitForEndOfFrame{};
  }
  node.SetWorldPosition(defPos);
  isOut = false;
  SetWantsUpdate(false);
  speedUp = 1;
  // Other pours may still be running into the target, so its speed is reset only when the last has
  // left.
  if (!inBottle->IsBeIn()) inBottle->speedUp = 1;
  RefreshCounts();
  SetOrderDef();
  if (inBottle->PD_IsComplete()) Common::AudioMgr::PlaySound3D(kCompleteSoundId, 0, -1);
  if (GameControl* board = GameControl::Instance()) board->EndColorOut();
}

// First the head of the line falls while the tail stays at the lip, then the tail follows. Each
// frame covers a share of the distance left: at 60 frames a second 20 / 60, so 5 becomes 3.33,
// then 2.22. Clamping the share to 1 stops a long frame from overshooting.
engine::Routine BottleItem::StreamIE(Vec3 start, float budget, int color) {
  GameControl* board = GameControl::Instance();
  if (!board) co_return;
  engine::render::LineRenderer* line = board->GetLine();
  engine::Color c = board->GetColor(color);
  GameControl::ShowLine(*line, start, start, c);
  Vec3 end = start + Vec3{0, -kStreamLength, 0};
  Vec3 head = start, tail = start;
  float t = 0;
  float rate = 1.f / budget;
  while (t < 1) {
    float k = std::clamp(Delta() * kStreamFallRate * speedUp, 0.f, 1.f);
    head = head + (end - head) * k;
    GameControl::ShowLine(*line, tail, head, c);
    t += Delta() * rate * speedUp;
    co_await engine::WaitForEndOfFrame{};
  }
  while (true) {
    float k = std::clamp(Delta() * kStreamFallRate * speedUp, 0.f, 1.f);
    tail = tail + (end - tail) * k;
    GameControl::ShowLine(*line, tail, head, c);
    // Steps by a share of the rest may never reach the end exactly, so a small gap counts as
    // arrived.
    if (Vec3::Distance(tail, end) < kStreamDoneDistance) {
      board->RecyclingLine(line);
      co_return;
    }
    co_await engine::WaitForEndOfFrame{};
  }
}

}  // namespace Water
