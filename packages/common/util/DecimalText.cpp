#include "packages/common/util/DecimalText.h"

#include <charconv>
#include <cmath>

namespace Common {

std::string DecimalText::Format(float value) {
  if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  std::string digits(buffer, ec == std::errc() ? end : buffer);
  const bool negative = !digits.empty() && digits.front() == '-';
  if (negative) digits.erase(0, 1);
  std::size_t point = digits.find('.');
  if (point == std::string::npos) point = digits.size();
  std::string whole = digits.substr(0, point);
  std::string fraction = point < digits.size() ? digits.substr(point + 1) : "";
  const bool roundUp = fraction.size() > 2 && fraction[2] >= '5';
  fraction.resize(std::min<std::size_t>(fraction.size(), 2), '0');
  std::string kept = whole + fraction;
  if (roundUp) {
    std::size_t i = kept.size();
    while (i > 0 && kept[i - 1] == '9') kept[--i] = '0';
    if (i == 0)
      kept.insert(kept.begin(), '1');
    else
      ++kept[i - 1];
  }
  whole = kept.substr(0, kept.size() - fraction.size());
  fraction = kept.substr(kept.size() - fraction.size());
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  std::string out = fraction.empty() ? whole : whole + "." + fraction;
  if (negative && out.find_first_not_of("0.") != std::string::npos) out.insert(out.begin(), '-');
  return out;
}

}  // namespace Common
