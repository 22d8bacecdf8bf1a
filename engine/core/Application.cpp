/*
 * Gives the build's version and keeps the quit request as a flag: `Quit` ends nothing itself, so
 * the running code has to poll `QuitRequested`.
 */
#include "engine/core/Application.h"

#include "engine/core/LazyInstance.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct QuitState {
  bool requested = false;
};

QuitState& State() {
  return LazyInstance<QuitState>::Get([] { return new QuitState(); });
}

}  // namespace

std::string Application::Version() { return DECANT_VERSION; }

void Application::Quit() {
  if (!State().requested) Log::Debug("the application quits");
  State().requested = true;
}

bool Application::QuitRequested() { return State().requested; }

}  // namespace engine
