#pragma once
// The runtime context: owns the process's services and the registry through which every lazily
// created singleton is torn down. Destroying the App (or a test's fresh one) tears them down in
// reverse creation order, so nothing depends on static destruction order. The log's switch, level
// and sink are put back as the App found them.
#include "engine/core/FrameLoop.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"

#include <cassert>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

struct AppOptions {
  bool headless = true;
  std::filesystem::path dataDir;       // empty: no files (tests)
  std::filesystem::path settingsFile;  // empty: <dataDir>/settings.json when dataDir is set
  std::optional<std::uint64_t> seed;
};

class App {
 public:
  explicit App(AppOptions options = {});
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  static App& Current();
  static bool HasCurrent();

  const AppOptions& Options() const { return options_; }
  Time& GetTime() { return time_; }
  Random& GetRandom() { return random_; }
  RoutineScheduler& Routines() { return routines_; }
  FrameLoop& Loop() { return loop_; }
  Settings& GetSettings() { return settings_; }

  // Hears every exception that escaped the code a frame called (see Failures); tests turn them
  // into failures. Empty: nobody listens.
  using FailureListener = std::function<void(const std::string& line)>;
  void SetFailureListener(FailureListener listener) { failureListener_ = std::move(listener); }
  void NotifyFailure(const std::string& line) const {
    if (failureListener_) failureListener_(line);
  }

  // Singletons created on first use register how to tear themselves down.
  void OnTeardown(std::function<void()> teardown);

  // Services added by the layers above core (scene, render, storage, ...), one per type.
  template <typename S>
  S& AddService(std::unique_ptr<S> service) {
    S& ref = *service;
    services_[std::type_index(typeid(S))] = service.get();
    std::shared_ptr<S> owned(std::move(service));
    OnTeardown([this, owned]() mutable {
      services_.erase(std::type_index(typeid(S)));
      owned.reset();
    });
    return ref;
  }
  template <typename S>
  S* FindService() {
    auto it = services_.find(std::type_index(typeid(S)));
    return it == services_.end() ? nullptr : static_cast<S*>(it->second);
  }
  // The current App's service, or null (no App, or none added).
  template <typename S>
  static S* FindCurrent() {
    return HasCurrent() ? Current().FindService<S>() : nullptr;
  }
  template <typename S>
  S& Service() {
    S* s = FindService<S>();
    assert(s && "service not added");
    return *s;
  }

 private:
  AppOptions options_;
  Time time_;
  Random random_;
  Settings settings_;
  RoutineScheduler routines_;
  FrameLoop loop_;
  std::vector<std::function<void()>> teardowns_;
  std::unordered_map<std::type_index, void*> services_;
  FailureListener failureListener_;
  App* previous_ = nullptr;
};

}  // namespace engine
