#pragma once
// The request routines of the web services: each waits for its request without holding up a
// frame and then resolves its promise with (true, the body), or logs "Web失败 " + the URL + " " +
// the client's error and resolves it with (false, "Error"). A reply larger than `maxBytes` is
// such a failure; the transfer stops there.
#include "engine/core/Routine.h"
#include "engine/net/WebClient.h"
#include "packages/common/util/Promise.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Common {

using WebPromise = Promise<bool, std::string>;

class WebRoutines {
 public:
  static engine::Routine Get(std::shared_ptr<WebPromise> promise, const std::string& url,
                             std::int64_t maxBytes = engine::net::WebClient::kDefaultMaxReply);
  static engine::Routine Post(std::shared_ptr<WebPromise> promise, const std::string& url,
                              const engine::net::WebClient::Form& form,
                              std::int64_t maxBytes = engine::net::WebClient::kDefaultMaxReply);

 private:
  static engine::Routine Deliver(std::shared_ptr<WebPromise> promise, std::shared_ptr<engine::net::WebRequest> request);
};

}  // namespace Common
