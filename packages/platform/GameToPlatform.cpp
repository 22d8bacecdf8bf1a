/*
 * Turns the game's requests into named calls on one host object and brings the answers back as
 * plain values. The constructor looks the object up once; from then on whatever reaches the host
 * passes through Ask, which catches exceptions and answers the caller's fallback, with AskTruth as
 * its boolean form. The store page and the open ad do without the host.
 */
#include "packages/platform/GameToPlatform.h"

#include "engine/core/App.h"
#include "engine/core/Browser.h"
#include "engine/core/LazyInstance.h"
#include "engine/core/Log.h"
#include "host/HostClasses.h"
#include "packages/platform/PlatformSettings.h"

#include <exception>

namespace MarlPlatform {

using host::HostAnswer;
using host::HostArgs;
using host::HostResult;

GameToPlatform& GameToPlatform::Instance() {
  return engine::LazyInstance<GameToPlatform>::Get([] { return new GameToPlatform(); });
}

// Either failure leaves allEvent null, the one state Ask tests before calling, so the game still
// gets a usable object.
GameToPlatform::GameToPlatform() {
  const host::HostClasses* classes = host::HostClasses::Find();
  jc = classes ? classes->FindClass(kHostClass) : nullptr;
  if (!jc) {
    engine::Log::Error("there is no host class {0}: calls to the host are dropped and answer their defaults",
                       kHostClass);
    return;
  }
  try {
    // The host class answers a reference, so this pointer owns nothing and is never deleted here.
    allEvent = &jc->CallStaticObjectMethod("getInstance");
  } catch (const std::exception& e) {
    engine::Log::Error("the host class {0} gave no instance ({1}): calls to the host are dropped", kHostClass,
                       e.what());
  }
}

HostAnswer GameToPlatform::Ask(const std::string& method, const HostArgs& args, HostResult result,
                               HostAnswer fallback) {
  // Without a host object the call ends here with no log line of its own, since the constructor
  // has logged the cause.
  if (!allEvent) return fallback;
  try {
    HostAnswer answer = allEvent->Call(method, args, result);
    // Stays inside the try, so that a check that throws also ends in the fallback. AskTruth relies
    // on the result: its std::get<bool> throws when the answer holds no bool.
    host::CheckAnswer(method, answer, result);
    return answer;
  } catch (const std::exception& e) {
    engine::Log::Error("the host call {0} failed: {1}", host::Signature(method, args, result), e.what());
    return fallback;
  }
}

bool GameToPlatform::AskTruth(const std::string& method, const HostArgs& args) {
  return std::get<bool>(Ask(method, args, HostResult::Truth, false));
}

// The host is told first, so debug lines written during that call still appear.
void GameToPlatform::EnterApp() {
  Ask("EnterApp", {}, HostResult::Void, {});
  engine::Log::SwitchDebugOff();
}

void GameToPlatform::EnterGame() { Ask("EnterGame", {}, HostResult::Void, {}); }

void GameToPlatform::GameInitEnd() { Ask("GameInitEnd", {}, HostResult::Void, {}); }

bool GameToPlatform::PlayInterstitialAd(const Common::EnumValue& adInterstitialType) {
  return AskTruth("PlayInterstitialAd", {adInterstitialType.name});
}

bool GameToPlatform::PlayRewardedAd(const Common::EnumValue& adRewardedType) {
  return AskTruth("PlayRewardedAd", {adRewardedType.name});
}

bool GameToPlatform::IsReadyRewardedAd() { return AskTruth("IsReadyRewardedAd"); }

bool GameToPlatform::PlayOpenAd() { return true; }

bool GameToPlatform::PlayBannerAd(bool IsTop) {
  engine::Log::Debug("PlayBannerAd Click");
  return AskTruth("PlayBannerAd", {IsTop});
}

void GameToPlatform::Vibrate(std::int32_t l) {
  engine::Log::Debug("Vibrate {0}", l);
  Ask("Vibrate", {l}, HostResult::Void, {});
}

void GameToPlatform::Log_Upload(const std::string& str) { Ask("Log_Upload", {str}, HostResult::Void, {}); }

void GameToPlatform::LogOnly_Upload(const std::string& str) { Ask("LogOnly_Upload", {str}, HostResult::Void, {}); }

void GameToPlatform::MyLog(const std::string& type, const std::string& name, const std::string& value,
                           std::int32_t level) {
  engine::Log::Debug("MyLog type:[{0}] name:[{1}] value:[{2}] value:[{3}]", type, name, value, level);
  // The level travels as text: 12 reaches the host as "12".
  Ask("MyLog", {type, name, value, std::to_string(level)}, HostResult::Void, {});
}

void GameToPlatform::SetPlatformUrl(const std::string& value, const std::string& url) {
  engine::Log::Debug("SetPlatformUrl = {0}", url);
  Ask("SetPlatformUrl", {value, url}, HostResult::Void, {});
}

void GameToPlatform::ToGooleComment() {
  const std::string id = PlatformSettings::PackageName();
  engine::Log::Debug("Marl ToGooleComment {0}", id);
  engine::Browser::OpenUrl(kStorePage + id);
}

// "US" is cached before the host is asked, so an answer that holds no string leaves it in place
// and later calls do not ask again. An empty string from the host is returned as it is, and the
// next call asks once more.
std::string GameToPlatform::GetCountryCode() {
  if (!countryCode.empty()) return countryCode;
  countryCode = "US";
  const HostAnswer answer = Ask("GetCountryCode", {}, HostResult::Text, HostAnswer{});
  if (!std::holds_alternative<std::string>(answer)) return countryCode;
  countryCode = std::get<std::string>(answer);
  engine::Log::Debug("Marl GetCountryCode:{0}", countryCode);
  return countryCode;
}

void GameToPlatform::ShowMediationDebugger() { Ask("ShowMediationDebugger", {}, HostResult::Void, {}); }

void GameToPlatform::Call(const std::string& str) { Ask(str, {}, HostResult::Void, {}); }

bool GameToPlatform::CallBool(const std::string& str) { return AskTruth(str); }

void GameToPlatform::Call(const std::string& str, const HostArgs& args) { Ask(str, args, HostResult::Void, {}); }

}  // namespace MarlPlatform
