#include "card_table/harness.h"

namespace card_table {

void Harness::AddCommands() {
  Request("GetCurrentLevelSetHash", &J::GetCurrentLevelSetHash, "OnGetCurrentLevelSetHashSuccess",
          &J::OnGetCurrentLevelSetHashSuccess, "OnGetCurrentLevelSetHashError",
          &J::OnGetCurrentLevelSetHashError);
}

}  // namespace card_table
