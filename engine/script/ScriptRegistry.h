#pragma once
// The commands a script may use and the keys of its `dump` line. The engine adds its own; game
// code adds more (without touching the program) by reaching the registry through the App.
// A command turns its arguments into an action when the script is read, so a bad line stops the
// run before anything has happened.
#include "engine/script/ScriptArgs.h"
#include "engine/script/ScriptContext.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class ScriptRegistry {
 public:
  using Action = std::function<void(ScriptContext&)>;
  // Throws ScriptError for arguments it cannot use.
  using Parse = std::function<Action(const ScriptArgs&)>;
  using DumpValue = std::function<nlohmann::ordered_json()>;

  ScriptRegistry();
  static ScriptRegistry& Current();

  // `usage` names the command and its arguments ("tap X Y"); its first word is the command.
  void AddCommand(const std::string& usage, Parse parse);
  // Keys come out in the order they were added; adding a key again replaces its value. A value
  // that answers a discarded JSON value (Absent()) leaves its key out of that dump.
  void AddDump(const std::string& key, DumpValue value);

  // The action of one line's words; throws ScriptError for an unknown command or bad arguments.
  Action Read(const std::vector<std::string>& words) const;
  nlohmann::ordered_json DumpState() const;
  static nlohmann::ordered_json Absent() { return nlohmann::ordered_json(nlohmann::ordered_json::value_t::discarded); }
  std::vector<std::string> Usages() const;

 private:
  struct Command {
    std::string usage;
    Parse parse;
  };
  std::map<std::string, Command, std::less<>> commands_;
  std::vector<std::pair<std::string, DumpValue>> dump_;
};

}  // namespace engine
