/*
 * Conversions go through Text for the bounds check and through Fail for errors, so a rejected
 * argument raises a ScriptError that ends with the command's usage. A word must be consumed whole
 * to count as a number.
 */
#include "engine/script/ScriptArgs.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace engine {

ScriptArgs::ScriptArgs(std::string command, std::string usage, std::vector<std::string> words)
    : command_(std::move(command)), usage_(std::move(usage)), words_(std::move(words)) {}

namespace {

// A bound as a script writer would write it: 16384, 0.5, -1000.
std::string Decimal(double value) {
  std::string text = std::to_string(value);
  // Trims the six decimals of to_string: "0.500000" becomes "0.5", and "1000.000000" becomes
  // "1000." and then "1000", as the point shields the zeros before it.
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

}  // namespace

void ScriptArgs::Fail(const std::string& why) const { throw ScriptError(why + " (usage: " + usage_ + ")"); }

void ScriptArgs::Expect(std::size_t count) const {
  if (words_.size() != count)
    Fail("expects " + std::to_string(count) + " argument" + (count == 1 ? "" : "s") + ", got " +
         std::to_string(words_.size()));
}

const std::string& ScriptArgs::Text(std::size_t i) const {
  // Indexes count from 0, messages from 1.
  if (i >= words_.size()) Fail("missing argument " + std::to_string(i + 1));
  return words_[i];
}

long long ScriptArgs::Int(std::size_t i, long long min, long long max) const {
  const std::string& word = Text(i);
  long long value = 0;
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  // Digits too many for a long long are still consumed to the end, so they pass this test and get
  // the range message below; "12x" stops early and fails here.
  if (ec == std::errc::invalid_argument || end != word.data() + word.size())
    Fail("\"" + word + "\" is not a whole number");
  if (ec == std::errc::result_out_of_range || value < min || value > max)
    Fail("\"" + word + "\" is out of range (" + std::to_string(min) + " to " + std::to_string(max) + ")");
  return value;
}

double ScriptArgs::Number(std::size_t i, double min, double max) const {
  const std::string& word = Text(i);
  char* end = nullptr;
  errno = 0;
  const double value = std::strtod(word.c_str(), &end);
  // An empty word needs its own test, because strtod then leaves `end` at the word's end too.
  if (word.empty() || end != word.c_str() + word.size()) Fail("\"" + word + "\" is not a number");
  // Separates overflow from a literal: "1e999" sets ERANGE and goes on to the range error, while
  // "inf" and "nan" are not numbers.
  if (!std::isfinite(value) && !(errno == ERANGE && std::isinf(value))) Fail("\"" + word + "\" is not a number");
  if (!(value >= min && value <= max)) Fail("\"" + word + "\" is out of range (" + Decimal(min) + " to " + Decimal(max) + ")");
  return value;
}

}  // namespace engine
