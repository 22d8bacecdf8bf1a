#include "engine/core/App.h"

#include "engine/core/Log.h"

namespace engine {
namespace {
App* g_current = nullptr;
std::uint64_t DefaultSeed() { return std::random_device{}(); }
}  // namespace

App::App(AppOptions options)
    : options_(std::move(options)),
      random_(options_.seed.value_or(DefaultSeed())),
      routines_(time_),
      loop_(time_),
      previous_(g_current) {
  g_current = this;
  // The first teardown registered runs last: the log is as the App found it once all is gone.
  OnTeardown([saved = Log::SaveState()]() mutable { Log::RestoreState(std::move(saved)); });
  std::filesystem::path settingsFile = options_.settingsFile;
  if (settingsFile.empty() && !options_.dataDir.empty()) settingsFile = options_.dataDir / Settings::kFileName;
  if (!settingsFile.empty()) settings_.LoadFile(settingsFile);
  loop_.AddHook(FramePhase::Routines, [this] { routines_.StepFrame(); });
  loop_.AddHook(FramePhase::EndOfFrame, [this] { routines_.StepEndOfFrame(); });
}

App::~App() {
  // Reverse creation order; a teardown may register nothing new.
  while (!teardowns_.empty()) {
    auto teardown = std::move(teardowns_.back());
    teardowns_.pop_back();
    teardown();
  }
  g_current = previous_;
}

App& App::Current() {
  assert(g_current && "no engine::App");
  return *g_current;
}

bool App::HasCurrent() { return g_current != nullptr; }

void App::OnTeardown(std::function<void()> teardown) { teardowns_.push_back(std::move(teardown)); }

}  // namespace engine
