#pragma once
// The desktop host's script commands and dump keys:
// - `host METHOD [ARG]`: the desktop host sends the game the message METHOD with ARG (the rest of
//   the line, its words joined by single spaces; empty without one), and one frame runs, so the
//   message has been delivered when the next line runs;
// - `host-set KEY VALUE`: changes a desktop host setting for the rest of the run;
// - dump `host`: every call made to the host since start, in order, "Method" or "Method:arg";
// - dump `hostAds`: the stand-in ads on the screen.
namespace engine {
class ScriptRegistry;
}

namespace host {

class DesktopHostScript {
 public:
  static void Add(engine::ScriptRegistry& registry);
};

}  // namespace host
