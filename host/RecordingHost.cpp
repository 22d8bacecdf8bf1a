/*
 * Records each call, then forwards it to the host behind or, with none, answers from per-method
 * tables. Recording comes first, so a call that then throws is on the record as well.
 */
#include "host/RecordingHost.h"

#include "engine/core/App.h"
#include "host/HostClasses.h"

#include <algorithm>
#include <memory>

namespace host {

RecordingHost& RecordingHost::Install(engine::App& app, const std::string& className, HostObject* behind) {
  RecordingHost& recording = app.AddService(std::make_unique<RecordingHost>(behind));
  HostClass& hostClass = HostClasses::Install(app).Register(className);
  // The callable refers to the service itself, so it must not be called once the App has let go of
  // that service.
  hostClass.AddStaticObjectMethod("getInstance", [&recording] { return &recording; });
  return recording;
}

RecordingHost* RecordingHost::Find() {
  return engine::App::FindCurrent<RecordingHost>();
}

HostAnswer RecordingHost::Call(const std::string& method, const HostArgs& args, HostResult result) {
  // Dropping the oldest before adding keeps the record at 1000 entries or fewer.
  if (calls_.size() == kMaxCalls) calls_.pop_front();
  calls_.push_back(DescribeCall(method, args));
  if (behind_) return behind_->Call(method, args, result);
  // A failure set for a method wins over an answer set for it, which is why Answer erases the
  // failure.
  if (auto failure = failures_.find(method); failure != failures_.end()) throw HostError(failure->second);
  // Given back whatever its kind; the typed wrappers of HostObject throw if it does not fit the
  // result asked for.
  if (auto answer = answers_.find(method); answer != answers_.end()) return answer->second;
  switch (result) {
    case HostResult::Text: return std::string();
    case HostResult::Truth: return false;
    case HostResult::Void: break;
  }
  return std::monostate{};
}

int RecordingHost::Count(const std::string& method) const {
  return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [&](const std::string& call) {
    // The colon keeps a name from matching longer ones: "Play" does not count "PlayBannerAd:true".
    return call == method || call.starts_with(method + ":");
  }));
}

void RecordingHost::Answer(const std::string& method, HostAnswer answer) {
  failures_.erase(method);
  answers_[method] = std::move(answer);
}

void RecordingHost::Fail(const std::string& method, std::string why) { failures_[method] = std::move(why); }

}  // namespace host
