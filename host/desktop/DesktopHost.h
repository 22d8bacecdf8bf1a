#pragma once
// The host of the desktop program, playing the phone host's part: rewarded, interstitial, banner
// and app-open ads are stand-ins drawn over the game (StandInAd, StandInBanner) that answer
// through the host's messages ("RewardAdSuccess" once a rewarded one has played to its end);
// readiness, fill rate and length come from its settings (DesktopHostSettings). Analytics events
// go to analytics.jsonl in the data folder, vibration shakes the screen's content, the country is
// the settings', else the locale's territory, else "US". After EnterApp it reports the
// attribution ("UserType") and the app-open ad ("ReadyOpenAd") after the delays its settings give.
// ShowMediationDebugger prints its ad settings. One per App, as a service, behind a RecordingHost.
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHost.h"
#include "host/HostObject.h"
#include "host/desktop/AnalyticsFile.h"
#include "host/desktop/DesktopHostSettings.h"
#include "host/desktop/StandInAd.h"
#include "host/desktop/WindowShake.h"

#include <cstdint>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace engine {
class App;
class Node;
}

namespace host {

struct DesktopHostOptions {
  std::string receiver;             // the node of the game's message receiver
  std::ostream* console = nullptr;  // where ShowMediationDebugger prints; null: standard error
};

class DesktopHost : public HostObject {
 public:
  // A stand-in ad on the screen.
  struct ShownAd {
    std::string kind;  // "Rewarded", "Interstitial", "AppOpen", "Banner"
    std::string placement;
    double secondsLeft = 0;
  };

  DesktopHost(engine::App& app, DesktopHostOptions options);
  ~DesktopHost() override;
  DesktopHost(const DesktopHost&) = delete;
  DesktopHost& operator=(const DesktopHost&) = delete;

  // Adds it to `app` behind a RecordingHost that `className`'s static "getInstance" answers, with
  // the host classes and messages.
  static DesktopHost& Install(engine::App& app, const std::string& className, DesktopHostOptions options);
  // The current App's, or null when it has none.
  static DesktopHost* Find();

  HostAnswer Call(const std::string& method, const HostArgs& args, HostResult result) override;

  DesktopHostSettings& Settings() { return settings_; }
  // A message to the game's receiver, delivered at the start of the next frame.
  void Send(const std::string& method, const std::string& text);
  // The full-screen stand-in ad, then the banner, when they show.
  std::vector<ShownAd> ShownAds() const;
  const AnalyticsFile& Analytics() const { return analytics_; }

 private:
  using Handler = std::function<HostAnswer(const HostArgs&)>;
  struct Method {
    std::vector<std::size_t> kinds;  // the HostArg alternatives it takes, in order
    HostResult result;
    Handler run;
  };
  void AddMethods();
  void Add(const std::string& name, std::vector<std::size_t> kinds, HostResult result, Handler run);

  bool Filled();
  // The node of that id while it exists and is not on its way out; null for 0.
  engine::Node* LiveNode(std::uint64_t id) const;
  StandInAd* FullAd() const;
  // Shows a full-screen ad (or, with no length, plays it in no time).
  void Play(StandInAd::Kind kind, const std::string& placement);
  void Played(StandInAd::Kind kind, const std::string& placement, bool watched);
  void PlayBanner(bool top);
  void EnterApp();
  void OpenAdReady();
  std::string Country() const;
  void PrintSettings() const;
  // While a full-screen ad shows it takes every key press, as a phone's ad takes the back key:
  // Escape or Back close it early.
  void TakeKeys();
  static engine::Routine AfterIE(double seconds, std::function<void()> then);

  engine::App& app_;
  DesktopHostOptions options_;
  DesktopHostSettings settings_;
  AnalyticsFile analytics_;
  WindowShake shake_;
  engine::Random rolls_;
  engine::RoutineHost routines_;
  std::map<std::string, Method> methods_;
  int keysHook_ = 0;
  std::uint64_t adNode_ = 0;
  std::uint64_t bannerNode_ = 0;
  bool entered_ = false;
};

}  // namespace host
