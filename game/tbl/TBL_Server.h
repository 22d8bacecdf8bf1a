#pragma once
// The game's web addresses ("TBL_Server"): row 1 the base of content fetched by name, row 2 the
// time service, row 3 the page the settings' link opens. Each row's address is also a setting
// ("abUrl", "timeUrl", "linkUrl") whose default is the table's value.
#include "packages/common/table/TBL_CfgMgr.h"
#include "packages/common/table/TBL_DataKey.h"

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
  static constexpr std::int32_t kContentRow = 1;
  static constexpr std::int32_t kTimeRow = 2;
  static constexpr std::int32_t kLinkRow = 3;
  static constexpr const char* kContentUrlSetting = "abUrl";
  static constexpr const char* kTimeUrlSetting = "timeUrl";
  static constexpr const char* kLinkUrlSetting = "linkUrl";

  // The address of row `key`: its setting when one is given, else the row's Url, else (a table
  // that lacks the row) `fallback`.
  std::string Url(std::int32_t key, const std::string& fallback = "") const;
};
