#pragma once
// The game's web addresses ("TBL_Server"): row 1 the base of content fetched by name, row 2 the
// time service, row 3 the page the settings' link opens. A setting "serverUrl<Key>" (for example
// "serverUrl2") replaces a row's address; the table's value is the default.
#include "packages/common/TBL_CfgMgr.h"
#include "packages/common/TBL_DataKey.h"

#include <cstdint>
#include <string>

struct TBL_ServerData : Common::TBL_DataKey {
  std::int32_t Key = 0;
  std::string Url;  // an absolute address
  std::string r;    // a note for designers

  std::string Only_Key() const override { return std::to_string(Key); }
  static constexpr auto Fields() {
    using D = TBL_ServerData;
    return std::tuple{Common::Field{"Key", &D::Key}, Common::Field{"Url", &D::Url}, Common::Field{"r", &D::r}};
  }
};

class TBL_Server : public Common::TBL_CfgMgr<TBL_Server, TBL_ServerData> {
 public:
  static constexpr const char* kUrlSettingPrefix = "serverUrl";

 protected:
  void Init() override;
};
