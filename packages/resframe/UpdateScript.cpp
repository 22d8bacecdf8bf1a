/*
 * Makes a script wait for the content update, and dumps the update's state. The command settles
 * the wanted state and the time limit up front; its action then runs frames until the state
 * matches, the limit passes or the program is asked to quit.
 */
#include "packages/resframe/UpdateScript.h"

#include "engine/net/WebClient.h"
#include "engine/script/ScriptRegistry.h"
#include "packages/resframe/BaseLoad.h"

#include <chrono>
#include <optional>

namespace MarlResFrame {
namespace {

constexpr double kDefaultWait = 30;
// Frames run before the update's scene must be there (the first scene loads at the end of the first).
constexpr int kFramesToStart = 2;

using State = BaseLoad::State;

// Compares with BaseLoad's own state names, so script and update share one spelling.
std::optional<State> NamedState(const std::string& name) {
  for (State state : {State::Checking, State::Downloading, State::Version, State::Failed, State::Ready})
    if (name == BaseLoad::StateName(state)) return state;
  return std::nullopt;
}

// The states that end a wait given without a state; Checking and Downloading are still in
// progress.
bool Resting(State state) { return state == State::Version || state == State::Failed || state == State::Ready; }

}  // namespace

void AddUpdateScript(engine::ScriptRegistry& registry) {
  registry.AddCommand("wait-update [STATE] [SECONDS]", [](const engine::ScriptArgs& args) -> engine::ScriptRegistry::Action {
    if (args.Count() > 2) args.Expect(2);
    std::optional<State> wanted;
    std::size_t next = 0;
    // A single argument may be either kind. "5" names no state, so next stays 0 and it is read as
    // the seconds; "ready 5" moves next to 1 and reads the 5. With two arguments the first must be
    // a state.
    if (args.Count() > 0 && !(wanted = NamedState(args.Text(0))) && args.Count() == 2)
      throw engine::ScriptError("\"" + args.Text(0) + "\" is no state: checking, downloading, version, failed or ready");
    if (wanted) ++next;
    const double limit = args.Count() > next ? args.Number(next) : kDefaultWait;
    return [wanted, limit](engine::ScriptContext& ctx) {
      using Clock = std::chrono::steady_clock;
      const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(limit));
      engine::net::WebClient& web = engine::net::WebClient::Instance();
      for (int frame = 0; !ctx.QuitRequested() && Clock::now() < end; ++frame) {
        const BaseLoad* load = BaseLoad::Current();
        // Frames 0 and 1 may pass without an update object; from frame 2 on its absence is an
        // error.
        if (!load && frame >= kFramesToStart)
          throw engine::ScriptError("no content update runs (the setting resServerUrl names no http or https server)");
        if (load && (wanted ? load->GetState() == *wanted : Resting(load->GetState()))) return;
        // Real time for the transfers, about a frame's worth.
        if (web.InFlight() > 0) web.WaitIdle(1.0 / 60);
        ctx.Frames(1);
      }
    };
  });
  registry.AddDump("update", [] {
    // With no update object the key is reported as absent.
    const BaseLoad* load = BaseLoad::Current();
    return load ? load->Describe() : engine::ScriptRegistry::Absent();
  });
}

}  // namespace MarlResFrame
