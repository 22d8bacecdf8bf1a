#pragma once
// The game scene's start-up component: the one-time application initialisation, the report of
// the finished start and the background music. The first copy registers itself and is kept
// across scene loads; the copy that each reload of the game scene brings destroys itself.
#include "engine/scene/Component.h"

class GameMgr : public engine::Component {
 public:
  ~GameMgr() override;

  static GameMgr* Instance() { return instance_; }
  static bool IsInit() { return isInit_; }

  // Runs once per process (per App); later calls, with either flag, do nothing.
  static void Init(bool isLocalTime);

 protected:
  void Awake() override;
  void Start() override;

 private:
  static constexpr int kMusicId = 3;  // the background music of the audio table

  static void InitAB();

  static inline GameMgr* instance_ = nullptr;
  static inline bool isInit_ = false;
};
