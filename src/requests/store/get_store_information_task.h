/*
 * Reads the reply's storeList into a catalogue keyed by tab. The lives tab is filled from two
 * places, a single refill price and a list of packs, the hints tab from one list. A missing
 * section is passed over, and the catalogue is reported whatever it holds.
 */
#pragma once

#include "base/text.h"
#include "records/store.h"
#include "requests/request_task.h"

namespace requests {

// Fetches the store's catalogue. A tab that the reply does not mention gets no entry.
class GetStoreInformationTask : public Request<records::StoreCatalogue> {
 public:
  static constexpr RequestKind kKind{
      .ns = "tazu:iq:getstoreinformation",
      .id_prefix = "GetStoreInformation",
      .default_error = kSaveFailed,
  };

  explicit GetStoreInformationTask(xmpp::Task& parent) : Request(parent, kKind) {}

  BuildStatus GetStoreInformation(const records::Jid& server) { return Build(server); }

 private:
  void ReadResult(Reader query) override {
    const Reader store = query.Child("storeList");
    records::StoreCatalogue catalogue;
    // Goes in before the packs, so a refill is the first offer of the lives tab.
    if (store.Child("refillLifeCost")) {
      catalogue[records::StoreOptions::Lives].push_back(
          {.LifeType = records::LifeType::RefillLife, .Cost = store.Int("refillLifeCost")});
    }
    if (const Reader hints = store.Child("hints")) {
      // Indexing makes the entry before a pack is read, so a hints element with no packs still
      // yields a tab, an empty one.
      auto& offers = catalogue[records::StoreOptions::Hints];
      for (const Reader pack : hints.Children("hint")) {
        offers.push_back({.HintType = ReadHintKind(pack.Child("type")),
                          .Cost = pack.Int("cost"),
                          .Count = pack.Int("count")});
      }
    }
    if (const Reader lives = store.Child("lives")) {
      auto& offers = catalogue[records::StoreOptions::Lives];
      for (const Reader pack : lives.Children("life")) {
        offers.push_back({.LifeType = records::LifeType::IncreaseMaxLife,
                          .Cost = pack.Int("cost"),
                          .Count = pack.Int("count")});
      }
    }
    Succeed(catalogue);
  }

  static records::HintTypes ReadHintKind(Reader type) {
    using enum records::HintTypes;
    if (!type) return {};
    // The case of the word does not matter: "Solve" gives ALLSTEPS. Any other word, even an
    // unknown one, gives FIRSTSTEP.
    return base::EqualsIgnoreCase(type.Text(), "solve") ? ALLSTEPS : FIRSTSTEP;
  }
};

}  // namespace requests
