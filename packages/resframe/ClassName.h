#pragma once
// A class's name without its namespaces ("GameUI::UIGame" is "UIGame"): views are registered,
// loaded and named by it.
#include <string>
#include <typeinfo>

namespace MarlResFrame::UI {

std::string ClassName(const std::type_info& type);

}  // namespace MarlResFrame::UI
