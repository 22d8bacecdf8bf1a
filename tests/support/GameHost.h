#pragma once
// The host of a game test: the RecordingHost that Game::Setup puts in place when no host was
// registered, and the host's messages to the game's receiver, delivered as the next frame starts.
#include "game/core/PlatformToGame.h"
#include "host/HostMessages.h"
#include "host/RecordingHost.h"

#include <string>

namespace testsupport {

inline host::RecordingHost& GameHost() { return *host::RecordingHost::Find(); }

inline void SendToGame(const std::string& method, const std::string& text = "") {
  host::HostMessages::Find()->Send(PlatformToGame::kReceiverName, method, text);
}

}  // namespace testsupport
