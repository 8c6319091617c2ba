/*
 * Turns the compiler's encoded name of a type into readable C++.
 */
#include "platform/core/TypeName.h"

#include <boost/core/demangle.hpp>

namespace platform {

std::string typeName(const std::type_info& type) {
    return boost::core::demangle(type.name());
}

}  // namespace platform
