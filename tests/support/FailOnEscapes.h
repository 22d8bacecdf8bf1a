#pragma once
// Makes every exception that escapes a component, a tween, a frame hook or a routine of an App a
// failure of the running test, with the error line that names where it came from. Without it such
// an exception is only logged, as in the game.
#include "engine/core/App.h"

#include <gtest/gtest.h>

#include <string>

namespace testsupport {

class FailOnEscapes {
 public:
  explicit FailOnEscapes(engine::App& app) : app_(app) {
    app_.SetFailureListener([](const std::string& line) { ADD_FAILURE() << "escaped: " << line; });
  }
  ~FailOnEscapes() { app_.SetFailureListener({}); }
  FailOnEscapes(const FailOnEscapes&) = delete;
  FailOnEscapes& operator=(const FailOnEscapes&) = delete;

 private:
  engine::App& app_;
};

}  // namespace testsupport
