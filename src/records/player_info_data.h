// What the server knows of a player: the reply to a user-information request, or a money push.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "records/achievement_info.h"
#include "records/hints.h"

namespace records {

// A stake of the card-table tournaments.
struct TournamentLevel {
  int mLevel = 0;
  int mBuyIn = 0;
  int mRake = 0;
  int mWinAmt = 0;
  bool disable = false;
};

struct PlayerInfoData {
  std::optional<std::string> money;  // Gems, as sent. Absent leaves the balance as it is.
  std::string message;               // Why a money push was sent.
  std::string maxLevel;
  int currentLevel = 0;
  int maxLives = 0;
  std::shared_ptr<HintCounts> hints;  // Null when none were reported.
  int World = 0;
  int TotalLevelPlayed = 0;
  int TotalLevelCleared = 0;
  int TotalCommLevelPlayed = 0;
  int TotalCommLevelCleared = 0;
  int TotalLevelsCreated = 0;
  int TotalLevelsShared = 0;
  int TotalChallengesAccepted = 0;
  AchievementList UnlockedAchievements;
  std::int64_t currentLevelMoney = 0;
  int nextLevel = 0;
  std::int64_t nextLevelMoney = 0;

  // The card table's share.
  bool enableTournament = false;
  std::string tournamentInfo;
  int tournamentRank = -1;
  std::vector<TournamentLevel> tournamentLevels;
  bool ShowVariationButton = false;
  bool IsVariationEnabled = false;
  std::string VariationDisabledMessage;

  std::string UserId;  // Whom the reply is about.
};

}  // namespace records
