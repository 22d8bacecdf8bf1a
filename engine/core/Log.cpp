#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {
bool g_enabled = true;
Log::Sink g_sink;
}  // namespace

void Log::SetEnabled(bool enabled) { g_enabled = enabled; }
bool Log::Enabled() { return g_enabled; }
void Log::SetSink(Sink sink) { g_sink = std::move(sink); }

std::string Log::Format(std::string_view format, fmt::dynamic_format_arg_store<fmt::format_context>& args) {
  try {
    return fmt::vformat(format, args);
  } catch (const fmt::format_error&) {
    return std::string(format);
  }
}

void Log::Emit(LogLevel level, const std::string& line) {
  if (g_sink) {
    g_sink(level, line);
    return;
  }
  std::fprintf(stderr, "%s %s\n", level == LogLevel::Error ? "[error]" : "[debug]", line.c_str());
}

}  // namespace engine
