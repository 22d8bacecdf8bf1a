// decant-sound: makes the game's sound effects and music from code (see SoundCli.h).
#include "SoundCli.h"

#include <iostream>

int main(int argc, char** argv) { return Sound::RunCli({argv + 1, argv + argc}, std::cout, std::cerr); }
