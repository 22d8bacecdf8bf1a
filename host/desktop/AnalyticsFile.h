#pragma once
// Analytics events as JSON Lines: one object {"time", "method", "value"} a line, appended to one
// file and flushed as it is written, so a crash loses none. "time" is the wall clock in UTC,
// ISO 8601 with milliseconds. A file that cannot be written is reported once (an error line) and
// the game plays on; every later event tries again.
#include <cstdio>
#include <filesystem>
#include <string>

namespace host {

class AnalyticsFile {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  // An empty path writes nowhere (a run without a data folder).
  explicit AnalyticsFile(std::filesystem::path path) : path_(std::move(path)) {}
  ~AnalyticsFile();
  AnalyticsFile(const AnalyticsFile&) = delete;
  AnalyticsFile& operator=(const AnalyticsFile&) = delete;

  void Append(double unixSeconds, const std::string& method, const std::string& value);
  const std::filesystem::path& Path() const { return path_; }
  // "2024-05-01T12:34:56.789Z".
  static std::string IsoTime(double unixSeconds);

 private:
  void Report(const std::string& why);

  std::filesystem::path path_;
  std::FILE* file_ = nullptr;
  bool reported_ = false;
};

}  // namespace host
