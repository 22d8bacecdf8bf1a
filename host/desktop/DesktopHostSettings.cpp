/*
 * Holds the table of the desktop host's settings and finds the value in force for each. Check and
 * CheckFile test a text against its key's kind through Fault; Value looks one up through the
 * script's overrides, the headless rule, the settings and the built-in value. Truth, Number and
 * Text only convert what Value returns. Values stay text throughout and are parsed anew at each
 * read.
 */
#include "host/desktop/DesktopHostSettings.h"

#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"
#include "engine/core/Settings.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace host {
namespace {

constexpr double kMaxSeconds = 3600;
constexpr std::string_view kNever = "never";

// The whole text must be one finite number: "5" and "0.5" pass, while "5s", " 5" and "+5" do not.
// The isfinite test is needed because from_chars also takes "inf" and "nan".
std::optional<double> Decimal(std::string_view text) {
  double value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

// Why `value` is not of `kind`, or nothing.
std::optional<std::string> Fault(DesktopHostSettings::Kind kind, std::string_view value) {
  using Kind = DesktopHostSettings::Kind;
  switch (kind) {
    case Kind::Truth:
      if (value == "true" || value == "false") return std::nullopt;
      return "true or false";
    case Kind::Fraction: {
      const auto number = Decimal(value);
      if (number && *number >= 0 && *number <= 1) return std::nullopt;
      return "a number from 0 to 1";
    }
    case Kind::Seconds:
    case Kind::Delay: {
      // Tested first, as Decimal turns "never" down and the fault below would follow.
      if (kind == Kind::Delay && value == kNever) return std::nullopt;
      const auto number = Decimal(value);
      if (number && *number >= 0 && *number <= kMaxSeconds) return std::nullopt;
      return kind == Kind::Delay ? "seconds from 0 to 3600, or never" : "seconds from 0 to 3600";
    }
    case Kind::Country:
      // Letters of either case pass. The unsigned char matters: isalpha is undefined for a
      // negative char.
      if (value.empty() || (value.size() == 2 && std::all_of(value.begin(), value.end(),
                                                             [](unsigned char c) { return std::isalpha(c) != 0; })))
        return std::nullopt;
      return "a two-letter country code, or empty for the locale's";
    case Kind::Text: return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

const std::vector<DesktopHostSettings::Key>& DesktopHostSettings::Keys() {
  // Each fallback must pass the check of its own kind, since Value returns it untested. The order
  // here is also the order of the names in Check's message, of CheckFile's search and of Describe.
  static const std::vector<Key> keys{
      {"rewarded.ready", Kind::Truth, "true", "a rewarded ad is ready (IsReadyRewardedAd, before the fill rate)"},
      {"interstitial.ready", Kind::Truth, "true", "an interstitial is ready to show"},
      {"banner.ready", Kind::Truth, "true", "a banner is ready to show"},
      {"openAd.ready", Kind::Truth, "false", "an app-open ad is ready: reported (ReadyOpenAd 1) and shown"},
      {"fillRate", Kind::Fraction, "1", "the chance that a ready ad is filled when asked for"},
      {"ad.seconds", Kind::Seconds, "5", "how long an ad plays (headless: 0 unless the script sets it)"},
      {"country", Kind::Country, "", "GetCountryCode's answer; empty: the locale's territory, else US"},
      {"userType", Kind::Text, "0", "the attribution reported (UserType): 1 non-organic, anything else organic"},
      {"userType.delay", Kind::Delay, "1", "seconds after EnterApp until UserType is sent"},
      {"openAd.delay", Kind::Delay, "1", "seconds after EnterApp until the app-open ad is ready"},
  };
  return keys;
}

const DesktopHostSettings::Key* DesktopHostSettings::Find(std::string_view name) {
  const auto& keys = Keys();
  auto it = std::find_if(keys.begin(), keys.end(), [&](const Key& key) { return key.name == name; });
  // The pointer stays good after the return, as the table is built once and never changed.
  return it == keys.end() ? nullptr : &*it;
}

std::optional<std::string> DesktopHostSettings::Check(std::string_view key, std::string_view value) {
  const Key* found = Find(key);
  if (!found) {
    std::vector<std::string_view> names;
    for (const Key& k : Keys()) names.push_back(k.name);
    return fmt::format("\"{}\" is no desktop host setting ({})", key, fmt::join(names, ", "));
  }
  if (auto fault = Fault(found->kind, value))
    return fmt::format("the desktop host setting \"{}\" takes {}, not \"{}\"", key, *fault, value);
  return std::nullopt;
}

std::optional<std::string> DesktopHostSettings::CheckFile(const std::filesystem::path& file) {
  // What cannot be read is the App's to report, when it loads the same file.
  std::string unread;
  const std::optional<std::string> text = engine::RegularFile::Read(file, engine::Settings::kMaxFileBytes, unread);
  if (!text) return std::nullopt;
  // Parses with exceptions off: damaged text gives a discarded value instead of a throw.
  const auto doc = nlohmann::json::parse(*text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
  // Goes by the table, not by the file, so a "host." key the table lacks is passed over.
  for (const Key& key : Keys()) {
    const std::string name = std::string(kPrefix) + key.name;
    auto it = doc.find(name);
    if (it == doc.end()) continue;
    // Numbers and truths must be quoted too: for host.fillRate "0.5" is taken, a bare 0.5 is not.
    if (!it->is_string())
      return fmt::format("{}: \"{}\" must be a text (\"{}\", say), not {}", file.string(), name, key.fallback, it->dump());
    if (auto fault = Fault(key.kind, it->get<std::string>()))
      return fmt::format("{}: \"{}\" takes {}, not \"{}\"", file.string(), name, *fault, it->get<std::string>());
  }
  return std::nullopt;
}

std::string DesktopHostSettings::Value(const Key& key) const {
  if (auto it = overrides_.find(key.name); it != overrides_.end()) return it->second;
  // Stands before the settings, so a headless run ignores a length from there; only an override
  // changes it.
  if (headless_ && std::string_view(key.name) == "ad.seconds") return "0";
  std::string value = settings_.Get(kPrefix + std::string(key.name), key.fallback);
  // With "2" for fillRate this logs the error and gives "1". Nothing is remembered, so it is
  // logged again at each read.
  if (Fault(key.kind, value)) {
    engine::Log::Error("the desktop host setting {0} is \"{1}\", which it cannot use; it plays on with \"{2}\"",
                       key.name, value, key.fallback);
    return key.fallback;
  }
  return value;
}

bool DesktopHostSettings::Truth(std::string_view name) const {
  const Key* key = Find(name);
  return key && Value(*key) == "true";
}

// Gives nothing for an unknown name and for text Decimal cannot parse, which is how "never" comes
// out; a caller must tell that from 0.
std::optional<double> DesktopHostSettings::Number(std::string_view name) const {
  const Key* key = Find(name);
  return key ? Decimal(Value(*key)) : std::nullopt;
}

std::string DesktopHostSettings::Text(std::string_view name) const {
  const Key* key = Find(name);
  return key ? Value(*key) : std::string();
}

std::vector<std::string> DesktopHostSettings::Describe() const {
  std::vector<std::string> lines;
  for (const Key& key : Keys()) lines.push_back(std::string(key.name) + " = " + Value(key));
  return lines;
}

}  // namespace host
