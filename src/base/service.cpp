/*
 * Reports a service that nobody provides as a logic_error naming its type.
 */
#include "base/service.h"

#include <stdexcept>

#include "base/type_name.h"

namespace base::detail {

void ThrowNotProvided(const std::type_info& type) {
  throw std::logic_error("no " + TypeName(type) + " is provided");
}

}  // namespace base::detail
