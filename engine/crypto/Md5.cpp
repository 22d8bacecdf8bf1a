/*
 * Hashes a byte string in one OpenSSL call and spells the digest in hex, throwing when OpenSSL
 * refuses.
 */
#include "engine/crypto/Md5.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace engine::crypto {

std::string Md5Hex(std::string_view bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_md5(), nullptr) != 1)
    throw std::runtime_error("MD5 is not available from OpenSSL");
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(size * 2);
  for (unsigned int i = 0; i < size; ++i) {
    // The high half comes first: 0x3f gives '3' from 0x3f >> 4, then 'f' from 0x3f & 15.
    hex += kDigits[digest[i] >> 4];
    hex += kDigits[digest[i] & 15];
  }
  return hex;
}

}  // namespace engine::crypto
