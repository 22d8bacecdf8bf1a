#pragma once
// Base of the web services: one T per App, created on first use (its Init runs before Instance
// first returns it), with HTTP GET and POST routines that deliver (success, text) through a
// promise, and the network-time synchronisation. Every routine runs on the process-wide
// RoutineMgr, so requests outlive scene changes.
#include "engine/core/LazyInstance.h"
#include "packages/common/time/NetTimeSync.h"
#include "packages/common/time/RoutineMgrHelpers.h"
#include "packages/common/time/WebRoutines.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Common {

template <typename T>
class BaseWebControl : protected RoutineMgrHelpers {
 public:
  virtual ~BaseWebControl() = default;
  BaseWebControl(const BaseWebControl&) = delete;
  BaseWebControl& operator=(const BaseWebControl&) = delete;

  static T& Instance() {
    return engine::LazyInstance<T>::Get([] {
      auto created = std::make_unique<T>();
      static_cast<BaseWebControl*>(created.get())->Init();
      return created.release();
    });
  }

 protected:
  BaseWebControl() = default;
  virtual void Init() {}

  // `maxBytes`: the largest reply the caller can use; a larger one fails.
  engine::Routine WebGetIE(std::shared_ptr<WebPromise> promise, const std::string& url,
                           std::int64_t maxBytes = engine::net::WebClient::kDefaultMaxReply) {
    return WebRoutines::Get(std::move(promise), url, maxBytes);
  }
  engine::Routine WebPostIE(std::shared_ptr<WebPromise> promise, const std::string& url,
                            const engine::net::WebClient::Form& form,
                            std::int64_t maxBytes = engine::net::WebClient::kDefaultMaxReply) {
    return WebRoutines::Post(std::move(promise), url, form, maxBytes);
  }
  std::shared_ptr<Promise<bool>> SyncNewTime(const std::string& url, bool isLocalTime = false) {
    return NetTimeSync::Start(url, isLocalTime);
  }
};

}  // namespace Common
