/*
 * Builds keyframe clips from JSON and samples their tracks. LoadFile parses the file and hands the
 * document to FromJson, whose tracks go through the constructor; that is where keys get the time
 * order Sample's binary search relies on. A missing file or damaged data is logged and gives
 * nullopt.
 */
#include "engine/anim/AnimationClip.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

namespace engine::anim {

float ClipTrack::Sample(float time) const {
  if (keys.empty()) return 0;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // The two end checks leave a time strictly inside the keys, so there is a key on either side.
  // With keys 0 at 0 s and 80 at 0.5 s, time 0.25 gives 40.
  auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& b = *next;
  const Keyframe& a = *(next - 1);
  const float span = b.time - a.time;
  return span <= 0 ? b.value : a.value + (b.value - a.value) * ((time - a.time) / span);
}

AnimationClip::AnimationClip(std::string name, std::vector<ClipTrack> tracks, std::optional<float> length)
    : name_(std::move(name)), tracks_(std::move(tracks)) {
  float last = 0;
  for (ClipTrack& t : tracks_) {
    // The sort is stable so that keys sharing a time keep their given order: between the ends,
    // such a pair makes a jump, and the later one holds from that time on.
    std::stable_sort(t.keys.begin(), t.keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    if (!t.keys.empty()) last = std::max(last, t.keys.back().time);
  }
  // A given length wins even when it is shorter than the last key's time; a negative one becomes
  // 0.
  length_ = std::max(length.value_or(last), 0.f);
}

std::optional<AnimationClip> AnimationClip::FromJson(const nlohmann::json& doc, const std::string& origin) {
  try {
    std::vector<ClipTrack> tracks;
    for (const nlohmann::json& t : doc.at("tracks")) {
      ClipTrack track{t.at("path").get<std::string>(), {}};
      for (const nlohmann::json& k : t.at("keys")) track.keys.push_back({k.at("time").get<float>(), k.at("value").get<float>()});
      tracks.push_back(std::move(track));
    }
    std::optional<float> length;
    if (doc.contains("length")) length = doc.at("length").get<float>();
    return AnimationClip(doc.at("name").get<std::string>(), std::move(tracks), length);
  } catch (const nlohmann::json::exception& e) {
    Log::Error("animation clip {0} is damaged: {1}", origin, e.what());
    return std::nullopt;
  }
}

std::optional<AnimationClip> AnimationClip::LoadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  if (!in) {
    Log::Error("animation clip {0} is missing", path.string());
    return std::nullopt;
  }
  // With exceptions turned off, a syntax error comes back as a discarded value.
  nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  if (doc.is_discarded()) {
    Log::Error("animation clip {0} is not JSON", path.string());
    return std::nullopt;
  }
  return FromJson(doc, path.string());
}

}  // namespace engine::anim
