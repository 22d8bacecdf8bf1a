#pragma once
// The words after a script command, with checked conversions. A bad argument throws ScriptError,
// which the runner reports with the line it came from.
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ScriptArgs {
 public:
  ScriptArgs(std::string command, std::string usage, std::vector<std::string> words);

  const std::string& Command() const { return command_; }
  std::size_t Count() const { return words_.size(); }
  // Throws unless there are exactly `count` arguments.
  void Expect(std::size_t count) const;
  const std::string& Text(std::size_t i) const;
  // The largest number a command takes unless it names its own range: far beyond any screen,
  // time or count a script needs, and still exact in every conversion a command makes of it.
  static constexpr double kMaxNumber = 1e9;

  // A whole decimal integer in [min, max].
  long long Int(std::size_t i, long long min = 0, long long max = std::numeric_limits<int>::max()) const;
  // A finite decimal number (a leading + allowed) in [min, max]; any other is out of range.
  double Number(std::size_t i, double min = 0, double max = kMaxNumber) const;

 private:
  [[noreturn]] void Fail(const std::string& why) const;
  std::string command_;
  std::string usage_;
  std::vector<std::string> words_;
};

}  // namespace engine
