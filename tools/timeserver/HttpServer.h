#pragma once
// A small HTTP/1.1 server for the time service and for tests: it listens on one address, reads
// each request (line, headers, a body of a given Content-Length) on a thread of its own and writes
// what its handler answers, then closes the connection.
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace timeserver {

struct HttpRequest {
  std::string method;
  std::string target;
  std::string body;
};

struct HttpResponse {
  int status = 200;
  std::string body;
  std::string contentType = "text/plain; charset=utf-8";
  std::string contentEncoding;  // sent as Content-Encoding when not empty ("gzip")
  bool hold = false;         // never answer: keep the connection open until the server stops
  std::size_t chunk = 0;     // above 0: write the body in pieces of this many bytes ...
  int chunkPauseMs = 0;      // ... with this pause after each
};

class HttpServer {
 public:
  using Handler = std::function<HttpResponse(const HttpRequest&)>;

  explicit HttpServer(Handler handler);
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  // Listens on `address` (dotted IPv4) and `port` (0: a free one) and starts answering; false
  // with the reason in `error`.
  bool Start(const std::string& address, std::uint16_t port, std::string& error);
  std::uint16_t Port() const { return port_; }
  // Closes the listener and every connection, and waits for their threads.
  void Stop();

  static constexpr int kMaxConnections = 64;

 private:
  void AcceptLoop();
  void Serve(int fd);
  bool Stopping() const { return stopping_.load(); }

  Handler handler_;
  int listener_ = -1;
  std::uint16_t port_ = 0;
  std::thread acceptor_;
  std::atomic<bool> stopping_{false};
  std::mutex mutex_;
  std::condition_variable idle_;
  int connections_ = 0;  // serving threads still running
};

}  // namespace timeserver
