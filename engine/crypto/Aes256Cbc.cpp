/*
 * Encrypts and decrypts byte buffers through two OpenSSL contexts, one per direction, keyed once
 * by the constructor. Both directions go through one helper that switches OpenSSL's own padding
 * off and so needs whole blocks: encryption fills its input up first, decryption turns other sizes
 * away. Each call changes its context, so one object must not serve two threads at once.
 */
#include "engine/crypto/Aes256Cbc.h"

#include <openssl/evp.h>

#include <algorithm>
#include <stdexcept>

namespace engine::crypto {
namespace {

struct ContextFree {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextFree>;

// A context keyed once for one direction; each call only starts it again at the IV.
Context Keyed(std::span<const std::uint8_t, Aes256Cbc::kKeySize> key, bool encrypt) {
  Context context(EVP_CIPHER_CTX_new());
  if (!context || EVP_CipherInit_ex2(context.get(), EVP_aes_256_cbc(), key.data(), nullptr, encrypt ? 1 : 0, nullptr) != 1)
    throw std::runtime_error("AES-256-CBC is not available from OpenSSL");
  return context;
}

// Runs whole blocks through `context` from the IV on; the output has the input's length.
std::vector<std::uint8_t> Run(EVP_CIPHER_CTX* context, const std::uint8_t* iv, std::span<const std::uint8_t> in) {
  std::vector<std::uint8_t> out(in.size());
  int written = 0;
  int last = 0;
  // Null cipher and key with -1 for the direction keep what Keyed set and replace only the IV;
  // without this a call would chain on from the last block of the call before.
  const bool ok = EVP_CipherInit_ex2(context, nullptr, nullptr, iv, -1, nullptr) == 1 &&
                  EVP_CIPHER_CTX_set_padding(context, 0) == 1 &&
                  EVP_CipherUpdate(context, out.data(), &written, in.data(), static_cast<int>(in.size())) == 1 &&
                  EVP_CipherFinal_ex(context, out.data() + written, &last) == 1;
  if (!ok || static_cast<std::size_t>(written + last) != in.size()) throw std::runtime_error("AES-256-CBC failed");
  return out;
}

}  // namespace

struct Aes256Cbc::Contexts {
  Context encrypt;
  Context decrypt;
};

Aes256Cbc::Aes256Cbc(std::span<const std::uint8_t, kKeySize> key, std::span<const std::uint8_t, kBlockSize> iv)
    : contexts_(std::make_unique<Contexts>(Contexts{Keyed(key, true), Keyed(key, false)})) {
  std::copy(iv.begin(), iv.end(), iv_.begin());
}

Aes256Cbc::~Aes256Cbc() = default;

std::vector<std::uint8_t> Aes256Cbc::EncryptZeroPadded(std::span<const std::uint8_t> plain) {
  std::vector<std::uint8_t> padded(plain.begin(), plain.end());
  // Rounds up to whole blocks: 17 bytes give (17 + 15) / 16 * 16 = 32, while 16 stay 16. The plain
  // length is not recorded, so zeros that end the plain bytes cannot be told from the fill after
  // decryption.
  padded.resize((plain.size() + kBlockSize - 1) / kBlockSize * kBlockSize, 0);
  return Run(contexts_->encrypt.get(), iv_.data(), padded);
}

std::optional<std::vector<std::uint8_t>> Aes256Cbc::DecryptBlocks(std::span<const std::uint8_t> cipher) {
  if (cipher.size() % kBlockSize != 0) return std::nullopt;
  return Run(contexts_->decrypt.get(), iv_.data(), cipher);
}

}  // namespace engine::crypto
