#pragma once

#include <cstdint>
#include <string_view>

#include "records/hints.h"
#include "records/lives.h"
#include "shell/services/mono_singleton.h"

namespace shell {

// Operations on what the current player owns. None of them talks to the server.
class GemsController : public MonoSingleton<GemsController> {
 public:
  // A figure of its own: the balance that is shown and charged is CurrentUser::Money.
  std::int64_t GemsCount() const { return gems_count_; }
  void SetGemsCount(std::int64_t gems);
  base::Signal<GemsController, std::string_view> PropertyChanged;

  // False before the first login.
  bool CanSpendGems(std::int64_t gems) const;

  // Each credits what was bought, and answers whether it could.
  bool BuyHints(const records::HintInfo& hint) { return AddHints(hint.Type, hint.Count); }
  bool BuyLives(const records::LivesInfo& offer) { return AddLives(offer); }
  bool AddHints(records::HintTypes kind, int count);
  bool AddLives(const records::LivesInfo& offer);

 private:
  void OnStart() override;
  void OnDisable() override;

  std::int64_t gems_count_ = 0;
};

// Notes `count` bought lives in the journal, adds as many of them as fit, and forgets the refill.
void CreditBoughtLives(int count);

}  // namespace shell
