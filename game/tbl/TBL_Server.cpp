#include "game/tbl/TBL_Server.h"

#include "engine/core/App.h"

void TBL_Server::Init() {
  TBL_CfgMgr::Init();
  const engine::Settings& settings = engine::App::Current().GetSettings();
  for (auto& [key, row] : dDataObj) row.Url = settings.Get(kUrlSettingPrefix + key, row.Url);
}
