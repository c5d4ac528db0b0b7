/*
 * Keeps a set of the service types already asked for on the current stage; emplace reports whether
 * a type is new.
 */
#include "shell/services/mono_singleton.h"

#include <set>
#include <typeindex>

#include "engine/scene/stage.h"

namespace shell::detail {
namespace {

struct UsedServices {
  std::set<std::type_index> types;
};

}  // namespace

bool IsFirstUse(const std::type_info& type) {
  return engine::Stage::Current().Shared<UsedServices>().types.emplace(type).second;
}

}  // namespace shell::detail
