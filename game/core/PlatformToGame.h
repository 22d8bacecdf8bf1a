#pragma once
// The host's messages to the game arrive here, at the node named kReceiverName that the scenes
// place (the host addresses its messages to that name): "RewardAdSuccess" pays the last rewarded
// ad asked for, "UserType" reports the attribution ("1" non-organic, anything else organic),
// "ReadyOpenAd" with "1" tells that the app-open ad is ready (model event 102), "sendArMessage"
// is only logged. One receiver lives at a time, kept across scene loads; a second one's node goes
// at once.
#include "engine/scene/Component.h"
#include "host/HostReceiver.h"

#include <string>

class PlatformToGame : public engine::Component, public host::HostReceiver {
 public:
  static constexpr const char* kReceiverName = "PlatformToGame";

  ~PlatformToGame() override;
  static PlatformToGame* Instance() { return instance_; }

  bool OnHostMessage(const std::string& method, const std::string& text) override;

  void RewardAdSuccess(const std::string& text);
  void UserType(const std::string& text);
  void ReadyOpenAd(const std::string& text);
  void sendArMessage(const std::string& text);

 protected:
  void Awake() override;

 private:
  static inline PlatformToGame* instance_ = nullptr;
};
