#include "game/mgr/LanguageScript.h"

#include "engine/core/LazyInstance.h"
#include "engine/script/ScriptRegistry.h"
#include "packages/common/language/LanguageChoice.h"
#include "packages/common/language/TBL_Language.h"
#include "packages/exchange/TBL_Exchange_Language.h"

namespace Game {

void AddLanguageScript(engine::ScriptRegistry& registry) {
  using Common::LanguageChoice;
  // Both tables take the language; the change re-labels every view and language item at once.
  registry.AddCommand("language NAME", [](const engine::ScriptArgs& args) -> engine::ScriptRegistry::Action {
    args.Expect(1);
    const std::optional<std::int32_t> language = LanguageChoice::Named(args.Text(0));
    if (!language) throw engine::ScriptError("no language is named " + args.Text(0) + " (English ... Indonesian)");
    return [value = *language](engine::ScriptContext& ctx) {
      Exchange::Table::TBL_Exchange_Language::Instance().SetLanguageKey(value);
      Common::Table::TBL_Language::Instance().ChangeLanguage(value);
      ctx.Frames(1);
    };
  });
  // Null until the table has loaded: a dump loads nothing.
  registry.AddDump("language", [] {
    const auto* table = engine::LazyInstance<Common::Table::TBL_Language>::Peek();
    if (!table) return nlohmann::ordered_json();
    return nlohmann::ordered_json(LanguageChoice::Name(LanguageChoice::Shown(table->languageKey)));
  });
}

}  // namespace Game
