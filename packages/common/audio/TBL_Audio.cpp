/*
 * Sets the table up through the base class, then logs its name.
 */
#include "packages/common/audio/TBL_Audio.h"

namespace Common::Table {

void TBL_Audio::Init() {
  TBL_CfgMgr::Init();
  engine::Log::Debug("{0}", TableName());
}

}  // namespace Common::Table
