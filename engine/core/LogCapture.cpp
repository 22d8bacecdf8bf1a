/*
 * Puts its own sink and level into the process-wide log for as long as it lives, keeping the
 * earlier state to put back at the end.
 */
#include "engine/core/LogCapture.h"

#include <algorithm>

namespace engine {

LogCapture::LogCapture(LogLevel lowest) : outer_(Log::SaveState()) {
  Log::SetLevel(lowest);
  // The sink holds this object's address, so nested captures must end in reverse order of
  // creation. An outer capture receives nothing while this one is in place.
  Log::SetSink([this](LogLevel level, const std::string& text) { lines_.push_back({level, text}); });
}

// The debug switch-off is the process's, not the capture's: it outlives the capture.
LogCapture::~LogCapture() {
  outer_.debugOff = Log::DebugSwitchedOff();
  Log::RestoreState(std::move(outer_));
}

bool LogCapture::Contains(std::string_view fragment, LogLevel level) const {
  return std::any_of(lines_.begin(), lines_.end(), [&](const Line& l) {
    return l.level == level && l.text.find(fragment) != std::string::npos;
  });
}

bool LogCapture::Contains(std::string_view fragment) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const Line& l) { return l.text.find(fragment) != std::string::npos; });
}

int LogCapture::ErrorCount() const {
  return static_cast<int>(
      std::count_if(lines_.begin(), lines_.end(), [](const Line& l) { return l.level == LogLevel::Error; }));
}

}  // namespace engine
