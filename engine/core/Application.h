#pragma once
// Facts about the running program and its way out: the version string the build gave it, and a
// request to quit that the program's frame loop (windowed or scripted) honours after the frame.
#include <string>

namespace engine {

class Application {
 public:
  // The program's version, as the build set it ("1.0.0").
  static std::string Version();
  // Asks the program to end after the current frame; the current App remembers it.
  static void Quit();
  static bool QuitRequested();
};

}  // namespace engine
