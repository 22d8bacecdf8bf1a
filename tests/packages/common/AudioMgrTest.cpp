/*
 * Drives the static audio calls against a small table of clips and checks what is heard, at what
 * volume and for how long. The fixture writes the table and the wave files, then steps frames for
 * game time and moves a separate wall clock for the spacing of one-shots. Music and plain sounds
 * use reusable players held on one host node, one per clip, while PlaySound3D gives each play a
 * child node of its own. Music and sound each have a stored switch, and the last music asked for
 * is remembered so that PlayCurBGM can start it again.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/boot/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneGraph.h"
#include "packages/common/model/AppFace.h"
#include "packages/common/audio/AudioManageObj.h"
#include "packages/common/audio/AudioMgr.h"
#include "tests/support/TableAssets.h"
#include "tests/support/WavBytes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Common::AudioMgr;
using engine::audio::AudioSource;

namespace {

// Records the vibrations that reach the facade.
class VibrationFace : public Common::AppFace {
 public:
  // Only records, without calling the base, so the list shows exactly which requests passed the
  // switch.
  void Vibrate(std::int32_t l) override { lengths.push_back(l); }
  std::vector<std::int32_t> lengths;
};

// An audio table over clips of known lengths, on the dummy driver; frames step 1/60 s and the
// game's clock (the device's, unsynchronised) is the test's.
class AudioMgrTest : public ::testing::Test {
 protected:
  testsupport::TableAssets assets;
  engine::Engine engine{engine::EngineOptions{{}, assets.Root()}};
  // In seconds, whereas the gap given to PlaySound3D is in milliseconds: a gap of 500 is 0.5 here.
  // Stepping frames does not change it.
  double wall = 1'700'000'000.0;

  void SetUp() override {
    ASSERT_EQ(engine::audio::AudioSystem::Find()->Driver(), "dummy");
    // Volume is a percentage of full: 80 plays at 0.8. The tests play the type 1 records as music
    // and the type 2 records as sounds. Ids 1 and 7 share the clip Pour at different volumes,
    // which shows what is kept per clip and what per record.
    assets.Table("TBL_Audio", R"([
      {"Key": 1, "name": "Pour", "type": 2, "volume": 80, "loop": false, "r": ""},
      {"Key": 2, "name": "Chime", "type": 2, "volume": 90, "loop": false, "r": ""},
      {"Key": 3, "name": "MusicA", "type": 1, "volume": 50, "loop": true, "r": ""},
      {"Key": 4, "name": "Jingle", "type": 1, "volume": 60, "loop": false, "r": ""},
      {"Key": 5, "name": "Calm", "type": 1, "volume": 40, "loop": true, "r": ""},
      {"Key": 6, "name": "Missing", "type": 2, "volume": 80, "loop": false, "r": ""},
      {"Key": 7, "name": "Pour", "type": 2, "volume": 40, "loop": false, "r": "the same clip as 1"},
      {"Key": 8, "name": "Broken", "type": 2, "volume": 80, "loop": false, "r": "not a clip"}
    ])");
    Clip("Pour", 1.0);
    Clip("Chime", 0.5);
    Clip("MusicA", 1.0);
    Clip("Jingle", 1.0);
    Clip("Calm", 1.0);
    // This file exists but holds no wave data, so id 8 fails at decoding, while id 6 fails because
    // it has no file at all.
    assets.Raw("resources/Audio/Broken.wav", std::string(300, 'Z'));
    // The lambda reads wall through the fixture at each call, so a test changes the time simply by
    // assigning to it.
    engine.GetApp().GetTime().SetWallClock([this] { return wall; });
  }
  void Clip(const std::string& name, double seconds) {
    const auto wav = testsupport::Wav(engine::audio::AudioClip::kRate, 1, static_cast<int>(seconds * engine::audio::AudioClip::kRate));
    assets.Raw("resources/Audio/" + name + ".wav", std::string(wav.begin(), wav.end()));
  }
  // Adding 0.5 rounds to the nearest frame, so a product that lands just under a whole number does
  // not lose one: 0.7 s is 42 frames and 0.25 s is 15.
  void Seconds(double seconds) { engine.Frames(static_cast<int>(seconds * 60 + 0.5)); }

  // A clip is listed once per source playing it, so overlapping plays show up as repeated names.
  std::vector<std::string> Playing() const {
    std::vector<std::string> names;
    for (const auto& p : engine::audio::AudioSystem::Find()->NowPlaying()) names.push_back(p.clip);
    return names;
  }
  // Null until a play has needed the host, and again after it is destroyed.
  engine::Node* Host() { return engine.Graph().FindRoot("AudioMgr"); }
  // The reusable player of a clip on the host node.
  AudioSource* PlayerOf(const std::string& clip) {
    // Looks at the host's own components, not at its children, so one-shots are not found. The
    // host must exist when this is called.
    for (AudioSource* source : Host()->GetComponents<AudioSource>())
      if (source->Clip()->Name() == clip) return source;
    return nullptr;
  }
  using Names = std::vector<std::string>;
};

TEST_F(AudioMgrTest, SwitchesAreOnUntilStoredOffAndAreStoredAsOneOrZero) {
  EXPECT_TRUE(AudioMgr::orMusic());
  EXPECT_TRUE(AudioMgr::orSound());
  EXPECT_TRUE(AudioMgr::orVibrate());
  AudioMgr::SetOrMusic(false);
  AudioMgr::SetOrVibrate(false);
  EXPECT_EQ(engine.Saves().GetInt("orMusic", -1), 0);
  EXPECT_EQ(engine.Saves().GetInt("orVibrate", -1), 0);
  EXPECT_FALSE(AudioMgr::orMusic());
  AudioMgr::SetOrMusic(true);
  EXPECT_EQ(engine.Saves().GetInt("orMusic", -1), 1);
  // Written straight to the store, since the setters store just 0 or 1.
  engine.Saves().SetInt("orSound", 2);
  EXPECT_FALSE(AudioMgr::orSound()) << "only a stored 1 is on";
}

TEST_F(AudioMgrTest, MusicAskedForWhileOffPlaysOnceMusicIsBackOn) {
  EXPECT_FALSE(AudioMgr::PlayCurBGM()) << "no music asked for yet";
  EXPECT_EQ(Host(), nullptr);
  AudioMgr::SetOrMusic(false);
  // The request is remembered although nothing plays, which is what lets PlayCurBGM start id 5
  // below.
  AudioMgr::PlayBGM(5);
  engine.Frame();
  EXPECT_EQ(Playing(), Names{});
  EXPECT_EQ(Host(), nullptr) << "nothing is loaded for a request that plays nothing";
  AudioMgr::SetOrMusic(true);
  EXPECT_TRUE(AudioMgr::PlayCurBGM());
  EXPECT_EQ(Playing(), Names{"Calm"});
  EXPECT_TRUE(PlayerOf("Calm")->Loop());
  EXPECT_FLOAT_EQ(PlayerOf("Calm")->Volume(), 0.4f);
}

TEST_F(AudioMgrTest, MusicSwitchedOffAndOnAgainPlaysTheSameMusicOnItsOwnPlayer) {
  AudioMgr::PlayBGM(3);
  // Longer than the one-second clip, so it can still be playing only by looping.
  Seconds(2.5);
  EXPECT_EQ(Playing(), Names{"MusicA"}) << "music loops";
  // Kept to show that the restart reuses this player instead of adding a second one to the host.
  AudioSource* player = PlayerOf("MusicA");
  AudioMgr::SetOrMusic(false);
  AudioMgr::PauseAllBGM();
  Seconds(0.5);
  EXPECT_EQ(Playing(), Names{});
  AudioMgr::SetOrMusic(true);
  EXPECT_TRUE(AudioMgr::PlayCurBGM());
  EXPECT_EQ(Playing(), Names{"MusicA"});
  EXPECT_EQ(PlayerOf("MusicA"), player);
  EXPECT_EQ(Host()->GetComponents<AudioSource>().size(), 1u);
}

TEST_F(AudioMgrTest, OneMusicAtATimeAndMusicPlayedAgainStartsFromItsBeginning) {
  AudioMgr::PlayBGM(4);
  Seconds(0.5);
  AudioMgr::PlayBGM(3);
  EXPECT_EQ(Playing(), Names{"MusicA"});
  AudioMgr::PlayBGM(4);
  EXPECT_EQ(Playing(), Names{"Jingle"});
  // Jingle had already played for 0.5 s of its 1 s. Resumed, it would end 0.5 s from here; started
  // over, it is still playing at 0.7 s and has ended by 1.2 s.
  Seconds(0.7);
  EXPECT_EQ(Playing(), Names{"Jingle"}) << "a second's clip resumed at half a second would have ended";
  Seconds(0.5);
  EXPECT_EQ(Playing(), Names{}) << "Jingle does not loop";
}

TEST_F(AudioMgrTest, ASoundPlayedAgainStartsOverOnItsOnePlayer) {
  AudioSource* first = AudioMgr::PlaySound(1);
  ASSERT_NE(first, nullptr);
  engine.Frame();
  EXPECT_EQ(AudioMgr::PlaySound(1), first);
  EXPECT_EQ(Playing(), Names{"Pour"});
  EXPECT_FLOAT_EQ(first->Volume(), 0.8f);
  EXPECT_EQ(AudioMgr::PlaySound(7), first) << "one player per clip, at the record's volume";
  EXPECT_FLOAT_EQ(first->Volume(), 0.4f);
}

TEST_F(AudioMgrTest, OneShotsOverlapUnlessTheirClipStartedWithinTheGap) {
  // The arguments are the id, the gap in milliseconds and the volume ratio; a ratio of -1 leaves
  // the record's volume as it is.
  AudioSource* a = AudioMgr::PlaySound3D(1, 0, -1);
  AudioSource* b = AudioMgr::PlaySound3D(1, 0, -1);
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  EXPECT_EQ(Playing(), (Names{"Pour", "Pour"})) << "with no gap, two in one frame overlap";

  ASSERT_NE(AudioMgr::PlaySound3D(2, 500, -1), nullptr) << "a clip's first play always passes";
  wall += 0.499;
  EXPECT_EQ(AudioMgr::PlaySound3D(2, 500, -1), nullptr);
  // The total is now the full 500 ms, and the gap itself is enough. Near 1.7e9 a double resolves
  // only about 2.4e-7 s, so the difference need not come out as exactly 0.5 and the comparison has
  // to tolerate that.
  wall += 0.001;
  EXPECT_NE(AudioMgr::PlaySound3D(2, 500, -1), nullptr) << "exactly the gap after the last start";
  // The last accepted start now lies 10 s in the future, so the elapsed time is negative and below
  // the gap.
  wall -= 10;
  EXPECT_EQ(AudioMgr::PlaySound3D(2, 500, -1), nullptr) << "a clock set back holds the clip back";

  // Pour was started only by the two plays with gap 0 at the top, so this refusal also shows that
  // plays without a gap record their start time. The clock stands 9.5 s before those starts.
  EXPECT_EQ(AudioMgr::PlaySound3D(7, 500, -1), nullptr) << "the spacing is per clip, and id 7 plays Pour too";
}

TEST_F(AudioMgrTest, AOneShotPlaysAtTheRecordsVolumeTimesTheRatio) {
  // 0.8 from the record times 0.5 is 0.4. A ratio of 0 really mutes the play; only the negative
  // one stands for the record's own volume.
  EXPECT_FLOAT_EQ(AudioMgr::PlaySound3D(1, 0, 0.5f)->Volume(), 0.4f);
  EXPECT_FLOAT_EQ(AudioMgr::PlaySound3D(1, 0, -1)->Volume(), 0.8f);
  EXPECT_FLOAT_EQ(AudioMgr::PlaySound3D(1, 0, 0)->Volume(), 0.f);
}

TEST_F(AudioMgrTest, AOneShotsNodeGoesAfterItsClipsLengthEvenWhenPausedEarly) {
  AudioSource* chime = AudioMgr::PlaySound3D(2, 0, -1);
  ASSERT_NE(chime, nullptr);
  // The id is kept because the node is destroyed later, when the chime pointer may no longer be
  // used.
  const std::uint64_t id = chime->GetNode().Id();
  EXPECT_EQ(chime->GetNode().Parent(), Host());
  EXPECT_EQ(chime->GetNode().Name(), "Chime");
  // Pausing shows that the removal goes by the clip's length and not by the end of playback: the
  // 0.5 s clip's node is still there after 0.4 s and gone after 0.6 s.
  chime->Pause();
  Seconds(0.4);
  EXPECT_NE(engine.Graph().FindById(id), nullptr);
  Seconds(0.2);
  EXPECT_EQ(engine.Graph().FindById(id), nullptr);
  EXPECT_EQ(Host()->ChildCount(), 0u);
}

TEST_F(AudioMgrTest, StopBGMFadesTheMusicOutOverHalfASecondThenPausesIt) {
  AudioMgr::PlayBGM(3);
  engine.Frame();
  AudioMgr::StopBGM("MusicA");
  // A name that matches no music is ignored and leaves the fade of MusicA running.
  AudioMgr::StopBGM("NoSuchMusic");
  // About half way through the fade from 0.5 to 0. Only the bounds are checked, because the exact
  // value depends on which frame each step falls.
  Seconds(0.25);
  AudioSource* music = PlayerOf("MusicA");
  EXPECT_GT(music->Volume(), 0.f);
  EXPECT_LT(music->Volume(), 0.5f);
  EXPECT_TRUE(music->IsPlaying());
  // 0.55 s in total, just past the half-second fade, so both the silence and the pause have
  // happened.
  Seconds(0.3);
  EXPECT_FALSE(music->IsPlaying());
  EXPECT_FLOAT_EQ(music->Volume(), 0.f);
  // The fade left the volume at 0, so starting again has to set the record's 0.5 as well as play.
  EXPECT_TRUE(AudioMgr::PlayCurBGM());
  EXPECT_FLOAT_EQ(music->Volume(), 0.5f);
  EXPECT_TRUE(music->IsPlaying());
}

TEST_F(AudioMgrTest, MusicPlayedDuringItsFadeOutKeepsPlaying) {
  AudioMgr::PlayBGM(3);
  engine.Frame();
  AudioMgr::StopBGM("MusicA");
  Seconds(0.2);
  // The fade has about 0.3 s left. If this play did not cancel it, the music would be silent and
  // paused within the 0.5 s that follow.
  AudioMgr::PlayBGM(3);
  Seconds(0.5);
  EXPECT_EQ(Playing(), Names{"MusicA"});
  EXPECT_FLOAT_EQ(PlayerOf("MusicA")->Volume(), 0.5f);
}

TEST_F(AudioMgrTest, StopAllSoundStopsTheReusablePlayersOnly) {
  AudioMgr::PlaySound(1);
  AudioMgr::PlaySound3D(2, 0, -1);
  AudioMgr::PlayBGM(3);
  AudioMgr::StopAllSound();
  // The reusable Pour player stops, while the one-shot Chime and the music go on. StopAllMg then
  // stops the music and still leaves the one-shot alone.
  EXPECT_EQ(Playing(), (Names{"Chime", "MusicA"}));
  AudioMgr::StopAllMg();
  EXPECT_EQ(Playing(), Names{"Chime"});
}

TEST_F(AudioMgrTest, WithSoundOffNoSoundPlays) {
  AudioMgr::SetOrSound(false);
  EXPECT_EQ(AudioMgr::PlaySound(1), nullptr);
  EXPECT_EQ(AudioMgr::PlaySound3D(1, 0, -1), nullptr);
  AudioMgr::PlayBGM(3);
  EXPECT_EQ(Playing(), Names{"MusicA"}) << "music has its own switch";
}

TEST_F(AudioMgrTest, UnknownIdsAndMissingOrUndecodableClipsPlayNothingAndTheClipIsLogged) {
  engine::LogCapture log;
  AudioMgr::PlayBGM(99);
  // Nothing was asked for before id 99, so a false here means the unknown id did not become the
  // current music.
  EXPECT_FALSE(AudioMgr::PlayCurBGM()) << "an unknown id is not remembered";
  EXPECT_EQ(AudioMgr::PlaySound(99), nullptr);
  EXPECT_EQ(AudioMgr::PlaySound3D(99, 0, -1), nullptr);
  EXPECT_EQ(AudioMgr::PlaySound(6), nullptr);
  EXPECT_EQ(AudioMgr::PlaySound3D(6, 0, -1), nullptr);
  EXPECT_TRUE(log.Contains("Audio/Missing", engine::LogLevel::Error));
  EXPECT_EQ(AudioMgr::PlaySound3D(8, 0, -1), nullptr) << "a clip that does not decode";
  EXPECT_TRUE(log.Contains("Broken", engine::LogLevel::Error));
  engine.Frame();
  EXPECT_EQ(Playing(), Names{});
  EXPECT_NE(AudioMgr::PlaySound(1), nullptr) << "the clips that loaded play";
}

TEST_F(AudioMgrTest, VibrationReachesTheFacadeOnlyWhenSwitchedOn) {
  VibrationFace face;
  // The facade is given the address of a local, so the default must be put back before face goes
  // out of scope. A fatal assertion between the two calls would return early and skip that.
  Common::AppFace::Self().AssembleAppFace(&face);
  AudioMgr::Vibrate(150);
  AudioMgr::SetOrVibrate(false);
  AudioMgr::Vibrate(150);
  AudioMgr::SetOrVibrate(true);
  AudioMgr::Vibrate(40);
  Common::AppFace::Self().AssembleAppFace(&Common::AppFace::Self());
  EXPECT_EQ(face.lengths, (std::vector<std::int32_t>{150, 40}));
}

TEST_F(AudioMgrTest, TheHostNodeOutlivesSceneLoadsAndComesBackIfDestroyed) {
  ASSERT_NE(AudioMgr::PlaySound(1), nullptr);
  ASSERT_NE(Host(), nullptr);
  EXPECT_TRUE(Host()->KeptAcrossLoads());
  EXPECT_NE(Host()->GetComponent<AudioMgr>(), nullptr);
  engine::Node::Destroy(Host());
  engine.Frame();
  // The old host and its players are gone, so this play has to build a new host and load a player
  // onto it instead of using stale pointers.
  AudioSource* again = AudioMgr::PlaySound(1);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(&again->GetNode(), Host());
  EXPECT_EQ(Playing(), Names{"Pour"});
}

TEST_F(AudioMgrTest, TheFadeInRisesToHalfVolumeInTwentyFiveSteps) {
  AudioMgr::PlayBGM(3);
  AudioSource* music = PlayerOf("MusicA");
  // Calls the fade component directly with 1, the rising direction. Half volume in 25 steps is 0.5
  // / 25 = 0.02 a step.
  Host()->GetComponent<Common::AudioManageObj>()->PlayBg(*music, 1);
  EXPECT_FLOAT_EQ(music->Volume(), 0.02f) << "the first step at once";
  Seconds(0.5);
  // A step each 0.05 s is one in three frames, so about ten more steps follow the first: 0.02 + 10
  // * 0.02 = 0.22, inside the bounds.
  EXPECT_GT(music->Volume(), 0.1f);
  EXPECT_LT(music->Volume(), 0.25f) << "a step each 0.05 s of game time at most";
  // The remaining steps need 1.2 s counted from the first one; 2 s have passed by the end of this
  // wait.
  Seconds(1.5);
  EXPECT_FLOAT_EQ(music->Volume(), 0.5f);
  Seconds(1);
  EXPECT_FLOAT_EQ(music->Volume(), 0.5f) << "and no further";
}

}  // namespace
