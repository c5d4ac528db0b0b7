/*
 * Rewrites the raw parameters of an event into the labelled form that leaves the game. Convert
 * finds the event's function in kConverters and calls it; an event without an entry passes through
 * unchanged. Many of the functions are a set of rules, from key to labeller, given to Keeping,
 * which leaves unknown keys alone, or to Only, which drops them. Others ignore the raw input and
 * read the player's lives, friends or preferences instead, so their result depends on the moment
 * of the call.
 */
#include "shell/services/analytics/converters.h"

#include <algorithm>
#include <map>

#include "base/numbers.h"
#include "platform/preferences.h"
#include "puzzle/level/question.h"
#include "records/current_user.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/services/analytics/buckets.h"
#include "shell/services/analytics/events.h"
#include "shell/services/player_facts.h"
#include "shell/services/puzzle_state.h"
#include "state/ports.h"
#include "state/util/util.h"

namespace shell::converters {
namespace {

using namespace buckets;
using Raw = const TextParameters&;
using Labeller = std::string (*)(std::int64_t);
using Rules = std::map<std::string_view, Labeller>;

constexpr char kNotApplicable[] = "N/A";

// As a rule this changes no number. It serves to name a key that Only would otherwise drop.
std::string Decimal(std::int64_t number) { return std::to_string(number); }
std::string ShortWorld(std::int64_t number) { return "W" + Decimal(number); }
// Takes an index from 0, so 0 gives "W1". ShortWorld takes the number itself.
std::string ShortWorldOfIndex(std::int64_t index) { return ShortWorld(index + 1); }
std::string WorldOfIndex(std::int64_t index) { return "World " + Decimal(index + 1); }

// The labeller is a template argument, so each use is a plain function that fits into Rules.
// UnlessMinusOne<ShortWorld> gives "N/A" for -1 and "W3" for 3.
template <Labeller Label>
std::string UnlessMinusOne(std::int64_t number) {
  return number == -1 ? kNotApplicable : Label(number);
}

// A value that is no number, such as "N/A", stays as it is.
std::string Labelled(const std::string& value, Labeller label) {
  const auto number = base::ParseInt64(value);
  return number ? label(*number) : value;
}

// Labels the keys that have a rule, and keeps the others as they are.
TextParameters Keeping(TextParameters raw, const Rules& rules) {
  // `raw` is the function's own copy, so the caller's list stays as it was. The entries keep their
  // order, and a rule whose key is absent adds nothing.
  for (auto& [key, value] : raw) {
    if (rules.contains(key)) value = Labelled(value, rules.at(key));
  }
  return raw;
}

// The same, but drops the others.
TextParameters Only(TextParameters raw, const Rules& rules) {
  std::erase_if(raw, [&](const auto& entry) { return !rules.contains(entry.first); });
  return Keeping(std::move(raw), rules);
}

TextParameters Every(TextParameters raw, Labeller label) {
  for (auto& [key, value] : raw) value = Labelled(value, label);
  return raw;
}

// Appends without looking for duplicates, so a key found in both lists appears twice.
TextParameters Joined(TextParameters first, Raw second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// A missing key and a value that is no number both count as 0. If a key occurs twice, the first
// one is read.
std::int64_t NumberAt(Raw raw, std::string_view key) {
  const auto found =
      std::ranges::find(raw, key, [](const auto& e) { return std::string_view(e.first); });
  return found == raw.end() ? 0 : base::ParseInt64(found->second).value_or(0);
}

// Reads the first entry whatever its key, which is how a value sent without a key arrives. The
// check for an empty list must stay, because front() needs an element.
std::int64_t LoneNumber(Raw raw) { return raw.empty() ? 0 : NumberAt(raw, raw.front().first); }

// The by-friends count has its own labeller here, which gives "N/A" for a guest.
// LogEventForByFriendsTab labels the same key by number alone.
TextParameters LogEventForMyLevelCount(Raw raw) {
  return Only(raw, {{"Levels in Created", GetCreatedLevelsRange},
                    {"Levels in Favorite", GetWorldLevelsRange},
                    {"Levels in By Friends", GetByFriendsLevelRange}});
}

TextParameters LogEventForFavouriteTab(Raw raw) { return Every(raw, GetWorldLevelsRange); }

TextParameters LogEventForByFriendsTab(Raw raw) {
  return Only(raw, {{"Total friends count", GetFriendsRange},
                    {"Levels in By Friends", GetWorldLevelsRange},
                    {"World 1 levels", GetWorldLevelsRange},
                    {"World 2 levels", GetWorldLevelsRange},
                    {"World 3 levels", GetWorldLevelsRange}});
}

TextParameters LogEventForChallengeLogCount(Raw raw) {
  return Every(raw, GetRangeForSentChallenges);
}

TextParameters LogEventWorldMenuClicked(Raw raw) {
  // Both counts are read from `raw` because Only drops their keys below. They leave as one
  // fraction: 5 played of 8 gives "5/8", while 9 of 8 gives "0/0".
  const auto played = NumberAt(raw, "Played Editor's Choice");
  const auto total = NumberAt(raw, "Total Editor's Puzzle");
  return Joined(
      Only(raw, {{"World", ShortWorldOfIndex}, {"Total Level Cleared", GetWorldLevelClearRange}}),
      {{"Total editor's choice level played / Total editor's choice level",
        total < played ? "0/0" : Decimal(played) + "/" + Decimal(total)}});
}

// The level number leaves exact, not as a range: 12 stays "12" and -1 becomes "N/A".
TextParameters LogEventWorldLevelClicked(Raw raw) {
  return Only(raw, {{"World", ShortWorldOfIndex},
                    {"Level Number", UnlessMinusOne<Decimal>},
                    {"Editors choice", GetEditorLevelsRange}});
}

// Ignores the raw parameters and describes the level from the saved preferences.
TextParameters LogEventWorldLevelPlay(Raw) {
  const auto& preferences = base::Use<platform::Preferences>();
  const std::int64_t level = std::int64_t{preferences.GetInt("P")} + 1;
  // A positive result is a position beyond the built-in levels. If GetMaxPuzzles() were 100, a
  // stored 104 would be level 105 and give 5, so "Level Number" is "N/A" and "Editors choice" is
  // "1-10". A stored 99 would be level 100 and give 0, so the level number is "40+" and the other
  // key is "N/A".
  const auto past_built_in = level - PuzzleState().GetMaxPuzzles();
  const auto user = state::SignedInUser();
  // Guests and signed-out players count as having no friends, and the friend counts are not asked
  // for.
  const bool social = user && !state::Util::IsGuestUser(user->FriendJid());
  const int game_friends = social ? GameFriendCount() : 0;
  const int invitable = social ? InvitableFriendCount() : 0;
  return {
      {"World", ShortWorldOfIndex(preferences.GetInt("W"))},
      {"Level Number", past_built_in > 0 ? kNotApplicable : GetLevelNumberRange(level)},
      {"Editors choice", past_built_in > 0 ? GetEditorLevelsRange(past_built_in) : kNotApplicable},
      {"Total Game friends", GetFriendForPlayRange(game_friends)},
      {"Total Facebook Friend", GetFriendForPlayRange(game_friends + invitable)}};
}

TextParameters LogEventGamePlayScreen(Raw) {
  return {{"World", ShortWorldOfIndex(puzzle::Question::currentWorld)},
          {"Level Type", CommonCanvasManager::GetLevelType()}};
}

// Takes nothing from the caller. Lives come from the player's current facts, and the claim and
// request counts from the saved puzzle state.
TextParameters LogEventLifeRequestClaim(Raw) {
  const auto& saved = PuzzleState();
  return {{"Total Lives", GetCurrentLifeRange(CurrentLives())},
          {"Max Lives", GetMaxLifeRange(MaxLives())},
          {"Life claimed", GetLifeClaimAndRequestRange(saved.LifeClaim)},
          {"Life request send", GetLifeClaimAndRequestRange(saved.LifeRequestSend)}};
}

// What tells one level from another, on top of which an event adds its own rules.
Rules LevelRules(Rules own) {
  // insert() leaves a key that is already present alone, so the event's own rule wins over the
  // shared one. Assigning by key would silently undo the special rules of LogGamePlayHintUse and
  // LogHintBuySuccess.
  own.insert({{"World", ShortWorld},
              {"Level Number", GetLevelNumberRange},
              {"Editors choice", EditorChoiceLevelsRange}});
  return own;
}

Rules HintRules(Rules own = {}) {
  own.insert({{"Total hints", GetTotalHintRange}, {"Total Attempts", GetTotalAttemptsRange}});
  return LevelRules(std::move(own));
}

// Level type and attempts pass through as plain numbers. They are listed only so that they are not
// dropped.
TextParameters LogOutOfLiveEvent(Raw raw) {
  return Only(raw, LevelRules({{"Level Type", Decimal}, {"No. of attempts", Decimal}}));
}

TextParameters LogGamePlayHintButtonClicked(Raw raw) { return Only(raw, HintRules()); }

TextParameters LogGamePlayHintUse(Raw raw) {
  return Only(raw, HintRules({{"Editors choice", GetEditorLevelsRange}}));
}

// A world of -1 becomes "N/A" here, where the shared rule would write "W-1".
TextParameters LogHintBuySuccess(Raw raw) {
  return Only(
      raw, HintRules({{"World", UnlessMinusOne<ShortWorld>}, {"Added hints", GetAddedHintRange}}));
}

TextParameters LogGamepPlayResultPanelOpen(Raw raw) {
  TextParameters result{{"Level Type", CommonCanvasManager::GetLevelType()}};
  // An index and not a reference, because a later emplace_back may move the elements of `result`.
  std::optional<std::size_t> reward;
  // Gathers up to three reward amounts into one "Reward" entry that lists the names of those above
  // zero. With 20 gems, 0 hints and 1 level unlocked, it appends "Gems;" and "Levels Unlocked;".
  // Other keys are copied with their labels.
  for (const auto& [key, value] : Keeping(raw, LevelRules({}))) {
    if (key != "Gems" && key != "Hints" && key != "Levels Unlocked") {
      result.emplace_back(key, value);
    } else if (NumberAt(raw, key) > 0) {
      // The entry is made at the first reward found, so an event without rewards has no "Reward"
      // key at all.
      if (!reward) {
        reward = result.size();
        result.emplace_back("Reward", "");
      }
      result[*reward].second += key + ";";
    }
  }
  return result;
}

TextParameters LogGamePlayButtonClicks(Raw raw) {
  return Keeping(raw, {{"Play", GetPlayButtonClicksRange}, {"Reset", GetPlayButtonClicksRange}});
}

TextParameters LogShareViaButtonClick(Raw raw) { return Keeping(raw, {{"World", WorldOfIndex}}); }

// Serves both kPaywallHit and kStoreFirstClick, so a change here alters both events.
TextParameters LogStorePaywallHit(Raw raw) {
  return Keeping(raw, {{"Total gems (in A/c)", GetGemsRange}});
}

TextParameters LogLeaderboardInvitedFriends(Raw raw) {
  return Keeping(raw, {{"Total Friends invited", GetTotalFriendsRange},
                       {"Total FB Friends", GetInviteFriendsRange}});
}

TextParameters LogGoal(Raw raw) {
  return Keeping(raw, {{"Total achievements in list", GetTotalAchievementRange},
                       {"Total achievements cleared", GetClearedAchievementRange}});
}

// The shared challenge parameters come first and are already labelled, so Keeping is applied to
// the raw ones alone. The world is an index: 0 gives "World 1".
TextParameters LogChallengeLevelWinAndLose(Raw raw) {
  return Joined(GetChallengeCommonParameters(),
                Keeping(raw, {{"World", WorldOfIndex}, {"Total attempts", GetTotalAttemptsRange}}));
}

// Drops everything but the key that TrackFirstTime writes.
TextParameters LogFirstTimeEvents(Raw raw) {
  return Only(raw, {{"Days taken", GetDaysTakenRange}});
}

// The life counts are joined after Every has run. Passed through it, a label that is a bare
// number, such as "5", would be labelled again as progress.
TextParameters LogUserLevelEvent(Raw raw) {
  return Joined(Every(raw, GetUserProgressRange),
                {{"Life count", GetCurrentLifeRange(CurrentLives())},
                 {"Max count", GetMaxLifeRange(MaxLives())}});
}

// The lone value is a world index. If the highest solved level there is 12, world 1 gives "World
// 2_11-20", since the label is for level 13. With nothing solved, the level is 1 and the label
// "1-2". The index is clamped to the range of int before the lookup.
TextParameters CreateLevelClicked(Raw raw) {
  const auto world = LoneNumber(raw);
  const std::int64_t solved = HighestSolvedLevel(base::Saturate<int>(world)).value_or(0);
  return {{"Highest Level", WorldOfIndex(world) + "_" + GetLevelNumberRange(solved + 1)}};
}

// Uses the table that joins 0 to 5 in one range, unlike the created count in
// LogEventForMyLevelCount, which sets 0 apart.
TextParameters CreateSuccess(Raw raw) {
  return {{"Levels in Created", GetCreatedCountRange(LoneNumber(raw))}};
}

TextParameters CreateFail(Raw raw) { return Joined(CreateSuccess(raw), {{"Fail Source", "Back"}}); }

// The lone value counts the friends who play, and those who can still be invited are added for the
// second total. With 5 and 40, the labels are "4-5" and "26-50".
TextParameters HandleLeaderboardEvent(Raw raw) {
  return {{"Total Game Friends", GetTotalFriendsRange(LoneNumber(raw))},
          {"Total FB Friends", GetInviteFriendsRange(LoneNumber(raw) + InvitableFriendCount())}};
}

// Here the lone value is labelled as the whole total, and no invitable friends are added.
TextParameters HandleInviteEvent(Raw raw) {
  return {{"Total FB Friends", GetInviteFriendsRange(LoneNumber(raw))}};
}

struct Converter {
  std::string_view event;
  TextParameters (*convert)(Raw);
};

// Matched by exact name, and the first match wins, so a second entry for the same event would have
// no effect. An event that needs labels must be listed here or carry the first-time prefix.
constexpr Converter kConverters[] = {
    {events::kMyLevels, LogEventForMyLevelCount},
    {events::kFavouriteTab, LogEventForFavouriteTab},
    {events::kByFriendsTab, LogEventForByFriendsTab},
    {events::kChallengeLog, LogEventForChallengeLogCount},
    {events::kWorldMenuClick, LogEventWorldMenuClicked},
    {events::kWorldLevelClick, LogEventWorldLevelClicked},
    {events::kWorldLevelPlay, LogEventWorldLevelPlay},
    {events::kGameplayScreen, LogEventGamePlayScreen},
    {events::kLifeRequestSent, LogEventLifeRequestClaim},
    {events::kOutOfLives, LogOutOfLiveEvent},
    {events::kGameplayHints, LogGamePlayHintButtonClicked},
    {events::kGameplayHintsUse, LogGamePlayHintUse},
    {events::kHintsAdded, LogHintBuySuccess},
    {events::kGameplayResult, LogGamepPlayResultPanelOpen},
    {events::kGameplayButtonClicks, LogGamePlayButtonClicks},
    {events::kShareClick, LogShareViaButtonClick},
    {events::kPaywallHit, LogStorePaywallHit},
    {events::kStoreFirstClick, LogStorePaywallHit},
    {events::kInvitedFriends, LogLeaderboardInvitedFriends},
    {events::kGoals, LogGoal},
    {events::kChallengeWin, LogChallengeLevelWinAndLose},
    {events::kChallengeLose, LogChallengeLevelWinAndLose},
    {events::kUserLevel, LogUserLevelEvent},
    {events::kCreateLevel, CreateLevelClicked},
    {events::kCreateLevelSuccess, CreateSuccess},
    {events::kCreateLevelFail, CreateFail},
    {events::kLeaderboard, HandleLeaderboardEvent},
    {events::kInviteTabClick, HandleInviteEvent},
};

}  // namespace

TextParameters Convert(std::string_view event, Raw raw) {
  // Tested before the table, so one converter serves the whole family of first-time events. A
  // table entry whose name had this prefix would not be reached.
  if (event.starts_with(events::kFirstTimePrefix)) return LogFirstTimeEvents(raw);
  const auto* converter = std::ranges::find(kConverters, event, &Converter::event);
  return converter == std::end(kConverters) ? raw : converter->convert(raw);
}

// Reads the player's counts at the moment of the call, so two calls may give different labels.
TextParameters GetChallengeCommonParameters() {
  return {{"Total Challenge played", GetRangeForSentChallenges(ChallengesPlayed())},
          {"Pending challenges", GetPendingChallengeRange(PendingChallengeCount())},
          {"Gems", GetGemsRange(CurrentGems())}};
}

TextParameters LogEventChallengeWonResult(Raw raw) { return LogEventForChallengeLogCount(raw); }

// Lives use the table for quitting, which ends earlier than the one for current lives: 6 gives
// "5+" here and "6-7" there.
TextParameters HandleGamePlayQuit(int lives, int attempts) {
  return {{"Total Lives", GetQuitLivesRange(lives)},
          {"Total attempts", GetTotalAttemptsRange(attempts)}};
}

std::string GetLevelTypeName(records::PuzzleType type) {
  using enum records::PuzzleType;
  // The type counts only while a temporary puzzle is loaded. Otherwise even CHALLENGE is reported
  // as "Default Level", as is any type not named here.
  if (PuzzleState().isTempPuzzle) {
    if (type == COMMUNITYLEVELNEW) return "Community Level";
    if (type == EDITORSCHOICE) return "Editors Choice";
    if (type == CHALLENGE) return "Challenge Level";
  }
  return "Default Level";
}

}  // namespace shell::converters
