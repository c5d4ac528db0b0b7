/*
 * Builds the server's starting data from a bundled JSON asset, with an optional patch laid over
 * it. The macros generate the JSON conversions that the final step of loading uses, nested types
 * included. Loading runs in a fixed order: read, parse, patch, convert. A key that no member is
 * named after is ignored.
 */
#include "local_server/data/starting_data.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "base/files.h"

namespace local_server {

// Each member is read from the key of its name, and keeps its default when that is missing.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Purse, gems, first_step, solve, max_life)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Offer, count, cost)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Catalogue, first_step, solve, lives, refill_cost,
                                                character_costs, world_cost)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Rewards, gems_by_world, milestone_every, milestone)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Goal, name, description, icon, counter, target,
                                                gems, needs_friends)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LevelData, grid, solution, world, level)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Sample, node, name, gender, avatar, gems, progress,
                                                levels, favourites)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Greeting, alert, challenge_from, life_from,
                                                life_asked_by)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Promotion, name, imageurl, applink)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AssetBundle, name, hash, url, type)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(
    StartingData, settings, share_apps, purse, store, rewards, levels_per_world, challenge_cost,
    challenge_retry_cost, challenge_hours, life_ask_hours, achievements, daily_challenges,
    level_set, editors_choice, asset_bundles, promotions, chat_phrases, avatars, samples, greeting)

StartingData LoadStartingData(const std::string& patch) {
  const std::string path = base::AssetPath("server/starting_data.json");
  const auto text = base::ReadFile(path);
  if (!text) throw std::runtime_error("Cannot read " + path);
  // Text that is not valid JSON throws here.
  auto json = nlohmann::json::parse(*text);
  // The patch goes in before the conversion, while missing keys can still be told from defaults.
  // Objects merge member by member, arrays are replaced whole, and null removes a key:
  // {"purse":{"gems":null}} leaves the other purse members alone and gems at 0.
  if (!patch.empty()) json.merge_patch(nlohmann::json::parse(patch));
  // A value of the wrong JSON type throws here.
  return json.get<StartingData>();
}

}  // namespace local_server
