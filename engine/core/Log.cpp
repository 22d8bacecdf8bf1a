/*
 * Filters log lines by one process-wide state and hands those that pass to a sink, or to standard
 * error when none is set.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {
Log::State g_state;
}  // namespace

void Log::SetEnabled(bool enabled) { g_state.enabled = enabled; }
bool Log::Enabled() { return g_state.enabled; }
void Log::SetLevel(LogLevel lowest) { g_state.lowest = lowest; }
LogLevel Log::Level() { return g_state.lowest; }
void Log::SwitchDebugOff() { g_state.debugOff = true; }
bool Log::DebugSwitchedOff() { return g_state.debugOff; }
void Log::SetKeepDebug(bool keep) { g_state.keepDebug = keep; }
bool Log::Writes(LogLevel level) {
  // The main switch and the level are tested first, so keepDebug outweighs only debugOff: at the
  // default level, Error, a debug line is dropped even with keepDebug set.
  if (!g_state.enabled || level < g_state.lowest) return false;
  return level != LogLevel::Debug || !g_state.debugOff || g_state.keepDebug;
}
void Log::SetSink(Sink sink) { g_state.sink = std::move(sink); }
Log::State Log::SaveState() { return g_state; }
void Log::RestoreState(State state) { g_state = std::move(state); }

std::string Log::Format(std::string_view format, fmt::dynamic_format_arg_store<fmt::format_context>& args) {
  try {
    return fmt::vformat(format, args);
  } catch (const fmt::format_error&) {
    // Reached, for example, when "{1}" is used with a single argument; the raw text is still
    // logged and the caller sees no exception.
    return std::string(format);
  }
}

void Log::Emit(LogLevel level, const std::string& line) {
  if (g_state.sink) {
    g_state.sink(level, line);
    return;
  }
  std::fprintf(stderr, "%s %s\n", level == LogLevel::Error ? "[error]" : "[debug]", line.c_str());
}

}  // namespace engine
