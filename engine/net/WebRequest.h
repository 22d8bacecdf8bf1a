#pragma once
// One HTTP request of the WebClient: its state while it runs and its outcome once done. The
// caller holds it (a routine waits for it with `co_await WaitFor{request}`); a request nobody
// holds any more is cancelled.
#include "engine/core/AsyncOperation.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace engine::net {

class WebRequest : public AsyncOperation {
 public:
  explicit WebRequest(std::string url, std::filesystem::path file = {})
      : url_(std::move(url)), file_(std::move(file)) {}

  const std::string& Url() const { return url_; }
  bool IsDone() const override { return done_; }
  // Done, answered, and the status is not an HTTP error (400 and above).
  bool Succeeded() const { return done_ && error_.empty(); }
  // The HTTP status of the answer; 0 while none has arrived or when the server was not reached.
  long Status() const { return status_; }
  // The body of a GET or POST; empty for a download, whose bytes go to File().
  const std::string& Text() const { return text_; }
  // Why it failed (the transport's description, or "HTTP 404" and the like); empty otherwise.
  const std::string& Error() const { return error_; }
  // A download's target; empty for a GET or POST.
  const std::filesystem::path& File() const { return file_; }

  std::int64_t ReceivedBytes() const { return received_; }
  // The length the server announced, or -1 while it is not known.
  std::int64_t ExpectedBytes() const { return expected_; }
  // 0 to 1 of the announced length (0 while it is not known); 1 once done.
  float Progress() const;

 private:
  friend class WebClient;
  std::string url_;
  std::filesystem::path file_;
  bool done_ = false;
  long status_ = 0;
  std::string text_;
  std::string error_;
  std::int64_t received_ = 0;
  std::int64_t expected_ = -1;
};

}  // namespace engine::net
