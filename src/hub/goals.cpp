// Achievements, daily challenges, and the reward for a level.
#include "base/log.h"
#include "base/text.h"
#include "hub/main_app_impl.h"
#include "state/load_save_puzzle.h"

namespace hub {

using records::AchievementInfo;

void MainApp::Impl::ConnectGoals() {
  Route(m_jabber.OnAchievementListSuccess, MSG_ACHIEVEMENT_LIST_SUCCESS,
        &Impl::HandleAchievementListSuccess);
  Route(m_jabber.OnAchievementListError, MSG_ACHIEVEMENT_LIST_ERROR, hub.OnAchievementListError);
  Route(m_jabber.OnClaimAchievementSuccess, MSG_CLAIM_ACHIEVEMENT_SUCCESS,
        &Impl::HandleClaimAchievementSuccess);
  Route(m_jabber.OnClaimAchievementError, MSG_CLAIM_ACHIEVEMENT_ERROR,
        &Impl::HandleClaimAchievementError);
  Route(m_jabber.OnDailyChallengesSuccess, MSG_DAILY_CHALLENGES_SUCCESS,
        hub.OnDailyChallengesSuccess);
  Route(m_jabber.OnDailyChallengesError, MSG_DAILY_CHALLENGES_ERROR, hub.OnDailyChallengesError);
  Route(m_jabber.OnClaimDailyChallengeSuccess, MSG_CLAIM_DAILY_CHALLENGE_SUCCESS,
        hub.OnClaimDailyChallengeSuccess);
  Route(m_jabber.OnClaimDailyChallengeError, MSG_CLAIM_DAILY_CHALLENGE_ERROR,
        hub.OnClaimDailyChallengeError);
  Route(m_jabber.OnAchievementUnlocked, MSG_ACHIEVEMENT_UNLOCKED, &Impl::HandleAchievementUnlocked);
  Route(m_jabber.OnGetRewardSuccess, MSG_GET_REWARD_SUCCESS, &Impl::HandleGetRewardSuccess);
  Route(m_jabber.OnGetRewardError, MSG_GET_REWARD_ERROR, &Impl::HandleGetRewardError);
}

void MainApp::GetAchievementsList() {
  if (FailsOffline(impl_->m_jabber.OnAchievementListError)) return;
  impl_->m_jabber.GetAchievementList();
}

void MainApp::Impl::HandleAchievementListSuccess(const records::AchievementList& achievements) {
  hub.Achievements = achievements;
  hub.OnAchievementListSuccess.Raise(achievements);
  for (const auto& achievement : achievements) {
    if (achievement->CurrentValue == achievement->MaxValue) HandleGoogleAchievement(*achievement);
  }
}

void MainApp::Impl::HandleGoogleAchievement(const AchievementInfo& achievement) {
  if (achievement.GoogleAchievementId.empty() || achievement.isGoogleNotified) return;
  if (hub.IsGoogleLoggedIn() && MayGoOnline())
    base::LogInfo("Firing Achievement {}", achievement.Title);
}

void MainApp::ClaimAchievement(const AchievementInfo& goal) {
  if (FailsOffline(impl_->m_jabber.OnClaimAchievementError)) return;
  impl_->m_jabber.ClaimAchievement(goal);
}

void MainApp::Impl::HandleClaimAchievementSuccess(const std::string& title) {
  hub.OnClaimAchievementSuccess.Raise(title);
  state::QueueToast("You have successfully claimed " + base::Isolated(title) + " achievement.");
  Tell(&AnalyticsPort::TrackTexts, "Goals_Achievement Reward Claimed",
       AnalyticsPort::Texts{{"Achievement name", title}});
}

void MainApp::Impl::HandleClaimAchievementError(const std::string& error) {
  hub.OnClaimAchievementError.Raise(error);
  state::QueueToast("Something went wrong, please try again later.");
}

void MainApp::GetDailyChallenges() {
  if (FailsOffline(impl_->m_jabber.OnDailyChallengesError)) return;
  impl_->m_jabber.GetDailyChallenges();
}

void MainApp::ClaimDailyChallenge(const AchievementInfo& goal) {
  if (FailsOffline(impl_->m_jabber.OnClaimDailyChallengeError)) return;
  impl_->m_jabber.ClaimDailyChallenge(goal);
}

void MainApp::Impl::HandleAchievementUnlocked(const AchievementInfo& goal) {
  state::QueueToast(goal.Description);
  if (goal.Tag != records::GoalsState::Achievement) return;
  Tell(&AnalyticsPort::TrackTexts, "Goals_Achievements unlocked",
       AnalyticsPort::Texts{{"Achievement name", goal.Title}});
}

void MainApp::GetReward(int world, int level) { impl_->m_jabber.GetReward(world, level); }

void MainApp::Impl::HandleGetRewardSuccess(const records::RewardsInfo& reward) {
  PuzzleState().HandleGetRewardSuccess(reward);
  hub.OnGetRewardSuccess.Raise(reward);
}

void MainApp::Impl::HandleGetRewardError(const std::string& error) {
  PuzzleState().HandleGetRewardError(error);
  hub.OnGetRewardError.Raise(error);
}

}  // namespace hub
