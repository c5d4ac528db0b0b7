#include "xmpp/protocol/stanza_ids.h"

#include <cstdint>
#include <map>
#include <mutex>

#include "base/run_state.h"

namespace xmpp {
namespace {

std::mutex counters_mutex;
auto& counters = base::RunState<std::map<std::string, std::uint64_t>>();

}  // namespace

std::string NextId(std::string_view prefix) {
  const std::string key(prefix);
  const std::scoped_lock lock(counters_mutex);
  return key + std::to_string(counters[key]++);
}

}  // namespace xmpp
