#include "game/core/NetScript.h"

#include "engine/core/App.h"
#include "engine/core/LazyInstance.h"
#include "engine/net/WebClient.h"
#include "engine/script/ScriptRegistry.h"
#include "packages/common/time/TimeMgr.h"
#include "packages/platform/AB_Interstitial.h"


namespace Game {
namespace {

constexpr double kDefaultNetWait = 30;
// The longest wait for the web: longer than any request's own time-out needs.
constexpr double kMaxNetWait = 3600;
// Ten years: past every timer of the game, and within what the clocks convert exactly.
constexpr double kMaxForward = 10 * 365 * 24 * 3600.0;

// "+SECONDS": a number of seconds from 0 to kMaxForward, with its plus sign.
double Forward(const engine::ScriptArgs& args) {
  args.Expect(1);
  const std::string& word = args.Text(0);
  if (word.size() < 2 || word[0] != '+' || word[1] == '+' || word[1] == '-')
    throw engine::ScriptError("\"" + word +
                              "\" is not +SECONDS, a number of seconds with its plus sign (usage: clock +SECONDS)");
  return args.Number(0, 0, kMaxForward);
}

}  // namespace

void AddNetScript(engine::ScriptRegistry& scripts) {
  scripts.AddCommand("clock +SECONDS", [](const engine::ScriptArgs& args) -> engine::ScriptRegistry::Action {
    const double seconds = Forward(args);
    return [seconds](engine::ScriptContext&) { engine::App::Current().GetTime().AdvanceClocks(seconds); };
  });
  scripts.AddCommand("wait-net [SECONDS]", [](const engine::ScriptArgs& args) -> engine::ScriptRegistry::Action {
    if (args.Count() > 1) args.Expect(1);
    const double limit = args.Count() == 1 ? args.Number(0, 0, kMaxNetWait) : kDefaultNetWait;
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
