// The script reader on arbitrary text, with every command and dump key the game adds: each line
// reads or is refused with a message naming the file, the line and why; nothing crashes, no
// number overflows a conversion, and nothing but a script error comes out. Lines are read, not
// run (a valid `wait 86400` would take a day).
#include "FuzzGame.h"

#include "engine/script/ScriptRunner.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzGame();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::ostringstream out;
  engine::ScriptRunner runner(FuzzGame().GetApp(), [] {}, out);
  try {
    runner.Load(in, "fuzz.txt");
  } catch (const engine::ScriptError& e) {
    if (std::string(e.what()).rfind("fuzz.txt:", 0) != 0) std::abort();
  }
  return 0;
}
