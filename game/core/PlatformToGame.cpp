/*
 * Routes the host's text messages by method name to the ad manager, the attribution facade or the
 * game's model, and holds the single registered receiver. Awake claims the registration and the
 * destructor gives it up.
 */
#include "game/core/PlatformToGame.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "game/core/GameModel.h"
#include "packages/platform/AdMgr.h"
#include "packages/platform/AppFace.h"

PlatformToGame::~PlatformToGame() {
  // A duplicate destroyed by Awake never became instance_, so its end must not unregister the
  // receiver that stays.
  if (instance_ == this) instance_ = nullptr;
}

void PlatformToGame::Awake() {
  if (instance_ && instance_ != this) {
    engine::Node::Destroy(&GetNode());
    return;
  }
  instance_ = this;
  engine::Node::DontDestroyOnLoad(&GetNode());
}

bool PlatformToGame::OnHostMessage(const std::string& method, const std::string& text) {
  if (method == "RewardAdSuccess") {
    RewardAdSuccess(text);
  } else if (method == "UserType") {
    UserType(text);
  } else if (method == "ReadyOpenAd") {
    ReadyOpenAd(text);
  } else if (method == "sendArMessage") {
    sendArMessage(text);
  } else {
    // False means the name is unknown; a known name gives true even when its text changes nothing,
    // as ReadyOpenAd with "0".
    return false;
  }
  return true;
}

void PlatformToGame::RewardAdSuccess(const std::string& text) {
  engine::Log::Debug("Marl {0}", text);
  MarlPlatform::AdMgr::Instance().RewardAdSuccess();
}

void PlatformToGame::UserType(const std::string& text) { MarlPlatform::AppFace::Instance().UserType(text == "1"); }

void PlatformToGame::ReadyOpenAd(const std::string& text) {
  if (text == "1") GameModel::Instance().DataUpdate(GameModelEvent::Ready_OpenAd);
}

void PlatformToGame::sendArMessage(const std::string& text) { engine::Log::Debug("从iOS接收到的消息：{0}", text); }
