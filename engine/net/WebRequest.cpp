/*
 * Divides in double and caps at 1, so receiving more than announced cannot overshoot.
 */
#include "engine/net/WebRequest.h"

#include <algorithm>

namespace engine::net {

float WebRequest::Progress() const {
  if (done_) return 1;
  if (expected_ <= 0) return 0;
  return std::min(1.0f, static_cast<float>(static_cast<double>(received_) / static_cast<double>(expected_)));
}

}  // namespace engine::net
