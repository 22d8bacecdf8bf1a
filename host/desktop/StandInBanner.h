#pragma once
// A stand-in banner ad: a dark strip across the top or the bottom of the screen with the "AD"
// badge, its name and a close button. It stays until closed (or replaced by another banner); only
// the strip takes taps, the game plays on around it.
#include "engine/scene/Component.h"

namespace host {

class StandInBanner : public engine::Component {
 public:
  static constexpr const char* kNodeName = "DesktopHostBanner";
  static constexpr float kHeight = 170;

  static StandInBanner& Show(bool top);
  bool Top() const { return top_; }
  void Close();

 private:
  bool top_ = false;
};

}  // namespace host
