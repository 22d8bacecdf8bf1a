#pragma once
// The framework's sample table ("DataGameCfg"): not read by the game, it shows every kind of
// field a table record may have.
#include "packages/common/table/TBL_CfgMgr.h"
#include "packages/common/table/TBL_DataKey.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Common::Table {

enum class enType : std::int32_t { en_0 = 0, en_1 = 1, en_2 = 2, en_3 = 3, en_4 = 4 };

struct DataGameType : TBL_DataKey {
  std::int32_t id = 0;
  std::string str;
  double dou = 0;
  bool bo = false;
  enType en = enType::en_0;
  std::vector<std::int32_t> li_i;
  std::vector<double> li_d;
  std::vector<bool> li_b;
  std::vector<enType> li_e;
  std::vector<std::string> li_s;

  std::string Only_Key() const override { return std::to_string(id); }
  static constexpr auto Fields() {
    using D = DataGameType;
    return std::tuple{Field{"id", &D::id},     Field{"str", &D::str},   Field{"dou", &D::dou}, Field{"bo", &D::bo},
                      Field{"en", &D::en},     Field{"li_i", &D::li_i}, Field{"li_d", &D::li_d},
                      Field{"li_b", &D::li_b}, Field{"li_e", &D::li_e}, Field{"li_s", &D::li_s}};
  }
};

class DataGameCfg : public TBL_CfgMgr<DataGameCfg, DataGameType> {};

}  // namespace Common::Table
