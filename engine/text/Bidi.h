#pragma once
// Bidirectional text through fribidi: the embedding level of every character of a paragraph, and
// the visual order of one line of it. Odd levels read right to left; numbers inside Arabic or
// Persian get an even level of their own, so they keep their left-to-right reading order, with
// a currency or percent sign beside them ("$10" inside Arabic reads "$10"); and a right-to-left
// paragraph with no letter at all (an amount, "$5/$50", a score) reads left to right as written.
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine::text {

enum class BaseDirection { Auto, LeftToRight, RightToLeft };

class BidiParagraph {
 public:
  // Auto takes the direction of the first strong character (left to right when there is none).
  BidiParagraph(std::u32string_view paragraph, BaseDirection base);

  bool RightToLeft() const { return rtl_; }
  std::uint8_t Level(int index) const { return levels_[index]; }
  // False when every level is 0: the line's visual order is its logical order.
  bool NeedsReordering() const { return reorder_; }

  // The line [begin, end) in visual order, left to right (indices from `begin`), and its levels
  // once the spaces at its end have taken the paragraph's level, as a line's end is where they hang.
  struct LineOrder {
    std::vector<int> visual;
    std::vector<std::uint8_t> levels;
  };
  LineOrder LineVisualOrder(int begin, int end) const;

 private:
  std::vector<std::uint32_t> types_;
  std::vector<std::uint8_t> levels_;
  bool rtl_ = false;
  bool reorder_ = false;
};

}  // namespace engine::text
