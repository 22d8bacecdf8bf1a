#include "game/assist/HintArrow.h"

#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Node.h"
#include "game/water/BottleItem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Water {
namespace {

using engine::Vec2;
using engine::Vec3;
using engine::render::LineRenderer;
using engine::render::SpriteRenderer;

constexpr engine::Color kGold{1.f, 0.84f, 0.3f, 1.f};
constexpr engine::Color kEdge{0.24f, 0.13f, 0.f, 0.7f};
constexpr float kBodyWidth = 0.17f, kEdgeWidth = 0.3f;
constexpr float kAbove = 0.2f;        // the arrow's ends above the bottles' mouths,
constexpr float kBeside = 0.15f;      // or beside their necks
constexpr float kBelowMouth = 0.5f;   // this far down
constexpr float kRowOverlap = 0.3f;   // a bottle's box may reach this far into the row above's
constexpr float kReach = 1.4f;        // how far the arrow keeps to its direction at either end
constexpr float kHeadSize = 0.75f;    // world size of the head
// The halo's picture: solid over its middle 120 x 440 texels (of 200 x 520), fading outside.
constexpr Vec2 kGlowSolid{1.2f, 4.4f};
constexpr float kBreath = 1.3f;       // glow breaths a second

engine::render::SpritePtr Sprite(const char* name) {
  return engine::Assets::Current().Resolve<engine::render::Sprite>(name);
}

// The bottle picture's box in the world, or a box round the bottle's position.
engine::render::WorldBounds Box(const BottleItem& bottle) {
  if (bottle.bottleImgTr) {
    if (auto* picture = bottle.bottleImgTr->GetComponent<SpriteRenderer>(); picture && picture->sprite) return picture->Bounds();
  }
  const Vec2 at = bottle.GetNode().WorldPosition().XY();
  return {at - Vec2{0.7f, 2.4f}, at + Vec2{0.7f, 2.4f}};
}

LineRenderer& NewLine(engine::Node& parent, float width, engine::Color color, int order) {
  auto& line = engine::Node::Create("Line", &parent).AddComponent<LineRenderer>();
  line.width = width;
  line.startColor = line.endColor = color;
  line.sortingOrder = order;
  return line;
}

}  // namespace

HintArrow::HintArrow(engine::Node& parent) : root_(&engine::Node::Create("Hint", &parent)) {
  glow_ = &engine::Node::Create("Glow", root_).AddComponent<SpriteRenderer>();
  glow_->sprite = Sprite(kGlowSprite);
  targetGlow_ = &engine::Node::Create("TargetGlow", root_).AddComponent<SpriteRenderer>();
  targetGlow_->sprite = glow_->sprite;
  for (int i = 0; i < kSegments; ++i) edge_.push_back(&NewLine(*root_, kEdgeWidth, kEdge, kSortingOrder));
  for (int i = 0; i < kSegments; ++i) body_.push_back(&NewLine(*root_, kBodyWidth, kGold, kSortingOrder + 1));
  head_ = &engine::Node::Create("Head", root_).AddComponent<SpriteRenderer>();
  head_->sprite = Sprite(kHeadSprite);
  head_->color = kGold;
  head_->sortingOrder = kSortingOrder + 2;
  root_->SetActive(false);
}

std::vector<Vec2> HintArrow::Curve(End from, End to) {
  // A cubic that leaves the source along its direction and arrives at the target along its own;
  // between them it runs nearly straight, so that it does not loop back over the source.
  const Vec2 chord = to.at - from.at;
  const float reach = std::min(kReach, 0.4f * std::hypot(chord.x, chord.y));
  const Vec2 p1 = from.at + from.along * reach, p2 = to.at - to.along * reach;
  std::vector<Vec2> points;
  for (int i = 0; i <= kSegments; ++i) {
    const float t = static_cast<float>(i) / kSegments, u = 1 - t;
    points.push_back(from.at * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + to.at * (t * t * t));
  }
  return points;
}

HintArrow::End HintArrow::EndAt(const BottleItem& bottle, const std::vector<BottleItem*>& board, float toward,
                                bool arriving) {
  // Above the mouth, unless a bottle of the row above sits there: then beside the neck, on the
  // side facing the other end.
  const auto box = Box(bottle);
  const bool covered = std::any_of(board.begin(), board.end(), [&](const BottleItem* other) {
    if (other == &bottle) return false;
    const auto o = Box(*other);
    return o.max.x > box.min.x && o.min.x < box.max.x && o.min.y >= box.max.y - kRowOverlap &&
           o.min.y <= box.max.y + kAbove + kHeadSize;
  });
  const float sign = arriving ? 1.f : -1.f;
  if (!covered) return {{box.Center().x, box.max.y + kAbove}, {0, -sign}};
  const float side = toward >= box.Center().x ? 1.f : -1.f;
  return {{box.Center().x + side * (box.Size().x * 0.5f + kBeside), box.max.y - kBelowMouth}, {-side * sign, 0}};
}

void HintArrow::Show(const BottleItem& from, const BottleItem& to, const std::vector<BottleItem*>& board) {
  root_->SetActive(true);
  Update(from, to, board, 0);
}

void HintArrow::Hide() { root_->SetActive(false); }

void HintArrow::Update(const BottleItem& from, const BottleItem& to, const std::vector<BottleItem*>& board, float seconds) {
  // Each halo's solid part covers its bottle, just behind the glass and water; the source's
  // breathes gold, the target's pale, the other way round.
  const float breath = 0.5f - 0.5f * std::cos(2 * std::numbers::pi_v<float> * kBreath * seconds);
  const auto halo = [](SpriteRenderer& glow, const BottleItem& bottle, engine::Color color) {
    const auto box = Box(bottle);
    glow.GetNode().SetWorldPosition({box.Center().x, box.Center().y, 0});
    glow.GetNode().SetLocalScale({box.Size().x / kGlowSolid.x, box.Size().y / kGlowSolid.y, 1});
    glow.color = color;
    glow.sortingOrder = bottle.index * 10 + 5;
  };
  halo(*glow_, from, {1.f, 0.83f, 0.32f, 0.6f + 0.4f * breath});
  halo(*targetGlow_, to, {0.8f, 0.96f, 1.f, 0.4f + 0.3f * (1 - breath)});

  // The curve stops short of its end, where the head takes over.
  const float fromX = Box(from).Center().x, toX = Box(to).Center().x;
  const std::vector<Vec2> points = Curve(EndAt(from, board, toX, false), EndAt(to, board, fromX, true));
  const Vec2 end = points.back(), before = points[points.size() - 2];
  const Vec2 along = (end - before) * (1.f / std::max(std::hypot(end.x - before.x, end.y - before.y), 1e-4f));
  const Vec2 stop = end - along * (kHeadSize * 0.55f);
  for (int i = 0; i < kSegments; ++i) {
    const Vec2 a = points[static_cast<std::size_t>(i)];
    const Vec2 b = i + 1 == kSegments ? stop : points[static_cast<std::size_t>(i) + 1];
    // Each piece runs a little into the next so the joints close.
    const Vec2 ab = b - a;
    const Vec2 b2 = i + 1 == kSegments ? b : b + ab * 0.15f;
    for (LineRenderer* line : {edge_[static_cast<std::size_t>(i)], body_[static_cast<std::size_t>(i)]}) {
      line->SetPosition(0, {a.x, a.y, 0});
      line->SetPosition(1, {b2.x, b2.y, 0});
    }
  }
  if (head_->sprite) {
    const float scale = kHeadSize / std::max(head_->sprite->Size().x, head_->sprite->Size().y);
    head_->GetNode().SetWorldPosition({end.x - along.x * kHeadSize * 0.2f, end.y - along.y * kHeadSize * 0.2f, 0});
    head_->GetNode().SetLocalScale({scale, scale, 1});
    // The head's picture points up.
    head_->GetNode().SetLocalEulerAngles({0, 0, std::atan2(along.y, along.x) * 180.f / std::numbers::pi_v<float> - 90.f});
  }
}

}  // namespace Water
