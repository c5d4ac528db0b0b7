#include "records/card_table/dealer.h"

#include "base/numbers.h"

namespace records {

void GameDealerInfo::AddTip(int64_t tip) {
  const int64_t tips = m_tips ? base::ParseInt64(*m_tips).value_or(0) : 0;
  m_tips = std::to_string(base::SaturatingAdd64(tips, tip));
}

}  // namespace records
