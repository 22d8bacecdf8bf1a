#pragma once
// Sound clips as a kind of resource: "<name>.ogg", else "<name>.wav", decoded from the packaged
// folder or a bundle's entry alike (ResMgr::LoadAb<engine::audio::AudioClip>). Clips never change
// once decoded.
#include "engine/audio/AudioClip.h"
#include "engine/resources/ResourceKind.h"

namespace engine::resources {

template <>
const ResourceKind& ResourceKindOf<audio::AudioClip>();

}  // namespace engine::resources
