#pragma once
// An engine with a 1080 x 1920 canvas that takes the pointer, on a 540 x 960 screen (half scale),
// drawn on the null backend or offscreen; nodes are laid out in canvas units from the lower-left.
#include "engine/boot/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

class UiTest : public ::testing::Test {
 protected:
  static engine::EngineOptions Offscreen() {
    engine::EngineOptions options;
    std::string error;
    options.backend = engine::render::SdlBackend::OpenOffscreen(540, 960, error);
    EXPECT_TRUE(options.backend) << error;
    return options;
  }

  explicit UiTest(engine::EngineOptions options = {}) : engine(std::move(options)) {
    canvasNode.AddComponent<engine::ui::Canvas>();
    canvasNode.AddComponent<engine::ui::GraphicRaycaster>();
  }

  // A node whose rectangle has its lower-left corner at `at` and the given size, in canvas units
  // of its parent's rectangle (the canvas's unless given).
  engine::Node& AddRect(const std::string& name, engine::Vec2 at, engine::Vec2 size, engine::Node* parent = nullptr) {
    engine::Node& node = engine::Node::Create(name, parent ? parent : &canvasNode);
    auto& rect = node.AddComponent<engine::ui::RectTransform>();
    rect.anchorMin = rect.anchorMax = {0, 0};
    rect.pivot = {0, 0};
    rect.anchoredPosition = at;
    rect.sizeDelta = size;
    return node;
  }

  // A node's screen-aligned bounds in canvas units, and a check of them.
  static engine::ui::UiRect Bounds(const engine::Node& node) { return engine::ui::UiLayout::Find(node)->CanvasBounds(); }
  static void ExpectRect(const engine::ui::UiRect& got, const engine::ui::UiRect& want) {
    EXPECT_NEAR(got.min.x, want.min.x, 1e-3f);
    EXPECT_NEAR(got.min.y, want.min.y, 1e-3f);
    EXPECT_NEAR(got.max.x, want.max.x, 1e-3f);
    EXPECT_NEAR(got.max.y, want.max.y, 1e-3f);
  }

  // A canvas point as a screen point (half scale).
  static engine::Vec2 Screen(engine::Vec2 canvasPoint) { return canvasPoint * 0.5f; }
  void Press(engine::Vec2 canvasPoint) {
    engine.GetInput().QueuePointerDown(Screen(canvasPoint));
    engine.Frame();
  }
  void MoveTo(engine::Vec2 canvasPoint) {
    engine.GetInput().QueuePointerMove(Screen(canvasPoint));
    engine.Frame();
  }
  void Release(engine::Vec2 canvasPoint) {
    engine.GetInput().QueuePointerUp(Screen(canvasPoint));
    engine.Frame();
  }
  void Tap(engine::Vec2 canvasPoint) {
    Press(canvasPoint);
    Release(canvasPoint);
  }

  void Capture() {
    std::string error;
    ASSERT_TRUE(engine.Render().CaptureFrame(frame, error)) << error;
  }
  // The captured colour at a canvas point.
  engine::Color At(engine::Vec2 canvasPoint) const {
    const engine::Vec2 s = Screen(canvasPoint);
    return frame.GetPixel(static_cast<int>(s.x), static_cast<int>(960 - s.y));
  }
  static bool Near(engine::Color c, engine::Color want, float tolerance = 0.03f) {
    return std::abs(c.r - want.r) < tolerance && std::abs(c.g - want.g) < tolerance && std::abs(c.b - want.b) < tolerance;
  }

  engine::Engine engine;
  engine::Node& canvasNode = engine::Node::Create("Canvas");
  engine::render::Texture frame{0, 0};
};
