#pragma once
// The MD5 digest of bytes as 32 lowercase hexadecimal digits, for names that must be stable, not
// for security.
#include <string>
#include <string_view>

namespace engine::crypto {

std::string Md5Hex(std::string_view bytes);

}  // namespace engine::crypto
