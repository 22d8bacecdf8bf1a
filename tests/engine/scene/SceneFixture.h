/*
 * Lets scene tests step frames by hand and compare lifecycle calls as plain strings. Recorder
 * appends "tag.Method" to a vector owned by the test, then runs the hook set for that method, if
 * there is one.
 */
#pragma once
// A fresh App with a scene graph, and a component that records its lifecycle calls.
#include "engine/core/App.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneGraph.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class SceneTest : public ::testing::Test {
 protected:
  engine::App app;
  // The app owns the graph and this is only a reference. It has to be declared after app, which
  // its initialiser uses.
  engine::SceneGraph& graph = app.AddService(std::make_unique<engine::SceneGraph>(app));
  void Frame(int n = 1) { app.Loop().RunFixed(n); }
};

class Recorder : public engine::Component {
 public:
  Recorder(std::vector<std::string>& log, std::string tag, bool updates = true) : log_(log), tag_(std::move(tag)) {
    SetWantsUpdate(updates);
  }
  std::function<void()> onUpdate;
  std::function<void()> onStart;
  std::function<void()> onAwake;

 protected:
  void Awake() override {
    Add("Awake");
    // The call is recorded before the hook runs, so whatever the hook triggers shows up after it.
    // Calling an empty std::function would throw, hence the test.
    if (onAwake) onAwake();
  }
  void OnEnable() override { Add("OnEnable"); }
  void OnDisable() override { Add("OnDisable"); }
  void Start() override {
    Add("Start");
    if (onStart) onStart();
  }
  void Update() override {
    Add("Update");
    if (onUpdate) onUpdate();
  }
  void OnDestroy() override { Add("OnDestroy"); }

 private:
  void Add(const char* what) { log_.push_back(tag_ + "." + what); }
  // Shared, not copied: several recorders can write into one log, which shows the order between
  // them.
  std::vector<std::string>& log_;
  std::string tag_;
};
