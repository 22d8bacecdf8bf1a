#pragma once
// What BaseGamePrefsSecret<T> gives its concrete stores: typed values under the store's prefix,
// each held as text, encrypted into the save store under the digest of its full key
// (SecretCipher.h), and cached in memory once read or written. The cache only grows and is never
// reloaded: the first read of a key fixes its value (the stored one, or the default that read
// gave) until a setter writes the key.
#include "packages/common/model/SecretCipher.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {
class SaveStore;
}

namespace Common {

class SecretPrefsStore {
 public:
  virtual ~SecretPrefsStore();
  SecretPrefsStore(const SecretPrefsStore&) = delete;
  SecretPrefsStore& operator=(const SecretPrefsStore&) = delete;

 protected:
  // Takes the key and IV from the current App's settings; throws std::invalid_argument naming the
  // setting (never its value) when either has the wrong form (the program checks them at start).
  SecretPrefsStore();

  // Sets the prefix. The concrete stores override it and pass their constant prefix on to it.
  virtual void Init(const std::string& prefix) { key = prefix; }

  void SetString(std::string_view str, std::string_view value);
  void SetInt(std::string_view str, std::int32_t value);
  void SetLong(std::string_view str, std::int64_t value);
  // Shortest decimal text that reads back as the same number, with a point.
  void SetFloat(std::string_view str, float value);
  void SetDouble(std::string_view str, double value);
  // "1" or "0".
  void SetBool(std::string_view str, bool value);
  // The JSON text of `value` (through its nlohmann::json conversion).
  template <typename O>
  void SetObj(std::string_view str, const O& value) {
    SetString(str, nlohmann::json(value).dump());
  }

  // A stored text that is not a number gives the default and one error line (the kind and the
  // name; never the text). Floats read a comma as the decimal point, as some devices wrote them.
  std::string GetString(std::string_view str, std::string_view def);
  std::int32_t GetInt(std::string_view str, std::int32_t def);
  std::int64_t GetLong(std::string_view str, std::int64_t def);
  float GetFloat(std::string_view str, float def);
  double GetDouble(std::string_view str, double def);
  // True only for a stored "1".
  bool GetBool(std::string_view str, bool def);
  // The stored JSON text, not parsed, or the empty text.
  std::string GetObj(std::string_view str);

  std::string key;  // the prefix

 private:
  void SetStringSecret(std::string fullKey, std::string_view value);
  // A stored value that cannot be decrypted reads as absent, with one error line naming its store
  // key, and is left as it is stored.
  std::string GetStringSecret(const std::string& fullKey, std::string_view def);
  std::string FullKey(std::string_view str) const;

  engine::SaveStore& store_;
  std::unique_ptr<SecretCipher> m_Cipher;
  std::unordered_map<std::string, std::string> _prefDict;  // full key -> plain text
};

}  // namespace Common
