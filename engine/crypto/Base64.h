#pragma once
// Standard Base64 (RFC 4648 alphabet, '=' padding) for bytes carried as text.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::crypto {

std::string Base64Encode(std::span<const std::uint8_t> bytes);
// Nothing for text that is not Base64; whitespace between groups is skipped.
std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text);

}  // namespace engine::crypto
