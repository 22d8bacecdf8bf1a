// decant-timeserver: the time service the game synchronises its clock with (see kUsage).
#include "tools/timeserver/HttpServer.h"
#include "tools/timeserver/TimeService.h"

#include <charconv>
#include <csignal>
#include <cstdint>
#include <iostream>
#include <string>
#include <string_view>

namespace {

const char* const kUsage =
    "usage: decant-timeserver [--bind ADDR] [--port N] [--offset SECONDS]\n"
    "  answers every GET with the Unix time in seconds as decimal text\n"
    "  --bind ADDR       the IPv4 address to listen on (default 127.0.0.1)\n"
    "  --port N          the port (default 8479; 0 picks a free one)\n"
    "  --offset SECONDS  answer a time moved by this many seconds (default 0)\n"
    "  prints \"decant-timeserver: http://ADDR:PORT/\" once it listens; stops on SIGINT or SIGTERM\n";

// Accepts text only if all of it is a number that fits N: "80x" stops early and fails, and "65536"
// is out of range for the 16-bit port.
template <typename N>
bool ParseNumber(std::string_view text, N& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc{} && end == text.data() + text.size();
}

// Returns the exit code, so main can report and leave in one statement.
int Usage(const std::string& message) {
  std::cerr << "decant-timeserver: " << message << "\n" << kUsage;
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string address = "127.0.0.1";
  std::uint16_t port = 8479;
  std::int64_t offset = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    }
    if (arg != "--bind" && arg != "--port" && arg != "--offset")
      return Usage("unknown option \"" + std::string(arg) + "\"");
    if (i + 1 >= argc) return Usage(std::string(arg) + " needs a value");
    // The next argument is taken whatever it looks like, so "--offset -5" works.
    const std::string_view value = argv[++i];
    if (arg == "--bind") {
      address = value;
    } else if (arg == "--port" && !ParseNumber(value, port)) {
      return Usage("--port wants a number from 0 to 65535");
    } else if (arg == "--offset" && !ParseNumber(value, offset)) {
      return Usage("--offset wants a whole number of seconds");
    }
  }

  // The signals are taken by sigwait below, not by a handler; blocked before any thread starts.
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGINT);
  sigaddset(&stop, SIGTERM);
  // Threads started later inherit this mask. Without it a signal could end the process before
  // server.Stop runs.
  pthread_sigmask(SIG_BLOCK, &stop, nullptr);

  // The offset is captured by value and never changes, so connection threads can call this at the
  // same time without a lock.
  timeserver::HttpServer server(
      [offset](const timeserver::HttpRequest& request) { return timeserver::AnswerTime(request, offset); });
  std::string error;
  if (!server.Start(address, port, error)) {
    std::cerr << "decant-timeserver: " << error << "\n";
    return 1;
  }
  // Port() gives the real port even for --port 0, and std::endl flushes, so a program reading the
  // output through a pipe gets the address at once.
  std::cout << "decant-timeserver: http://" << address << ":" << server.Port() << "/" << std::endl;
  int signal = 0;
  // Holds the main thread here while the server's threads work.
  sigwait(&stop, &signal);
  server.Stop();
  return 0;
}
