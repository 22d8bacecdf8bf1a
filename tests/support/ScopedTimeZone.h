#pragma once
// Puts the process in a time zone (a TZ value such as "JST-9") for one test and back afterwards.
#include "tests/support/ScopedEnv.h"

#include <ctime>

namespace testsupport {

class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* tz) : env_("TZ", tz) { tzset(); }

 private:
  // Destroyed after env_ has put TZ back, so that the C library reads it again then.
  struct Reread {
    ~Reread() { tzset(); }
  } reread_;
  ScopedEnv env_;
};

}  // namespace testsupport
