/*
 * Registers one command and two dumps that look at the assist code without starting it: the search
 * is reached through Peek and the components through pointers that may be null.
 */
#include "game/assist/AssistScript.h"

#include "engine/script/ScriptRegistry.h"
#include "game/assist/BoardSearch.h"
#include "game/assist/DeadEndWatch.h"
#include "game/assist/HintControl.h"

#include <chrono>

namespace Water {
namespace {

constexpr double kDefaultSolverWait = 30;

}  // namespace

void AddAssistScript(engine::ScriptRegistry& registry) {
  using Json = nlohmann::ordered_json;
  registry.AddCommand("wait-solver [SECONDS]", [](const engine::ScriptArgs& args) -> engine::ScriptRegistry::Action {
    if (args.Count() > 1) args.Expect(1);
    const double limit = args.Count() == 1 ? args.Number(0) : kDefaultSolverWait;
    // The action captures the limit by value and does not touch args.
    return [limit](engine::ScriptContext& ctx) {
      // No search object means nothing has been asked, so there is nothing to wait for.
      if (BoardSearch* search = BoardSearch::Peek())
        search->WaitIdle(std::chrono::milliseconds(static_cast<long long>(limit * 1000)));
      // WaitIdle leaves the answer with the worker; this frame lets the components' Update collect
      // it.
      ctx.Frames(1);
    };
  });
  registry.AddDump("hint", [] {
    const HintControl* hint = HintControl::Instance();
    const auto shown = hint ? hint->Shown() : std::nullopt;
    return shown ? Json{{"from", shown->from}, {"to", shown->to}} : Json(nullptr);
  });
  registry.AddDump("deadEnd", [] {
    const DeadEndWatch* watch = DeadEndWatch::Instance();
    return Json(watch && watch->Active());
  });
}

}  // namespace Water
