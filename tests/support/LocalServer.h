#pragma once
// A real HTTP server on 127.0.0.1 (a free port) for the tests of the web layer: each path answers
// what the test set for it (a body, an HTTP error, silence, a slow body); every request is kept.
// Also: run frames until something holds, letting real time pass for the transfers.
#include "tools/timeserver/HttpServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

class LocalServer {
 public:
  LocalServer()
      : server_([this](const timeserver::HttpRequest& request) {
          std::lock_guard lock(mutex_);
          requests_.push_back(request);
          auto it = routes_.find(request.target);
          if (it != routes_.end()) return it->second;
          timeserver::HttpResponse missing;
          missing.status = 404;
          missing.body = "no route";
          return missing;
        }) {
    std::string error;
    if (!server_.Start("127.0.0.1", 0, error)) ADD_FAILURE() << error;
  }

  void Answer(const std::string& path, timeserver::HttpResponse response) {
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(response);
  }
  void Answer(const std::string& path, int status, const std::string& body) {
    timeserver::HttpResponse response;
    response.status = status;
    response.body = body;
    Answer(path, response);
  }
  // Accepts the request and never answers.
  void Hold(const std::string& path) {
    timeserver::HttpResponse response;
    response.hold = true;
    Answer(path, response);
  }

  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(server_.Port()) + path;
  }
  std::vector<timeserver::HttpRequest> Requests() {
    std::lock_guard lock(mutex_);
    return requests_;
  }
  void Stop() { server_.Stop(); }

  // A URL on which nothing listens: the port of a server that has been stopped.
  static std::string Unreachable(const std::string& path = "/") {
    timeserver::HttpServer closed([](const timeserver::HttpRequest&) { return timeserver::HttpResponse{}; });
    std::string error;
    closed.Start("127.0.0.1", 0, error);
    const std::uint16_t port = closed.Port();
    closed.Stop();
    return "http://127.0.0.1:" + std::to_string(port) + path;
  }

 private:
  std::mutex mutex_;
  std::map<std::string, timeserver::HttpResponse> routes_;
  std::vector<timeserver::HttpRequest> requests_;
  timeserver::HttpServer server_;  // last: it stops before the routes go
};

// Runs `frame` until `done` holds, with a short pause between frames so that transfers move;
// false when `seconds` of real time pass first.
inline bool FramesUntil(const std::function<void()>& frame, const std::function<bool()>& done, double seconds = 10) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace testsupport
