#pragma once
// What every view is to the view manager: its lifecycle, its per-frame update, its layer and kind,
// and the text widgets the language pass writes into.
#include "packages/resframe/UILayer.h"
#include "packages/resframe/UIType.h"

#include <vector>

class UIText;
class UITextPro;

namespace MarlResFrame::UI {

class IUI {
 public:
  virtual ~IUI() = default;

  virtual void OnInit() = 0;
  virtual void Open() = 0;
  virtual void Show() = 0;
  virtual void OnLanguage() = 0;
  virtual void OnUpdate() = 0;
  virtual void Close() = 0;
  virtual void Destroy() = 0;
  virtual void OnLuaInit() = 0;

  virtual bool IsInit() const = 0;
  virtual bool IsShow() const = 0;
  virtual void SetIsShow(bool show) = 0;
  virtual bool IsUpdate() const = 0;
  virtual void SetIsUpdate(bool update) = 0;
  virtual bool IsLua() const = 0;
  virtual UILayer GetUILayer() const = 0;
  virtual UIType GetUIType() const = 0;
  virtual const std::vector<UIText*>& UITexts() const = 0;
  virtual const std::vector<UITextPro*>& UITextPros() const = 0;
};

// A view class that implements this is a Many view for the manager.
class IUI_Many {
 public:
  virtual ~IUI_Many() = default;
};

}  // namespace MarlResFrame::UI
