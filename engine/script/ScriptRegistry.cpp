/*
 * Commands are stored by name with their parsers, and Read runs a parser to get the action without
 * performing it. Dump values are kept in a list, so their order is that of registration.
 */
#include "engine/script/ScriptRegistry.h"

#include "engine/core/App.h"

namespace engine {

ScriptRegistry::ScriptRegistry() = default;

ScriptRegistry& ScriptRegistry::Current() { return App::Current().Service<ScriptRegistry>(); }

void ScriptRegistry::AddCommand(const std::string& usage, Parse parse) {
  // Without a space, find gives npos and the whole usage is the name, as for "dump".
  const std::string name = usage.substr(0, usage.find(' '));
  commands_[name] = {usage, std::move(parse)};
}

void ScriptRegistry::AddDump(const std::string& key, DumpValue value) {
  for (auto& [k, v] : dump_)
    if (k == key) {
      // Replaced in place, so the key keeps its original position.
      v = std::move(value);
      return;
    }
  dump_.emplace_back(key, std::move(value));
}

ScriptRegistry::Action ScriptRegistry::Read(const std::vector<std::string>& words) const {
  // `words` must not be empty: at(0) would throw std::out_of_range, not ScriptError.
  auto it = commands_.find(words.at(0));
  if (it == commands_.end()) throw ScriptError("unknown command \"" + words[0] + "\"");
  return it->second.parse(ScriptArgs(words[0], it->second.usage, {words.begin() + 1, words.end()}));
}

nlohmann::ordered_json ScriptRegistry::DumpState() const {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (const auto& [key, value] : dump_)
    if (nlohmann::ordered_json v = value(); !v.is_discarded()) out[key] = std::move(v);
  return out;
}

std::vector<std::string> ScriptRegistry::Usages() const {
  std::vector<std::string> out;
  // The map is sorted, so usages come out by command name.
  for (const auto& [name, command] : commands_) out.push_back(command.usage);
  return out;
}

}  // namespace engine
