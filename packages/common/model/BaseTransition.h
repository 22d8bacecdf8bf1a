#pragma once
// The full-screen fade between scenes: the screen fades to the fade colour, the named scene loads
// behind the cover (held back until then), a callback lets the caller tidy up while the screen is
// covered, the scene activates and the screen fades back in. The component's node is an overlay
// layer above everything (canvas order 1000) that swallows taps while it is shown and survives the
// scene change; the fade runs as this component's own routine and the node destroys itself at the
// end. `canvasObject` is set while a transition runs.
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneLoad.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

template <typename T>
class BaseTransition : public engine::Component {
 public:
  using InLoad = std::function<void()>;

  static constexpr int kSortingOrder = 1000;

  // The running transition's node, or null when none runs.
  static inline engine::Node* canvasObject = nullptr;

  ~BaseTransition() override {
    if (canvasObject == &GetNode()) canvasObject = nullptr;
  }

  // `duration` is the whole fade, out and back in; with `isLoad` false nothing is loaded and
  // `inLoad` is not called.
  void StartFade(const std::string& sceneName, float duration, engine::Color fadeColor, InLoad inLoad, bool isLoad) {
    StartRoutine(FadeIE(sceneName, duration, fadeColor, std::move(inLoad), isLoad));
  }

 protected:
  void Awake() override {
    engine::Node& node = GetNode();
    node.AddComponent<engine::ui::Canvas>().sortingOrder = kSortingOrder;
    node.AddComponent<engine::ui::GraphicRaycaster>();
    engine::Node::DontDestroyOnLoad(&node);
  }

  std::shared_ptr<engine::SceneLoad> m_Operation;

 private:
  engine::Routine FadeIE(std::string sceneName, float duration, engine::Color fadeColor, InLoad inLoad, bool isLoad) {
    const float h = duration * 0.5f;
    if (isLoad) {
      m_Operation = engine::SceneManager::Current().LoadSceneAsync(sceneName);
      m_Operation->SetAllowSceneActivation(false);
    }
    engine::ui::Image& cover = CreateCover(fadeColor);
    const engine::Time& time = engine::App::Current().GetTime();

    float t = 0;
    while (t < h) {
      t += time.DeltaTime();
      cover.SetAlpha(std::min(t / h, 1.f));
      co_await engine::WaitForEndOfFrame{};
    }
    cover.SetAlpha(1);
    co_await engine::WaitForEndOfFrame{};

    if (isLoad) {
      while (m_Operation->Progress() < 0.9f) {
        engine::Log::Debug("Transition: loading \"{0}\" {1}", sceneName, m_Operation->Progress());
        co_await engine::NextFrame{};
      }
      if (inLoad) inLoad();
      m_Operation->SetAllowSceneActivation(true);
      co_await engine::WaitForSeconds{0.1};
      m_Operation.reset();
    }

    t = 0;
    while (t < h) {
      t += time.DeltaTime();
      cover.SetAlpha(std::max(1 - t / h, 0.f));
      co_await engine::WaitForEndOfFrame{};
    }
    cover.SetAlpha(0);
    co_await engine::WaitForEndOfFrame{};

    engine::Node::Destroy(canvasObject);
    canvasObject = nullptr;
  }

  // A plain image of the fade colour, centred and as large as the overlay canvas; clear at first.
  engine::ui::Image& CreateCover(engine::Color fadeColor) {
    engine::Node& node = engine::Node::Create("Cover", &GetNode());
    auto& layout = node.AddComponent<engine::ui::RectTransform>();
    layout.anchoredPosition = {};
    if (const auto* canvas = GetNode().template GetComponent<engine::ui::Canvas>()) layout.sizeDelta = canvas->Rect().Size();
    auto& image = node.AddComponent<engine::ui::Image>();
    image.color = fadeColor;
    image.SetAlpha(0);
    return image;
  }
};
