#pragma once
// The settings the Common package reads, with their built-in values; the game registers them at
// start-up (a settings file may override them).
namespace engine {
class Settings;
}

namespace Common {

inline constexpr const char* kTableKeySetting = "tableKey";  // unscrambles the config tables
// The encrypted preferences' key text (32 ASCII characters) and IV text (24 characters of Base64,
// 16 bytes): secrets, never written to a log, a dump or a message (see SecretCipher.h).
inline constexpr const char* kSecretPrefsKeySetting = "secretPrefsKey";
inline constexpr const char* kSecretPrefsIvSetting = "secretPrefsIV";

void RegisterCommonSettings(engine::Settings& settings);

}  // namespace Common
