#include "packages/common/audio/AudioManageObj.h"

#include "engine/audio/AudioSource.h"

namespace Common {

namespace {
constexpr float kFadeInTop = 0.5f;
constexpr float kFadeInStep = 0.02f;
constexpr double kFadeInWait = 0.05;
}  // namespace

void AudioManageObj::PlayBg(engine::audio::AudioSource& audioSource, float) { StartRoutine(FadeInIE(&audioSource)); }

engine::Routine AudioManageObj::FadeInIE(engine::audio::AudioSource* audioSource) {
  audioSource->SetVolume(0);
  // Counted in steps, so that 25 of them land on the top exactly.
  for (int step = 1; audioSource->Volume() < kFadeInTop; ++step) {
    audioSource->SetVolume(static_cast<float>(step) * kFadeInStep);
    co_await engine::WaitForSeconds{kFadeInWait};
  }
}

}  // namespace Common
