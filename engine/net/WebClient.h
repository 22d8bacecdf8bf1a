#pragma once
// HTTP GET, form POST and file downloads on libcurl's multi interface. Transfers run while the
// frame loop polls them once a frame (the poll phase), so a request never blocks a frame; a
// finished request is marked done there and the routines waiting for it go on in the same
// frame's routine phase. An HTTP error status is a failure. Every request has a connect and a
// total time-out (settings "netConnectTimeout" and "netTimeout", in seconds), and a cap on the
// bytes its reply may hold: they are counted as they arrive decoded (after gzip or deflate), and
// a transfer that passes its cap stops there and fails.
#include "engine/net/WebRequest.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class App;
}

namespace engine::net {

class WebClient {
 public:
  // Named form fields, sent in this order as application/x-www-form-urlencoded.
  using Form = std::vector<std::pair<std::string, std::string>>;

  static constexpr const char* kConnectTimeoutSetting = "netConnectTimeout";
  static constexpr const char* kTimeoutSetting = "netTimeout";
  static constexpr double kDefaultConnectTimeout = 10;
  static constexpr double kDefaultTimeout = 60;
  // Caps for callers that name none: a reply read into memory, a download written to a file.
  static constexpr std::int64_t kDefaultMaxReply = 1 << 20;
  static constexpr std::int64_t kDefaultMaxDownload = 256ll << 20;

  // The App's client, created on first use.
  static WebClient& Instance();

  WebClient();
  ~WebClient();
  WebClient(const WebClient&) = delete;
  WebClient& operator=(const WebClient&) = delete;

  // `maxBytes`: the most the reply may hold; past it the transfer stops and fails.
  std::shared_ptr<WebRequest> Get(const std::string& url, std::int64_t maxBytes = kDefaultMaxReply);
  std::shared_ptr<WebRequest> PostForm(const std::string& url, const Form& form,
                                       std::int64_t maxBytes = kDefaultMaxReply);
  // Writes the body to `file` once it has arrived whole (through "<file>.part"); a failed or
  // cancelled download leaves no file behind.
  std::shared_ptr<WebRequest> Download(const std::string& url, const std::filesystem::path& file,
                                       std::int64_t maxBytes = kDefaultMaxDownload);


  std::size_t InFlight() const { return transfers_.size(); }
  // Moves every transfer on and marks the finished ones done (the frame's poll phase).
  void Poll();
  // Blocks for at most `seconds` of real time until nothing is in flight, without running
  // frames (scripts and tests); true when nothing is.
  bool WaitIdle(double seconds);

 private:
  struct Transfer;
  std::shared_ptr<WebRequest> Start(std::unique_ptr<Transfer> transfer);
  void Finish(Transfer& transfer, int code);
  void Drop(std::size_t index);

  App& app_;
  void* multi_ = nullptr;  // the CURLM handle; curl stays out of this header
  std::vector<std::unique_ptr<Transfer>> transfers_;
  int hook_ = 0;
};

}  // namespace engine::net
