#include "tools/sound/Levels.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/App.h"

#include <gtest/gtest.h>

using namespace engine::audio;

namespace {

// The background music, decoded whole (the game streams it through the same decoder), runs from its last frame on into its
// first as smoothly as from any frame to the next nearby; the same music cut 10 ms short clicks.
TEST(ShippedMusic, LoopsWithoutAClick) {
  engine::App app;
  AudioSystem::Install(app, true);
  auto clip = AudioClip::LoadFile(DECANT_SOURCE_DIR "/assets/resources/Audio/Music.ogg");
  ASSERT_TRUE(clip);
  EXPECT_GE(clip->Length(), 30);
  std::vector<float> stereo = Sound::FromPcm(clip->Samples());

  const Sound::Seam seam = Sound::LoopSeam(stereo);
  EXPECT_TRUE(seam.Smooth()) << "step " << seam.jump << " (usual " << seam.usualJump << "), bend " << seam.bend
                             << " (usual " << seam.usualBend << ")";

  stereo.resize(stereo.size() - 2 * 441);
  EXPECT_FALSE(Sound::LoopSeam(stereo).Smooth());
}

}  // namespace
