/*
 * Plays a timed ad on a node of its own. Show fills in the fields, builds the view and holds the
 * sound; Update then counts real time, redraws through Refresh and calls Close at the end, which
 * the close button may do sooner. Close settles the result, destroys the node and tells the
 * callback, and OnDestroy lets the sound go on. done_ makes the first Close the only one that
 * counts.
 */
#include "host/desktop/StandInAd.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/App.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "host/desktop/StandInLayout.h"

#include <cmath>

namespace host {
namespace {

using engine::ui::TextAnchor;
using L = StandInLayout;

constexpr float kCardWidth = 880;

}  // namespace

StandInAd& StandInAd::Show(Kind kind, std::string placement, double seconds, Closed closed) {
  engine::Node& node = StandInLayout::Overlay(kNodeName, StandInLayout::kSortingOrder);
  auto& ad = node.AddComponent<StandInAd>();
  // These must be set before Build, which reads the kind and the placement, and the length through
  // Countdown.
  ad.kind_ = kind;
  ad.placement_ = std::move(placement);
  ad.seconds_ = seconds;
  ad.closed_ = std::move(closed);
  ad.Build();
  ad.SetWantsUpdate(true);
  // holdsSound_ records that this ad did suspend the sound, so that OnDestroy continues only what
  // was held here.
  if (auto* audio = engine::audio::AudioSystem::Find()) {
    audio->Suspend();
    ad.holdsSound_ = true;
  }
  return ad;
}

const char* StandInAd::KindName(Kind kind) {
  switch (kind) {
    case Kind::Rewarded: return "Rewarded";
    case Kind::Interstitial: return "Interstitial";
    case Kind::AppOpen: return "AppOpen";
  }
  return "";
}

void StandInAd::Build() {
  engine::Node& root = GetNode();
  engine::ui::Image& cover = L::Box(root, "Cover", {0.5f, 0.5f}, {}, {}, {0.05f, 0.06f, 0.075f, 0.88f});
  cover.GetNode().GetComponent<engine::ui::RectTransform>()->Stretch();

  engine::ui::Image& bar = L::Band(root, "TopBar", 1, 150, L::kInk);
  L::Badge(bar.GetNode(), 40);
  engine::ui::Image& title = L::Box(bar.GetNode(), "Title", {0, 0.5f}, {190, 0}, {640, 80}, {0, 0, 0, 0});
  L::Label(title.GetNode(), "Stand-in ad", 44, {1, 1, 1}, TextAnchor::MiddleLeft);
  L::CloseButton(bar.GetNode(), 112, 30, [this] { Close(); });

  engine::ui::Image& card = L::Box(root, "Card", {0.5f, 0.5f}, {0, 110}, {kCardWidth, 900}, L::kPaper);
  engine::Node& c = card.GetNode();
  L::Band(c, "Stripe", 1, 16, L::kAmber);
  const char* heading = kind_ == Kind::Rewarded  ? "Rewarded video"
                        : kind_ == Kind::AppOpen ? "App-open ad"
                                                 : "Interstitial ad";
  L::Label(L::Box(c, "Kind", {0.5f, 1}, {0, -90}, {800, 110}, {0, 0, 0, 0}).GetNode(), heading, 76, L::kInk,
           TextAnchor::MiddleCenter, true);
  L::Label(L::Box(c, "Placement", {0.5f, 1}, {0, -200}, {800, 70}, {0, 0, 0, 0}).GetNode(),
           placement_.empty() ? "No placement" : "Placement: " + placement_, 48, L::kSlate, TextAnchor::MiddleCenter);
  engine::ui::Image& block = L::Box(c, "Block", {0.5f, 0.5f}, {0, 0}, {640, 300}, L::kAmber);
  L::Label(block.GetNode(), "STAND-IN AD", 88, L::kInk, TextAnchor::MiddleCenter, true);
  L::Label(L::Box(c, "Note", {0.5f, 0}, {0, 70}, {780, 150}, {0, 0, 0, 0}).GetNode(),
           "DesktopHost plays the phone's ad network here. No real ad is shown.", 40, L::kSlate,
           TextAnchor::MiddleCenter);

  engine::ui::Image& track =
      L::Box(root, "Progress", {0.5f, 0.5f}, {0, -400}, {kCardWidth, 28}, {0.176f, 0.208f, 0.239f});
  // Kept, as countdown_ is, for Refresh to change. The bar spans the whole track from the start
  // and shows its progress by fillAmount, 0 to 1, not by its size.
  fill_ = &L::Box(track.GetNode(), "Fill", {0.5f, 0.5f}, {}, {}, L::kAmber);
  fill_->GetNode().GetComponent<engine::ui::RectTransform>()->Stretch();
  fill_->type = engine::ui::Image::Type::Filled;
  fill_->fillAmount = 0;
  countdown_ = &L::Label(L::Box(root, "Countdown", {0.5f, 0.5f}, {0, -490}, {kCardWidth, 80}, {0, 0, 0, 0}).GetNode(),
                         Countdown(), 56, {1, 1, 1}, TextAnchor::MiddleCenter, true);
  const char* hint = kind_ == Kind::Rewarded ? "Closed early (\u00D7 or Esc), it pays no reward"
                                             : "Close it (\u00D7 or Esc) to skip the ad";
  L::Label(L::Box(root, "Hint", {0.5f, 0.5f}, {0, -570}, {kCardWidth, 60}, {0, 0, 0, 0}).GetNode(), hint, 40, L::kMist,
           TextAnchor::MiddleCenter);
  // Boxes with alpha 0 only place a label, so they must not catch taps meant for what lies under
  // them; the cover, at 0.88, still takes them.
  for (engine::ui::Image* clear : GetNode().GetComponentsInChildren<engine::ui::Image>())
    if (clear->color.a == 0) clear->raycastTarget = false;
}

std::string StandInAd::Countdown() const {
  // Rounded up, so 4.2 s left shows 5, and 0 comes only once the time is up. The last frame may
  // overshoot, hence the floor of 0.
  const int left = static_cast<int>(std::ceil(std::max(0.0, SecondsLeft())));
  if (kind_ == Kind::Rewarded) return left > 0 ? "Reward in " + std::to_string(left) + " s" : "Reward earned";
  return left > 0 ? "Ad ends in " + std::to_string(left) + " s" : "Ad over";
}

void StandInAd::Refresh() {
  // seconds_ must be above 0 for this division. The min holds the bar at full when a frame
  // overshoots: 5.02 of 5 gives 1.
  if (fill_) fill_->fillAmount = static_cast<float>(std::min(1.0, elapsed_ / seconds_));
  if (countdown_) countdown_->SetText(Countdown());
}

void StandInAd::Update() {
  if (done_) return;
  elapsed_ += engine::App::Current().GetTime().UnscaledDeltaTime();
  Refresh();
  if (elapsed_ >= seconds_) Close();
}

// The sound is released here rather than in Close, so it also returns when the node is destroyed
// some other way.
void StandInAd::OnDestroy() {
  auto* audio = engine::audio::AudioSystem::Find();
  if (holdsSound_ && audio) audio->Continue();
  holdsSound_ = false;
}

void StandInAd::Close() {
  if (done_) return;
  // Set before the callback, so a Close from inside it returns at once and closed_ is not called
  // twice.
  done_ = true;
  // A 5 s ad closed at 3 s gives false; one that Update ends gives true.
  const bool watched = elapsed_ >= seconds_;
  engine::Node::Destroy(&GetNode());
  if (closed_) closed_(watched);
}

}  // namespace host
