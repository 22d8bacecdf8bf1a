#pragma once
// Clips by name, shared by every animation player: added from data (inline in a template) or read
// on first request from "<folder>/<name>.json" (assets/clips unless set). A missing or damaged
// clip is logged once and stays missing.
#include "engine/anim/AnimationClip.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace engine::anim {

class ClipLibrary {
 public:
  static ClipLibrary& Instance();

  void SetFolder(std::filesystem::path folder) { folder_ = std::move(folder); }

  // Replaces a clip of the same name.
  std::shared_ptr<const AnimationClip> Add(AnimationClip clip);
  // The clip, or null.
  std::shared_ptr<const AnimationClip> Find(const std::string& name);

 private:
  std::filesystem::path folder_ = "assets/clips";
  std::map<std::string, std::shared_ptr<const AnimationClip>> clips_;  // null: known missing
};

}  // namespace engine::anim
