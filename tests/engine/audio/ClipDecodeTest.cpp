// Clips decode from their bytes alone. When decoding went through the mixer, it converted to the
// opened device's format: a clip read before the device had opened, while it opened, or after an
// open that failed came out wrong or not at all (every mono clip of a run, once). Now no order of
// decoding and opening exists to get wrong.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/App.h"
#include "engine/core/LogCapture.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/WavBytes.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <thread>
#include <vector>

using namespace engine;
using namespace engine::audio;

namespace {

using Bytes = std::vector<std::uint8_t>;
using Samples = std::vector<std::int16_t>;

// The shipped clips (mono pours and click, stereo music and chimes) and two WAV files.
std::map<std::string, Bytes> Clips() {
  std::map<std::string, Bytes> clips;
  for (const auto& entry : std::filesystem::directory_iterator(DECANT_SOURCE_DIR "/assets/resources/Audio")) {
    std::ifstream in(entry.path(), std::ios::binary);
    clips[entry.path().stem().string()] = Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  clips["mono22k.wav"] = testsupport::Wav(22050, 1, 11025);
  clips["stereo48k.wav"] = testsupport::Wav(48000, 2, 4800);
  return clips;
}

Samples Decode(const std::string& name, const Bytes& bytes) {
  auto clip = AudioClip::FromMemory(name, bytes);
  return clip ? Samples(clip->Samples().begin(), clip->Samples().end()) : Samples{};
}

TEST(ClipDecodeTest, EveryClipDecodesAlikeBeforeWhileAndWithoutTheDeviceOpening) {
  const std::map<std::string, Bytes> clips = Clips();
  ASSERT_GE(clips.size(), 9u);
  // No App, no mixer: as after a device that never opened.
  std::map<std::string, Samples> reference;
  for (const auto& [name, bytes] : clips) {
    reference[name] = Decode(name, bytes);
    EXPECT_FALSE(reference[name].empty()) << name << " did not decode without a device";
  }
  {
    // A machine's device, which opens at the first sound: none plays, so it never opens.
    testsupport::ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    App app;
    AudioSystem::Install(app, false);
    LogCapture log;
    for (const auto& [name, bytes] : clips) EXPECT_EQ(Decode(name, bytes), reference[name]) << name;
    EXPECT_EQ(log.ErrorCount(), 0);
  }
  // Many decodes on workers while the device opens and closes again and again.
  std::atomic<bool> done{false};
  std::atomic<int> wrong{0}, decoded{0};
  std::vector<std::thread> workers;
  for (int w = 0; w < 3; ++w)
    workers.emplace_back([&] {
      while (!done.load() || decoded.load() < 60)
        for (const auto& [name, bytes] : clips) {
          if (Decode(name, bytes) != reference.at(name)) ++wrong;
          ++decoded;
        }
    });
  for (int i = 0; i < 40; ++i) {
    App app;
    AudioSystem::Install(app, true);
  }
  done = true;
  for (std::thread& t : workers) t.join();
  EXPECT_EQ(wrong.load(), 0) << "of " << decoded.load() << " decodes";
}

TEST(ClipDecodeTest, WhatIsNoClipIsRefusedWithItsReason) {
  struct Case {
    Bytes bytes;
    std::string reason;
  };
  Bytes truncated = testsupport::Wav(44100, 1, 100);
  truncated.resize(30);
  Bytes fakeOgg = {'O', 'g', 'g', 'S', 0, 0, 0, 0};
  for (const Case& c : std::vector<Case>{{{'M', 'T', 'h', 'd', 0, 0}, "neither a WAV nor an Ogg Vorbis file"},
                                         {fakeOgg, "not an Ogg Vorbis stream"},
                                         {truncated, "cannot be decoded"},
                                         {{}, "neither a WAV nor an Ogg Vorbis file"}}) {
    LogCapture log;
    EXPECT_FALSE(AudioClip::FromMemory("bad", c.bytes)) << c.reason;
    EXPECT_TRUE(log.Contains("audio clip \"bad\" cannot be decoded", LogLevel::Error)) << c.reason;
    EXPECT_TRUE(log.Contains(c.reason, LogLevel::Error)) << c.reason;
  }
}

}  // namespace
