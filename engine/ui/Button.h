#pragma once
// A control that runs its click handlers when tapped, if it is active and interactable.
#include "engine/ui/Selectable.h"

#include <functional>
#include <vector>

namespace engine::ui {

class Button : public Selectable, public IPointerClickHandler {
 public:
  using Handler = std::function<void()>;

  void AddListener(Handler handler) { onClick_.push_back(std::move(handler)); }
  void RemoveAllListeners() { onClick_.clear(); }
  std::size_t ListenerCount() const { return onClick_.size(); }

  // A tap; subclasses that do more on every tap call this first.
  void OnPointerClick(const PointerEvent& e) override;

 private:
  std::vector<Handler> onClick_;
};

}  // namespace engine::ui
