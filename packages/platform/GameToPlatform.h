#pragma once
// The game's calls to the host app: one object, what the host class's static "getInstance"
// answers, takes every named call (host/HostObject.h says how a phone's host stands behind it).
// Made on first use; the host class is looked up and its instance fetched once. A call the host
// cannot take (no host class, no such method, a host that throws) is logged and the caller gets
// the default: nothing, false, or for the country the cached "US".
#include "host/HostValue.h"
#include "packages/common/util/EnumValue.h"

#include <cstdint>
#include <string>

namespace host {
class HostClass;
class HostObject;
}  // namespace host

namespace MarlPlatform {

class GameToPlatform {
 public:
  static constexpr const char* kHostClass = "com.Brimvale.Event.AllEvent";
  static constexpr const char* kStorePage = "market://details?id=";

  static GameToPlatform& Instance();

  // The game has started; from here on debug lines are no longer written (errors are).
  void EnterApp();
  void EnterGame();
  void GameInitEnd();
  // Whether the host showed it; the argument is the placement's name.
  bool PlayInterstitialAd(const Common::EnumValue& adInterstitialType);
  bool PlayRewardedAd(const Common::EnumValue& adRewardedType);
  bool IsReadyRewardedAd();
  // Answers true without asking the host.
  bool PlayOpenAd();
  bool PlayBannerAd(bool IsTop);
  // `l`: the vibration's length (150 at a win).
  void Vibrate(std::int32_t l);
  void Log_Upload(const std::string& str);
  void LogOnly_Upload(const std::string& str);
  void MyLog(const std::string& type, const std::string& name, const std::string& value, std::int32_t level);
  void SetPlatformUrl(const std::string& value, const std::string& url);
  // Opens the game's store page.
  void ToGooleComment();
  // The host's answer, cached once it is not empty.
  std::string GetCountryCode();
  void ShowMediationDebugger();
  void Call(const std::string& str);
  bool CallBool(const std::string& str);
  void Call(const std::string& str, const host::HostArgs& args);

  // The host object, or null when the host class was not found.
  host::HostObject* Host() const { return allEvent; }

 private:
  GameToPlatform();
  // Makes the call; logs a failure and answers `fallback` instead.
  host::HostAnswer Ask(const std::string& method, const host::HostArgs& args, host::HostResult result,
                       host::HostAnswer fallback);
  bool AskTruth(const std::string& method, const host::HostArgs& args = {});

  const host::HostClass* jc = nullptr;
  host::HostObject* allEvent = nullptr;
  std::string countryCode;
};

}  // namespace MarlPlatform
