// The kinds of hint, how many of each a player holds, and the offers that sell them.
#pragma once

#include <cstdint>
#include <vector>

#include "base/enum_names.h"
#include "base/ordered_map.h"
#include "records/image_bytes.h"

namespace records {

// HintTypes{} is no kind at all: a pack that the server sent without one.
enum class HintTypes { FIRSTSTEP = 1, SECONDSTEP = 2, THIRDSTEP = 3, ALLSTEPS = -1 };

constexpr auto NamesOf(HintTypes) {
  using enum HintTypes;
  return std::to_array<base::Named<HintTypes>>({{FIRSTSTEP, "FIRSTSTEP"},
                                                {SECONDSTEP, "SECONDSTEP"},
                                                {THIRDSTEP, "THIRDSTEP"},
                                                {ALLSTEPS, "ALLSTEPS"}});
}

using HintCounts = base::OrderedMap<HintTypes, int>;

// An offer as the store keeps it.
struct Hint {
  HintTypes HintType{};
  std::int64_t GemsCount = 0;
  int HintCount = 0;
};

// An offer as the server lists it, or a request to spend `Count` hints.
struct HintInfo {
  HintTypes Type{};
  int Cost = 0;
  int Count = 0;
  ImageBytes SkuImage;
};

// The hint offers last seen, for the store to show without a network.
struct OfflineStoreInfo {
  static OfflineStoreInfo& Instance();

  std::vector<Hint> Hints;
};

}  // namespace records
