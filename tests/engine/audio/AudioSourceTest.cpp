/*
 * Plays clips through AudioSource components inside a running Engine and checks the outcome in
 * what AudioSystem reports as playing. Time moves only when a test runs frames, so ends, pauses
 * and loops can be checked by frame count. The player tests share a fixture that insists on the
 * dummy driver. The device tests set SDL and ALSA environment variables first and then build their
 * own Engine, because the driver is chosen under those settings. The last tests cover long clips,
 * which share a single stream, and the nesting of Suspend and Continue.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/boot/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/scene/Node.h"
#include "engine/scene/TemplateLibrary.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"
#include "tests/support/WavBytes.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

using namespace engine;
using namespace engine::audio;
using testsupport::Wav;

namespace {

std::shared_ptr<const AudioClip> Tone(const std::string& name, double seconds) {
  // The cast drops any fraction of a frame; 1.0 s gives exactly kRate mono frames.
  return AudioClip::FromMemory(name, Wav(AudioClip::kRate, 1, static_cast<int>(seconds * AudioClip::kRate)));
}

// A player of a one-second clip; frames step 1/60 s.
class AudioSourceTest : public ::testing::Test {
 protected:
  Engine engine;
  // Members are built in the order they are declared, so engine has to stay first: Find() is
  // dereferenced here without a check, and the node needs a running engine as well.
  AudioSystem& audio = *AudioSystem::Find();
  Node& node = Node::Create("Speaker");
  AudioSource& source = node.AddComponent<AudioSource>();

  void SetUp() override {
    ASSERT_EQ(audio.Driver(), "dummy");
    source.SetClip(Tone("Beep", 1.0));
    ASSERT_TRUE(source.Clip());
  }
  // Names come in the order NowPlaying lists them, and the tests compare whole vectors, so both
  // the order and duplicates count.
  std::vector<std::string> Playing() const {
    std::vector<std::string> names;
    for (const auto& p : audio.NowPlaying()) names.push_back(p.clip);
    return names;
  }
};

TEST_F(AudioSourceTest, DecodedClipsKeepTheirLengthAtTheMixersRate) {
  struct Case {
    int rate, channels, frames;
    // The expected seconds are frames divided by rate, whatever the channel count: 72000 / 48000 =
    // 1.5.
    double seconds;
  } cases[] = {{44100, 1, 22050, 0.5}, {44100, 2, 44100, 1.0}, {22050, 1, 11025, 0.5}, {48000, 2, 72000, 1.5}};
  for (const Case& c : cases) {
    auto clip = AudioClip::FromMemory("c", Wav(c.rate, c.channels, c.frames));
    ASSERT_TRUE(clip) << c.rate << " Hz, " << c.channels << " channels";
    EXPECT_NEAR(clip->Length(), c.seconds, 1e-3) << c.rate << " Hz, " << c.channels << " channels";
    // Samples holds one value per channel for each frame, and mono input is spread to kChannels
    // too.
    EXPECT_EQ(clip->Samples().size(), clip->Frames() * AudioClip::kChannels);
  }
}

TEST_F(AudioSourceTest, PlayStartsOverPauseHoldsThePlaceStopRewinds) {
  source.Play();
  engine.Frames(36);  // 0.6 s
  source.Play();      // starts over instead of overlapping itself
  EXPECT_EQ(Playing(), std::vector<std::string>{"Beep"});
  // 72 frames, or 1.2 s, after the first Play but only 0.6 s after the second: still playing
  // proves that the restart took effect.
  engine.Frames(36);
  EXPECT_TRUE(source.IsPlaying());
  engine.Frames(30);  // 1.1 s since the restart
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_TRUE(Playing().empty());

  source.Play();
  engine.Frames(30);
  source.Pause();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_TRUE(Playing().empty());
  // Two seconds is longer than the clip, so a pause that let time run on would leave nothing to
  // resume.
  engine.Frames(120);
  source.Play();  // goes on with the half second left
  EXPECT_TRUE(source.IsPlaying());
  // 30 + 27 frames make 0.95 s of the clip; the 4 after them make 61 frames, just past its end.
  engine.Frames(27);
  EXPECT_TRUE(source.IsPlaying());
  engine.Frames(4);
  EXPECT_FALSE(source.IsPlaying());

  source.Play();
  engine.Frames(30);
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
  source.Play();  // the whole second again
  // Had Stop kept the place, 30 + 57 = 87 frames would be well past the 60 that the clip lasts.
  engine.Frames(57);
  EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioSourceTest, VolumeReachesTheMixerWhilePlaying) {
  source.SetVolume(0.25f);
  source.Play();
  ASSERT_EQ(audio.NowPlaying().size(), 1u);
  EXPECT_FLOAT_EQ(audio.NowPlaying()[0].volume, 0.25f);
  // A fade: the volume set every frame is what the mixer plays at.
  for (float v : {0.5f, 0.125f, 0.f}) {
    source.SetVolume(v);
    engine.Frame();
    EXPECT_FLOAT_EQ(audio.NowPlaying()[0].volume, v);
  }
  // Values outside 0 to 1 are clamped to the nearer end instead of being refused.
  source.SetVolume(3);
  EXPECT_FLOAT_EQ(source.Volume(), 1);
  source.SetVolume(-1);
  EXPECT_FLOAT_EQ(source.Volume(), 0);
}

TEST_F(AudioSourceTest, LoopPlaysOnUntilStoppedAndChangesAtTheNextStart) {
  source.SetLoop(true);
  source.Play();
  engine.Frames(200);
  EXPECT_TRUE(source.IsPlaying());
  ASSERT_EQ(audio.NowPlaying().size(), 1u);
  EXPECT_TRUE(audio.NowPlaying()[0].loop);
  // A playback under way keeps the loop flag it started with, so 200 more frames (3.3 s) do not
  // end it. Only the next Play takes the new flag, and then 61 frames outlast the clip.
  source.SetLoop(false);
  engine.Frames(200);
  EXPECT_TRUE(source.IsPlaying());
  source.Play();
  engine.Frames(61);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsOfOneClipOverlapBeyondTheFirstChannels) {
  std::vector<AudioSource*> shots;
  // Each shot needs its own player, since a second Play on one player restarts it instead of
  // overlapping.
  for (int i = 0; i < 40; ++i) {
    shots.push_back(&Node::Create("Shot").AddComponent<AudioSource>());
    shots.back()->SetClip(source.Clip());
    shots.back()->Play();
  }
  EXPECT_EQ(Playing(), std::vector<std::string>(40, "Beep"));
  engine.Frames(61);
  EXPECT_TRUE(Playing().empty());
  // Passes only if the first round gave back what it used when its clips ran out.
  for (AudioSource* shot : shots) shot->Play();  // the channels are free again
  EXPECT_EQ(Playing().size(), 40u);
}

TEST_F(AudioSourceTest, HiddenOrDestroyedPlayersFallSilent) {
  source.SetLoop(true);
  source.Play();
  // Silence is expected straight away, with no frame run in between.
  node.SetActive(false);
  EXPECT_TRUE(Playing().empty());
  node.SetActive(true);
  source.Play();
  // The fixture's node and source must not be used after this; the check goes through audio alone.
  Node::Destroy(&node);
  engine.Frame();
  EXPECT_TRUE(Playing().empty());
}

TEST_F(AudioSourceTest, MissingOrUndecodableClipsAreLoggedAndPlayNothing) {
  LogCapture log;
  const std::vector<std::uint8_t> garbage(300, 0x5a);
  EXPECT_FALSE(AudioClip::FromMemory("Broken", garbage));
  EXPECT_TRUE(log.Contains("\"Broken\"", LogLevel::Error));
  std::vector<std::uint8_t> cut = Wav(44100, 1, 1000);
  // 20 bytes end before the contents of a WAV format chunk, so rate and channels cannot be read.
  cut.resize(20);
  EXPECT_FALSE(AudioClip::FromMemory("Cut", cut));
  EXPECT_TRUE(log.Contains("\"Cut\"", LogLevel::Error));
  EXPECT_FALSE(AudioClip::LoadFile("/nonexistent/Gone.ogg"));
  EXPECT_TRUE(log.Contains("/nonexistent/Gone.ogg", LogLevel::Error));

  source.SetClip(nullptr);
  source.Play();
  // With no clip there is no clip name to report, so the error carries the name of the node
  // instead.
  EXPECT_TRUE(log.Contains("Speaker", LogLevel::Error));
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_TRUE(Playing().empty());
}

TEST_F(AudioSourceTest, EditorDataNamesShippedClipsAndPlaysOnAwake) {
  LogCapture log;
  // The template is built from JSON alone, and the child has a clip name that matches nothing, so
  // one Instantiate covers both a found and a missing clip.
  auto tpl = engine.Templates().Add("Jukebox", nlohmann::json::parse(R"({
    "components": [{"type": "AudioSource", "clip": "Click", "volume": 0.5, "loop": true, "playOnAwake": true}],
    "children": [{"name": "Mute", "components": [{"type": "AudioSource", "clip": "NoSuchClip", "playOnAwake": true}]}]
  })"));
  Node& root = tpl->Instantiate();
  auto* jukebox = root.GetComponent<AudioSource>();
  ASSERT_TRUE(jukebox && jukebox->Clip());
  EXPECT_NEAR(jukebox->Clip()->Length(), 0.09, 0.01);
  ASSERT_EQ(audio.NowPlaying().size(), 1u);
  EXPECT_EQ(audio.NowPlaying()[0].clip, "Click");
  EXPECT_FLOAT_EQ(audio.NowPlaying()[0].volume, 0.5f);
  EXPECT_TRUE(audio.NowPlaying()[0].loop);
  EXPECT_TRUE(log.Contains("NoSuchClip", LogLevel::Error));
  // Lookups are counted through their "not found" log lines; a remembered miss must add no second
  // line.
  auto searches = [&log] {
    return std::count_if(log.Lines().begin(), log.Lines().end(),
                         [](const LogCapture::Line& line) { return line.text.find("not found") != std::string::npos; });
  };
  EXPECT_EQ(searches(), 1);
  tpl->Instantiate();  // the missing clip is not looked for again
  // The first jukebox still loops, so the second instance brings the count to two.
  EXPECT_EQ(audio.NowPlaying().size(), 2u);
  EXPECT_EQ(searches(), 1);
}

}  // namespace

namespace {

// A machine with a sound device (SDL's file-writing "disk" driver stands in for one): a windowed
// run plays on it, a muted or headless one on the dummy driver whatever the machine has. A clip
// read before any sound has played opens the device to decode.
TEST(AudioDeviceTest, MutedAndHeadlessRunsNeverOpenTheMachinesDevice) {
  // Declared before the variable that points into it, so the folder is removed only after the
  // environment has been restored.
  testsupport::TempDir tmp;
  testsupport::ScopedEnv driver("SDL_AUDIODRIVER", "disk");
  testsupport::ScopedEnv file("SDL_DISKAUDIOFILE", (tmp.Path() / "played.raw").c_str());
  struct Case {
    bool headless, mute;
    const char* driver;
  } cases[] = {{false, false, "disk"}, {false, true, "dummy"}, {true, false, "dummy"}};
  for (const Case& c : cases) {
    EngineOptions options;
    options.app.headless = c.headless;
    options.mute = c.mute;
    Engine engine(std::move(options));
    // Decoding comes before the driver check on purpose: it must not bring in the real device in a
    // muted or headless run.
    EXPECT_TRUE(AudioClip::FromMemory("ahead", Wav(AudioClip::kRate, 1, 100))) << "headless " << c.headless;
    EXPECT_EQ(AudioSystem::Find()->Driver(), c.driver) << "headless " << c.headless << ", mute " << c.mute;
  }
}

// A machine without a sound device (ALSA asked for a card that is not there): the game says once,
// in English, that sound is off and plays on the dummy driver; ALSA's own lines stay off the
// terminal.
TEST(AudioDeviceTest, WithoutASoundDeviceOneLineSaysSoundIsOff) {
  testsupport::TempDir tmp;
  testsupport::ScopedEnv driver("SDL_AUDIODRIVER", "alsa");
  testsupport::ScopedEnv card("ALSA_CARD", "NoSuchCard");
  const std::filesystem::path errFile = tmp.Path() / "stderr.txt";
  // Text already buffered belongs to the real stderr, so it is flushed before the descriptor is
  // swapped.
  std::fflush(stderr);
  const int saved = dup(STDERR_FILENO);
  const int file = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ASSERT_GE(file, 0);
  // The swap is made on the descriptor because a C library writes there without passing through
  // Log. Until it is undone only EXPECT is used: a failing ASSERT would return and leave stderr
  // pointing at the file.
  dup2(file, STDERR_FILENO);
  close(file);
  std::vector<std::string> errors;
  std::string driverName;
  {
    LogCapture log(LogLevel::Error);
    EngineOptions options;
    options.app.headless = false;
    Engine engine(std::move(options));
    EXPECT_TRUE(AudioClip::FromMemory("ahead", Wav(AudioClip::kRate, 1, 100)));
    // Copied out, as are the log lines, because engine and capture end with this block. Ending
    // them here also puts their shutdown output in the file.
    driverName = AudioSystem::Find()->Driver();
    for (const auto& line : log.Lines()) errors.push_back(line.text);
  }
  // Flushed before the descriptor goes back, or buffered text would reach the terminal and be
  // missing from the file.
  std::fflush(stderr);
  dup2(saved, STDERR_FILENO);
  close(saved);
  std::ifstream in(errFile);
  const std::string printed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(driverName, "dummy");
  EXPECT_EQ(errors, std::vector<std::string>{"No sound device was found: sound is off."});
  EXPECT_EQ(printed.find("ALSA lib"), std::string::npos) << printed;
}

}  // namespace

// Long clips keep their encoded bytes and play on the mixer's music stream, beside decoded ones;
// one stream is heard at a time, so a second cuts the first off.
TEST_F(AudioSourceTest, LongClipsStreamOneAtATimeAndShortOnesAreDecoded) {
  // 22050 * 12 frames at 22050 Hz make 12 s, long enough for Open to choose streaming; the
  // one-second clip below is decoded.
  const auto songBytes = Wav(22050, 1, 22050 * 12);
  auto song = AudioClip::Open("Song", songBytes);
  ASSERT_TRUE(song);
  EXPECT_TRUE(song->Streamed());
  EXPECT_TRUE(song->Samples().empty());
  EXPECT_EQ(song->Encoded().size(), songBytes.size());
  EXPECT_NEAR(song->Length(), 12, 1e-3);
  auto blip = AudioClip::Open("Blip", Wav(AudioClip::kRate, 1, AudioClip::kRate));
  ASSERT_TRUE(blip);
  EXPECT_FALSE(blip->Streamed());
  EXPECT_NEAR(blip->Length(), 1, 1e-3);

  AudioSource& music = node.AddComponent<AudioSource>();
  music.SetClip(song);
  music.SetLoop(true);
  music.SetVolume(0.5f);
  music.Play();
  source.Play();
  // The streamed clip is listed after the decoded one although it started first, which is why
  // index 1 below is the music.
  EXPECT_EQ(Playing(), (std::vector<std::string>{"Beep", "Song"}));
  EXPECT_FLOAT_EQ(audio.NowPlaying()[1].volume, 0.5f);
  music.SetVolume(0.25f);
  EXPECT_FLOAT_EQ(audio.NowPlaying()[1].volume, 0.25f);
  // 780 frames are 13 s against a length of 12; the one-second beep has long ended.
  engine.Frames(60 * 13);  // past its length: it loops
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_EQ(Playing(), std::vector<std::string>{"Song"});
  music.Pause();
  EXPECT_TRUE(Playing().empty());
  music.Play();
  EXPECT_EQ(Playing(), std::vector<std::string>{"Song"});

  AudioSource& other = node.AddComponent<AudioSource>();
  other.SetClip(AudioClip::Open("Other", Wav(22050, 1, 22050 * 11)));
  other.Play();
  EXPECT_EQ(Playing(), std::vector<std::string>{"Other"}) << "the second stream cuts the first off";
  // The music has already lost the stream, so stopping it must leave the stream's new user alone.
  music.Stop();
  EXPECT_EQ(Playing(), std::vector<std::string>{"Other"});
  other.Stop();
  EXPECT_TRUE(Playing().empty());
  music.Play();
  EXPECT_EQ(Playing(), std::vector<std::string>{"Song"}) << "a stopped stream starts again";
}

// A full-screen ad holds every sound where it is and lets go of what the players still play.
TEST_F(AudioSourceTest, SuspendingHoldsEverySoundAndContinueLetsGoOfWhatThePlayersStillPlay) {
  AudioSource& music = node.AddComponent<AudioSource>();
  music.SetClip(AudioClip::Open("Song", Wav(22050, 1, 22050 * 12)));
  music.SetLoop(true);
  music.Play();
  AudioSource& hum = node.AddComponent<AudioSource>();
  hum.SetClip(Tone("Hum", 1.0));
  hum.SetLoop(true);
  hum.Play();
  AudioSource& later = node.AddComponent<AudioSource>();
  later.SetClip(Tone("Later", 5.0));
  ASSERT_EQ(Playing(), (std::vector<std::string>{"Hum", "Song"}));

  // Two calls need two Continues: the first one below still leaves everything silent.
  audio.Suspend();
  audio.Suspend();
  EXPECT_TRUE(Playing().empty());
  later.Play();  // started under the ad: it waits too
  hum.Pause();   // paused by its player meanwhile: it stays paused
  EXPECT_TRUE(Playing().empty());
  audio.Continue();
  EXPECT_TRUE(Playing().empty()) << "calls nest";
  audio.Continue();
  // No frames run in this test, so no clip can end by itself; Hum is absent only because its
  // player paused it.
  EXPECT_EQ(Playing(), (std::vector<std::string>{"Later", "Song"}));
  // The count must stop at zero, or a later Suspend would merely make up for the surplus.
  audio.Continue();
  EXPECT_FALSE(audio.Suspended()) << "one Continue too many changes nothing";
  hum.Play();
  EXPECT_EQ(Playing(), (std::vector<std::string>{"Hum", "Later", "Song"}));
}
