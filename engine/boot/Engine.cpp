/*
 * Builds the standard services inside one App and wires them together. The App owns them and the
 * Engine keeps plain pointers for its getters. Construction order matters: a service comes after
 * those it is handed, and the App tears down in reverse, so it also goes before them. Component
 * types, script commands and the animation clip resolver are registered once their registries
 * exist.
 */
#include "engine/boot/Engine.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/ClipLibrary.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/Input.h"
#include "engine/render/NullBackend.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureLibrary.h"
#include "engine/scene/Assets.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/script/BuiltinCommands.h"
#include "engine/script/ScriptRegistry.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiScript.h"

#include <memory>

namespace engine {

// `options` is taken by value so that the App's options, the save store, the backend and the
// pictures can each be moved out of it.
Engine::Engine(EngineOptions options) : app_(std::move(options.app)) {
  assets_ = &app_.AddService(std::make_unique<Assets>(options.assets.empty() ? Assets::DefaultRoot() : options.assets));
  components_ = &app_.AddService(std::make_unique<ComponentRegistry>());
  templates_ = &app_.AddService(std::make_unique<TemplateLibrary>(*assets_));
  graph_ = &app_.AddService(std::make_unique<SceneGraph>(app_));
  // Holds references to the graph and the assets, so it must be created after both.
  scenes_ = &app_.AddService(std::make_unique<SceneManager>(app_, *graph_, *assets_));
  input_ = &app_.AddService(std::make_unique<Input>(app_));
  // A given store is moved in and owned by the App from here on.
  saves_ = options.saves ? &app_.AddService(std::move(options.saves)) : &SaveStore::InstallInMemory(app_);

  render_ = &render::RenderSystem::Install(
      app_, options.backend ? std::move(options.backend) : std::make_unique<render::NullBackend>());
  textures_ = &app_.AddService(
      std::make_unique<render::TextureLibrary>(assets_->Path("resources/Textures"), std::move(options.pictures)));
  textures_->ResolveThrough(*assets_);
  // Every five seconds at 60 frames a second, and between two scenes, so that the pictures of the
  // last (a level's background) are gone before the next decodes its own.
  textures_->ReleaseUnusedEvery(app_.Loop(), 300);
  scenes_->OnUnloaded([this] { textures_->ReleaseUnused(); });
  // Headless is read back from the App because `options.app` was moved into it. Either flag alone
  // is enough to silence the sound.
  audio::AudioSystem::Install(app_, app_.Options().headless || options.mute);
  app_.AddService(std::make_unique<audio::AudioClipLibrary>(assets_->Path("resources/Audio"))).ResolveThrough(*assets_);
  scripts_ = &app_.AddService(std::make_unique<ScriptRegistry>());
  BuiltinCommands::Add(*scripts_);
  ui::AddUiScript(*scripts_);

  BoxCollider2D::Register(*components_);
  anim::AnimationPlayer::Register(*components_);
  audio::AudioSource::Register(*components_);
  render::RegisterRenderComponents(*components_);
  ui::RegisterUiComponents(*components_);
  anim::ClipLibrary::Instance().SetFolder(assets_->Path("clips"));
  // The resolver captures nothing and asks for the library at each lookup, so it holds no pointer
  // that could go stale.
  assets_->SetResolver<anim::AnimationClip>(
      [](const std::string& name) { return anim::ClipLibrary::Instance().Find(name); });
}

// The nodes go first, while every service their components hold on to is still there.
Engine::~Engine() { graph_->Clear(); }

}  // namespace engine
