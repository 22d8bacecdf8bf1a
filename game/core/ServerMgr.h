#pragma once
// The game's web service: the network-time synchronisation against the time service, GETs of
// content below the content server's address, and plain GET and form POST.
#include "engine/net/WebClient.h"
#include "game/tbl/TBL_Server.h"
#include "packages/common/time/BaseWebControl.h"

#include <cstdint>
#include <memory>
#include <string>

class ServerMgr : public Common::BaseWebControl<ServerMgr> {
 public:
  // Starts a synchronisation; when it ends, the game hears whether the clock is on network time
  // (this one succeeded, or an earlier one did).
  std::shared_ptr<Common::Promise<bool>> SyncNewTime(bool isLocalTime = false);
  // GET of the content server's address followed directly by `abName`: a table text or a
  // version list, neither of which can sensibly be larger than kMaxContentReply.
  std::shared_ptr<Common::WebPromise> GetAB(const std::string& abName);
  static constexpr std::int64_t kMaxContentReply = 4 << 20;
  std::shared_ptr<Common::WebPromise> WebGet(const std::string& url,
                                             std::int64_t maxBytes = engine::net::WebClient::kDefaultMaxReply);
  std::shared_ptr<Common::WebPromise> WebPost(const std::string& url, const engine::net::WebClient::Form& form);

  // The server rows the game reads: the content base address and the time service, each also a
  // setting over the table's value (TBL_Server).
  static constexpr std::int32_t kContentRow = TBL_Server::kContentRow;
  static constexpr std::int32_t kTimeRow = TBL_Server::kTimeRow;
  static constexpr const char* kContentUrlSetting = TBL_Server::kContentUrlSetting;
  static constexpr const char* kTimeUrlSetting = TBL_Server::kTimeUrlSetting;
  // The shipped table's addresses, for a server table that lacks its rows.
  static constexpr const char* kDefaultContentUrl = "http://127.0.0.1:8479/ab/";
  // No time service unless the table or the settings name one: the clock is then the device's.
  static constexpr const char* kDefaultTimeUrl = "";

 private:
  // The Url of server row `key`.
  static std::string ServerUrl(std::int32_t key);
  // Tells the game the outcome: network time is in force (model event Get_Time) or nothing.
  static void NetTime(bool isSuccess);
};
