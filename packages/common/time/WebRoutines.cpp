#include "packages/common/time/WebRoutines.h"

#include "engine/core/Log.h"

namespace Common {

engine::Routine WebRoutines::Get(std::shared_ptr<WebPromise> promise, const std::string& url, std::int64_t maxBytes) {
  return Deliver(std::move(promise), engine::net::WebClient::Instance().Get(url, maxBytes));
}

engine::Routine WebRoutines::Post(std::shared_ptr<WebPromise> promise, const std::string& url,
                                  const engine::net::WebClient::Form& form, std::int64_t maxBytes) {
  return Deliver(std::move(promise), engine::net::WebClient::Instance().PostForm(url, form, maxBytes));
}

engine::Routine WebRoutines::Deliver(std::shared_ptr<WebPromise> promise,
                                     std::shared_ptr<engine::net::WebRequest> request) {
  co_await engine::WaitFor{request};
  if (request->Succeeded()) {
    promise->Resolve(true, request->Text());
  } else {
    engine::Log::Error("Web失败 {0} {1}", request->Url(), request->Error());
    promise->Resolve(false, "Error");
  }
}

}  // namespace Common
