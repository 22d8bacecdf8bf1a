#pragma once
// A full-screen stand-in ad over the game, marked as one: a dark cover that takes every tap, a
// top bar with the "AD" badge and a close button, a card naming the kind and the placement, a bar
// and a countdown. It plays for its length (real time) and then closes itself, watched; the close
// button or the back key (DesktopHost hands it on) close it early, not watched. Its node goes when
// it closes. While it shows, the game's sound holds, as a phone's app is paused under an ad.
#include "engine/scene/Component.h"

#include <functional>
#include <string>

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace host {

class StandInAd : public engine::Component {
 public:
  enum class Kind { Rewarded, Interstitial, AppOpen };
  using Closed = std::function<void(bool watched)>;

  static constexpr const char* kNodeName = "DesktopHostAd";

  // Shows one, playing `seconds` (more than 0); `closed` hears once how it ended.
  static StandInAd& Show(Kind kind, std::string placement, double seconds, Closed closed);
  static const char* KindName(Kind kind);

  Kind GetKind() const { return kind_; }
  const std::string& Placement() const { return placement_; }
  double SecondsLeft() const { return seconds_ - elapsed_; }
  // Ends it now: watched only when its time is up.
  void Close();

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void Build();
  void Refresh();
  std::string Countdown() const;

  Kind kind_ = Kind::Interstitial;
  std::string placement_;
  double seconds_ = 0;
  double elapsed_ = 0;
  Closed closed_;
  bool done_ = false;
  bool holdsSound_ = false;
  engine::ui::Text* countdown_ = nullptr;
  engine::ui::Image* fill_ = nullptr;
};

}  // namespace host
