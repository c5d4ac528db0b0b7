/*
 * Looks up the shared OfflineStoreInfo once and hands out that same object.
 */
#include "records/hints.h"

#include "base/run_state.h"

namespace records {

OfflineStoreInfo& OfflineStoreInfo::Instance() {
  static OfflineStoreInfo& instance = base::RunState<OfflineStoreInfo>();
  return instance;
}

}  // namespace records
