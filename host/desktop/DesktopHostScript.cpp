/*
 * Adds two script commands and two dump keys for the desktop host. Each command works in two
 * steps: its outer function checks the words and copies them, and the action it returns does the
 * work against the host later. So a malformed line fails before its action runs, while a missing
 * host shows only when the action does.
 */
#include "host/desktop/DesktopHostScript.h"

#include "engine/script/ScriptRegistry.h"
#include "host/RecordingHost.h"
#include "host/desktop/DesktopHost.h"

#include <cmath>

namespace host {
namespace {

using Json = nlohmann::ordered_json;

DesktopHost& Desktop() {
  DesktopHost* desktop = DesktopHost::Find();
  if (!desktop) throw engine::ScriptError("this run has no desktop host");
  return *desktop;
}

}  // namespace

void DesktopHostScript::Add(engine::ScriptRegistry& registry) {
  registry.AddCommand("host METHOD [ARG]", [](const engine::ScriptArgs& args) -> engine::ScriptRegistry::Action {
    if (args.Count() == 0)
      throw engine::ScriptError("host needs the message's method (UserType, RewardAdSuccess, ...)");
    const std::string method = args.Text(0);
    std::string text;
    // Joins the words from the second on: with host M a b the text is "a b", with host M it stays
    // empty.
    for (std::size_t i = 1; i < args.Count(); ++i) text += (i > 1 ? " " : "") + args.Text(i);
    return [method, text](engine::ScriptContext& ctx) {
      Desktop().Send(method, text);
      ctx.Frames(1);
    };
  });
  registry.AddCommand("host-set KEY VALUE", [](const engine::ScriptArgs& args) -> engine::ScriptRegistry::Action {
    args.Expect(2);
    const std::string key = args.Text(0), value = args.Text(1);
    if (auto fault = DesktopHostSettings::Check(key, value)) throw engine::ScriptError(*fault);
    return [key, value](engine::ScriptContext&) { Desktop().Settings().Set(key, value); };
  });
  registry.AddDump("host", [] {
    const RecordingHost* recording = RecordingHost::Find();
    return recording ? Json(recording->Calls()) : Json(nullptr);
  });
  registry.AddDump("hostAds", [] {
    Json shown = Json::array();
    // With no desktop host the list is empty, where the commands would throw. The seconds are
    // rounded to milliseconds: 1.23456 becomes 1.235.
    if (const DesktopHost* desktop = DesktopHost::Find())
      for (const DesktopHost::ShownAd& ad : desktop->ShownAds())
        shown.push_back({{"kind", ad.kind},
                         {"placement", ad.placement},
                         {"secondsLeft", std::round(ad.secondsLeft * 1000) / 1000}});
    return shown;
  });
}

}  // namespace host
