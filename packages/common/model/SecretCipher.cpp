/*
 * Builds an AES-256-CBC cipher from two settings and uses it to turn strings into Base64 of their
 * encrypted bytes and back. CheckSettings and FromSettings share CheckedIv, so both accept the
 * same settings. A failure returns an empty result and puts the reason in the caller's string,
 * which success leaves untouched. Decrypt undoes Encrypt in reverse order: Base64, blocks, then
 * padding.
 */
#include "packages/common/model/SecretCipher.h"

#include "engine/core/Settings.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Md5.h"
#include "packages/common/util/CommonSettings.h"

#include <utf8.h>

#include <algorithm>
#include <span>
#include <vector>

namespace Common {
namespace {

// Base64 writes 4 characters per 3 bytes, rounded up: 16 bytes make 6 groups, so 24 characters.
constexpr std::size_t kIvTextSize = 24;

// A view without a copy: the text must outlive the span.
std::span<const std::uint8_t> Bytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

namespace {

// The IV the setting's text decodes to; nothing, with the setting named in `error` (never its
// value), when either setting has the wrong form.
std::optional<std::vector<std::uint8_t>> CheckedIv(const engine::Settings& settings, std::string& error) {
  using engine::crypto::Aes256Cbc;
  const std::string keyText = settings.Get(kSecretPrefsKeySetting);
  // The cast matters where char is signed: a byte such as 0xC3 would be negative there and pass
  // the comparison.
  const bool ascii = std::all_of(keyText.begin(), keyText.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (keyText.size() != Aes256Cbc::kKeySize || !ascii) {
    error = std::string("the setting \"") + kSecretPrefsKeySetting + "\" must be 32 ASCII characters";
    return std::nullopt;
  }
  const std::string ivText = settings.Get(kSecretPrefsIvSetting);
  auto iv = ivText.size() == kIvTextSize ? engine::crypto::Base64Decode(ivText) : std::nullopt;
  // The length alone is not enough, since 24 characters can also decode to 17 or 18 bytes.
  if (!iv || iv->size() != Aes256Cbc::kBlockSize) {
    error = std::string("the setting \"") + kSecretPrefsIvSetting + "\" must be 24 characters of Base64 that decode to 16 bytes";
    return std::nullopt;
  }
  return iv;
}

}  // namespace

bool SecretCipher::CheckSettings(const engine::Settings& settings, std::string& error) {
  return CheckedIv(settings, error).has_value();
}

std::unique_ptr<SecretCipher> SecretCipher::FromSettings(const engine::Settings& settings, std::string& error) {
  using engine::crypto::Aes256Cbc;
  const auto iv = CheckedIv(settings, error);
  if (!iv) return nullptr;
  // CheckedIv has already proved this text is 32 bytes long, which first() below requires.
  const std::string keyText = settings.Get(kSecretPrefsKeySetting);
  return std::unique_ptr<SecretCipher>(new SecretCipher(std::make_unique<Aes256Cbc>(
      Bytes(keyText).first<Aes256Cbc::kKeySize>(), std::span<const std::uint8_t>(*iv).first<Aes256Cbc::kBlockSize>())));
}

std::string SecretCipher::Encrypt(std::string_view rawString) {
  return engine::crypto::Base64Encode(m_Cipher->EncryptZeroPadded(Bytes(rawString)));
}

std::optional<std::string> SecretCipher::Decrypt(std::string_view encString, std::string& fault) {
  const auto cipher = engine::crypto::Base64Decode(encString);
  if (!cipher) {
    fault = "the stored text is not Base64";
    return std::nullopt;
  }
  const auto plain = m_Cipher->DecryptBlocks(*cipher);
  if (!plain) {
    fault = "the stored bytes are not a whole number of 16-byte blocks";
    return std::nullopt;
  }
  if (!utf8::is_valid(plain->begin(), plain->end())) {
    fault = "the stored value does not decrypt to UTF-8 text";
    return std::nullopt;
  }
  std::string text(plain->begin(), plain->end());
  // Strips the zero padding: for "abc" and 13 zeros the search gives 2, so erasing starts at 3. If
  // all bytes are zero it gives npos, and npos + 1 wraps to 0, leaving an empty string. Zeros that
  // ended the original text go too.
  text.erase(text.find_last_not_of('\0') + 1);
  return text;
}

std::string SecretCipher::GetHash(std::string_view key) { return engine::crypto::Md5Hex(key); }

}  // namespace Common
