// What assets/server/starting_data.json says: the settings, prices, rewards and goals of this
// server, and the sample players that it begins with.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace local_server {

struct Purse {
  std::int64_t gems = 0;
  // The two kinds of hint.
  std::int64_t first_step = 0;
  std::int64_t solve = 0;
  std::int64_t max_life = 0;
};

struct Offer {
  int count = 0;
  int cost = 0;
};

struct Catalogue {
  std::vector<Offer> first_step;
  std::vector<Offer> solve;
  // Each raises the most lives that a player can hold.
  std::vector<Offer> lives;
  int refill_cost = 0;
  std::vector<int> character_costs;
  int world_cost = 0;
};

struct Rewards {
  // There are as many worlds as entries.
  std::vector<int> gems_by_world;
  // Every so many levels pay this on top.
  int milestone_every = 0;
  Purse milestone;
};

// Reached when `counter` (see goals.h) has come to `target`.
struct Goal {
  std::string name;
  std::string description;
  std::string icon;
  std::string counter;
  int target = 0;
  int gems = 0;
  bool needs_friends = false;
};

struct LevelData {
  std::string grid;
  std::string solution;
  int world = 0;
  int level = 0;
};

struct Sample {
  std::string node;
  std::string name;
  std::string gender;
  std::string avatar;
  std::int64_t gems = 0;
  // The highest level solved, for each open world.
  std::vector<int> progress;
  std::vector<LevelData> levels;
  // Places in the list of all samples' levels.
  std::vector<int> favourites;
};

// What waits for a new social-network player. Each but the alert names a sample, or is empty.
struct Greeting {
  std::string alert;
  std::string challenge_from;
  std::string life_from;
  std::string life_asked_by;
};

struct Promotion {
  std::string name;
  std::string imageurl;
  std::string applink;
};

struct AssetBundle {
  std::string name;
  std::string hash;
  std::string url;
  std::string type;
};

struct StartingData {
  // Sent as they stand, with "{web}" and "{domain}" filled in.
  std::map<std::string, std::string> settings;
  std::vector<std::string> share_apps;

  Purse purse;
  Catalogue store;
  Rewards rewards;
  int levels_per_world = 0;
  int challenge_cost = 0;
  int challenge_retry_cost = 0;
  int challenge_hours = 0;
  int life_ask_hours = 0;
  std::vector<Goal> achievements;
  std::vector<Goal> daily_challenges;

  // These replace built-in levels; the editors' choice go behind them.
  std::vector<LevelData> level_set;
  std::vector<LevelData> editors_choice;
  std::vector<AssetBundle> asset_bundles;
  std::vector<Promotion> promotions;
  std::vector<std::string> chat_phrases;

  // Given in turn to new players who have no picture of their own.
  std::vector<std::string> avatars;
  std::vector<Sample> samples;
  Greeting greeting;
};

// `patch` is a JSON merge patch, or empty. Throws when either text is not what it should be.
StartingData LoadStartingData(const std::string& patch);

}  // namespace local_server
