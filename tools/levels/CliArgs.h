#pragma once
// The words after a subcommand: positional arguments and "--name value" or "--flag" options.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace levels {

class CliArgs {
 public:
  // Options outside `valued` and `flags` are refused with a message in `error`.
  static std::optional<CliArgs> Parse(const std::vector<std::string>& words, const std::set<std::string>& valued,
                                      const std::set<std::string>& flags, std::string& error);

  const std::vector<std::string>& Positionals() const { return positionals_; }
  bool Has(const std::string& name) const { return options_.contains(name); }
  std::string Text(const std::string& name, const std::string& fallback = "") const;
  // The option as a whole number in [min, max], or `fallback` when absent; nothing when invalid.
  std::optional<std::int64_t> Number(const std::string& name, std::int64_t fallback, std::int64_t min,
                                     std::int64_t max, std::string& error) const;

 private:
  std::vector<std::string> positionals_;
  std::map<std::string, std::string> options_;
};

}  // namespace levels
