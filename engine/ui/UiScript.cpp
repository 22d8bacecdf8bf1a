#include "engine/ui/UiScript.h"

#include "engine/input/Input.h"
#include "engine/script/ScriptRegistry.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerInput.h"

namespace engine::ui {

void AddUiScript(ScriptRegistry& registry) {
  // The words of the line joined by single spaces, typed as the keyboard would, in one frame.
  registry.AddCommand("type TEXT", [](const ScriptArgs& args) -> ScriptRegistry::Action {
    if (args.Count() == 0) throw ScriptError("type needs the text to type");
    std::string text = args.Text(0);
    for (std::size_t i = 1; i < args.Count(); ++i) text += " " + args.Text(i);
    return [text](ScriptContext& ctx) {
      const auto* field = dynamic_cast<InputField*>(PointerInput::Instance().Selected());
      if (!field || !field->IsFocused()) throw ScriptError("no input field has the focus (tap one first)");
      Input::Current().QueueText(text);
      ctx.Frames(1);
    };
  });
  registry.AddCommand("drag X1 Y1 X2 Y2 FRAMES", [](const ScriptArgs& args) -> ScriptRegistry::Action {
    args.Expect(5);
    // Pixels lie within the largest screen a script can make (resize, --size).
    constexpr double kMaxPixel = 16384;
    const Vec2 from{static_cast<float>(args.Number(0, 0, kMaxPixel)), static_cast<float>(args.Number(1, 0, kMaxPixel))};
    const Vec2 to{static_cast<float>(args.Number(2, 0, kMaxPixel)), static_cast<float>(args.Number(3, 0, kMaxPixel))};
    const int frames = static_cast<int>(args.Int(4, 1, 3600));
    return [from, to, frames](ScriptContext& ctx) {
      Input& input = Input::Current();
      ctx.Press(ctx.FromTopLeft(from));
      for (int i = 1; i <= frames; ++i) {
        ctx.Frames(1);
        input.QueuePointerMove(ctx.FromTopLeft(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames))));
      }
      ctx.Frames(1);
      ctx.Release(ctx.FromTopLeft(to));
    };
  });
  // Positive steps turn the wheel away from the user: a list shows what is above.
  registry.AddCommand("wheel STEPS", [](const ScriptArgs& args) -> ScriptRegistry::Action {
    args.Expect(1);
    const float steps = static_cast<float>(args.Number(0, -1000, 1000));
    return [steps](ScriptContext& ctx) {
      Input::Current().QueueWheel(steps);
      ctx.Frames(1);
    };
  });
}

}  // namespace engine::ui
