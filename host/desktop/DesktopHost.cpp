#include "host/desktop/DesktopHost.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/SystemLanguage.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneGraph.h"
#include "host/HostMessages.h"
#include "host/RecordingHost.h"
#include "host/desktop/StandInBanner.h"

#include <algorithm>
#include <cctype>
#include <iostream>

namespace host {
namespace {

// Positions of the alternatives in HostArg; they must follow its order, because Call compares them
// with the variant's index().
constexpr std::size_t kText = 0, kInt = 1, kTruth = 2;
constexpr double kLongestShake = 1;  // seconds

const std::string& TextArg(const HostArgs& args, std::size_t i) { return std::get<std::string>(args[i]); }

std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

// The territory of a POSIX locale ("fr_FR.UTF-8": "FR"), or empty.
std::string Territory(std::string_view locale) {
  // Cuts off encoding and modifier: "sr_RS@latin" becomes "sr_RS", and a locale without either
  // stays whole.
  locale = locale.substr(0, locale.find_first_of(".@"));
  const std::size_t cut = locale.find_first_of("_-");
  if (cut == std::string_view::npos) return {};
  const std::string_view territory = locale.substr(cut + 1);
  // Two letters or nothing: "es_419" and "zh-Hans-CN" (whose rest is "Hans-CN") both give no
  // territory.
  if (territory.size() != 2 ||
      !std::all_of(territory.begin(), territory.end(), [](unsigned char c) { return std::isalpha(c); }))
    return {};
  return Upper(std::string(territory));
}

// With no data folder the path stays empty, which turns the analytics file off.
std::filesystem::path AnalyticsPath(const engine::App& app) {
  const std::filesystem::path& dir = app.Options().dataDir;
  return dir.empty() ? std::filesystem::path() : dir / AnalyticsFile::kFileName;
}

}  // namespace

// The members are built in the order the class declares them, and the handlers and the hook are
// added after that, as both capture this object. The fill-rate rolls use the seed from the App's
// options when there is one, else one from std::random_device.
DesktopHost::DesktopHost(engine::App& app, DesktopHostOptions options)
    : app_(app),
      options_(std::move(options)),
      settings_(app.GetSettings(), app.Options().headless),
      analytics_(AnalyticsPath(app)),
      shake_(app),
      rolls_(app.Options().seed.value_or(std::random_device{}())),
      routines_(app.Routines()) {
  AddMethods();
  // After the input's own poll (the engine's), before anything of the frame reads the keys.
  keysHook_ = app_.Loop().AddHook(engine::FramePhase::Poll, [this] { TakeKeys(); });
}

DesktopHost::~DesktopHost() { app_.Loop().RemoveHook(keysHook_); }

void DesktopHost::TakeKeys() {
  // With no full-screen ad up, the keys are left to the game. A banner does not count, as FullAd
  // looks at the full-screen ad's node alone.
  StandInAd* ad = FullAd();
  auto* input = app_.FindService<engine::Input>();
  if (!ad || !input) return;
  // Read before the presses are taken below, so the ad still sees its own closing key.
  const bool back = input->KeyDown(engine::Key::Escape) || input->KeyDown(engine::Key::Back);
  input->TakeKeys();
  if (back) ad->Close();
}

DesktopHost& DesktopHost::Install(engine::App& app, const std::string& className, DesktopHostOptions options) {
  HostMessages::Install(app);
  DesktopHost& desktop = app.AddService(std::make_unique<DesktopHost>(app, std::move(options)));
  // The class name leads to the recording host, which holds this one by plain pointer: calls are
  // recorded there first and then forwarded here.
  RecordingHost::Install(app, className, &desktop);
  return desktop;
}

DesktopHost* DesktopHost::Find() {
  return engine::App::FindCurrent<DesktopHost>();
}

void DesktopHost::Add(const std::string& name, std::vector<std::size_t> kinds, HostResult result, Handler run) {
  methods_[name] = Method{std::move(kinds), result, std::move(run)};
}

void DesktopHost::AddMethods() {
  // For methods that have no effect on the desktop; they still need an entry, since Call throws
  // for a name it does not find.
  const auto nothing = [](const HostArgs&) -> HostAnswer { return std::monostate{}; };
  Add("EnterApp", {}, HostResult::Void, [this](const HostArgs&) -> HostAnswer {
    EnterApp();
    return std::monostate{};
  });
  Add("EnterGame", {}, HostResult::Void, nothing);
  Add("GameInitEnd", {}, HostResult::Void, nothing);
  Add("IsReadyRewardedAd", {}, HostResult::Truth,
      [this](const HostArgs&) -> HostAnswer { return settings_.Truth("rewarded.ready") && !FullAd() && Filled(); });
  Add("PlayRewardedAd", {kText}, HostResult::Truth, [this](const HostArgs& args) -> HostAnswer {
    // Unlike the interstitial, this makes no fill roll: that belongs to IsReadyRewardedAd, and a
    // second one here could refuse an ad just reported as ready.
    if (!settings_.Truth("rewarded.ready") || FullAd()) return false;
    Play(StandInAd::Kind::Rewarded, TextArg(args, 0));
    return true;
  });
  Add("PlayInterstitialAd", {kText}, HostResult::Truth, [this](const HostArgs& args) -> HostAnswer {
    if (!settings_.Truth("interstitial.ready") || FullAd() || !Filled()) return false;
    Play(StandInAd::Kind::Interstitial, TextArg(args, 0));
    return true;
  });
  Add("PlayBannerAd", {kTruth}, HostResult::Truth, [this](const HostArgs& args) -> HostAnswer {
    if (!settings_.Truth("banner.ready") || !Filled()) return false;
    PlayBanner(std::get<bool>(args[0]));
    return true;
  });
  Add("Vibrate", {kInt}, HostResult::Void, [this](const HostArgs& args) -> HostAnswer {
    // Milliseconds to seconds, held between 0 and 1: 250 gives 0.25, 5000 gives 1 and a negative
    // number gives 0.
    shake_.Start(std::clamp(std::get<std::int32_t>(args[0]) / 1000.0, 0.0, kLongestShake));
    return std::monostate{};
  });
  for (const char* upload : {"Log_Upload", "LogOnly_Upload"})
    Add(upload, {kText}, HostResult::Void, [this, upload](const HostArgs& args) -> HostAnswer {
      analytics_.Append(app_.GetTime().WallClockSeconds(), upload, TextArg(args, 0));
      return std::monostate{};
    });
  Add("MyLog", {kText, kText, kText, kText}, HostResult::Void, nothing);
  Add("SetPlatformUrl", {kText, kText}, HostResult::Void, nothing);
  Add("GetCountryCode", {}, HostResult::Text, [this](const HostArgs&) -> HostAnswer { return Country(); });
  Add("ShowMediationDebugger", {}, HostResult::Void, [this](const HostArgs&) -> HostAnswer {
    PrintSettings();
    return std::monostate{};
  });
}

HostAnswer DesktopHost::Call(const std::string& method, const HostArgs& args, HostResult result) {
  auto it = methods_.find(method);
  // The size test also guards the loop below, which indexes both lists. Once all kinds match,
  // handlers can read their arguments by position without checking: Vibrate called with a text
  // fails here (index 0 against 1).
  bool fits = it != methods_.end() && it->second.result == result && it->second.kinds.size() == args.size();
  for (std::size_t i = 0; fits && i < args.size(); ++i) fits = args[i].index() == it->second.kinds[i];
  if (!fits) throw HostError("the desktop host has no method " + Signature(method, args, result));
  return it->second.run(args);
}

void DesktopHost::Send(const std::string& method, const std::string& text) {
  // Install answers the service already there, so this is a lookup in the usual case. The message
  // is queued, so the game hears it in a later delivery and not inside the call that caused it.
  HostMessages::Install(app_).Send(options_.receiver, method, text);
}

bool DesktopHost::Filled() {
  // A missing rate counts as 1. At 1 or more it fills without a roll, at 0 or less it does not
  // fill; at 0.25 a roll of 0.2 fills and one of 0.25 does not.
  const double rate = settings_.Number("fillRate").value_or(1);
  if (rate >= 1) return true;
  return rate > 0 && rolls_.Value() < rate;
}

engine::Node* DesktopHost::LiveNode(std::uint64_t id) const {
  auto* graph = app_.FindService<engine::SceneGraph>();
  // A node marked for destruction counts as gone, so a closed ad does not block the next one while
  // its node waits to be removed.
  engine::Node* node = graph && id ? graph->FindById(id) : nullptr;
  return node && !node->MarkedForDestroy() ? node : nullptr;
}

StandInAd* DesktopHost::FullAd() const {
  engine::Node* node = LiveNode(adNode_);
  return node ? node->GetComponent<StandInAd>() : nullptr;
}

void DesktopHost::Play(StandInAd::Kind kind, const std::string& placement) {
  const double seconds = settings_.Number("ad.seconds").value_or(0);
  engine::Log::Debug("DesktopHost: a stand-in {0} ad for \"{1}\", {2} s", StandInAd::KindName(kind), placement,
                     seconds);
  // With no length set the ad counts as watched to the end at once, and a rewarded one queues its
  // reward before this call returns.
  if (seconds <= 0) {
    Played(kind, placement, true);
    return;
  }
  StandInAd& ad = StandInAd::Show(kind, placement, seconds,
                                  [this, kind, placement](bool watched) { Played(kind, placement, watched); });
  // The id is kept and not the pointer, so an ad that has gone simply stops being found by FullAd.
  adNode_ = ad.GetNode().Id();
}

void DesktopHost::Played(StandInAd::Kind kind, const std::string& placement, bool watched) {
  // Interstitial and app-open ads end without a message to the game, however they were closed.
  if (kind != StandInAd::Kind::Rewarded) return;
  if (watched) {
    Send("RewardAdSuccess", placement);
  } else {
    engine::Log::Debug("DesktopHost: the rewarded ad for \"{0}\" was closed early; no reward", placement);
  }
}

void DesktopHost::PlayBanner(bool top) {
  // One banner at a time: the old one goes before the new id overwrites the only record of it.
  if (engine::Node* shown = LiveNode(bannerNode_)) engine::Node::Destroy(shown);
  bannerNode_ = StandInBanner::Show(top).GetNode().Id();
}

void DesktopHost::EnterApp() {
  // The reports go out once per host, however often the game calls EnterApp.
  if (entered_) return;
  entered_ = true;
  // No delay in the settings means no UserType message at all, while a delay of 0 still sends one.
  // The text is read when the wait is over, so a change to the setting during the wait counts.
  if (auto delay = settings_.Number("userType.delay"))
    routines_.StartRoutine(AfterIE(*delay, [this] { Send("UserType", settings_.Text("userType")); }));
  if (!settings_.Truth("openAd.ready")) return;
  // This wait runs beside the one above, not after it, so the shorter delay reports first.
  if (auto delay = settings_.Number("openAd.delay")) routines_.StartRoutine(AfterIE(*delay, [this] { OpenAdReady(); }));
}

void DesktopHost::OpenAdReady() {
  // Sent even if no ad follows, because another one fills the screen or the fill roll fails.
  Send("ReadyOpenAd", "1");
  if (!FullAd() && Filled()) Play(StandInAd::Kind::AppOpen, "");
}

// Both parameters are taken by value, so they live in the coroutine's frame across the wait;
// references to the caller's temporaries would dangle by then.
engine::Routine DesktopHost::AfterIE(double seconds, std::function<void()> then) {
  co_await engine::WaitForSeconds{seconds};
  then();
}

std::string DesktopHost::Country() const {
  // A country from the settings is put in upper case, "de" to "DE", to match what Territory
  // answers.
  if (std::string set = settings_.Text("country"); !set.empty()) return Upper(set);
  if (std::string territory = Territory(engine::SystemLanguage::Locale()); !territory.empty()) return territory;
  return "US";
}

void DesktopHost::PrintSettings() const {
  // The stream in the options is borrowed and must outlive this host.
  std::ostream& out = options_.console ? *options_.console : std::cerr;
  out << "DesktopHost ad settings (ShowMediationDebugger):\n";
  for (const std::string& line : settings_.Describe()) out << "  " << line << "\n";
  out << "  analytics file = " << (analytics_.Path().empty() ? "none" : analytics_.Path().string()) << "\n";
  out.flush();
}

std::vector<DesktopHost::ShownAd> DesktopHost::ShownAds() const {
  std::vector<ShownAd> shown;
  if (const StandInAd* ad = FullAd())
    shown.push_back({StandInAd::KindName(ad->GetKind()), ad->Placement(), ad->SecondsLeft()});
  if (engine::Node* banner = LiveNode(bannerNode_))
    if (const auto* strip = banner->GetComponent<StandInBanner>())
      shown.push_back({"Banner", strip->Top() ? "top" : "bottom", 0});
  return shown;
}

}  // namespace host
