// A player's card on the left; their figures and achievements on the right.
#include "scenes/store/parts.h"
#include "scenes/store/store_screens.h"
#include "shell/canvas/load_user_info.h"
#include "shell/widgets/pointer_widgets.h"
#include "shell/widgets/web_picture.h"

namespace scenes {
namespace {

using art::Picture;
using engine::Node;

// The caption is both the words shown and the name of the figure's label, so it is copied for the
// first use and moved only at the second. What comes back is the label of the value, showing a
// dash until a figure is set, and not the row around it.
ui::Label& Figure(Node& grid, Picture picture, std::string caption) {
  auto& row = art::ListRow(grid).Gap(12).Padding({art::kGap, art::kTightGap});
  art::Image(row, picture, 56);
  auto& texts = art::RowTexts(row).Gap(0);
  art::RowDetail(texts, caption);
  return art::Heading(texts, "-").Named(std::move(caption)).AlignLeft();
}

// Makes an empty cell: the image has no picture of its own yet and the label no text. The medal is
// the symbol handed to the goal icon.
void BuildAchievementCell(Node& cell) {
  art::AsColumn(cell, 2).Width(120).AlignItems(ui::Align::kCenter);
  shell::AddGoalIcon(art::Image(cell, {}, 72).Named("AchImage"), art::Symbol(Picture::kMedal));
  art::Body(cell).Named("Tooltip").FontSize(19).FillWidth().MaxHeight(50);
}

// A bare number beside a picture, which says what it counts when the pointer is over it.
ui::Label& ExplainedCounter(Node& parent, Picture picture, std::string explanation) {
  // The counter has to take touches, or the pointer over it would go unnoticed and the tip would
  // stay hidden.
  auto& counter = art::Counter(parent, picture).TakesTouches();
  auto& tip = art::Pill(counter, std::move(explanation)).Anchor(ui::kTop).Offset(0, 46).Hidden();
  // The explanation is wider than the small counter it hangs on, so the tip is freed from its
  // parent's bounds both ways.
  tip.rect().unbounded = {true, true};
  auto& tooltip = counter.node().Add<shell::ButtonTooltip>();
  // One pill serves as the text and as its background, so the two appear and vanish together.
  tooltip.Tooltip = tip;
  tooltip.TooltipBackground = tip.node();
  return counter;
}

void AddIdentity(Node& parent, shell::LoadUserInfo& profile) {
  auto& column = art::Column(parent, 12).Width(290);
  column.Justify(ui::Align::kCenter).AlignItems(ui::Align::kCenter);
  // Each widget is stored in the profile component as it is made; the component reaches them
  // through these fields, and not by their place in the tree.
  profile.UserDisplayPic = art::Avatar(column, 170);
  profile.UserName = art::Title(column).Named("ProfileName").FontSize(34).FillWidth();
  auto& counters = art::Row(column);
  profile.UserLevel =
      ExplainedCounter(counters, Picture::kStar, "Levels solved").Named("ProfileLevel");
  profile.TotalChips = ExplainedCounter(counters, Picture::kGem, "Gems").Named("ProfileGems");
}

void AddFigures(Node& parent, shell::LoadUserInfo& profile) {
  auto& column = art::Column(parent, 12).Grow();
  auto& grid = art::Grid(column, 2, 12);
  profile.TotalGameWon = Figure(grid, Picture::kLevels, "Levels solved");
  profile.TotalLevelCreated = Figure(grid, Picture::kPencil, "Levels created");
  profile.ChallengedAccepted = Figure(grid, Picture::kChallenge, "Challenges accepted");
  profile.TotalLevelShared = Figure(grid, Picture::kFriends, "Levels shared");
  // Goes into the column and not into the grid: the other four fill two rows of two, and this one
  // takes the full width below them.
  profile.TotalCommunityLevelWon = Figure(column, Picture::kGlobe, "Community levels solved");
}

void AddAchievements(Node& parent, shell::LoadUserInfo& profile) {
  auto& well =
      art::Well(parent).Height(186).Padding({art::kGap, art::kTightGap, art::kGap, 0}).Gap(0);
  art::Heading(well, "Achievements").FontSize(art::kBodySize - 2);
  auto& row = art::ScrollStrip(well).Named("Achievements");
  // Two levels of the strip are handed over: the node above it as the scroller, and its content as
  // the panel. A wrapper added around the strip would change which node the scroller is.
  profile.AchievementScroller = *row.node().Parent();
  profile.AchievementPanel =
      row.Content().Padding({art::kTightGap, 6}).AlignItems(ui::Align::kStart).node();
  profile.achievementTemplate = {"Achievement", BuildAchievementCell};
  // Shares the well with the strip and holds a dash until it is given a text.
  profile.ComingSoonText = art::Body(well, "-").Colored(art::palette::kSoftInk).Grow();
}

}  // namespace

void BuildProfile(Node& panel) {
  // Added before any widget, because the helpers below write what they build into it.
  auto& profile = panel.Add<shell::LoadUserInfo>();
  auto& card = art::Dialog(panel, "Profile", 1080);
  // Both crosses do the same, but only this one is known to the component as its close button.
  profile.CloseButton = card.CloseButton().OnClick(CloseSharedPanel).node();
  BackCorner(card).OnClick(CloseSharedPanel);

  auto& halves = art::Row(card, art::kWideGap).AlignItems(ui::Align::kStretch);
  AddIdentity(halves, profile);
  AddFigures(halves, profile);
  AddAchievements(card, profile);
}

}  // namespace scenes
