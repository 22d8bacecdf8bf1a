#pragma once
// Debug and error log with "{0}"-style placeholders. Debug lines are written only when asked for
// (the level) and until the game switches them off once started (a developer's --verbose keeps
// them); errors always are, unless the process-wide switch turns all logging off. A capture sink
// lets tests read what was written.
#include <fmt/args.h>
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Error };

class Log {
 public:
  using Sink = std::function<void(LogLevel, const std::string&)>;

  template <typename... Args>
  static void Debug(std::string_view format, const Args&... args) {
    Write(LogLevel::Debug, format, args...);
  }
  template <typename... Args>
  static void Error(std::string_view format, const Args&... args) {
    Write(LogLevel::Error, format, args...);
  }

  // Off once set to false (everything, errors too), until switched on again or the
  // App current at the time ends.
  static void SetEnabled(bool enabled);
  static bool Enabled();

  // Debug lines stop until the App current at the time ends (errors still show), unless
  // KeepDebug was asked for; a capture made later does not bring them back.
  static void SwitchDebugOff();
  static bool DebugSwitchedOff();
  // Debug lines asked for stay on whatever SwitchDebugOff says (the program's --verbose).
  static void SetKeepDebug(bool keep);

  // Lines below `lowest` are dropped before they are formatted (default: errors only).
  static void SetLevel(LogLevel lowest);
  static LogLevel Level();
  static bool Writes(LogLevel level);

  // Replaces the sink (default: standard error); an empty sink restores the default.
  static void SetSink(Sink sink);

  // The switch, the level and the sink as one, for scopes that put back what they found (the App,
  // a LogCapture).
  struct State {
    bool enabled = true;
    LogLevel lowest = LogLevel::Error;
    Sink sink;
    bool debugOff = false;
    bool keepDebug = false;
  };
  static State SaveState();
  static void RestoreState(State state);

  // Formats with runtime placeholders; a malformed format is written as it stands.
  static std::string Format(std::string_view format, fmt::dynamic_format_arg_store<fmt::format_context>& args);

 private:
  template <typename... Args>
  static void Write(LogLevel level, std::string_view format, const Args&... args) {
    if (!Writes(level)) return;
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    (store.push_back(args), ...);
    Emit(level, Format(format, store));
  }
  static void Emit(LogLevel level, const std::string& line);
};

}  // namespace engine
