// Goals counted on the device alone. The goals screen shows the server's lists, not these.
#pragma once

#include <deque>
#include <map>
#include <vector>

#include "engine/scene/node.h"
#include "records/achievement_info.h"

namespace challenges {

enum class AchievementCategory { SolvePuzzle, FbLogin, ChallengeFriend };
enum class DailyChallengeCategory { PlayPuzzle, UnlockCharacter, PlayCommunityLevel };

using LocalGoals = std::vector<records::AchievementInfo>;

// Announces completed achievements, one at a time.
class AchievementNotificationManager : public engine::Component {
 public:
  engine::Handle<engine::Node> AchievmentNotifier;
  // Has labels named "Title" and "Description".
  engine::Template notificationTemplate;
  engine::Seconds displayTime = 2s;

  void DisplayNotification(records::AchievementInfo goal);

 private:
  void OnUpdate() override;
  engine::Routine ShowNotification(records::AchievementInfo goal);
  engine::Node& InitializeNotification(const records::AchievementInfo& goal);

  std::deque<records::AchievementInfo> achievmentQueue;
  engine::RoutineSlot displaying_;
  int currentIndex = 0;
};

// It announces through the AchievementNotificationManager on or above its node.
class AchievementManager : public engine::Component {
 public:
  const std::map<AchievementCategory, LocalGoals>& AchievmentList() const { return goals_; }
  void LoadAchievements();
  // Counts one deed. Throws for a value that is no category.
  void UpdateAchievment(AchievementCategory category);

 private:
  void OnCreate() override { LoadAchievements(); }

  std::map<AchievementCategory, LocalGoals> goals_;
};

class DailyChallengeManager : public engine::Component {
 public:
  const std::map<DailyChallengeCategory, LocalGoals>& DailyChallengeList() const { return goals_; }
  void LoadDailyChallenges();
  // Counts one deed. Throws for a value that is no category.
  void UpdateDailyChallenge(DailyChallengeCategory category);

 private:
  void OnCreate() override { LoadDailyChallenges(); }

  std::map<DailyChallengeCategory, LocalGoals> goals_;
};

}  // namespace challenges
