#pragma once
// Base of every config table: one singleton per table class T, which on first use fetches the
// text resource named after T from the "Table" group (through the Common facade), unscrambles it
// with the table key, reads it as a JSON list of T1 records (RecordFields) and indexes them by
// their Only_Key in the order of the text. A text that cannot be read as a list is logged and the
// table stays empty; a record that cannot be read (a null, a field of the wrong kind) or repeats a
// key is logged, and the table keeps the records before it.
#include "engine/core/LazyInstance.h"
#include "engine/core/Log.h"
#include "packages/common/table/OrderedDic.h"
#include "packages/common/table/RecordFields.h"
#include "packages/common/table/SimpleClassName.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Common {

// The unscrambled text of the table asset `name`; throws when there is none.
std::string ReadTableText(const std::string& name);
// The same from the packaged (built-in) resources, wherever the game's content comes from.
std::string ReadBuiltInTableText(const std::string& name);
// The text parsed as a JSON list; throws naming what is wrong.
nlohmann::json ParseTableList(const std::string& text);
void LogTableFailure(const std::string& name, const std::exception& failure, std::size_t kept);

template <typename T, typename T1>
class TBL_CfgMgr {
 public:
  using Dic = OrderedDic<T1>;

  virtual ~TBL_CfgMgr() = default;
  TBL_CfgMgr(const TBL_CfgMgr&) = delete;
  TBL_CfgMgr& operator=(const TBL_CfgMgr&) = delete;

  // The table, loaded before it is first handed out.
  static T& Instance() {
    return engine::LazyInstance<T>::Get([] {
      auto created = std::make_unique<T>();
      static_cast<TBL_CfgMgr*>(created.get())->Init();
      return created.release();
    });
  }
  // The asset name: the table class's name without namespaces.
  static std::string TableName() { return SimpleClassName<T>(); }

  Dic LoadData() const { return ReadData(GetTableData); }
  // The records of the table text that `text` answers (it may throw, as ReadTableText does);
  // what cannot be read is logged and left out.
  template <typename Text>
  static Dic ReadData(const Text& text) {
    Dic dic;
    try {
      const nlohmann::json list = ParseTableList(text());
      for (std::size_t i = 0; i < list.size(); ++i) {
        T1 record{};
        try {
          ReadRecord(list[i], record);
        } catch (const std::exception& e) {
          throw std::invalid_argument("record " + std::to_string(i + 1) + ": " + e.what());
        }
        std::string key = record.Only_Key();
        if (!dic.Add(key, std::move(record))) throw std::invalid_argument("the key \"" + key + "\" is repeated");
      }
    } catch (const std::exception& e) {
      LogTableFailure(TableName(), e, dic.Count());
    }
    return dic;
  }
  static std::string GetTableData() { return ReadTableText(TableName()); }

  // The record of `key`, or null (nothing is logged).
  const T1* GetData(std::string_view key) const { return dDataObj.Find(key); }
  const T1* GetData(std::int32_t key) const { return GetData(std::to_string(key)); }
  // Every record in the order of the text; a new list each call.
  std::vector<T1> GetAllData() const {
    std::vector<T1> all;
    all.reserve(dDataObj.Count());
    for (const auto& [key, record] : dDataObj) all.push_back(record);
    return all;
  }
  const Dic& GetDic() const { return dDataObj; }

 protected:
  TBL_CfgMgr() = default;
  // Loads the records; a table with derived data calls this first, then works on them.
  virtual void Init() { dDataObj = LoadData(); }

  Dic dDataObj;
};

}  // namespace Common
