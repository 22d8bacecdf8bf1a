#pragma once
// decant-sound's commands: "make DIR" writes every clip of the catalog into DIR as Ogg Vorbis;
// "check DIR" decodes them as the game does and reports their levels, failing on clipping, DC
// or a loop that does not join.
#include <ostream>
#include <string>
#include <vector>

namespace Sound {

// The exit status: 0 fine, 1 a check failed or a file could not be written, 2 a bad command line.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace Sound
