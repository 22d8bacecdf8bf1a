#pragma once
// Debian's nginx serving a folder on a free port of 127.0.0.1, as the user the test runs as, with
// a configuration, pid file, logs and temporary folders of its own in a temporary folder. It runs
// as one process (no workers), so Kill() cuts every connection mid-body, and it dies with the
// test (SIGKILL when the test process ends), so none is ever left running.
#include "tests/support/TempDir.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

class Nginx {
 public:
  // Where Debian puts it; NGINX in the environment names another.
  static std::filesystem::path Binary() {
    if (const char* given = std::getenv("NGINX")) return given;
    return "/usr/sbin/nginx";
  }
  static bool Installed() { return access(Binary().c_str(), X_OK) == 0; }

  // `limitRate`: nginx's limit_rate for every reply ("64k"), empty for none.
  explicit Nginx(std::filesystem::path root, std::string limitRate = "")
      : root_(std::move(root)), limitRate_(std::move(limitRate)) {}
  ~Nginx() { Stop(); }
  Nginx(const Nginx&) = delete;
  Nginx& operator=(const Nginx&) = delete;

  // Starts it (again after Kill or Stop, on a new port); false with the reason in `error`.
  bool Start(std::string& error) {
    Stop();
    if (!Installed()) {
      error = Binary().string() + " is not there: scripts/install-deps.sh installs nginx-light";
      return false;
    }
    for (int attempt = 0; attempt < 5; ++attempt) {
      port_ = FreePort();
      WriteConfig();
      pid_ = Spawn();
      if (pid_ > 0 && WaitListening()) return true;
      Stop();
    }
    error = "nginx did not start: " + ReadFile(dir_.Path() / "error.log");
    return false;
  }
  // Ends it at once, cutting what it is sending.
  void Kill() { End(SIGKILL); }
  void Stop() { End(SIGTERM); }

  std::uint16_t Port() const { return port_; }
  std::string Url(const std::string& path = "") const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  // The request lines it served ("GET /Android/Res/UI HTTP/1.1"), oldest first.
  std::vector<std::string> Requests() const {
    std::vector<std::string> lines;
    std::istringstream log(ReadFile(dir_.Path() / "access.log"));
    for (std::string line; std::getline(log, line);) {
      const std::size_t open = line.find('"');
      const std::size_t close = open == std::string::npos ? open : line.find('"', open + 1);
      if (close != std::string::npos) lines.push_back(line.substr(open + 1, close - open - 1));
    }
    return lines;
  }

 private:
  static std::uint16_t FreePort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    std::uint16_t port = 0;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
      port = ntohs(address.sin_port);
    close(fd);
    return port;
  }

  static std::string ReadFile(const std::filesystem::path& path) {
    std::stringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
  }

  void WriteConfig() const {
    const std::string d = dir_.Path().string();
    std::filesystem::create_directories(dir_.Path() / "temp");
    std::ofstream(dir_.Path() / "nginx.conf")
        << "daemon off;\nmaster_process off;\nworker_processes 1;\n"
        << "pid " << d << "/nginx.pid;\nerror_log " << d << "/error.log warn;\n"
        << "events { worker_connections 64; }\n"
        << "http {\n  access_log " << d << "/access.log;\n"
        << "  client_body_temp_path " << d << "/temp/body;\n  proxy_temp_path " << d << "/temp/proxy;\n"
        << "  fastcgi_temp_path " << d << "/temp/fastcgi;\n  uwsgi_temp_path " << d << "/temp/uwsgi;\n"
        << "  scgi_temp_path " << d << "/temp/scgi;\n  default_type application/octet-stream;\n"
        << "  server {\n    listen 127.0.0.1:" << port_ << ";\n    root " << root_.string() << ";\n"
        << (limitRate_.empty() ? "" : "    limit_rate " + limitRate_ + ";\n") << "  }\n}\n";
  }

  pid_t Spawn() const {
    const std::string binary = Binary().string();
    const std::string prefix = dir_.Path().string() + "/";
    const std::string config = dir_.Path().string() + "/nginx.conf";
    const std::string log = dir_.Path().string() + "/error.log";
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid != 0) return pid;
    // Dies with the test, however the test ends.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(1);
    execl(binary.c_str(), binary.c_str(), "-p", prefix.c_str(), "-c", config.c_str(), "-e", log.c_str(),
          static_cast<char*>(nullptr));
    _exit(127);
  }

  bool WaitListening() {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < end) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        return false;
      }
      const int fd = socket(AF_INET, SOCK_STREAM, 0);
      sockaddr_in address{};
      address.sin_family = AF_INET;
      address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      address.sin_port = htons(port_);
      const bool up = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
      close(fd);
      if (up) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

  void End(int signal) {
    if (pid_ <= 0) return;
    kill(pid_, signal);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
  }

  TempDir dir_;
  std::filesystem::path root_;
  std::string limitRate_;
  std::uint16_t port_ = 0;
  pid_t pid_ = -1;
};

}  // namespace testsupport
