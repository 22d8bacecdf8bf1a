/*
 * Answers one request per connection, each on a detached thread started by a single accepting
 * thread. Waits on sockets are cut into short polls, so that both kinds of thread notice the stop
 * flag soon after Stop sets it. Detached threads can't be joined and use the server's members, so
 * a count under the mutex tells Stop when the last has finished.
 */
#include "tools/timeserver/HttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace timeserver {
namespace {

constexpr std::size_t kMaxHead = 16 * 1024;
constexpr std::size_t kMaxBody = 1024 * 1024;
// Applies to each readUntil call, so the head and the body have five seconds each.
constexpr int kReadTimeoutMs = 5000;
constexpr int kTickMs = 50;  // how often a waiting thread looks for Stop

const char* Reason(int status) {
  switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
  }
}

// A send may take only part of the data: of 10000 bytes with 4096 taken, the loop goes on with
// 5904. MSG_NOSIGNAL makes a closed peer a plain failure here instead of a SIGPIPE that would end
// the process.
bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = send(fd, data.data(), data.size(), MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

HttpServer::HttpServer(Handler handler) : handler_(std::move(handler)) {}

HttpServer::~HttpServer() { Stop(); }

bool HttpServer::Start(const std::string& address, std::uint16_t port, std::string& error) {
  sockaddr_in where{};
  where.sin_family = AF_INET;
  where.sin_port = htons(port);
  // Takes numeric addresses only, so "localhost" fails, before there is a socket to release.
  if (inet_pton(AF_INET, address.c_str(), &where.sin_addr) != 1) {
    error = "\"" + address + "\" is not an IPv4 address";
    return false;
  }
  listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const int yes = 1;
  setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&where), sizeof where) != 0 ||
      listen(listener_, kMaxConnections) != 0) {
    error = "cannot listen on " + address + ":" + std::to_string(port) + ": " + std::strerror(errno);
    if (listener_ >= 0) close(listener_);
    listener_ = -1;
    return false;
  }
  // With port 0 the system picks the port at bind, so the real one is read back for Port().
  socklen_t size = sizeof where;
  getsockname(listener_, reinterpret_cast<sockaddr*>(&where), &size);
  port_ = ntohs(where.sin_port);
  // Cleared before the thread starts; a flag left from an earlier Stop would end AcceptLoop at
  // once.
  stopping_ = false;
  acceptor_ = std::thread([this] { AcceptLoop(); });
  return true;
}

// A second call, such as the destructor's after an explicit Stop, returns at once. The acceptor is
// joined first, so nobody polls the listener when it closes and the count can only fall during the
// wait.
void HttpServer::Stop() {
  if (listener_ < 0) return;
  stopping_ = true;
  acceptor_.join();
  close(listener_);
  listener_ = -1;
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return connections_ == 0; });
}

void HttpServer::AcceptLoop() {
  while (!Stopping()) {
    pollfd p{listener_, POLLIN, 0};
    if (poll(&p, 1, kTickMs) <= 0) continue;
    const int fd = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    std::lock_guard lock(mutex_);
    if (connections_ >= kMaxConnections) {
      close(fd);
      continue;
    }
    // Counted before the thread exists, so Stop can't see zero while one is about to start.
    ++connections_;
    std::thread([this, fd] {
      Serve(fd);
      close(fd);
      // Notifies with the mutex held: Stop can't return, and the server can't be destroyed, until
      // notify_all is done.
      std::lock_guard done(mutex_);
      --connections_;
      idle_.notify_all();
    }).detach();
  }
}

void HttpServer::Serve(int fd) {
  // Reads until `ready` says the data is complete; false on a closed, silent or oversized peer.
  std::string data;
  // The limit is tested before each read, so data can pass it by up to one buffer, 4096 bytes.
  auto readUntil = [&](auto ready, std::size_t limit) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kReadTimeoutMs);
    char buffer[4096];
    while (!ready()) {
      if (Stopping() || data.size() > limit || std::chrono::steady_clock::now() > deadline) return false;
      pollfd p{fd, POLLIN, 0};
      if (poll(&p, 1, kTickMs) <= 0) continue;
      const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
      if (n <= 0) return false;
      data.append(buffer, static_cast<std::size_t>(n));
    }
    return true;
  };
  if (!readUntil([&] { return data.find("\r\n\r\n") != std::string::npos; }, kMaxHead)) return;

  const std::size_t headEnd = data.find("\r\n\r\n") + 4;
  // A view into data, which may move when the body is appended; whatever is needed from it is
  // copied before that.
  const std::string_view head(data.data(), headEnd);
  HttpRequest request;
  // For "GET /time HTTP/1.1" the spaces are at 3 and 9, so the target is the 5 characters from 4.
  const std::size_t space = head.find(' ');
  const std::size_t space2 = head.find(' ', space + 1);
  if (space == std::string_view::npos || space2 == std::string_view::npos) {
    WriteAll(fd, "HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    return;
  }
  request.method = std::string(head.substr(0, space));
  request.target = std::string(head.substr(space + 1, space2 - space - 1));
  std::size_t length = 0;
  std::string lower(head);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  // The leading line break keeps a longer name that ends the same from matching; 17 is the length
  // of the search text. Without the header the length stays 0 and the body read succeeds at once.
  if (const std::size_t at = lower.find("\r\ncontent-length:"); at != std::string::npos)
    length = std::strtoul(lower.c_str() + at + 17, nullptr, 10);
  if (length > kMaxBody) return;
  if (!readUntil([&] { return data.size() >= headEnd + length; }, headEnd + kMaxBody)) return;
  request.body = data.substr(headEnd, length);

  // Runs on the connection's thread, so the handler must bear several calls at the same time.
  const HttpResponse response = handler_(request);
  if (response.hold) {
    // Says nothing until the server stops or the peer gives up.
    char buffer[256];
    while (!Stopping()) {
      pollfd p{fd, POLLIN, 0};
      if (poll(&p, 1, kTickMs) > 0 && recv(fd, buffer, sizeof buffer, 0) <= 0) return;
    }
    return;
  }
  const std::string header = "HTTP/1.1 " + std::to_string(response.status) + " " + Reason(response.status) +
                             "\r\nContent-Type: " + response.contentType +
                             (response.contentEncoding.empty() ? "" : "\r\nContent-Encoding: " + response.contentEncoding) +
                             "\r\nContent-Length: " + std::to_string(response.body.size()) +
                             "\r\nConnection: close\r\n\r\n";
  if (!WriteAll(fd, header)) return;
  // Without a chunk size the body goes out in one piece. With a body of 10 and a chunk of 4,
  // pieces start at 0, 4 and 8, the last being 2 bytes.
  const std::size_t chunk = response.chunk > 0 ? response.chunk : std::max<std::size_t>(response.body.size(), 1);
  for (std::size_t at = 0; at < response.body.size() && !Stopping(); at += chunk) {
    if (!WriteAll(fd, std::string_view(response.body).substr(at, chunk))) return;
    if (response.chunkPauseMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(response.chunkPauseMs));
  }
  shutdown(fd, SHUT_WR);
}

}  // namespace timeserver
