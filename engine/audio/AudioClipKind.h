#pragma once
// Sound clips as a kind of resource: "<name>.ogg", else "<name>.wav", from the packaged folder or
// a bundle's entry alike (ResMgr::LoadAb<engine::audio::AudioClip>): long clips stream, short
// ones are decoded (AudioClip::Open). Clips never change once read.
#include "engine/audio/AudioClip.h"
#include "engine/resources/ResourceKind.h"

namespace engine::resources {

template <>
const ResourceKind& ResourceKindOf<audio::AudioClip>();

}  // namespace engine::resources
