#pragma once

#include <string>
#include <typeinfo>

namespace base {

// The type's name as written in the source, for error messages.
std::string TypeName(const std::type_info& type);

}  // namespace base
