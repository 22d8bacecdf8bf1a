#pragma once
// Opens a web address in the device's browser. Only http and https addresses are opened (an
// address from data must not start another program); a headless run only logs the address.
#include <string_view>

namespace engine {

class Browser {
 public:
  // True when the address was handed to the browser, or logged in a headless run.
  static bool OpenUrl(std::string_view url);
  static bool IsWebAddress(std::string_view url);
};

}  // namespace engine
