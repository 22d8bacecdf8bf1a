#pragma once
// Loads every config table the game reads, so that none is read for the first time in the middle
// of play (the first prize screen, the first reward). Called once at start-up.
namespace Game {

void LoadAllTables();

}  // namespace Game
