#include "engine/core/JsonScan.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

using nlohmann::json;

// Counts the entries of the top-level list as they begin, and the member of the entry's object
// being read, so that a fault knows where it is.
class Scanner final : public nlohmann::json_sax<json> {
 public:
  explicit Scanner(int maxDepth) : maxDepth_(maxDepth) {}
  JsonScan::Fault fault;

  bool null() override { return Value(); }
  bool boolean(bool) override { return Value(); }
  bool number_integer(number_integer_t) override { return Value(); }
  bool number_unsigned(number_unsigned_t) override { return Value(); }
  bool number_float(number_float_t, const string_t&) override { return Value(); }
  bool string(string_t&) override { return Value(); }
  bool binary(binary_t&) override { return Value(); }
  bool key(string_t& name) override {
    if (depth_ == 2 && list_) member_ = name;
    return true;
  }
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
  // A value that is neither array nor object: directly inside the top-level list it is the next
  // entry; as a member of an entry's object it ends that member.
  bool Value() {
    if (depth_ == 1) ++entries_;
    if (depth_ == 2) member_.clear();
    return true;
  }
  bool Open(bool array) {
    if (depth_ == 0) list_ = array;
    if (depth_ == 1) ++entries_;
    if (++depth_ <= maxDepth_) return true;
    Report(fmt::format("nested deeper than {} arrays and objects", maxDepth_));
    return false;
  }
  // Back in the list an entry has ended, back in the entry a member has.
  bool Close() {
    if (--depth_ <= 2) member_.clear();
    return true;
  }
  // Inside an entry, that entry; between entries, the one that should come next.
  void Report(const std::string& text) {
    fault.text = text;
    if (!list_ || depth_ == 0) return;
    fault.entry = depth_ == 1 ? entries_ + 1 : entries_;
    if (depth_ > 1) fault.member = member_;
  }

  int maxDepth_;
  int depth_ = 0;
  int entries_ = 0;
  bool list_ = false;
  std::string member_;
};

}  // namespace

JsonScan::Fault JsonScan::Scan(std::string_view text, int maxDepth) {
  Scanner scanner(maxDepth);
  json::sax_parse(text, &scanner);
  return scanner.fault;
}

}  // namespace engine
