/*
 * Runs HTTP transfers without blocking, on one curl multi handle driven from the frame loop's poll
 * phase. Get, PostForm and Download each build a Transfer, which owns the curl handle and the body
 * or file, and pass it to Start; the caller receives only a shared WebRequest. Poll moves the
 * bytes, and Finish puts the outcome into that request and marks it done, after which the Transfer
 * is destroyed. A transfer that could not start is reported the same way, at the next poll.
 * Letting go of the request cancels its transfer.
 */
#include "engine/net/WebClient.h"

#include "engine/core/App.h"
#include "engine/core/LazyInstance.h"
#include "engine/core/Log.h"
#include "engine/net/CurlLibrary.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <system_error>

namespace engine::net {
namespace {

CURLM* Multi(void* multi) { return static_cast<CURLM*>(multi); }

// A time-out setting in whole milliseconds for the web library, at most a day; a value that is
// not a number of seconds above 0 is reported and the default serves.
long TimeoutMs(const Settings& settings, const char* key, double fallback) {
  const std::string text = settings.Get(key);
  double seconds = fallback;
  if (!text.empty()) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // from_chars stops at the first character it cannot use, so "30s" fails the end check; it also
    // accepts "inf" and "nan", which isfinite turns down.
    if (ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(seconds) || seconds <= 0) {
      Log::Error("setting {0} is \"{1}\", not a number of seconds above 0; using {2}", key, text, fallback);
      seconds = fallback;
    }
  }
  // Rounded up: a value below a millisecond would otherwise become 0, which the web library
  // reads as no time-out at all.
  return static_cast<long>(std::max(1.0, std::ceil(std::min(seconds * 1000.0, 24.0 * 3600 * 1000))));
}

}  // namespace

// Curl holds the address of this object and of its error buffer, so a Transfer must stay in place
// until its easy handle is cleaned up. The client keeps it behind a unique_ptr, which lets the
// list shift without moving it.
struct WebClient::Transfer {
  std::shared_ptr<WebRequest> request;
  const CurlLibrary* curl = nullptr;  // null when the library could not be loaded
  CURL* easy = nullptr;
  std::string failure;  // why it could not start; reported at the next poll
  // Empty when the body is kept in memory; Settle tells the two cases apart by this.
  std::filesystem::path part;
  std::FILE* out = nullptr;
  std::string body;
  std::int64_t received = 0;
  // Stays -1 until curl knows a total, and -1 passes every limit check.
  std::int64_t expected = -1;
  std::int64_t limit = 0;  // above 0: the most bytes the body may hold
  std::string refused;     // why the body was cut short on purpose
  // Called with the closed partial file before it is renamed; an empty answer accepts it, other
  // text becomes the request's error.
  std::function<std::string(const std::filesystem::path&)> vet;
  char error[CURL_ERROR_SIZE] = {};

  Transfer(const std::string& url, const std::filesystem::path& file, const Settings& settings)
      : request(std::make_shared<WebRequest>(url, file)) {
    curl = CurlLibrary::Get(failure);
    if (!curl) return;
    easy = curl->easy_init();
    if (!easy) {
      failure = "cannot create a transfer";
      return;
    }
    const auto setopt = curl->easy_setopt;
    setopt(easy, CURLOPT_URL, url.c_str());
    setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Redirects have a list of their own in curl, so both are set to keep a reply from leading to
    // another scheme.
    setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    setopt(easy, CURLOPT_MAXREDIRS, 5L);
    setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    setopt(easy, CURLOPT_USERAGENT, "decant");
    setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, TimeoutMs(settings, kConnectTimeoutSetting, kDefaultConnectTimeout));
    const long timeout = TimeoutMs(settings, kTimeoutSetting, kDefaultTimeout);
    if (file.empty()) {
      setopt(easy, CURLOPT_TIMEOUT_MS, timeout);
    } else {
      // No limit on the whole download: a large bundle on a slow line is fine while bytes arrive.
      setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
      // This option takes whole seconds, so the time is rounded up: 1500 ms gives (1500 + 999) /
      // 1000 = 2.
      setopt(easy, CURLOPT_LOW_SPEED_TIME, std::max(1L, (timeout + 999) / 1000));
      // Large reads: a fast download costs fewer calls a frame.
      setopt(easy, CURLOPT_BUFFERSIZE, 256L * 1024);
    }
    setopt(easy, CURLOPT_ERRORBUFFER, error);
    setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    setopt(easy, CURLOPT_WRITEDATA, this);
    setopt(easy, CURLOPT_XFERINFOFUNCTION, &Transfer::OnProgress);
    setopt(easy, CURLOPT_XFERINFODATA, this);
    // Curl leaves progress calls off by default; without this OnProgress would not run.
    setopt(easy, CURLOPT_NOPROGRESS, 0L);
    if (!file.empty()) {
      part = file;
      // Appended to the full name, so "data.bin" is written as "data.bin.part" in the same
      // directory and the target's name appears only once the download is accepted.
      part += ".part";
      out = std::fopen(part.c_str(), "wb");
      if (!out) failure = "cannot write " + part.string();
    }
  }

  ~Transfer() {
    if (out) std::fclose(out);
    if (easy) curl->easy_cleanup(easy);
  }

  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    Transfer& t = *static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    // curl hands the bytes over decoded, so a small compressed reply that inflates without end
    // stops here too.
    if (t.OverLimit(t.received + static_cast<std::int64_t>(n))) return 0;  // curl ends it with a write error
    if (t.out) {
      if (std::fwrite(data, 1, n, t.out) != n) return 0;  // curl ends the transfer with a write error
    } else {
      t.body.append(data, n);
    }
    t.received += static_cast<std::int64_t>(n);
    return n;
  }

  static int OnProgress(void* user, curl_off_t total, curl_off_t, curl_off_t, curl_off_t) {
    Transfer& t = *static_cast<Transfer*>(user);
    // A total of 0 means unknown here. For a compressed reply the total is the size on the wire
    // while received counts decoded bytes, so received can pass expected.
    if (total > 0) t.expected = static_cast<std::int64_t>(total);
    return t.OverLimit(t.expected) ? 1 : 0;  // non-zero aborts the transfer
  }

  // Records the reason as well as testing, because curl then reports only a general write or abort
  // error. With a limit of 100 and 90 bytes received, a chunk of 20 is refused whole.
  bool OverLimit(std::int64_t bytes) {
    if (limit <= 0 || bytes <= limit) return false;
    if (refused.empty()) refused = "the reply is larger than " + std::to_string(limit) + " bytes";
    return true;
  }

  // Closes the download's file: on success it becomes the target, otherwise it goes. Returns
  // what went wrong, if anything.
  std::string Settle(bool ok) {
    std::string problem;
    // Closing flushes buffered bytes, so a full disk may show only here; it must also come before
    // vet reads the file.
    if (out && std::fclose(out) != 0) problem = "cannot write " + part.string();
    // Keeps the destructor from closing the file a second time.
    out = nullptr;
    if (part.empty()) return problem;
    std::error_code ec;
    if (ok && problem.empty() && vet) problem = vet(part);
    if (ok && problem.empty()) {
      std::filesystem::rename(part, request->File(), ec);
      if (ec) problem = "cannot move " + part.string() + " to " + request->File().string() + ": " + ec.message();
    }
    if (!ok || !problem.empty()) std::filesystem::remove(part, ec);
    return problem;
  }
};

WebClient& WebClient::Instance() {
  return LazyInstance<WebClient>::Get([] { return new WebClient(); });
}

WebClient::WebClient() : app_(App::Current()) {
  hook_ = app_.Loop().AddHook(FramePhase::Poll, [this] { Poll(); });
}

WebClient::~WebClient() {
  // The hook goes first so that no poll runs during teardown, and the transfers leave the multi
  // handle before it is cleaned up, the order curl asks for.
  app_.Loop().RemoveHook(hook_);
  while (!transfers_.empty()) Drop(transfers_.size() - 1);
  if (multi_) curl_->multi_cleanup(Multi(multi_));
}

std::shared_ptr<WebRequest> WebClient::Get(const std::string& url, std::int64_t maxBytes) {
  auto transfer = std::make_unique<Transfer>(url, std::filesystem::path{}, app_.GetSettings());
  if (transfer->easy) transfer->curl->easy_setopt(transfer->easy, CURLOPT_HTTPGET, 1L);
  transfer->limit = maxBytes;
  return Start(std::move(transfer));
}

std::shared_ptr<WebRequest> WebClient::PostForm(const std::string& url, const Form& form, std::int64_t maxBytes) {
  auto transfer = std::make_unique<Transfer>(url, std::filesystem::path{}, app_.GetSettings());
  transfer->limit = maxBytes;
  if (CURL* easy = transfer->easy) {
    const CurlLibrary& curl = *transfer->curl;
    std::string encoded;
    auto escape = [&](const std::string& text) {
      char* e = curl.easy_escape(easy, text.data(), static_cast<int>(text.size()));
      if (e) encoded += e;
      curl.free(e);
    };
    // The pairs {"a", "1 2"} and {"b", "&"} become "a=1%202&b=%26".
    for (const auto& [name, value] : form) {
      if (!encoded.empty()) encoded += '&';
      escape(name);
      encoded += '=';
      escape(value);
    }
    // Set before the fields, because curl copies this many bytes when it receives them; the copy
    // is needed since encoded ends with this block.
    curl.easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(encoded.size()));
    curl.easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, encoded.c_str());
  }
  return Start(std::move(transfer));
}

std::shared_ptr<WebRequest> WebClient::Download(const std::string& url, const std::filesystem::path& file,
                                                DownloadRules rules) {
  auto transfer = std::make_unique<Transfer>(url, file, app_.GetSettings());
  transfer->limit = rules.maxBytes;
  transfer->vet = std::move(rules.vet);
  return Start(std::move(transfer));
}

std::shared_ptr<WebRequest> WebClient::Start(std::unique_ptr<Transfer> transfer) {
  if (transfer->curl && !multi_) {
    curl_ = transfer->curl;
    multi_ = curl_->multi_init();
  }
  // An empty failure means the easy handle exists. A failed transfer is still listed below, so the
  // caller gets a request and Poll reports the error.
  if (transfer->failure.empty() && (!multi_ || curl_->multi_add_handle(Multi(multi_), transfer->easy) != CURLM_OK))
    transfer->failure = "cannot start the transfer";
  std::shared_ptr<WebRequest> request = transfer->request;
  transfers_.push_back(std::move(transfer));
  return request;
}

// Unwanted transfers are dropped from the back, since Drop erases by index and would otherwise
// shift entries not yet visited. A use count of 1 is the Transfer's own pointer.
void WebClient::Poll() {
  // A request that only this client still holds has no one waiting for it.
  for (std::size_t i = transfers_.size(); i-- > 0;)
    if (transfers_[i]->request.use_count() == 1) Drop(i);
  if (transfers_.empty()) return;

  int running = 0;
  if (multi_) curl_->multi_perform(Multi(multi_), &running);
  int left = 0;
  while (CURLMsg* message = multi_ ? curl_->multi_info_read(Multi(multi_), &left) : nullptr) {
    if (message->msg != CURLMSG_DONE) continue;
    for (auto& t : transfers_)
      if (t->easy == message->easy_handle) {
        curl_->multi_remove_handle(Multi(multi_), t->easy);
        Finish(*t, message->data.result);
      }
  }
  // These were never added to the multi handle, so curl sends no message for them; Finish looks at
  // failure first, and the code passed is not used.
  for (auto& t : transfers_)
    if (!t->failure.empty()) Finish(*t, CURLE_OK);
  for (auto& t : transfers_) {
    t->request->received_ = t->received;
    t->request->expected_ = t->expected;
  }
  // Erased only now, because the loops above walk the same list.
  std::erase_if(transfers_, [](const auto& t) { return t->request->done_; });
}

void WebClient::Finish(Transfer& t, int code) {
  WebRequest& r = *t.request;
  r.received_ = t.received;
  r.expected_ = t.expected;
  long status = 0;
  if (t.easy && t.failure.empty()) t.curl->easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
  r.status_ = status;
  // The order matters: a refused body also arrives as a curl error, and its own reason has to win
  // over the general one.
  if (!t.failure.empty()) {
    r.error_ = t.failure;
  } else if (!t.refused.empty()) {
    r.error_ = t.refused;
  } else if (code != CURLE_OK) {
    r.error_ = t.error[0] ? t.error : t.curl->easy_strerror(static_cast<CURLcode>(code));
  } else if (status >= 400) {
    r.error_ = "HTTP " + std::to_string(status);
  }
  // An HTTP error counts as failure here, so the page sent with a 404 does not replace the target
  // file.
  const std::string problem = t.Settle(r.error_.empty());
  if (r.error_.empty()) r.error_ = problem;
  // Moved over on errors as well, so the body of an error reply can still be read.
  r.text_ = std::move(t.body);
  r.done_ = true;
}

// Cancels without passing through Finish, so the request is not marked done.
void WebClient::Drop(std::size_t index) {
  Transfer& t = *transfers_[index];
  // Only a transfer without a failure was added to the multi handle, even if its easy handle
  // exists, as when the file could not be opened.
  if (t.easy && t.failure.empty()) curl_->multi_remove_handle(Multi(multi_), t.easy);
  t.Settle(false);
  transfers_.erase(transfers_.begin() + static_cast<std::ptrdiff_t>(index));
}

bool WebClient::WaitIdle(double seconds) {
  using namespace std::chrono;
  const auto end = steady_clock::now() + duration_cast<steady_clock::duration>(duration<double>(seconds));
  Poll();
  while (!transfers_.empty()) {
    const auto left = duration_cast<milliseconds>(end - steady_clock::now()).count();
    if (left <= 0) break;
    // Returns early on network activity and otherwise waits 100 ms at most, so with 250 ms left
    // Poll still runs in between and notices requests let go.
    if (multi_) curl_->multi_poll(Multi(multi_), nullptr, 0, static_cast<int>(std::clamp<long long>(left, 1, 100)), nullptr);
    Poll();
  }
  return transfers_.empty();
}

}  // namespace engine::net
