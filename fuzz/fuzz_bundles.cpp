// The bundle reader on arbitrary bytes, as a downloaded bundle may come: the archive, then every
// entry it serves as each kind of asset the game loads from a bundle (text, picture, view
// template, atlas, sound clip), and a template built into nodes. Each must give an asset or a
// logged refusal and never crash, read past its bytes or inflate without a bound.
#include "FuzzGame.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipKind.h"
#include "engine/render/Texture.h"
#include "engine/resources/ResourceBundle.h"
#include "engine/resources/ResourceKind.h"
#include "engine/resources/SpriteAtlas.h"
#include "engine/resources/TextAsset.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// "UI/UIGame.json" is the asset "UI/UIGame"; an atlas's frame list belongs to its picture.
std::string AssetName(const std::string& entry) {
  std::string name = entry.substr(0, entry.rfind('.'));
  if (name.ends_with(".atlas")) name.resize(name.size() - 6);
  return name;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzGame();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace engine::resources;
  std::string error;
  auto bundle = ResourceBundle::FromBytes("fuzz.zip", Bytes(data, data + size), error);
  if (!bundle) {
    if (error.empty()) std::abort();
    return 0;
  }
  for (const std::string& entry : bundle->EntryNames()) {
    bundle->Read(entry);
    const std::string name = AssetName(entry);
    LoadResource<TextAsset>(*bundle, name);
    LoadResource<engine::render::Texture>(*bundle, name);
    LoadResource<SpriteAtlas>(*bundle, name);
    LoadResource<engine::audio::AudioClip>(*bundle, name);
    if (auto view = LoadResource<engine::Template>(*bundle, name)) engine::Node::Destroy(&view->Instantiate(nullptr));
  }
  FuzzGame().Frame();  // the nodes marked for destruction go
  return 0;
}
