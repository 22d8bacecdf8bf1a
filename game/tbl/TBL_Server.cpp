/*
 * Resolves a web address in two steps: the table row or the fallback first, then the setting that
 * may override it.
 */
#include "game/tbl/TBL_Server.h"

#include "engine/core/App.h"

std::string TBL_Server::Url(std::int32_t key, const std::string& fallback) const {
  const TBL_ServerData* row = GetData(key);
  // The fallback serves only when the row is missing; the Url of a present row is taken as it
  // stands.
  const std::string address = row ? row->Url : fallback;
  // A key other than the three known rows has no setting, so its address is returned directly.
  const char* setting = key == kContentRow ? kContentUrlSetting
                        : key == kTimeRow  ? kTimeUrlSetting
                        : key == kLinkRow  ? kLinkUrlSetting
                                           : nullptr;
  return setting ? engine::App::Current().GetSettings().Get(setting, address) : address;
}
