#pragma once
// A class's name without its namespaces ("Common::Table::TBL_Audio" is "TBL_Audio"), as tables
// and configurations name their assets after their class.
#include <string>
#include <typeinfo>

namespace Common {

std::string SimpleClassName(const std::type_info& type);

template <typename T>
std::string SimpleClassName() {
  return SimpleClassName(typeid(T));
}

}  // namespace Common
