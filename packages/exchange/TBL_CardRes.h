#pragma once
// The card pictures ("TBL_CardRes"): one record per card number holding a picture file as Base64
// text. A picture is decoded on first use and kept.
#include "engine/render/Sprite.h"
#include "packages/common/table/TBL_CfgMgr.h"
#include "packages/common/table/TBL_DataKey.h"

#include <cstdint>
#include <map>
#include <string>

namespace Exchange::Table {

struct TBL_CardResData : Common::TBL_DataKey {
  std::int32_t key = 0;  // the card number
  std::string data;      // the picture file, Base64

  std::string Only_Key() const override { return std::to_string(key); }
  static constexpr auto Fields() {
    return std::tuple{Common::Field{"key", &TBL_CardResData::key}, Common::Field{"data", &TBL_CardResData::data}};
  }
};

class TBL_CardRes : public Common::TBL_CfgMgr<TBL_CardRes, TBL_CardResData> {
 public:
  // The picture of card `key`, a whole-texture sprite with its pivot at the centre; null for a
  // number the table lacks. A damaged picture is logged and shows magenta.
  engine::render::SpritePtr LoadCard(std::int32_t key);

 private:
  std::map<std::int32_t, engine::render::SpritePtr> dic;
};

}  // namespace Exchange::Table
