// The goals screen: daily challenges and achievements.
#include "challenges/goals/goal_screens.h"

#include "art/ui/widgets.h"
#include "scenes/challenges/challenge_screens.h"
#include "scenes/shell/menu_half.h"
#include "shell/menu/goals_manager.h"
#include "shell/widgets/web_picture.h"

namespace scenes {
namespace {

using art::Picture;
using art::Tone;
using engine::Node;

constexpr float kIconSize = 80;
constexpr float kBarWidth = 240;
constexpr float kClaimWidth = 170;

// Fills the GoalRow component on the row's own node, so that the component can later write to the
// labels, the bar and the claim parts by reference. Both tabs use it, and `titled` is the one
// thing that differs between them.
void BuildGoalRow(Node& node, bool titled) {
  art::AsListRow(node).Height(art::kRowHeight + art::kTightGap).Gap(art::kScreenMargin);
  auto& row = node.Add<challenges::GoalRow>();
  row.Icon = shell::AddGoalIcon(art::Image(node, {}, kIconSize).Named("ImageBg"),
                                art::Symbol(Picture::kMedal));
  auto& texts = art::RowTexts(node);
  // Without a title the description moves up into the title's style, and row.Title is left unset.
  // Code that fills a row has to allow for that.
  if (titled) row.Title = art::RowTitle(texts).Named("Title").FontSize(art::kHeadingSize);
  row.Description = (titled ? art::RowDetail(texts) : art::RowTitle(texts)).Named("Description");

  row.ProgressBar = art::ProgressBar(node).Named("ProgressBar").Size(kBarWidth, 38);
  row.Progress = art::ProgressCount(*row.ProgressBar);
  row.Money = art::Amount(node, Picture::kGem, "", art::kHeadingSize).Named("Money").Width(116);
  row.Claim = art::SmallButton(node, "Claim", Tone::kGold).Width(kClaimWidth);
  // As wide as the Claim button, so a row measures the same whichever of the two it shows. It
  // starts hidden.
  auto& claimed = art::Row(node).Named("Claimed").Width(kClaimWidth).Hidden();
  art::Amount(claimed, Picture::kTick, "Claimed").Colored(art::palette::kSuccess);
  row.Claimed = claimed.node();
}

// Screen must have a `rows` list with a row_template and a Container, and an OnEmptyText. The tab
// comes back hidden, for the caller to store where its manager can show it.
template <class Screen>
Node& AddTab(Node& page, std::string name, engine::Template row, std::string notice) {
  Node& tab = art::AsColumn(art::Layer(page, std::move(name))).Hidden();
  auto& screen = tab.Add<Screen>();
  screen.rows.row_template = std::move(row);
  screen.rows.Container = art::ScrollList(tab).Content().node();
  screen.OnEmptyText = art::EmptyNotice(tab, std::move(notice), Picture::kTrophy).node();
  return tab;
}

}  // namespace

// Has its own function, apart from the daily row's inline template, because it is visible outside
// this file's unnamed namespace. Its rows carry a title.
engine::Template AchievementRow() {
  return {"AchievementRow", [](Node& row) { BuildGoalRow(row, /*titled=*/true); }};
}

void BuildGoalsScreen(const MenuHalf& half) {
  using shell::GoalsManager;
  Node& panel = *half.menu.AchievementPanel;
  // Added before the tabs, since their buttons bind to this object and their panels are stored in
  // its fields.
  auto& goals = panel.Add<GoalsManager>();
  auto& page = art::Page(panel, "Goals");
  // Lets the lists run down to the panel's lower edge.
  page.rect().padding.bottom = 0;
  page.back->OnClick(half.menu, &shell::MenuController::OnBackButtonClick);

  auto& tabs = art::TabBar(*page.bar);
  goals.DailyChallengeButton = art::Tab(tabs, "Daily Challenges", Picture::kClock)
                                   .OnClick(goals, &GoalsManager::OnDailyChallenge);
  goals.AchievmentButton =
      art::Tab(tabs, "Achievements", Picture::kTrophy).OnClick(goals, &GoalsManager::OnAchievement);

  goals.DailyChallengePanel = AddTab<challenges::DailyChallengeScreen>(
      page, "DailyChallengePanel",
      {"DailyChallengeRow", [](Node& row) { BuildGoalRow(row, /*titled=*/false); }},
      "Nothing to do today. Come back tomorrow!");
  goals.AchievementsPanel = AddTab<challenges::AchievementScreen>(
      page, "AchievementsPanel", AchievementRow(), "There are no achievements yet.");
  // The same node is now held by the manager and by the menu's lists, so a replacement has to be
  // stored in both.
  half.lists.PanelAchievement = goals.AchievementsPanel;
}

}  // namespace scenes
