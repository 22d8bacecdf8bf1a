#pragma once
// A host object that writes down every call made to it, in order, as "Method" or "Method:arg"
// (DescribeCall; the last kMaxCalls, so an evening of play does not grow the record without end),
// and answers from the host behind it (the desktop host, in the program) or, with
// none behind it, from the answers set per method (tests, and a game run without a host): false,
// the empty text or nothing unless told otherwise. One per App, as a service; the script's dump
// shows its record.
#include "host/HostObject.h"

#include <cstddef>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace engine {
class App;
}

namespace host {

class RecordingHost : public HostObject {
 public:
  static constexpr std::size_t kMaxCalls = 1000;

  explicit RecordingHost(HostObject* behind = nullptr) : behind_(behind) {}

  // Adds it to `app` (with the host classes) and makes it what `className`'s static
  // "getInstance" answers.
  static RecordingHost& Install(engine::App& app, const std::string& className, HostObject* behind = nullptr);
  // The current App's, or null when it has none.
  static RecordingHost* Find();

  HostAnswer Call(const std::string& method, const HostArgs& args, HostResult result) override;

  std::vector<std::string> Calls() const { return {calls_.begin(), calls_.end()}; }
  // How many of the calls kept are named `method`.
  int Count(const std::string& method) const;

  // With no host behind: what `method` answers from now on.
  void Answer(const std::string& method, HostAnswer answer);
  // With no host behind: `method` fails from now on (a HostError saying `why`).
  void Fail(const std::string& method, std::string why);

 private:
  HostObject* behind_;
  std::deque<std::string> calls_;
  std::map<std::string, HostAnswer> answers_;
  std::map<std::string, std::string> failures_;
};

}  // namespace host
