#pragma once
// How far a balance has come towards the largest requirement of its prizes, 0 to 1; logged as
// "<label>" + balance, need and stage. A need of 0 (which the content tools refuse) gives 0.
#include <string_view>

namespace Game {

float BalanceStage(std::string_view label, float balance, float need);

}  // namespace Game
