#include "packages/exchange/TBL_CardRes.h"

#include "packages/common/util/Utils.h"

namespace Exchange::Table {

engine::render::SpritePtr TBL_CardRes::LoadCard(std::int32_t key) {
  if (auto it = dic.find(key); it != dic.end()) return it->second;
  const TBL_CardResData* record = GetData(key);
  if (!record) return nullptr;
  engine::render::SpritePtr sprite = Common::Utils::TextureToSprite(Common::Utils::Base64ToTexture(record->data));
  dic[key] = sprite;
  return sprite;
}

}  // namespace Exchange::Table
