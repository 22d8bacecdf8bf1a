#pragma once
// The desktop host's settings: which ads are ready, how often one is filled, how long one plays,
// the country, the attribution it reports and when its messages come. Each is the settings key
// "host." + its name (settings.json), and the script's host-set changes it for the rest of the run
// under its name alone. A headless run plays its ads in no time unless the script sets
// "ad.seconds". A value of the wrong kind in the settings file stops the program at start
// (CheckFile); one from the script stops the script.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Settings;
}

namespace host {

class DesktopHostSettings {
 public:
  enum class Kind { Truth, Fraction, Seconds, Delay, Country, Text };
  struct Key {
    const char* name;
    Kind kind;
    const char* fallback;  // the built-in value
    const char* meaning;
  };
  static constexpr const char* kPrefix = "host.";

  static const std::vector<Key>& Keys();
  // Nothing when `value` is of the kind `key` takes, else why not (naming the key).
  static std::optional<std::string> Check(std::string_view key, std::string_view value);
  // The first host key of a settings file whose value is of the wrong kind, as a message naming
  // it; nothing when all are good, or when the file is missing or damaged (the App reports that).
  static std::optional<std::string> CheckFile(const std::filesystem::path& file);

  DesktopHostSettings(const engine::Settings& settings, bool headless) : settings_(settings), headless_(headless) {}

  // For the rest of the run; the value must have passed Check.
  void Set(const std::string& name, const std::string& value) { overrides_[name] = value; }

  bool Truth(std::string_view name) const;
  // Fraction and Seconds; a Delay of "never" is nothing.
  std::optional<double> Number(std::string_view name) const;
  std::string Text(std::string_view name) const;
  // "name = value" for every key, in the table's order.
  std::vector<std::string> Describe() const;

 private:
  static const Key* Find(std::string_view name);
  // The value in force: the script's, else (but for a headless ad length) the settings', else
  // the built-in one; a value of the wrong kind (set by code) gives way to the built-in one.
  std::string Value(const Key& key) const;

  const engine::Settings& settings_;
  bool headless_;
  std::map<std::string, std::string, std::less<>> overrides_;
};

}  // namespace host
