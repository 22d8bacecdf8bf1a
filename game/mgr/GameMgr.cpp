/*
 * Runs the one-time initialisation, which either the loading scene or this component's Start may
 * reach first, and keeps one component registered across scene loads.
 */
#include "game/mgr/GameMgr.h"

#include "engine/core/App.h"
#include "engine/scene/Node.h"
#include "game/mgr/AppFaceMgr.h"
#include "game/tbl/GameTables.h"
#include "packages/common/audio/AudioMgr.h"
#include "packages/platform/AB_Interstitial.h"
#include "packages/platform/GameToPlatform.h"

GameMgr::~GameMgr() {
  if (instance_ == this) instance_ = nullptr;
}

void GameMgr::Init(bool isLocalTime) {
  static_cast<void>(isLocalTime);
  if (isInit_) return;
  // Set before the work below, so a nested call returns at once.
  isInit_ = true;
  // Clearing the flag at teardown lets a later App in the same process initialise again.
  engine::App::Current().OnTeardown([] { isInit_ = false; });
  AppFaceMgr::Instance().Init();
  Game::LoadAllTables();
  InitAB();
}

void GameMgr::InitAB() { MarlPlatform::AB_Interstitial::Instance().Init(); }

void GameMgr::Awake() {
  if (instance_ && instance_ != this) {
    engine::Node::Destroy(&GetNode());
    return;
  }
  instance_ = this;
  engine::Node::DontDestroyOnLoad(&GetNode());
}

void GameMgr::Start() {
  Init(false);
  MarlPlatform::GameToPlatform::Instance().GameInitEnd();
  Common::AudioMgr::PlayBGM(kMusicId);
}
