#pragma once
// Base of the configurations tuned per experiment group: a default built into the game and a
// hook for one fetched from a server, each a JSON object mapping a key to a DataT record (its
// members set the record's fields of the same name). One T per App, loaded before Instance first
// returns it: Init -> OnInit -> InitDefAB -> InitNetAB -> what the subclass adds.
#include "engine/core/LazyInstance.h"
#include "engine/core/Log.h"
#include "packages/common/time/RoutineMgrHelpers.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace MarlPlatform {

template <typename T, typename DataT>
class BaseABControl : protected Common::RoutineMgrHelpers {
 public:
  // Records by key, in the order of the text.
  using Dictionary = nlohmann::ordered_map<std::string, std::shared_ptr<DataT>>;

  virtual ~BaseABControl() = default;
  BaseABControl(const BaseABControl&) = delete;
  BaseABControl& operator=(const BaseABControl&) = delete;

  static T& Instance() {
    return engine::LazyInstance<T>::Get([] {
      auto created = std::make_unique<T>();
      static_cast<BaseABControl*>(created.get())->Init();
      return created.release();
    });
  }

  // Logs "init" every time; loads only the first time.
  void Init() {
    engine::Log::Debug("init");
    if (isInit) return;
    isInit = true;
    OnInit();
  }

  // The record under `key`, or null.
  std::shared_ptr<DataT> GetData(const std::string& key) const {
    auto it = dDataObj.find(key);
    return it == dDataObj.end() ? nullptr : it->second;
  }
  std::shared_ptr<DataT> GetData(std::int32_t key) const { return GetData(std::to_string(key)); }
  std::vector<std::shared_ptr<DataT>> GetAllData() const {
    std::vector<std::shared_ptr<DataT>> all;
    for (const auto& entry : dDataObj) all.push_back(entry.second);
    return all;
  }
  const Dictionary& GetDic() const { return dDataObj; }

 protected:
  BaseABControl() = default;

  virtual void OnInit() {
    InitDefAB();
    InitNetAB();
  }
  // The built-in default and the fetched configuration; each ends in Load.
  virtual void InitDefAB() {}
  virtual void InitNetAB() {}

  // Replaces the records with those of `json`; a text that is not a JSON object of records is
  // logged and the records in force stay.
  virtual void Load(const std::string& json) {
    try {
      const auto doc = nlohmann::ordered_json::parse(json);
      if (!doc.is_object()) throw std::runtime_error("the text is not a JSON object of records");
      Dictionary parsed;
      for (const auto& [key, value] : doc.items()) {
        if (!value.is_object()) throw std::runtime_error("\"" + key + "\" is not a record");
        parsed[key] = std::make_shared<DataT>(nlohmann::json(value).template get<DataT>());
      }
      dDataObj = std::move(parsed);
    } catch (const std::exception& e) {
      engine::Log::Debug("AB 解析失败 {0} {1} {2}", ConfigName(), ABName(), e.what());
    }
  }

  // The configuration's number, and its asset name "AB_" + ID.
  virtual std::int32_t ID() const = 0;
  std::string ABName() const { return "AB_" + std::to_string(ID()); }
  // The concrete class's name, for the log.
  virtual std::string ConfigName() const = 0;

 private:
  bool isInit = false;
  Dictionary dDataObj;
};

}  // namespace MarlPlatform
