/*
 * Fetches a table's scrambled text and turns it into a JSON list for TBL_CfgMgr. The two readers
 * differ only in where the asset comes from; both hand it to Unscramble, which throws on a null
 * one. Failures here are exceptions, which the table loader catches and passes to LogTableFailure.
 */
#include "engine/core/JsonScan.h"
#include "engine/resources/TextAsset.h"
#include "packages/common/util/ABTypePath.h"
#include "packages/common/model/AppFace.h"
#include "packages/common/table/TBL_CfgMgr.h"
#include "packages/common/util/Utils.h"

#include <fmt/format.h>

namespace Common {

namespace {

std::string Unscramble(const std::shared_ptr<engine::resources::TextAsset>& asset, const std::string& name) {
  if (!asset) throw std::runtime_error("there is no table text " + std::string(ABTypePath::Table) + "/" + name);
  std::string text = Utils::TextDecrypt_str(asset->text, Utils::TableKey());
  engine::Log::Debug("{0}", text);
  return text;
}

}  // namespace

std::string ReadTableText(const std::string& name) {
  return Unscramble(AppFace::Instance().LoadAb<engine::resources::TextAsset>(ABTypePath::Table, name), name);
}

std::string ReadBuiltInTableText(const std::string& name) {
  auto found = AppFace::FindBuiltIn(ABTypePath::Table, name, engine::resources::ResourceKindOf<engine::resources::TextAsset>());
  // The cast is unchecked and relies on the resource kind requested above.
  return Unscramble(std::static_pointer_cast<engine::resources::TextAsset>(found), name);
}

nlohmann::json ParseTableList(const std::string& text) {
  // A number too large for a double would throw mid-parse, and nesting too deep would exhaust
  // the stack when a member is printed: both are one failure naming the record.
  if (const engine::JsonScan::Fault fault = engine::JsonScan::Scan(text); !fault.Ok()) {
    // Entry 3 with member id gives the prefix: record 3: field "id":
    std::string where = fault.entry > 0 ? fmt::format("record {}: ", fault.entry) : "";
    if (!fault.member.empty()) where += fmt::format("field \"{}\": ", fault.member);
    throw std::invalid_argument(where + fault.text);
  }
  nlohmann::json list = nlohmann::json::parse(text);
  // An object such as {} parses but is refused here, while [] passes as an empty table.
  if (!list.is_array()) throw std::invalid_argument("the text is a JSON " + std::string(list.type_name()) + ", not a list");
  return list;
}

// `kept` counts the records added before the failure: 2 when the third is bad.
void LogTableFailure(const std::string& name, const std::exception& failure, std::size_t kept) {
  engine::Log::Error("table {0} could not be read whole ({1}); it keeps {2} records", name, failure.what(), kept);
}

}  // namespace Common
