#pragma once
// One fault of a content source, named as a designer finds it: the file, the record's key and the
// field ("tables/TBL_ExchangeOrder.json: record "3": field "time": must be above 0, not 0").
#include <string>
#include <vector>

namespace pack {

struct Fault {
  std::string file;
  std::string key;    // empty for a fault of the whole file
  std::string field;  // empty for a fault of the whole record
  std::string problem;

  std::string Message() const;
};

using Faults = std::vector<Fault>;

}  // namespace pack
