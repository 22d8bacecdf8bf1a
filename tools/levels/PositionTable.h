#pragma once
// Open-addressing set of solver positions, each mapped to its node number.
#include <cstdint>
#include <utility>
#include <vector>

namespace levels {

struct PositionKey {
  std::uint64_t words[4];
  bool operator==(const PositionKey&) const = default;
};

class PositionTable {
 public:
  PositionTable();
  // The node number stored for `key`, and whether `id` was stored just now because it was new.
  std::pair<std::uint32_t, bool> Insert(const PositionKey& key, std::uint32_t id);

 private:
  struct Slot {
    PositionKey key;
    std::uint32_t id;
  };
  static constexpr std::uint32_t kEmpty = UINT32_MAX;
  static std::uint64_t Hash(const PositionKey& key);
  void Grow();

  std::vector<Slot> slots_;
  std::size_t used_ = 0;
};

}  // namespace levels
