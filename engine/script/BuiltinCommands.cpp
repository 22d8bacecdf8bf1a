/*
 * Each command is registered as a parser that checks its arguments while the script is being read
 * and returns an action holding the converted values. The action later runs against the
 * ScriptContext, which does the actual work. Argument errors therefore surface before any action
 * runs, while failures that depend on the running program are thrown from inside the action. The
 * two dump keys are functions too, evaluated afresh for each dump.
 */
#include "engine/script/BuiltinCommands.h"

#include "engine/core/App.h"
#include "engine/scene/SceneManager.h"
#include "engine/script/ScriptRegistry.h"

namespace engine {
namespace {

// The largest screen side `resize` takes, as --size does; pixels lie within it.
constexpr long long kMaxScreenSide = 16384;
// A day of game time: the longest `wait` (5,184,000 headless frames).
constexpr double kMaxWait = 24 * 3600;

// Shared by the pointer commands. Both ends of the range are accepted and fractions are kept, so
// "tap 10.5 16384" parses and "tap -1 0" throws.
Vec2 Pixel(const ScriptArgs& args) {
  args.Expect(2);
  return {static_cast<float>(args.Number(0, 0, kMaxScreenSide)), static_cast<float>(args.Number(1, 0, kMaxScreenSide))};
}

}  // namespace

void BuiltinCommands::Add(ScriptRegistry& registry) {
  registry.AddCommand("frames N", [](const ScriptArgs& args) -> ScriptRegistry::Action {
    args.Expect(1);
    // The default range of Int is 0 to the largest int, so the cast loses nothing; "frames 0" is
    // accepted.
    const int count = static_cast<int>(args.Int(0));
    return [count](ScriptContext& ctx) { ctx.Frames(count); };
  });
  registry.AddCommand("wait SECONDS", [](const ScriptArgs& args) -> ScriptRegistry::Action {
    args.Expect(1);
    const double seconds = args.Number(0, 0, kMaxWait);
    return [seconds](ScriptContext& ctx) { ctx.Wait(seconds); };
  });
  registry.AddCommand("press X Y", [](const ScriptArgs& args) -> ScriptRegistry::Action {
    const Vec2 at = Pixel(args);
    // The point stays in top-left pixels until the action runs, so the conversion happens after
    // any earlier `resize` line has been carried out.
    return [at](ScriptContext& ctx) { ctx.Press(ctx.FromTopLeft(at)); };
  });
  registry.AddCommand("release X Y", [](const ScriptArgs& args) -> ScriptRegistry::Action {
    const Vec2 at = Pixel(args);
    return [at](ScriptContext& ctx) { ctx.Release(ctx.FromTopLeft(at)); };
  });
  registry.AddCommand("tap X Y", [](const ScriptArgs& args) -> ScriptRegistry::Action {
    const Vec2 at = Pixel(args);
    return [at](ScriptContext& ctx) { ctx.Tap(ctx.FromTopLeft(at)); };
  });
  registry.AddCommand("key NAME", [](const ScriptArgs& args) -> ScriptRegistry::Action {
    args.Expect(1);
    const auto key = KeyFromName(args.Text(0));
    // Names are looked up at parse time, so a misspelt key stops the script before its first
    // frame.
    if (!key) throw ScriptError("unknown key \"" + args.Text(0) + "\" (A-Z, Escape, Space, Return, Back, F12, ...)");
    return [k = *key](ScriptContext& ctx) { ctx.PressKey(k); };
  });
  registry.AddCommand("resize W H", [](const ScriptArgs& args) -> ScriptRegistry::Action {
    args.Expect(2);
    // Sides start at 1 and must be whole: "resize 0 600" and "resize 800.5 600" both throw.
    const int width = static_cast<int>(args.Int(0, 1, kMaxScreenSide));
    const int height = static_cast<int>(args.Int(1, 1, kMaxScreenSide));
    return [width, height](ScriptContext& ctx) { ctx.Resize(width, height); };
  });
  registry.AddCommand("dump", [](const ScriptArgs& args) -> ScriptRegistry::Action {
    args.Expect(0);
    return [](ScriptContext& ctx) { ctx.Dump(); };
  });
  registry.AddCommand("screenshot PATH", [](const ScriptArgs& args) -> ScriptRegistry::Action {
    args.Expect(1);
    const std::filesystem::path path = args.Text(0);
    return [path](ScriptContext& ctx) {
      std::string error;
      // Known only once the action runs, so this error comes after earlier lines have taken
      // effect.
      if (!ctx.Screenshot(path, error)) throw ScriptError("screenshot " + path.string() + " failed: " + error);
    };
  });
  registry.AddCommand("quit", [](const ScriptArgs& args) -> ScriptRegistry::Action {
    args.Expect(0);
    return [](ScriptContext& ctx) { ctx.Quit(); };
  });

  registry.AddDump("frame", [] { return nlohmann::ordered_json(App::Current().GetTime().FrameCount()); });
  registry.AddDump("scene", [] { return nlohmann::ordered_json(SceneManager::Current().ActiveSceneName()); });
}

}  // namespace engine
