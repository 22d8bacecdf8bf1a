#pragma once
// A named clip of keyframes: each track turns one descendant node (by slash-separated path from
// the player's node) about z, with linear interpolation between keys in degrees and the end keys
// held outside them. Read from JSON:
//   {"name": "Bottle_Rot_L_0", "length": 1.0,
//    "tracks": [{"path": "BottleImg", "keys": [{"time": 0, "value": 0}, {"time": 0.5, "value": 80}]}]}
// "length" is optional (the last key's time by default).
#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine::anim {

struct Keyframe {
  float time = 0;
  float value = 0;  // rotation about z, degrees
};

struct ClipTrack {
  std::string path;
  std::vector<Keyframe> keys;  // sorted by time
  float Sample(float time) const;
};

class AnimationClip {
 public:
  AnimationClip() = default;
  AnimationClip(std::string name, std::vector<ClipTrack> tracks, std::optional<float> length = {});

  // Damaged data gives a logged error naming `origin` and nothing.
  static std::optional<AnimationClip> FromJson(const nlohmann::json& doc, const std::string& origin);
  static std::optional<AnimationClip> LoadFile(const std::filesystem::path& path);

  const std::string& Name() const { return name_; }
  float Length() const { return length_; }
  const std::vector<ClipTrack>& Tracks() const { return tracks_; }

 private:
  std::string name_;
  std::vector<ClipTrack> tracks_;
  float length_ = 0;
};

}  // namespace engine::anim
