#include "game/core/NetScript.h"

#include "engine/core/App.h"
#include "engine/core/LazyInstance.h"
#include "engine/net/WebClient.h"
#include "engine/script/ScriptRegistry.h"
#include "packages/common/time/TimeMgr.h"
#include "packages/platform/AB_Interstitial.h"

#include <cmath>
#include <cstdlib>

namespace Game {
namespace {

constexpr double kDefaultNetWait = 30;

// "+SECONDS": a finite number of seconds, not below zero, with its plus sign.
double Forward(const engine::ScriptArgs& args) {
  args.Expect(1);
  const std::string& word = args.Text(0);
  char* end = nullptr;
  const double seconds = word.size() > 1 && word[0] == '+' ? std::strtod(word.c_str() + 1, &end) : -1;
  if (end != word.c_str() + word.size() || !std::isfinite(seconds) || seconds < 0)
    throw engine::ScriptError("\"" + word +
                              "\" is not +SECONDS, a number of seconds with its plus sign (usage: clock +SECONDS)");
  return seconds;
}

}  // namespace

void AddNetScript(engine::ScriptRegistry& scripts) {
  scripts.AddCommand("clock +SECONDS", [](const engine::ScriptArgs& args) -> engine::ScriptRegistry::Action {
    const double seconds = Forward(args);
    return [seconds](engine::ScriptContext&) { engine::App::Current().GetTime().AdvanceClocks(seconds); };
  });
  scripts.AddCommand("wait-net [SECONDS]", [](const engine::ScriptArgs& args) -> engine::ScriptRegistry::Action {
    if (args.Count() > 1) args.Expect(1);
    const double limit = args.Count() == 1 ? args.Number(0) : kDefaultNetWait;
    return [limit](engine::ScriptContext& ctx) {
      engine::net::WebClient::Instance().WaitIdle(limit);
      ctx.Frames(1);
    };
  });

  scripts.AddDump("time", [] {
    Common::TimeMgr& time = Common::TimeMgr::Instance();
    return nlohmann::ordered_json{{"now", Common::TimeUtil::ToTimeSecond(time.NowTime())}, {"synced", time.IsSynced()}};
  });
  scripts.AddDump("pacing", [] {
    nlohmann::ordered_json pacing = nlohmann::ordered_json::object();
    if (const auto* ab = engine::LazyInstance<MarlPlatform::AB_Interstitial>::Peek())
      for (const auto& [key, data] : ab->GetDic())
        pacing[key] = {{"m_split", data->m_split}, {"m_clickCount", data->m_clickCount}};
    return pacing;
  });
}

}  // namespace Game
