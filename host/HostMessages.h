#pragma once
// The host's messages to the game: (receiver, method, text), sent from any thread, queued, and
// delivered on the main thread at the start of the next frame (the poll phase) to the HostReceiver
// component on the node of the receiver's name (a root's name, or a path below one). A message
// for no such receiver, for a method it does not know, or with a text the game cannot read (not
// UTF-8, or longer than kMaxText) is logged and dropped; nothing else happens.
#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

namespace engine {
class App;
}

namespace host {

class HostMessages {
 public:
  static constexpr std::size_t kMaxText = 64 * 1024;

  explicit HostMessages(engine::App& app);
  ~HostMessages();
  HostMessages(const HostMessages&) = delete;
  HostMessages& operator=(const HostMessages&) = delete;

  // Adds the service to `app` unless it has one; answers it.
  static HostMessages& Install(engine::App& app);
  // The current App's, or null when it has none.
  static HostMessages* Find();

  // Any thread.
  void Send(std::string receiver, std::string method, std::string text);
  std::size_t Pending() const;
  // Delivers what was sent before the call; what the receivers send meanwhile waits for the next
  // frame. The frame loop calls it at the start of every frame.
  void Deliver();

 private:
  struct Message {
    std::string receiver, method, text;
  };
  void DeliverOne(const Message& message) const;

  engine::App& app_;
  int hook_ = 0;
  mutable std::mutex mutex_;
  std::vector<Message> queue_;
};

}  // namespace host
