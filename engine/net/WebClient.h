#pragma once
// HTTP GET, form POST and file downloads on libcurl's multi interface. Transfers run while the
// frame loop polls them once a frame (the poll phase), so a request never blocks a frame; a
// finished request is marked done there and the routines waiting for it go on in the same
// frame's routine phase. An HTTP error status is a failure. Every request has a connect and a
// total time-out (settings "netConnectTimeout" and "netTimeout", in seconds); a download, which
// may rightly take long, instead fails once no byte has arrived for "netTimeout" seconds. Every
// reply read into memory has a cap on its bytes, counted as they arrive decoded (after gzip or
// deflate): a transfer that passes it stops there and fails.
#include "engine/net/WebRequest.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class App;
}

namespace engine::net {

struct CurlLibrary;

class WebClient {
 public:
  // Named form fields, sent in this order as application/x-www-form-urlencoded.
  using Form = std::vector<std::pair<std::string, std::string>>;

  static constexpr const char* kConnectTimeoutSetting = "netConnectTimeout";
  static constexpr const char* kTimeoutSetting = "netTimeout";
  static constexpr double kDefaultConnectTimeout = 10;
  static constexpr double kDefaultTimeout = 60;
  // The cap of a reply read into memory whose caller names none.
  static constexpr std::int64_t kDefaultMaxReply = 1 << 20;

  // The App's client, created on first use.
  static WebClient& Instance();

  WebClient();
  ~WebClient();
  WebClient(const WebClient&) = delete;
  WebClient& operator=(const WebClient&) = delete;

  // What a download must pass before it takes its target's place.
  struct DownloadRules {
    // The most bytes the body may hold (0: no limit); a longer one, announced or arriving, fails.
    std::int64_t maxBytes = 0;
    // Looks at the whole body in its ".part" file: an error text refuses it.
    std::function<std::string(const std::filesystem::path& part)> vet;
  };

  // A reply longer than `maxBytes` (above 0), announced or arriving, fails and is not kept.
  std::shared_ptr<WebRequest> Get(const std::string& url, std::int64_t maxBytes = kDefaultMaxReply);
  std::shared_ptr<WebRequest> PostForm(const std::string& url, const Form& form,
                                       std::int64_t maxBytes = kDefaultMaxReply);
  // Writes the body to `file` once it has arrived whole and passed the rules (through
  // "<file>.part", then renamed); a failed, cancelled or refused download leaves `file` as it was
  // and no part behind.
  std::shared_ptr<WebRequest> Download(const std::string& url, const std::filesystem::path& file,
                                       DownloadRules rules);
  std::shared_ptr<WebRequest> Download(const std::string& url, const std::filesystem::path& file) {
    return Download(url, file, DownloadRules());
  }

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
  // The web library and its CURLM handle, from the first request on; curl stays out of this header.
  const CurlLibrary* curl_ = nullptr;
  void* multi_ = nullptr;
  std::vector<std::unique_ptr<Transfer>> transfers_;
  int hook_ = 0;
};

}  // namespace engine::net
