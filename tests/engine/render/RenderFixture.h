/*
 * Lets a render test set up a scene in a few calls and step it by hand. A test installs one of the
 * two backends, adds a camera and sprites, then advances the loop with Frame. The helpers return
 * references to the live components, so a test can go on changing their public fields between
 * frames.
 */
#pragma once
// A fresh App with a scene graph and drawing, on the null backend or offscreen at 540 x 960.
#include "engine/core/App.h"
#include "engine/render/Camera.h"
#include "engine/render/NullBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneGraph.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class RenderTest : public ::testing::Test {
 protected:
  engine::App app;
  // Declared after `app` because members are built in order and the graph is made from the app.
  engine::SceneGraph& graph = app.AddService(std::make_unique<engine::SceneGraph>(app));

  engine::render::RenderSystem& UseNullBackend(int w = 540, int h = 960) {
    return engine::render::RenderSystem::Install(app, std::make_unique<engine::render::NullBackend>(w, h));
  }
  engine::render::RenderSystem& UseOffscreen(int w = 540, int h = 960) {
    std::string error;
    auto backend = engine::render::SdlBackend::OpenOffscreen(w, h, error);
    EXPECT_TRUE(backend) << error;
    return engine::render::RenderSystem::Install(app, std::move(backend));
  }
  // An orthographic camera at (0, 0, -10) showing 10 world units of height.
  engine::render::Camera& AddCamera(float size = 5) {
    auto& cam = engine::Node::Create("Camera").AddComponent<engine::render::Camera>();
    cam.GetNode().SetLocalPosition({0, 0, -10});
    // The size is half the visible height: 5 shows 10 units, which at 960 pixels is 96 pixels a
    // unit.
    cam.orthographicSize = size;
    return cam;
  }
  // Each call makes a texture of its own, so changing one sprite's pixels leaves the others alone.
  static engine::render::SpritePtr SolidSprite(engine::Color color, int w = 100, int h = 100) {
    auto texture = engine::render::Texture::Create(w, h);
    texture->Fill(color);
    return engine::render::Sprite::FromTexture(texture);
  }
  engine::render::SpriteRenderer& AddSprite(const std::string& name, engine::render::SpritePtr sprite, int order = 0,
                                            engine::Node* parent = nullptr) {
    auto& sr = engine::Node::Create(name, parent).AddComponent<engine::render::SpriteRenderer>();
    sr.sprite = std::move(sprite);
    sr.sortingOrder = order;
    return sr;
  }
  void Frame(int n = 1) { app.Loop().RunFixed(n); }
};
