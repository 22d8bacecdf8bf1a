/*
 * Answers GET with the clock plus the offset, so clock 1000 and offset 3600 give "4600"; other
 * methods get 405.
 */
#include "tools/timeserver/TimeService.h"

#include <ctime>
#include <string>

namespace timeserver {

HttpResponse AnswerTime(const HttpRequest& request, std::int64_t offsetSeconds) {
  HttpResponse response;
  if (request.method != "GET") {
    response.status = 405;
    response.body = "only GET\n";
    return response;
  }
  // The offset may be negative.
  response.body = std::to_string(static_cast<std::int64_t>(std::time(nullptr)) + offsetSeconds) + "\n";
  return response;
}

}  // namespace timeserver
