/*
 * Reads the rules text into a map of direct uses, a set of platform layers and a list of header
 * patterns, and answers questions from them. Only direct uses are stored; indirect ones are worked
 * out anew on each query. Parsing stops at the first fault and then returns no rules.
 */
#include "tools/layers/LayerRules.h"

#include <sstream>

namespace layers {

std::optional<LayerRules> LayerRules::Parse(std::string_view text, std::string& error) {
  LayerRules rules;
  std::istringstream in{std::string(text)};
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    // Without a '#', find gives npos and the whole line is kept. Blank and comment-only lines
    // yield no keyword but still count towards the line number.
    std::istringstream words(line.substr(0, line.find('#')));
    std::string keyword;
    if (!(words >> keyword)) continue;
    std::vector<std::string> rest;
    for (std::string w; words >> w;) rest.push_back(w);
    if (keyword == "layer" && !rest.empty()) {
      rules.AddLayer(rest[0], {rest.begin() + 1, rest.end()});
    } else if (keyword == "platform") {
      for (const std::string& layer : rest) rules.AllowPlatform(layer);
    } else if (keyword == "headers") {
      for (const std::string& pattern : rest) rules.AddPlatformHeaders(pattern);
    } else {
      error = "line " + std::to_string(number) + ": \"" + line + "\" is no rule (layer, platform, headers)";
      return std::nullopt;
    }
  }
  // Waits until all lines are read, so a layer may use one that is declared further down.
  for (const auto& [layer, uses] : rules.uses_)
    for (const std::string& used : uses)
      if (!rules.IsLayer(used)) {
        error = "layer " + layer + " uses " + used + ", which is not declared";
        return std::nullopt;
      }
  return rules;
}

// Declaring a name again replaces its earlier uses instead of adding to them.
void LayerRules::AddLayer(const std::string& name, const std::vector<std::string>& uses) { uses_[name] = uses; }

std::vector<std::string> LayerRules::Layers() const {
  std::vector<std::string> out;
  for (const auto& [name, uses] : uses_) out.push_back(name);
  return out;
}

// Walks the uses with a stack. A layer is pushed only when first seen, so circular declarations
// still end, and `from` itself is left out. If app uses game and game uses engine, app gets engine
// and game.
std::set<std::string> LayerRules::Below(const std::string& from) const {
  std::set<std::string> seen;
  std::vector<std::string> open{from};
  while (!open.empty()) {
    const std::string layer = open.back();
    open.pop_back();
    auto it = uses_.find(layer);
    if (it == uses_.end()) continue;
    for (const std::string& used : it->second)
      if (used != from && seen.insert(used).second) open.push_back(used);
  }
  return seen;
}

bool LayerRules::MayInclude(const std::string& from, const std::string& to) const {
  return from == to || Below(from).count(to) > 0;
}

std::optional<std::string> LayerRules::PlatformPattern(std::string_view include) const {
  for (const std::string& pattern : headers_) {
    const bool prefix = !pattern.empty() && pattern.back() == '*';
    const std::string_view stem = prefix ? std::string_view(pattern).substr(0, pattern.size() - 1) : pattern;
    if (!include.starts_with(stem)) continue;
    // A pattern without * must end where the include ends or at a slash: "curl" matches
    // "curl/curl.h" but not "curlish.h". The index is in range, since the include is longer than
    // the stem by then.
    if (prefix || include.size() == stem.size() || include[stem.size()] == '/') return pattern;
  }
  return std::nullopt;
}

}  // namespace layers
