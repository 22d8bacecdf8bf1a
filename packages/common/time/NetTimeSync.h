#pragma once
// The network-time synchronisation of the web services: a GET of the time service, whose answer
// is the Unix time in whole seconds as decimal text, recorded in TimeMgr. Its promise is resolved
// once per synchronisation, with its success, in a later frame than the one that started it.
#include "packages/common/util/Promise.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Common {

class NetTimeSync {
 public:
  // The time service answers a decimal number; a longer reply is no answer of it.
  static constexpr std::int64_t kMaxReplyBytes = 256;

  // With `isLocalTime`, records the device's time instead of asking the service. An empty `url`
  // names no service: nothing is asked, the clock stays the device's and the answer is false.
  static std::shared_ptr<Promise<bool>> Start(const std::string& url, bool isLocalTime);
  // The service's answer, (ok, text) of its GET: records the time, then resolves `result`.
  static void OnResponse(Promise<bool>& result, bool ok, const std::string& text);
  // A decimal 32-bit integer, white space around and a sign allowed; none, with the reason.
  static std::optional<std::int32_t> ParseSeconds(std::string_view text, std::string& why);
};

}  // namespace Common
