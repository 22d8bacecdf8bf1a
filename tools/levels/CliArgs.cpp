/*
 * Sorts command words into positionals and named options, then hands out option values as text or
 * range-checked numbers. Which names are accepted is up to the caller of Parse, and number syntax
 * is checked only when Number is called.
 */
#include "tools/levels/CliArgs.h"

#include <fmt/format.h>

#include <charconv>

namespace levels {

std::optional<CliArgs> CliArgs::Parse(const std::vector<std::string>& words, const std::set<std::string>& valued,
                                      const std::set<std::string>& flags, std::string& error) {
  CliArgs args;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (!word.starts_with("--")) {
      args.positionals_.push_back(word);
    } else if (flags.contains(word)) {
      // The empty value only marks presence, which is what Has looks for.
      args.options_[word] = "";
    } else if (valued.contains(word)) {
      if (i + 1 == words.size()) {
        error = fmt::format("{} needs a value", word);
        return std::nullopt;
      }
      // The next word is taken as it is, even if it starts with "--". A repeated option keeps its
      // last value.
      args.options_[word] = words[++i];
    } else {
      error = fmt::format("unknown option {}", word);
      return std::nullopt;
    }
  }
  return args;
}

std::string CliArgs::Text(const std::string& name, const std::string& fallback) const {
  auto it = options_.find(name);
  return it == options_.end() ? fallback : it->second;
}

std::optional<std::int64_t> CliArgs::Number(const std::string& name, std::int64_t fallback, std::int64_t min,
                                            std::int64_t max, std::string& error) const {
  auto it = options_.find(name);
  // The fallback is returned without a range check, so a caller may pass one outside [min, max].
  if (it == options_.end()) return fallback;
  const std::string& text = it->second;
  std::int64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it can't use, so "12x" parses as 12 and is caught by
  // the end test. Values too large for 64 bits are reported through ec.
  if (ec != std::errc{} || end != text.data() + text.size() || value < min || value > max) {
    error = fmt::format("{} wants a whole number from {} to {}, not \"{}\"", name, min, max, text);
    return std::nullopt;
  }
  return value;
}

}  // namespace levels
