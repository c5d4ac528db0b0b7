/*
 * Lists achievements and daily challenges and claims them, through Send. A claim carries the whole
 * goal record, moved into the job.
 */
#include "requests/goals/claim_achievement_task.h"
#include "requests/goals/claim_daily_challenge_task.h"
#include "requests/goals/get_achievements_task.h"
#include "requests/goals/get_daily_challenges_task.h"
#include "session/facade/send.h"

namespace session {

void VonskGameJabber::GetAchievementList() {
  Send(&requests::GetAchievementsTask::GetAchievementList, OnAchievementListSuccess,
       OnAchievementListError);
}

void VonskGameJabber::GetDailyChallenges() {
  Send(&requests::GetDailyChallengesTask::GetDailyChallenges, OnDailyChallengesSuccess,
       OnDailyChallengesError);
}

void VonskGameJabber::ClaimAchievement(records::AchievementInfo goal) {
  Send(&requests::ClaimAchievementTask::ClaimAchievement, OnClaimAchievementSuccess,
       OnClaimAchievementError, std::move(goal));
}

// Takes the same record type as ClaimAchievement, so the compiler won't catch a goal given to the
// wrong one; the method called decides which request goes out.
void VonskGameJabber::ClaimDailyChallenge(records::AchievementInfo goal) {
  Send(&requests::ClaimDailyChallengeTask::ClaimDailyChallenge, OnClaimDailyChallengeSuccess,
       OnClaimDailyChallengeError, std::move(goal));
}

}  // namespace session
