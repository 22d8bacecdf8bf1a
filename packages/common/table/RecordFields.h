#pragma once
// How table records are read from JSON: each record lists its fields (member name and the record
// member it sets) in a static Fields(), and one reader fills any record from a JSON object whose
// members have the fields' names. Kinds are strict: a whole-number field takes only whole JSON
// numbers that fit, a text field only JSON strings, a list field only a JSON list of its kind, an
// enumeration field its member's whole number.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace Common {

// `optional`: content tools accept a source that leaves the member out (texts always may).
template <typename R, typename V>
struct Field {
  std::string_view name;
  V R::*member;
  bool optional = false;
};
template <typename R, typename V>
Field(std::string_view, V R::*) -> Field<R, V>;
template <typename R, typename V>
Field(std::string_view, V R::*, bool) -> Field<R, V>;

bool ReadValue(const nlohmann::json& j, std::int32_t& out);
bool ReadValue(const nlohmann::json& j, double& out);
bool ReadValue(const nlohmann::json& j, bool& out);
bool ReadValue(const nlohmann::json& j, std::string& out);
template <typename E>
  requires std::is_enum_v<E>
bool ReadValue(const nlohmann::json& j, E& out) {
  std::int32_t value = 0;
  if (!ReadValue(j, value)) return false;
  out = static_cast<E>(value);
  return true;
}
template <typename V>
bool ReadValue(const nlohmann::json& j, std::vector<V>& out) {
  if (!j.is_array()) return false;
  std::vector<V> values;
  values.reserve(j.size());
  for (const nlohmann::json& element : j) {
    V value{};
    if (!ReadValue(element, value)) return false;
    values.push_back(std::move(value));
  }
  out = std::move(values);
  return true;
}

// The kind a field wants, as messages name it.
template <typename V>
std::string KindNoun() {
  if constexpr (std::is_same_v<V, bool>)
    return "truth value";
  else if constexpr (std::is_same_v<V, std::string>)
    return "text";
  else if constexpr (std::is_floating_point_v<V>)
    return "number";
  else
    return "whole number";
}
template <typename V>
std::string KindText() {
  if constexpr (std::is_same_v<V, bool>)
    return "true or false";
  else if constexpr (requires { typename V::value_type; } && !std::is_same_v<V, std::string>)
    return "a list of " + KindNoun<typename V::value_type>() + "s";
  else
    return "a " + KindNoun<V>();
}

// A field of a record that cannot be read.
class RecordError : public std::runtime_error {
 public:
  RecordError(std::string field, const std::string& problem)
      : std::runtime_error("field \"" + field + "\": " + problem), field_(std::move(field)) {}
  const std::string& Field() const { return field_; }

 private:
  std::string field_;
};

// Fills `record` from the members of `object`: members no field names are ignored and fields
// without a member keep their defaults. Throws RecordError for a member of the wrong kind, and
// std::invalid_argument when `object` is not a JSON object.
template <typename R>
void ReadRecord(const nlohmann::json& object, R& record) {
  if (!object.is_object()) throw std::invalid_argument("a record is " + std::string(object.type_name()) + ", not an object");
  std::apply(
      [&](const auto&... field) {
        auto readOne = [&](const auto& f) {
          auto it = object.find(f.name);
          if (it == object.end()) return;
          using V = std::remove_cvref_t<decltype(record.*(f.member))>;
          if (!ReadValue(*it, record.*(f.member)))
            throw RecordError(std::string(f.name), "wants " + KindText<V>() + ", not " + it->dump());
        };
        (readOne(field), ...);
      },
      R::Fields());
}

struct RecordFault {
  std::string field;
  std::string problem;
};

// Every fault a content tool reports for one record: a member of the wrong kind, a missing member
// (texts may be left out; they read as empty) and a member that no field has.
template <typename R>
std::vector<RecordFault> CheckRecord(const nlohmann::json& object) {
  std::vector<RecordFault> faults;
  if (!object.is_object()) {
    faults.push_back({"", "is " + std::string(object.type_name()) + ", not an object"});
    return faults;
  }
  R record;
  std::vector<std::string_view> known;
  std::apply(
      [&](const auto&... field) {
        auto checkOne = [&](const auto& f) {
          known.push_back(f.name);
          using V = std::remove_cvref_t<decltype(record.*(f.member))>;
          auto it = object.find(f.name);
          if (it == object.end()) {
            if (!f.optional && !std::is_same_v<V, std::string>) faults.push_back({std::string(f.name), "is missing"});
          } else if (!ReadValue(*it, record.*(f.member))) {
            faults.push_back({std::string(f.name), "wants " + KindText<V>() + ", not " + it->dump()});
          }
        };
        (checkOne(field), ...);
      },
      R::Fields());
  for (const auto& [name, value] : object.items()) {
    if (std::find(known.begin(), known.end(), name) == known.end())
      faults.push_back({name, "is not a field of this table"});
  }
  return faults;
}

}  // namespace Common
