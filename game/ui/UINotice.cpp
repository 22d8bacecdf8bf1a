/*
 * Shows one message at a time: both openings store the text in str before the base opens the view,
 * because OnShow copies it to the label. One handle, cor, holds either the display timer or the
 * fold timer, so a new message cancels whichever is pending.
 */
#include "game/ui/UINotice.h"

#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tweens.h"
#include "packages/common/model/AppFace.h"
#include "packages/common/widgets/UIText.h"

namespace GameUI {

void UINotice::OnInit() {
  backGround = Find("Root/BackGround");
  contentText = FindText<UIText>("Root/BackGround/ContentText");
}

void UINotice::Open(const std::string& key) {
  str = Common::AppFace::Instance().GetLanguage(key);
  UIBase::Open();
}

void UINotice::OpenMsg(const std::string& text) {
  str = text;
  UIBase::Open();
}

void UINotice::OnShow() {
  cor = StopCor(cor);
  if (backGround) {
    engine::tween::Kill(backGround);
    backGround->SetLocalScale({1, 0, 1});
    engine::tween::ScaleY(*backGround, 1, kDropTime);
  }
  if (contentText) contentText->SetText(str);
  cor = Wait(kShowTime, [this] { Close(); });
}

void UINotice::Close() {
  if (!ViewNode() || !IsShow()) return;
  cor = StopCor(cor);
  if (backGround) {
    engine::tween::Kill(backGround);
    engine::tween::ScaleY(*backGround, 0, kFoldTime);
  }
  // The view stays open until the fold has played.
  cor = Wait(kFoldTime, [this] {
    cor = {};
    UIBase::Close();
  });
}

}  // namespace GameUI
