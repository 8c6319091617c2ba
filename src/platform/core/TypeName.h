#pragma once

#include <string>
#include <typeinfo>

namespace platform {

/// A class's name as the source writes it, with its namespaces.
std::string typeName(const std::type_info& type);

}  // namespace platform
