#include "game/water/LevelJsonScan.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Water {
namespace {

using nlohmann::json;

// Counts the entries of the top-level list as they begin, so that a fault knows its level.
class Scanner final : public nlohmann::json_sax<json> {
 public:
  const std::string& Fault() const { return fault_; }

  bool null() override { return Entry(); }
  bool boolean(bool) override { return Entry(); }
  bool number_integer(number_integer_t) override { return Entry(); }
  bool number_unsigned(number_unsigned_t) override { return Entry(); }
  bool number_float(number_float_t, const string_t&) override { return Entry(); }
  bool string(string_t&) override { return Entry(); }
  bool binary(binary_t&) override { return Entry(); }
  bool key(string_t&) override { return true; }
  bool start_object(std::size_t) override { return Open(false); }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(true); }
  bool end_array() override { return Close(); }

  bool parse_error(std::size_t, const std::string&, const json::exception& e) override {
    const bool range = dynamic_cast<const json::out_of_range*>(&e) != nullptr;
    Report(fmt::format("{} ({})", range ? "a number out of range" : "not valid JSON", e.what()));
    return false;
  }

 private:
  // A value begins; directly inside the top-level list it is the next entry.
  bool Entry() {
    if (depth_ == 1) ++entries_;
    return true;
  }
  bool Open(bool array) {
    if (depth_ == 0) list_ = array;
    Entry();
    if (++depth_ <= LevelJsonScan::kMaxDepth) return true;
    Report(fmt::format("nested deeper than {} arrays and objects", LevelJsonScan::kMaxDepth));
    return false;
  }
  bool Close() {
    --depth_;
    return true;
  }
  // Inside an entry, that entry; between entries, the one that should come next.
  void Report(const std::string& text) {
    if (!list_ || depth_ == 0) {
      fault_ = text;
      return;
    }
    fault_ = fmt::format("level {}: {}", depth_ == 1 ? entries_ + 1 : entries_, text);
  }

  int depth_ = 0;
  int entries_ = 0;
  bool list_ = false;
  std::string fault_;
};

}  // namespace

std::string LevelJsonScan::Fault(std::string_view text) {
  Scanner scanner;
  json::sax_parse(text, &scanner);
  return scanner.Fault();
}

}  // namespace Water
