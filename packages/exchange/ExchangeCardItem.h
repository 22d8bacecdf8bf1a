#pragma once
// One card of the exchange screen's card selector: its picture, its highlight ("Select") and its
// button, which selects it on the exchange screen.
#include <cstdint>
#include <functional>

namespace engine {
class Node;
}

namespace Exchange {

class ExchangeCardItem {
 public:
  // Binds the entry's view (a clone of the card template) to card `cardNum`; a tap calls `click`
  // with this entry.
  void Init(engine::Node* viewNode, std::int32_t cardNum, std::function<void(ExchangeCardItem&)> click);
  void Click();
  void Select();
  void Clear();

  engine::Node* viewNode = nullptr;
  engine::Node* select = nullptr;
  std::int32_t cardNum = 0;

 private:
  std::function<void(ExchangeCardItem&)> click_;
};

}  // namespace Exchange
