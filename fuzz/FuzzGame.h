#pragma once
// The game's engine for the fuzz targets that need one: made once, with every component type,
// script command and dump key the game adds, and its log silenced (bad input is logged on every
// run).
#include "engine/boot/Engine.h"
#include "engine/core/Log.h"
#include "game/mgr/GameSetup.h"

inline engine::Engine& FuzzGame() {
  static engine::Engine* game = [] {
    engine::Log::SetEnabled(false);
    auto* made = new engine::Engine();
    Game::Setup(*made);
    return made;
  }();
  return *game;
}
