/*
 * Keeps one map from name to shared clip, filled by Add or by the first Find of a name.
 */
#include "engine/anim/ClipLibrary.h"

#include "engine/core/LazyInstance.h"
#include "engine/core/Log.h"

namespace engine::anim {

ClipLibrary& ClipLibrary::Instance() {
  return LazyInstance<ClipLibrary>::Get([] { return new ClipLibrary(); });
}

std::shared_ptr<const AnimationClip> ClipLibrary::Add(AnimationClip clip) {
  auto shared = std::make_shared<const AnimationClip>(std::move(clip));
  // Players that hold a replaced clip keep the old one.
  clips_[shared->Name()] = shared;
  return shared;
}

std::shared_ptr<const AnimationClip> ClipLibrary::Find(const std::string& name) {
  auto it = clips_.find(name);
  if (it != clips_.end()) return it->second;
  std::shared_ptr<const AnimationClip> found;
  if (auto clip = AnimationClip::LoadFile(folder_ / (name + ".json"))) {
    // A differing name is only logged: the clip is still filed under the name asked for.
    if (clip->Name() != name) Log::Error("animation clip file {0}.json names itself {1}", name, clip->Name());
    found = std::make_shared<const AnimationClip>(std::move(*clip));
  }
  // A null is stored too, so a failed name is not read from disk again.
  clips_[name] = found;
  return found;
}

}  // namespace engine::anim
