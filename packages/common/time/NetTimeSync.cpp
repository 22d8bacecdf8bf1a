#include "packages/common/time/NetTimeSync.h"

#include "engine/core/Log.h"
#include "packages/common/time/RoutineMgr.h"
#include "packages/common/time/TimeMgr.h"
#include "packages/common/time/WebRoutines.h"

#include <charconv>
#include <exception>
#include <limits>

namespace Common {

std::shared_ptr<Promise<bool>> NetTimeSync::Start(const std::string& url, bool isLocalTime) {
  auto result = std::make_shared<Promise<bool>>();
  RoutineMgr& routines = RoutineMgr::Instance();
  if (isLocalTime) {
    engine::Log::Debug("使用本地时间");
    TimeMgr::Instance().SyncTime(TimeMgr::DeviceNow(), true);
    // At the end of the frame, so that what the caller registers on the promise hears it too.
    routines.StartRoutine(RoutineMgr::AtEndOfFrame([result] { result->Resolve(true); }));
    return result;
  }
  if (url.empty()) {
    // No time service is set: the clock stays the device's, with nothing asked and nothing wrong.
    engine::Log::Debug("no time service is set; the clock is the device's");
    routines.StartRoutine(RoutineMgr::AtEndOfFrame([result] { result->Resolve(false); }));
    return result;
  }
  auto web = std::make_shared<WebPromise>();
  web->Then([result](bool ok, const std::string& text) { OnResponse(*result, ok, text); });
  routines.StartRoutine(WebRoutines::Get(web, url, kMaxReplyBytes));
  return result;
}

void NetTimeSync::OnResponse(Promise<bool>& result, bool ok, const std::string& text) {
  if (!ok) {
    engine::Log::Error("获取网络时间失败");
    result.Resolve(false);
    return;
  }
  std::string why;
  const std::optional<std::int32_t> seconds = ParseSeconds(text, why);
  if (!seconds) {
    engine::Log::Error("获取网络时间失败 {0}", why);
    result.Resolve(false);
    return;
  }
  TimeMgr::Instance().SyncTime(TimeUtil::ToDateTime_Seconds(*seconds), false);
  // The time is recorded: a listener that fails is reported, and the others are not told a
  // second time, with false, about the same answer.
  try {
    result.Resolve(true);
  } catch (const std::exception& e) {
    engine::Log::Error("a listener of the network time failed: {0}", e.what());
  }
}

std::optional<std::int32_t> NetTimeSync::ParseSeconds(std::string_view text, std::string& why) {
  constexpr std::string_view kSpace = " \t\n\v\f\r";
  const std::size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) {
    why = "the answer is empty";
    return std::nullopt;
  }
  text = text.substr(first, text.find_last_not_of(kSpace) - first + 1);
  const bool negative = text.front() == '-';
  if (text.front() == '+' || negative) text.remove_prefix(1);
  std::uint64_t magnitude = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  if (text.empty() || end != text.data() + text.size() || (ec != std::errc{} && ec != std::errc::result_out_of_range)) {
    why = "the answer is not a whole number";
    return std::nullopt;
  }
  constexpr std::uint64_t kMax = std::numeric_limits<std::int32_t>::max();
  if (ec == std::errc::result_out_of_range || magnitude > kMax + (negative ? 1 : 0)) {
    why = "the number is out of the range of 32-bit seconds";
    return std::nullopt;
  }
  const auto value = static_cast<std::int64_t>(magnitude);
  return static_cast<std::int32_t>(negative ? -value : value);
}

}  // namespace Common
