/*
 * Takes request addresses from the server table, starts each GET or POST as a routine and hands
 * the caller a promise at once. Time synchronisation goes through the base class, and its outcome
 * is passed on to the game's model.
 */
#include "game/core/ServerMgr.h"

#include "game/core/GameModel.h"
#include "packages/common/time/TimeMgr.h"

std::shared_ptr<Common::Promise<bool>> ServerMgr::SyncNewTime(bool isLocalTime) {
  auto promise = BaseWebControl::SyncNewTime(ServerUrl(kTimeRow), isLocalTime);
  // A failed attempt still raises Get_Time if the clock was synced earlier.
  promise->Then([](bool ok) { NetTime(ok || Common::TimeMgr::Instance().IsSynced()); });
  return promise;
}

std::shared_ptr<Common::WebPromise> ServerMgr::GetAB(const std::string& abName) {
  // Plain concatenation: the table's address has to bring its own trailing slash.
  return WebGet(ServerUrl(kContentRow) + abName, kMaxContentReply);
}

std::shared_ptr<Common::WebPromise> ServerMgr::WebGet(const std::string& url, std::int64_t maxBytes) {
  auto promise = std::make_shared<Common::WebPromise>();
  StartRoutine(WebGetIE(promise, url, maxBytes));
  return promise;
}

std::shared_ptr<Common::WebPromise> ServerMgr::WebPost(const std::string& url,
                                                       const engine::net::WebClient::Form& form) {
  auto promise = std::make_shared<Common::WebPromise>();
  StartRoutine(WebPostIE(promise, url, form));
  return promise;
}

std::string ServerMgr::ServerUrl(std::int32_t key) {
  // Any key other than kTimeRow falls back to the content address.
  return TBL_Server::Instance().Url(key, key == kTimeRow ? kDefaultTimeUrl : kDefaultContentUrl);
}

void ServerMgr::NetTime(bool isSuccess) {
  if (isSuccess) GameModel::Instance().DataUpdate(GameModelEvent::Get_Time);
}
