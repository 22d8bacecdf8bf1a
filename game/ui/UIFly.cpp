/*
 * Flies throwaway copies of the template's icons with tweens. Both Open overloads find the icon,
 * start a flight and schedule the action separately on a timer. Each copy is made by Copy, which
 * counts it in flying_, and ends in Landed, which uncounts and destroys it. Positions arrive as
 * canvas points and are turned into local offsets, which fits only while the icons' parent is
 * neither scaled nor rotated against the canvas.
 */
#include "game/ui/UIFly.h"

#include "engine/core/App.h"
#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"
#include "packages/resframe/ResMgr.h"

#include <cmath>

namespace GameUI {

using engine::Node;
using engine::Vec3;
namespace tween = engine::tween;

namespace {

// How far a burst's icons scatter (scene units, times a random fraction) before they fly.
constexpr float kScatter = 0.9f;
// Also the moment the first icon sets off for its goal, so a change here shifts the whole burst.
constexpr float kScatterTime = 0.5f;
// Each icon of a burst leaves this much after the one before it.
constexpr float kStagger = 0.01f;
// The single icon shrinks away once it has arrived.
constexpr float kShrinkTime = 0.4f;

}  // namespace

Vec3 UIFly::PosOf(const Node& node) {
  const auto placement = engine::ui::UiLayout::Find(node);
  if (!placement) return {};
  const engine::Vec2 centre = placement->CanvasCenter();
  return {centre.x, centre.y, 0};
}

void UIFly::OnInit() {
  // An icon drawn without a picture of its own takes the Goods atlas's picture of its name.
  Node* root = Find("Root");
  // Without a Root there is nothing to fill in, and both Open overloads then find no icon.
  if (!root) return;
  for (Node* child : root->Children()) {
    auto* image = child->GetComponent<engine::ui::Image>();
    if (image && !image->sprite) image->sprite = MarlResFrame::Mgr::ResMgr::LoadSpriteWithAtlas("Atlas", "Goods", child->Name());
  }
}

// With no icon of that name nothing flies, but the action still runs, so a caller may rely on it
// to go on.
void UIFly::Open(const std::string& iconName, Vec3 start, Vec3 end, std::function<void()> action, int count) {
  UIBase::Open();
  if (Node* icon = Find("Root/" + iconName)) FlyAnim(*icon, start, end, count);
  After(std::move(action));
}

void UIFly::Open(const std::string& iconName, const std::string& iconPath, const engine::render::SpritePtr& sprite, Vec3 start,
                 Vec3 end, std::function<void()> action, int /*count*/, float duration) {
  UIBase::Open();
  Node* icon = Find("Root/" + iconName);
  // Set before the flight starts, because Copy takes over the picture the icon has at that moment.
  // The template keeps the new picture afterwards.
  if (auto* image = Find<engine::ui::Image>(iconPath)) image->sprite = sprite;
  if (icon) FlyAnim(*icon, start, end, duration);
  After(std::move(action));
}

// Runs by the clock and not on landing: a burst's first icon arrives after 0.5 s of scatter and
// 0.5 s of flight, while the action comes at 0.8 s.
void UIFly::After(std::function<void()> action) {
  Wait(kActionDelay, [action = std::move(action)] {
    if (action) action();
  });
}

void UIFly::FlyAnim(Node& icon, Vec3 start, Vec3 end, int count) {
  engine::Random& random = engine::App::Current().GetRandom();
  for (int i = 0; i < count; ++i) {
    Node& copy = Copy(icon, start);
    const Vec3 home = copy.LocalPosition();
    const float r = random.Range(0.1f, 1.f);
    const float angle = 30.f * static_cast<float>(i);
    const Vec3 scatter{std::cos(angle) * kScatter * r * kUnit, std::sin(angle) * kScatter * r * kUnit, 0};
    tween::Tween spread = tween::LocalMove(copy, home + scatter, kScatterTime).SetEase(tween::Ease::OutSine);
    // The goal is measured from home and not from the scattered spot, so all copies meet at one
    // point.
    tween::Tween fly = tween::LocalMove(copy, home + (end - start), kFlyTime)
                           .SetEase(tween::Ease::InQuad)
                           .OnComplete([this, &copy] { Landed(copy); });
    // Icon 10 sets off at 10 x 0.01 + 0.5 = 0.6 s and lands at 1.1 s.
    tween::NewSequence()
        .Insert(random.Range(0.f, kStagger), spread)
        .Insert(static_cast<float>(i) * kStagger + kScatterTime, fly)
        .BindTo(copy);
  }
}

void UIFly::FlyAnim(Node& icon, Vec3 start, Vec3 end, float duration) {
  Node& copy = Copy(icon, start);
  const Vec3 target = copy.LocalPosition() + (end - start);
  tween::LocalMove(copy, target, duration)
      .SetEase(tween::Ease::InQuad)
      .OnComplete([this, &copy] {
        // The copy still counts as in flight while it shrinks; Landed must come last because it
        // destroys the node.
        tween::Scale(copy, 0.f, kShrinkTime).SetEase(tween::Ease::InQuad).OnComplete([this, &copy] { Landed(copy); });
      });
}

Node& UIFly::Copy(const Node& icon, Vec3 at) {
  Node& copy = Node::Create(icon.Name(), icon.Parent());
  if (const auto* rect = icon.GetComponent<engine::ui::RectTransform>())
    copy.AddComponent<engine::ui::RectTransform>().CopyLayout(*rect);
  if (const auto* image = icon.GetComponent<engine::ui::Image>()) {
    auto& i = copy.AddComponent<engine::ui::Image>();
    i.sprite = image->sprite;
    i.color = image->color;
    i.preserveAspect = image->preserveAspect;
    i.raycastTarget = false;
  }
  copy.SetLocalScale(icon.LocalScale());
  copy.SetLocalEulerAngles(icon.LocalEulerAngles());
  copy.SetActive(true);
  // Comes after the rectangle, scale and angles, since LocalAt measures where the copy stands with
  // them and corrects by the difference.
  copy.SetLocalPosition(LocalAt(copy, at));
  ++flying_;
  return copy;
}

// If the node's centre is at x 100 and `at` is at x 250, the local x grows by 150; wherever the
// pivot lies, the centre ends on the point.
Vec3 UIFly::LocalAt(const Node& node, Vec3 at) {
  const Vec3 now = PosOf(node);
  return node.LocalPosition() + Vec3{at.x - now.x, at.y - now.y, 0};
}

void UIFly::Landed(Node& copy) {
  --flying_;
  Node::Destroy(&copy);
}

}  // namespace GameUI
