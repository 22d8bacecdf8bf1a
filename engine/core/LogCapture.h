#pragma once
// Collects log lines while alive (tests), debug lines too unless told otherwise or switched off
// (Log::SwitchDebugOff); when destroyed it puts back the log as it found it, so an enclosing
// capture goes on collecting.
#include "engine/core/Log.h"

#include <string>
#include <vector>

namespace engine {

class LogCapture {
 public:
  struct Line {
    LogLevel level;
    std::string text;
  };

  explicit LogCapture(LogLevel lowest = LogLevel::Debug);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<Line>& Lines() const { return lines_; }
  bool Contains(std::string_view fragment, LogLevel level) const;
  bool Contains(std::string_view fragment) const;
  int ErrorCount() const;

 private:
  std::vector<Line> lines_;
  Log::State outer_;
};

}  // namespace engine
