/*
 * Turns typed values into text and back, and keeps that text both in memory and, encrypted, in the
 * save store. The typed setters and getters all pass through SetStringSecret and GetStringSecret,
 * which share one cache indexed by the full key, while the save store sees only the key's digest.
 * The prefix must be set before the first access, since each call builds the full key from it.
 */
#include "packages/common/model/SecretPrefsStore.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/storage/SaveStore.h"
#include "packages/common/util/Utils.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace Common {
namespace {

template <typename F>
std::string FloatText(F value) {
  // std::to_chars would write these as nan and inf, so they get their fixed spelling first.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // The longest shortest-form double, such as -2.2250738585072014e-308, takes 24 characters, so
  // the conversion cannot run out of room.
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// Devices whose decimal separator is a comma wrote floats with one.
std::string PointDecimal(std::string text) {
  std::replace(text.begin(), text.end(), ',', '.');
  return text;
}

// The number in `text`, or `def` with an error line naming the kind and the name, never the text
// (it is a secret value).
template <typename N>
N ParsedOr(std::string_view kind, std::string_view str, N def, const std::string& text, N (*parse)(std::string_view)) {
  try {
    return parse(text);
  } catch (const std::exception&) {
    engine::Log::Error("encrypted preference [{0}] {1}: the stored text is not a number of that kind; using the default",
                       kind, str);
    return def;
  }
}

std::unique_ptr<SecretCipher> CipherFromSettings() {
  std::string error;
  auto cipher = SecretCipher::FromSettings(engine::App::Current().GetSettings(), error);
  // Thrown while the constructor initialises its members, so no store ever exists without a
  // cipher.
  if (!cipher) throw std::invalid_argument(error);
  return cipher;
}

}  // namespace

SecretPrefsStore::SecretPrefsStore()
    : store_(engine::App::Current().Service<engine::SaveStore>()), m_Cipher(CipherFromSettings()) {}

SecretPrefsStore::~SecretPrefsStore() = default;

void SecretPrefsStore::SetString(std::string_view str, std::string_view value) { SetStringSecret(FullKey(str), value); }
void SecretPrefsStore::SetInt(std::string_view str, std::int32_t value) { SetString(str, std::to_string(value)); }
void SecretPrefsStore::SetLong(std::string_view str, std::int64_t value) { SetString(str, std::to_string(value)); }
void SecretPrefsStore::SetFloat(std::string_view str, float value) { SetString(str, FloatText(value)); }
void SecretPrefsStore::SetDouble(std::string_view str, double value) { SetString(str, FloatText(value)); }
void SecretPrefsStore::SetBool(std::string_view str, bool value) { SetString(str, value ? "1" : "0"); }

std::string SecretPrefsStore::GetString(std::string_view str, std::string_view def) {
  return GetStringSecret(FullKey(str), def);
}

// An absent key gives the default's own text, which is parsed like a stored one and stays cached:
// GetInt("a", 5) and then GetInt("a", 7) both return 5.
std::int32_t SecretPrefsStore::GetInt(std::string_view str, std::int32_t def) {
  return ParsedOr("int", str, def, GetString(str, std::to_string(def)), &Utils::ToInt);
}

std::int64_t SecretPrefsStore::GetLong(std::string_view str, std::int64_t def) {
  return ParsedOr("long", str, def, GetString(str, std::to_string(def)), &Utils::Tolong);
}

float SecretPrefsStore::GetFloat(std::string_view str, float def) {
  return ParsedOr("float", str, def, PointDecimal(GetString(str, FloatText(def))), &Utils::ToFloat);
}

double SecretPrefsStore::GetDouble(std::string_view str, double def) {
  return ParsedOr("double", str, def, PointDecimal(GetString(str, FloatText(def))), &Utils::ToDouble);
}

// The default counts only when no value can be read: a stored "true" gives false even if `def` is
// true.
bool SecretPrefsStore::GetBool(std::string_view str, bool def) { return GetString(str, def ? "1" : "0") == "1"; }

std::string SecretPrefsStore::GetObj(std::string_view str) { return GetString(str, ""); }

void SecretPrefsStore::SetStringSecret(std::string fullKey, std::string_view value) {
  // The digest is taken first because the next line moves `fullKey` away.
  const std::string hash = SecretCipher::GetHash(fullKey);
  _prefDict.insert_or_assign(std::move(fullKey), std::string(value));
  store_.SetString(hash, m_Cipher->Encrypt(value));
}

std::string SecretPrefsStore::GetStringSecret(const std::string& fullKey, std::string_view def) {
  if (auto cached = _prefDict.find(fullKey); cached != _prefDict.end()) return cached->second;
  std::string value(def);
  const std::string hash = SecretCipher::GetHash(fullKey);
  if (store_.HasKey(hash)) {
    std::string fault;
    if (auto plain = m_Cipher->Decrypt(store_.GetString(hash), fault)) {
      value = std::move(*plain);
    } else {
      engine::Log::Error("encrypted preference {0}: {1}; it reads as absent and stays as stored", hash, fault);
    }
  }
  // After a failed decryption `value` is still the default; caching it means the error is logged
  // once per key, not on every read.
  _prefDict.emplace(fullKey, value);
  return value;
}

// Joined with no separator: prefix "ab" and name "c" give "abc". Joining them differently would
// change the digests, and values already saved would no longer be found.
std::string SecretPrefsStore::FullKey(std::string_view str) const {
  std::string full;
  full.reserve(key.size() + str.size());
  full.append(key).append(str);
  return full;
}

}  // namespace Common
