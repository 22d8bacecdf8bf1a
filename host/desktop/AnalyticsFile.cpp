/*
 * Formats events as JSON lines and appends them to a file opened at the first event. A failed
 * write closes the file, so the next Append opens it anew, while the error is logged just once.
 */
#include "host/desktop/AnalyticsFile.h"

#include "engine/core/Log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <ctime>

namespace host {

AnalyticsFile::~AnalyticsFile() {
  if (file_) std::fclose(file_);
}

std::string AnalyticsFile::IsoTime(double unixSeconds) {
  // Rounding down, not toward zero, keeps the fraction from being negative for times before 1970.
  const double whole = std::floor(unixSeconds);
  const std::time_t seconds = static_cast<std::time_t>(whole);
  // A fraction of 0.9996 rounds to 1000 ms, which would print four digits; the seconds are already
  // fixed by then, so it is held at 999.
  const int millis = std::min(999, static_cast<int>(std::lround((unixSeconds - whole) * 1000)));
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                     utc.tm_hour, utc.tm_min, utc.tm_sec, millis);
}

void AnalyticsFile::Append(double unixSeconds, const std::string& method, const std::string& value) {
  if (path_.empty()) return;
  if (!file_) file_ = std::fopen(path_.c_str(), "ab");
  if (!file_) {
    Report(std::strerror(errno));
    return;
  }
  const nlohmann::ordered_json line{{"time", IsoTime(unixSeconds)}, {"method", method}, {"value", value}};
  // The replace handler puts a replacement character in place of invalid UTF-8, where the default
  // handler would throw. Line breaks inside a value are escaped, so an event stays on one line.
  const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  if (std::fwrite(text.data(), 1, text.size(), file_) != text.size() || std::fflush(file_) != 0) {
    // errno is read before fclose, which may change it.
    Report(std::strerror(errno));
    std::fclose(file_);
    file_ = nullptr;
  }
}

void AnalyticsFile::Report(const std::string& why) {
  if (reported_) return;
  reported_ = true;
  engine::Log::Error("the analytics file {0} cannot be written ({1}); events are not kept, the game plays on",
                     path_.string(), why);
}

}  // namespace host
