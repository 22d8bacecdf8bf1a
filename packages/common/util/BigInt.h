#pragma once
// The integer kind of Utils::ToBigInt. No caller needs more than 64 bits, so it holds an int64.
#include <compare>
#include <cstdint>
#include <string>

namespace Common {

class BigInt {
 public:
  constexpr BigInt() = default;
  constexpr explicit BigInt(std::int64_t value) : value_(value) {}

  constexpr std::int64_t Value() const { return value_; }
  std::string ToString() const { return std::to_string(value_); }
  constexpr auto operator<=>(const BigInt&) const = default;

 private:
  std::int64_t value_ = 0;
};

}  // namespace Common
