/*
 * Wraps tweens around the base view's Show and Close. Close clears the shown flag at once but
 * leaves the hiding to the sequence's completion callback, and a Show in between kills that
 * sequence and scales up again from zero. The node pointers are looked up again by Show, and Close
 * relies on them.
 */
#include "packages/resframe/UIBase_Size.h"

#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace MarlResFrame::UI {

// The completion callback set in Close captures this, so the sequence must not outlive the view.
UIBase_Size::~UIBase_Size() { sq.Kill(); }

void UIBase_Size::Show() {
  if (!game()) return;
  root = game()->Find("Root");
  bg = game()->Find("BG");
  if (!root || !bg) {
    engine::Log::Error("the popup {0} cannot be shown: its template needs \"Root\" and \"BG\"", ClassName());
    return;
  }
  bgImg = bg->GetComponent<engine::ui::Image>();
  if (IsShow()) {
    UIBase::Show();
    return;
  }
  // Zeroed before the base shows the node, so the popup does not appear at full size first.
  root->SetLocalScale({0, 0, 0});
  if (sq) {
    sq.Kill();
    engine::tween::Kill(root);
  }
  UIBase::Show();
  sq = engine::tween::NewSequence()
           .Append(engine::tween::Scale(*root, 1.1f, 0.2f))
           .Append(engine::tween::Scale(*root, 1.f, 0.05f))
           .SetEase(engine::tween::Ease::OutQuad)
           .BindTo(*root);
  if (bgImg) {
    bgImg->SetAlpha(0);
    FadeBackground(1, 0.25f);
  }
}

bool UIBase_Size::OnBack() {
  Close();
  return true;
}

void UIBase_Size::Close() {
  if (!game()) return;
  // Cleared before the tween runs, so a Show within those 0.2 s takes the animated path, not the
  // early return for shown views.
  SetIsShow(false);
  if (!root) {
    UIBase::Close();
    return;
  }
  if (sq) {
    sq.Kill();
    engine::tween::Kill(root);
  }
  if (bgImg) FadeBackground(0, 0.2f);
  sq = engine::tween::NewSequence()
           .Append(engine::tween::Scale(*root, 0.f, 0.2f))
           .SetEase(engine::tween::Ease::OutQuad)
           .OnComplete([this] { UIBase::Close(); })
           .BindTo(*root);
}

void UIBase_Size::FadeBackground(float alpha, float duration) {
  engine::ui::Image* image = bgImg;
  engine::tween::To([image] { return image->Alpha(); }, [image](float a) { image->SetAlpha(a); }, alpha, duration)
      .SetTarget(image)
      .BindTo(image->GetNode());
}

}  // namespace MarlResFrame::UI
