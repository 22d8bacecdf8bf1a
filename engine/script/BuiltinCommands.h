#pragma once
// The commands every script has (frames, wait, press, release, tap, key, dump, screenshot, quit)
// and the dump keys "frame" and "scene".
namespace engine {

class ScriptRegistry;

class BuiltinCommands {
 public:
  static void Add(ScriptRegistry& registry);
};

}  // namespace engine
