#pragma once
// Collects log lines while alive (tests); restores the default sink when destroyed.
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

  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<Line>& Lines() const { return lines_; }
  bool Contains(std::string_view fragment, LogLevel level) const;
  bool Contains(std::string_view fragment) const;
  int ErrorCount() const;

 private:
  std::vector<Line> lines_;
};

}  // namespace engine
