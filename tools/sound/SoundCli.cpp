/*
 * Turns a command line into one of two passes over the same catalog. The make pass renders each
 * recipe, masters it and encodes it to a file named after the recipe. The check pass decodes those
 * names from the same directory, so it needs a finished make first. It measures the decoded
 * samples, and so judges what the encoder left rather than what was rendered.
 */
#include "SoundCli.h"

#include "Catalog.h"
#include "Levels.h"
#include "Master.h"
#include "OggWriter.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/App.h"

#include <fmt/format.h>

#include <cmath>
#include <filesystem>

namespace Sound {
namespace {

constexpr const char* kUsage =
    "usage: decant-sound make DIR    write every clip into DIR (assets/resources/Audio)\n"
    "       decant-sound check DIR   decode the clips in DIR and report their levels\n";
constexpr double kFadeOut = 0.03;  // seconds: one-shots end in silence
constexpr double kMaxDc = 0.001;

// Silence has no finite logarithm, so it reads as -120; a level of 0.5 gives about -6.0.
double Db(double level) { return level > 0 ? 20 * std::log10(level) : -120; }

// Stops at the first clip that can't be written; the files written before it stay in the
// directory.
int Make(const std::filesystem::path& dir, std::ostream& out, std::ostream& err) {
  std::filesystem::create_directories(dir);
  for (const Recipe& recipe : Catalog()) {
    Clip clip = recipe.make(recipe.name);
    Master(clip, recipe.loudness, kCeiling, kFadeOut);
    const std::filesystem::path path = dir / (recipe.name + ".ogg");
    std::string error;
    if (!WriteOgg(clip, path, recipe.quality, error)) {
      err << "decant-sound: " << error << "\n";
      return 1;
    }
    out << fmt::format("{:<15} {:5.2f} s {:7.1f} KB  {}\n", recipe.name, static_cast<double>(clip.Frames()) / 44100,
                       std::filesystem::file_size(path) / 1024.0, recipe.what);
  }
  return 0;
}

int Check(const std::filesystem::path& dir, std::ostream& out) {
  engine::App app;
  engine::audio::AudioSystem::Install(app, true);
  bool fine = true;
  out << "clip            seconds  peak dBFS  DC        loudness dB  seam\n";
  for (const Recipe& recipe : Catalog()) {
    auto clip = engine::audio::AudioClip::LoadFile(dir / (recipe.name + ".ogg"));
    // A clip that won't load fails the whole run, but the loop goes on so that the others are
    // still reported.
    if (!clip) {
      fine = false;
      continue;
    }
    const std::vector<float> stereo = FromPcm(clip->Samples());
    const Levels levels = Measure(stereo);
    std::string seam = "-";
    // The bound is about 0.99997, and a peak exactly on it already fails.
    bool ok = levels.peak < 32767.f / 32768.f && std::fabs(levels.dc) <= kMaxDc;
    if (recipe.loop) {
      const Seam s = LoopSeam(stereo);
      seam = fmt::format("step {:.4f} (usual {:.4f}), bend {:.4f} (usual {:.4f}){}", s.jump, s.usualJump, s.bend,
                         s.usualBend, s.Smooth() ? "" : " NOT SMOOTH");
      ok = ok && s.Smooth();
    }
    out << fmt::format("{:<15} {:7.2f}  {:9.1f}  {:+.5f}  {:11.1f}  {}{}\n", recipe.name, clip->Length(), Db(levels.peak),
                       levels.dc, levels.loudness, seam, ok ? "" : "  FAILED");
    fine = fine && ok;
  }
  return fine ? 0 : 1;
}

}  // namespace

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    out << kUsage;
    return 0;
  }
  // The count is tested first, so args[0] is never read from an empty list.
  if (args.size() != 2 || (args[0] != "make" && args[0] != "check")) {
    err << kUsage;
    return 2;
  }
  return args[0] == "make" ? Make(args[1], out, err) : Check(args[1], out);
}

}  // namespace Sound
