/*
 * Runs a frame as one pass over a hook list that insertion keeps in phase order. Step moves the
 * clock first, so hooks see the new frame's time; RunFixed repeats Step.
 */
#include "engine/core/FrameLoop.h"

#include "engine/core/Failures.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {
// Indexed by the phase's value, so the order must match FramePhase.
constexpr std::array<const char*, static_cast<std::size_t>(FramePhase::Count)> kPhaseNames{
    "Poll", "Update", "Routines", "Tweens", "Draw", "EndOfFrame", "Destroy"};
}  // namespace

FrameLoop::FrameLoop(Time& time) : time_(time) {}

int FrameLoop::AddHook(FramePhase phase, Hook hook) {
  int id = nextId_++;
  // Kept sorted by phase (stable), so a frame is one pass over the list.
  auto at = std::upper_bound(hooks_.begin(), hooks_.end(), phase,
                             [](FramePhase p, const Entry& e) { return p < e.phase; });
  // In a list of Poll, Update, Draw, a new Update hook lands between Update and Draw.
  hooks_.insert(at, Entry{id, phase, std::move(hook)});
  return id;
}

void FrameLoop::RemoveHook(int id) {
  std::erase_if(hooks_, [id](const Entry& e) { return e.id == id; });
}

void FrameLoop::Step(double unscaledDelta) {
  time_.BeginFrame(unscaledDelta);
  // Copy: a hook may add or remove hooks.
  std::vector<Entry> frame(hooks_);
  // A hook removed during the frame still gets its turn in it; one added first runs in the next
  // frame.
  for (const Entry& e : frame) {
    try {
      e.hook();
    } catch (...) {
      Failures::ReportCurrent(std::string("frame hook of the ") + kPhaseNames[static_cast<std::size_t>(e.phase)] +
                              " phase");
    }
  }
}

void FrameLoop::RunFixed(int frames, double delta) {
  for (int i = 0; i < frames; ++i) Step(delta);
}

}  // namespace engine
