#pragma once
// Exceptions that escape the code a frame calls (a component's lifecycle, a tween's callback, a
// frame hook, a routine) end that call only: each is written as one error line naming where it
// came from, and the frame goes on. The App's failure listener hears each line too (tests turn
// them into failures).
#include <string>
#include <typeinfo>

namespace engine {

class Failures {
 public:
  // Inside a catch block: writes "<where> failed: <what the exception says>".
  static void ReportCurrent(const std::string& where);
  // Inside a catch block: the exception's what(), or a stand-in for anything else thrown.
  static std::string CurrentMessage();
  // A type's name as written in the source ("Water::BottleItem").
  static std::string TypeName(const std::type_info& type);
};

}  // namespace engine
