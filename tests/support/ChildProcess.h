#pragma once
// Runs a program in a child process with its standard input, output and error on pipes, optionally
// as an unprivileged user (when the test runs as root, where file modes do not stop it) and with
// a file size limit that makes every write past it fail, as a full disk does.
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace testsupport {

struct ChildOptions {
  bool unprivileged = false;                // as the user `nobody` when the test runs as root
  std::optional<rlim_t> fileSizeLimit;      // bytes a file may grow to; writes beyond fail
};

class ChildProcess {
 public:
  struct Result {
    int status = -1;  // the exit status, or -1 when the child was killed by a signal
    std::string out;
    std::string err;
  };

  static constexpr uid_t kNobody = 65534;
  static constexpr gid_t kNoGroup = 65534;

  // Gives `path` and everything below it to the user an unprivileged child runs as.
  static void GiveToUnprivileged(const std::filesystem::path& path) {
    if (geteuid() != 0) return;
    if (chown(path.c_str(), kNobody, kNoGroup) != 0) throw std::runtime_error("chown " + path.string());
    if (!std::filesystem::is_directory(path)) return;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path)) {
      if (lchown(entry.path().c_str(), kNobody, kNoGroup) != 0) throw std::runtime_error("chown " + entry.path().string());
    }
  }

  // `folder`: where the child starts (empty: where the test runs).
  ChildProcess(const std::vector<std::string>& argv, const ChildOptions& options = {},
               const std::filesystem::path& folder = {}) {
    int in[2], out[2], err[2];
    if (pipe2(in, O_CLOEXEC) || pipe2(out, O_CLOEXEC) || pipe2(err, O_CLOEXEC)) throw std::runtime_error("pipe");
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("fork");
    if (pid_ == 0) {
      dup2(in[0], 0);
      dup2(out[1], 1);
      dup2(err[1], 2);
      if (options.unprivileged && geteuid() == 0 &&
          (setgroups(0, nullptr) != 0 || setgid(kNoGroup) != 0 || setuid(kNobody) != 0)) {
        _exit(126);
      }
      if (!folder.empty() && chdir(folder.c_str()) != 0) _exit(126);
      if (options.fileSizeLimit) {
        signal(SIGXFSZ, SIG_IGN);  // a failed write, not a killed process
        rlimit limit{*options.fileSizeLimit, *options.fileSizeLimit};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(126);
      }
      std::vector<char*> args;
      for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
      args.push_back(nullptr);
      execv(args[0], args.data());
      _exit(127);
    }
    close(in[0]);
    close(out[1]);
    close(err[1]);
    in_ = in[1];
    out_ = out[0];
    err_ = err[0];
  }
  ~ChildProcess() {
    if (pid_ > 0 && !waited_) {
      kill(pid_, SIGKILL);
      Wait();
    }
  }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t Pid() const { return pid_; }

  // Writes to the child's standard input; CloseInput ends it.
  void Write(const std::string& text) {
    for (std::size_t done = 0; done < text.size();) {
      const ssize_t n = write(in_, text.data() + done, text.size() - done);
      if (n <= 0) return;
      done += static_cast<std::size_t>(n);
    }
  }
  void CloseInput() {
    if (in_ >= 0) close(in_);
    in_ = -1;
  }

  // Reads the child's output to its end and waits for it.
  Result Wait() {
    CloseInput();
    Result result;
    std::array<pollfd, 2> fds{pollfd{out_, POLLIN, 0}, pollfd{err_, POLLIN, 0}};
    std::array<std::string*, 2> into{&result.out, &result.err};
    std::array<char, 65536> buffer{};
    for (int open = 2; open > 0;) {
      if (poll(fds.data(), fds.size(), -1) < 0) break;
      for (std::size_t i = 0; i < fds.size(); ++i) {
        if (fds[i].fd < 0 || !fds[i].revents) continue;
        const ssize_t n = read(fds[i].fd, buffer.data(), buffer.size());
        if (n > 0) {
          into[i]->append(buffer.data(), static_cast<std::size_t>(n));
          continue;
        }
        close(fds[i].fd);
        fds[i].fd = -1;
        --open;
      }
    }
    int raw = 0;
    waitpid(pid_, &raw, 0);
    waited_ = true;
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return result;
  }

 private:
  pid_t pid_ = -1;
  int in_ = -1;
  int out_ = -1;
  int err_ = -1;
  bool waited_ = false;
};

}  // namespace testsupport
