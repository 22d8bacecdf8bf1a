#pragma once
// The game's time service: every GET is answered with the Unix time in whole seconds as decimal
// text and a line break, moved by `offsetSeconds` (to try the game against a clock that is not
// the device's).
#include "tools/timeserver/HttpServer.h"

#include <cstdint>

namespace timeserver {

HttpResponse AnswerTime(const HttpRequest& request, std::int64_t offsetSeconds);

}  // namespace timeserver
