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
}

}  // namespace engine::ui
