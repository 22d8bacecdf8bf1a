#pragma once
// Resource groups named by value; only UI (the view templates) is in use.
#include <cstdint>
#include <string_view>

namespace MarlResFrame::Mgr {

enum class ABType : std::int32_t { UI = 0, lua = 1, Table = 2 };

constexpr std::string_view ToString(ABType type) {
  switch (type) {
    case ABType::UI: return "UI";
    case ABType::lua: return "lua";
    case ABType::Table: return "Table";
  }
  return "";
}

}  // namespace MarlResFrame::Mgr
