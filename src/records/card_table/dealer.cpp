#include "records/card_table/dealer.h"

#include <charconv>
#include <limits>
#include <string>

namespace records {

void GameDealerInfo::AddTip(int64_t tip) {
  int64_t tips = 0;
  if (m_tips) {
    const char* end = m_tips->data() + m_tips->size();
    if (std::from_chars(m_tips->data(), end, tips).ptr != end) tips = 0;
  }
  int64_t sum = 0;
  if (__builtin_add_overflow(tips, tip, &sum)) {
    sum = tip > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
  }
  m_tips = std::to_string(sum);
}

}  // namespace records
