#pragma once
// What a table source must be before it is packaged: every record of its table's kind (fields of
// the right kind, none missing, none unknown, no key twice) and every rule the game relies on
// (reward levels and stages that cover their range without overlap, positive largest needs,
// queue steps that take time, currencies with cards that have pictures, the server rows and
// audio ids the game names). One fault per problem found.
#include "tools/pack/Fault.h"
#include "tools/pack/TableSource.h"

#include <string>
#include <vector>

namespace pack {

class TableRules {
 public:
  // With `whole`, the sources are all the game has: a table without a source is a fault too.
  static void Check(const std::vector<TableSource>& sources, bool whole, Faults& faults);
  // The table names the game knows, in the order they are checked.
  static std::vector<std::string> TableNames();
};

}  // namespace pack
