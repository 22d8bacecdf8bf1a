#pragma once
// The economy's pictures: the "Goods" atlas of the screens (cash, coins and cards at the sizes
// the HUD, the win screen and the flying icons use), the exchange's balance icons and the card
// pictures of the prize exchange.
#include "Canvas.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace art {

struct NamedPicture {
  std::string name;
  Canvas picture;
};

// One picture of every frame and the frame list ({"name", "rect", "pivot"}, rectangles from the
// top-left) that cuts them out again.
struct Atlas {
  Canvas picture;
  nlohmann::json frames;
};

Atlas DrawGoodsAtlas();
// "GoodsIcon" (a coin), "CsIcon" (a banknote), "CardIcon" (a gift card), and "TopPrize" (a gift
// box full of notes and coins, over the exchange screen's title).
std::vector<NamedPicture> DrawExchangeIcons();
// The gift cards of the exchange, numbered from 1: gift, shop, play, coffee, music, star.
std::vector<Canvas> DrawCards();

}  // namespace art
