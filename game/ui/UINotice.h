#pragma once
// The toast: a panel that drops down with a message, stays two seconds and folds away. A new
// message while one shows (or folds) replaces the text and starts the drop and the two seconds
// again.
#include "engine/core/Routine.h"
#include "packages/resframe/UIBase.h"

#include <string>

class UIText;

namespace GameUI {

class UINotice : public MarlResFrame::UI::UIBase {
 public:
  MarlResFrame::UI::UILayer GetUILayer() const override { return MarlResFrame::UI::UILayer::Top; }

  static constexpr float kDropTime = 0.3f;
  static constexpr float kShowTime = 2;
  static constexpr float kFoldTime = 0.2f;

  using UIBase::Open;
  // Shows the text of a language key in the current language.
  void Open(const std::string& key);
  // Shows the text as it stands.
  void OpenMsg(const std::string& text);
  void Close() override;

 protected:
  void OnInit() override;
  void OnShow() override;

  engine::Node* backGround = nullptr;
  UIText* contentText = nullptr;
  std::string str;
  engine::RoutineHandle cor;
};

}  // namespace GameUI
