#include "game/mgr/LanguageScript.h"

#include "engine/core/LazyInstance.h"
#include "engine/script/ScriptRegistry.h"
#include "packages/common/LanguageChoice.h"
#include "packages/common/TBL_Language.h"

namespace Game {

void AddLanguageScript(engine::ScriptRegistry& registry) {
  // Null until the table has loaded: a dump loads nothing.
  registry.AddDump("language", [] {
    using Common::LanguageChoice;
    const auto* table = engine::LazyInstance<Common::Table::TBL_Language>::Peek();
    if (!table) return nlohmann::ordered_json();
    return nlohmann::ordered_json(LanguageChoice::Name(LanguageChoice::Shown(table->languageKey)));
  });
}

}  // namespace Game
