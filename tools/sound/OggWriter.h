#pragma once
// Writes a clip as an Ogg Vorbis file (libvorbisenc, variable bit rate). A loop is encoded with
// its start once more after its end and the stream cut back to the loop's length: the last
// block is then coded against what really follows it, so decoding keeps the seam as smooth as
// the rest (a plain stream ends in a block coded against silence, which leaves a small step).
#include "Clip.h"

#include <filesystem>
#include <string>

namespace Sound {

// `quality` from -0.1 (smallest) to 1 (best). False, with the reason in `error`, when it fails.
bool WriteOgg(const Clip& clip, const std::filesystem::path& path, float quality, std::string& error);

}  // namespace Sound
