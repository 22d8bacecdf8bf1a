#pragma once
// The audio table ("TBL_Audio"): one record per audio id, naming its clip in the "Audio" group.
#include "packages/common/table/TBL_CfgMgr.h"
#include "packages/common/table/TBL_DataKey.h"

#include <cstdint>
#include <string>

namespace Common::Table {

struct TBL_AudioData : TBL_DataKey {
  std::int32_t Key = 0;
  std::string name;         // the clip's resource name in the "Audio" group
  std::int32_t type = 0;    // 1 music, 2 sound; a note for designers, not read by the game
  std::int32_t volume = 0;  // percent
  bool loop = false;        // music played from this record loops
  std::string r;            // a note for designers

  std::string Only_Key() const override { return std::to_string(Key); }
  static constexpr auto Fields() {
    using D = TBL_AudioData;
    return std::tuple{Field{"Key", &D::Key},       Field{"name", &D::name}, Field{"type", &D::type},
                      Field{"volume", &D::volume}, Field{"loop", &D::loop}, Field{"r", &D::r}};
  }
};

class TBL_Audio : public TBL_CfgMgr<TBL_Audio, TBL_AudioData> {
 protected:
  void Init() override;
};

}  // namespace Common::Table
