#pragma once
// What a component implements to hear the host's messages: the host names the component's node,
// a method and one text, and HostMessages delivers it at the start of a frame.
#include <string>

namespace host {

class HostReceiver {
 public:
  virtual ~HostReceiver() = default;
  // False for a method the receiver does not know (the message is then logged and dropped).
  virtual bool OnHostMessage(const std::string& method, const std::string& text) = 0;
};

}  // namespace host
