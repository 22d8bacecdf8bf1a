#pragma once
// The stored form of the encrypted preferences, kept exactly as it is because saves already
// written in it must read back:
// - the store key is the MD5 digest of the UTF-8 full key (prefix + name), 32 lowercase hex digits;
// - the store value is standard Base64 of AES-256-CBC over the UTF-8 plain text, zero padded to a
//   whole number of 16-byte blocks (nothing added when it ends on one: the empty text is stored
//   as the empty text), with the key text's bytes as the key and one IV for every value.
// The form is weak, and is kept only for those saves: with an IV that never changes, equal values
// are stored as equal texts and values that begin with the same blocks begin with the same stored
// blocks; zero padding cannot tell the padding from NULs the text itself ended with, so those are
// lost on reading.
// The key and IV texts are settings (CommonSettings.h) and secrets: no log line, dump or message
// names their values, nor a stored value's plain text.
#include "engine/crypto/Aes256Cbc.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Settings;
}

namespace Common {

class SecretCipher {
 public:
  // Null, with the setting named in `error` (never its value), when the key text is not 32 ASCII
  // characters or the IV text not 24 characters of Base64 decoding to 16 bytes.
  static std::unique_ptr<SecretCipher> FromSettings(const engine::Settings& settings, std::string& error);
  // The same check without building the cipher: the program checks the settings at start, but
  // sets up OpenSSL (about 2 MB of its pages) only when a value is first read or written.
  static bool CheckSettings(const engine::Settings& settings, std::string& error);

  std::string Encrypt(std::string_view rawString);
  // The plain text, less every trailing NUL; nothing, with what is wrong in `fault`, when the
  // stored text is not Base64, not whole blocks, or does not decrypt to UTF-8.
  std::optional<std::string> Decrypt(std::string_view encString, std::string& fault);

  // The store key of a full key.
  static std::string GetHash(std::string_view key);

 private:
  explicit SecretCipher(std::unique_ptr<engine::crypto::Aes256Cbc> cipher) : m_Cipher(std::move(cipher)) {}

  std::unique_ptr<engine::crypto::Aes256Cbc> m_Cipher;
};

}  // namespace Common
