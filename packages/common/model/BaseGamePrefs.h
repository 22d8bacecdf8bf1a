#pragma once
// Base of the game's persistent settings objects. Each concrete store T exists once per App and
// puts its own prefix directly before every name, so several stores share the save store's flat
// key space. Every Set writes through to the save store at once; nothing is cached here.
#include "engine/core/App.h"
#include "engine/core/LazyInstance.h"
#include "engine/core/Log.h"
#include "engine/storage/SaveStore.h"
#include "packages/common/util/Utils.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Common {

template <typename T>
class BaseGamePrefs {
 public:
  virtual ~BaseGamePrefs() = default;
  BaseGamePrefs(const BaseGamePrefs&) = delete;
  BaseGamePrefs& operator=(const BaseGamePrefs&) = delete;

  // The store of type T, created on first use; its Init runs before it is handed out.
  static T& Instance() {
    return engine::LazyInstance<T>::Get([] {
      auto created = std::make_unique<T>();
      static_cast<BaseGamePrefs*>(created.get())->Init("");
      return created.release();
    });
  }

 protected:
  BaseGamePrefs() : store_(engine::App::Current().Service<engine::SaveStore>()) {}

  // Sets the prefix. The concrete stores override it and pass their constant prefix on to it.
  virtual void Init(const std::string& prefix) { key = prefix; }

  void SetInt(std::string_view str, std::int32_t value) { store_.SetInt(Key(str), value); }
  std::int32_t GetInt(std::string_view str, std::int32_t def) const { return store_.GetInt(Key(str), def); }

  void SetString(std::string_view str, std::string_view value) { store_.SetString(Key(str), value); }
  std::string GetString(std::string_view str, std::string_view def) const { return store_.GetString(Key(str), def); }

  void SetFloat(std::string_view str, float value) { store_.SetFloat(Key(str), value); }
  float GetFloat(std::string_view str, float def) const { return store_.GetFloat(Key(str), def); }

  // Stored as the integer 1 or 0; only a stored 1 reads as true.
  void SetBool(std::string_view str, bool value) { SetInt(str, value ? 1 : 0); }
  bool GetBool(std::string_view str, bool def) const { return GetInt(str, def ? 1 : 0) == 1; }

  // Stored as decimal text, so the full 64-bit range survives.
  void SetLong(std::string_view str, std::int64_t value) { SetString(str, std::to_string(value)); }
  std::int64_t GetLong(std::string_view str, std::int64_t defaultValue) const {
    std::string text = GetString(str, std::to_string(defaultValue));
    try {
      return Utils::Tolong(text);
    } catch (const std::exception&) {
      engine::Log::Error("preference {0} holds \"{1}\", not a 64-bit whole number; using {2}", Key(str), text,
                         defaultValue);
      return defaultValue;
    }
  }

  // The JSON text of `value` (through its nlohmann::json conversion); GetObj hands back the text.
  template <typename O>
  void SetObj(std::string_view str, const O& value) {
    SetString(str, nlohmann::json(value).dump());
  }
  std::string GetObj(std::string_view str) const { return GetString(str, ""); }

  std::string key;  // the prefix

 private:
  std::string Key(std::string_view str) const {
    std::string full;
    full.reserve(key.size() + str.size());
    full.append(key).append(str);
    return full;
  }

  engine::SaveStore& store_;
};

}  // namespace Common
