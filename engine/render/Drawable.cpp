#include "engine/render/Drawable.h"

#include "engine/core/App.h"
#include "engine/render/RenderSystem.h"

namespace engine::render {

Drawable::~Drawable() {
  // A node torn down without OnDisable (the process ending) must not leave us registered.
  if (registeredOn_ && App::HasCurrent())
    if (auto* system = App::Current().FindService<RenderSystem>()) system->Unregister(*this, *registeredOn_);
}

void Drawable::OnEnable() {
  if (auto* system = App::Current().FindService<RenderSystem>()) {
    registeredOn_ = &GetNode();
    system->Register(*this, *registeredOn_);
  }
}

void Drawable::OnDisable() {
  if (!registeredOn_) return;
  if (auto* system = App::Current().FindService<RenderSystem>()) system->Unregister(*this, *registeredOn_);
  registeredOn_ = nullptr;
}

}  // namespace engine::render
