#pragma once
// The decant program as a player runs it, fed a script on its standard input, with a data folder
// of its own; its dump lines are read back and its use of the machine read from /proc. For the
// benchmarks that run the real program (DECANT_BINARY).
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace bench {

// In a window of its own, or with `headless` on no display at all.
class DecantProgram {
 public:
  explicit DecantProgram(const std::string& script, const std::vector<std::string>& extra = {}, bool headless = false) {
    char pattern[] = "/tmp/decant-bench-XXXXXX";
    if (mkdtemp(pattern)) dir_ = pattern;
    std::vector<std::string> args{DECANT_BINARY, "--data-dir", (dir_ / "data").string(), "--script", "-"};
    if (headless) args.push_back("--headless");
    args.insert(args.end(), extra.begin(), extra.end());
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(in[0], STDIN_FILENO);
      dup2(out[1], STDOUT_FILENO);
      (void)!freopen("/dev/null", "w", stderr);
      close(in[1]);
      close(out[0]);
      if (!headless) unsetenv("SDL_VIDEODRIVER");
      std::vector<char*> argv;
      for (std::string& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
    close(in[0]);
    close(out[1]);
    (void)!write(in[1], script.data(), script.size());
    close(in[1]);
    out_ = fdopen(out[0], "r");
  }
  ~DecantProgram() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (out_) fclose(out_);
    std::error_code error;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, error);
  }
  DecantProgram(const DecantProgram&) = delete;
  DecantProgram& operator=(const DecantProgram&) = delete;

  const std::filesystem::path& Dir() const { return dir_; }
  // The next dump line, however long; empty once the program has ended.
  std::string ReadLine() {
    std::string line;
    char buffer[65536];
    while (out_ && fgets(buffer, sizeof buffer, out_)) {
      line += buffer;
      if (line.back() == '\n') break;
    }
    return line;
  }
  // User and system time of the process so far, in seconds.
  double CpuSeconds() const {
    std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    long long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
      if (i == 14) utime = std::stoll(field);
      if (i == 15) stime = std::stoll(field);
    }
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
  }
  // VmHWM in megabytes (2^20 bytes).
  double PeakResidentMb() const { return StatusMb("VmHWM:"); }
  // VmRSS, the resident memory now, in megabytes.
  double ResidentMb() const { return StatusMb("VmRSS:"); }

 private:
  double StatusMb(const std::string& key) const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    for (std::string line; std::getline(status, line);)
      if (line.starts_with(key)) return std::stod(line.substr(key.size())) / 1024;
    return 0;
  }

  std::filesystem::path dir_;
  pid_t pid_ = -1;
  FILE* out_ = nullptr;
};

// `count` levels each won by one pour, 0 into 1: bottle 0 holds one unit of the colour that
// bottle 1 lacks to be full, and bottle 2 is full of another. Each has its own colours, and so
// (through its number) its own background and bottle look.
inline std::string OnePourLevels(int count) {
  std::ostringstream levels;
  levels << "[";
  for (int lv = 1; lv <= count; ++lv) {
    const int c = lv % 12, d = (lv + 1) % 12;
    levels << (lv > 1 ? "," : "") << R"({"lv":)" << lv << R"(,"bottles":[{"colorIndexs":[)" << c << R"(]},{"colorIndexs":[)"
           << c << "," << c << "," << c << R"(]},{"colorIndexs":[)" << d << "," << d << "," << d << "," << d << "]}]}";
  }
  levels << "]";
  return levels.str();
}

}  // namespace bench
