#pragma once
// The scene the program starts in: the content update ("Update", which leads on to "Load") when
// the content server's setting holds an http or https address, else the loading scene "Load".
#include <string>

namespace Game {

inline constexpr const char* kUpdateSceneName = "Update";

std::string StartScene();

}  // namespace Game
