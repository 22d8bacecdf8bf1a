#include "packages/common/util/TextFormat.h"

#include "engine/core/Log.h"

namespace Common {

std::string TextFormat::Format(std::string_view text, const std::vector<std::string>& args) {
  fmt::dynamic_format_arg_store<fmt::format_context> store;
  for (const std::string& arg : args) store.push_back(arg);
  return engine::Log::Format(text, store);
}

}  // namespace Common
