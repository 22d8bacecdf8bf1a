/*
 * Supplies the Exchange package's default services: table texts, built-in pictures and notices
 * passed on to the Common package. Callers go through Instance(), which follows iFace and is this
 * object until AssembleAppFace replaces it, while Self() keeps reaching these defaults afterwards.
 * The plugged-in pointer is stored without ownership, so its object must outlive every use.
 */
#include "packages/exchange/AppFace.h"

#include "engine/core/LazyInstance.h"
#include "engine/render/Texture.h"
#include "packages/common/model/AppFace.h"
#include "packages/common/util/DecimalText.h"
#include "packages/common/util/TextFormat.h"
#include "packages/common/util/Utils.h"
#include "packages/exchange/TBL_Exchange_Language.h"

namespace Exchange {

AppFace& AppFace::Self() {
  return engine::LazyInstance<AppFace>::Get([] { return new AppFace(); });
}

void AppFace::PlayClickAuio(std::int32_t) {}

std::string AppFace::GetCountryCode() { return "US"; }

void AppFace::RefreshLanguage() {}

std::string AppFace::GetLanguage_Exchange(const std::string& key) {
  return Table::TBL_Exchange_Language::Instance().GetLanguage(key);
}

std::string AppFace::GetLanguage_Exchange(const std::string& key, const std::vector<std::string>& args) {
  // The pattern comes from the one-argument overload, which is virtual, so an override of it
  // changes this text too.
  return Common::TextFormat::Format(GetLanguage_Exchange(key), args);
}

void AppFace::Notice(const std::string& str) { Common::AppFace::Self().Notice(str); }

void AppFace::NoticeMsg(const std::string& str) { Common::AppFace::Self().NoticeMsg(str); }

engine::render::SpritePtr AppFace::LoadAbGooods_Sprite(std::string_view aBType, std::string_view abName) {
  // The cast is unchecked; it relies on the lookup being asked for the Texture kind. An empty
  // result becomes a null sprite.
  auto texture = std::static_pointer_cast<engine::render::Texture>(Common::AppFace::FindBuiltIn(
      aBType, abName, engine::resources::ResourceKindOf<engine::render::Texture>()));
  return texture ? Common::Utils::TextureToSprite(texture) : nullptr;
}

std::string AppFace::GetCurrencyValue(float value) { return Common::DecimalText::Format(value); }

}  // namespace Exchange
