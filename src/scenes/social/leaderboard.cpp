// The player's rank among friends, and a tab of the friends who do not play yet.
#include "art/ui/surfaces.h"
#include "scenes/shell/menu_half.h"
#include "scenes/social/parts.h"
#include "scenes/social/social_screens.h"
#include "social/invites/invite_list_manager.h"
#include "social/leaderboard/leader_board_screen.h"
#include "social/leaderboard/leaderboard_manager.h"

namespace scenes {
namespace {

using namespace friends;
using namespace social;
using art::Picture;
using engine::Node;
using engine::Rgb;
using Buttons = shell::MenuButtonController;

// A disc of gold, silver or bronze behind the rank.
void AddMedals(Node& place, LeaderBoardCallback& row) {
  // Each pair is the face and the rim of a disc, from first place to third. The order matters,
  // since it becomes the order of row.medals.
  constexpr std::pair<engine::Color, engine::Color> kMetals[] = {{Rgb(0xFFD75E), Rgb(0xE09A12)},
                                                                 {Rgb(0xE3E8F2), Rgb(0x9FA9C2)},
                                                                 {Rgb(0xF5BE8E), Rgb(0xC47A42)}};
  constexpr float kSize = 54;
  for (const auto& [face, rim] : kMetals) {
    // Half the size as corner radius, 27 of 54, turns the square box into a disc.
    auto& medal = ui::Add<ui::Box>(place, "Medal", art::Slab(face, rim, kSize / 2, 4));
    row.medals.push_back(medal.Size(kSize).TakesTouches(false).node());
  }
  // The crown is a child of the first medal, so it appears and disappears with the gold one. It
  // has to follow the loop, because front() needs a medal to be there.
  art::Image(*row.medals.front(), Picture::kCrown, 36).Anchor(ui::kTop).Offset(0, 24);
}

// Both card styles are stored in the row, so one recycled row can change between the player's own
// look and the usual one without being rebuilt.
void BuildRankRow(Node& node) {
  auto& row = node.Add<LeaderBoardCallback>();
  art::AsListRow(node);
  row.usual_look = art::CardStyle(/*highlighted=*/false);
  row.players_look = art::CardStyle(/*highlighted=*/true);
  Node& place = art::Stack(node);
  // The medals go into the stack before the rank, which puts the number on top of them. The number
  // is then recoloured from AddRank's violet to ink.
  AddMedals(place, row);
  row.Index = AddRank(place).Colored(art::palette::kInk);
  AddPersonAndLevel(row);
  row.GemsCount =
      art::Amount(node, Picture::kGem, {}, art::kHeadingSize).Named("GemsCount").MinWidth(140);
}

// Unlike the ranked row, this one has no component with handles. Its labels and picture can be
// told apart by name only.
void BuildPlainRow(Node& node) {
  art::AsListRow(node).MinHeight(art::kRowHeight);
  AddRank(node);
  art::Avatar(node).Named("UserDp");
  auto& texts = art::RowTexts(node);
  art::RowTitle(texts).Named("Name");
  art::RowDetail(texts).Named("Level");
  art::SmallButton(node, "Challenge");
}

void BuildInviteRow(Node& node) {
  auto& row = node.Add<InviteCallback>();
  art::AsListRow(node);
  row.Index = AddRank(node);
  AddPerson(row);
  art::SmallButton(node, "Invite", art::Tone::kPrimary, art::Icon::kAddFriend)
      .Named("ButtonInvite")
      .OnClick(row, &InviteCallback::AddInviteListener);
}

Node& BuildRanking(Node& page, LeaderboardManager& list) {
  Node& panel = TabPanel(page, "LeaderBoardTab");
  list.sR = art::RecyclingList(panel, {"LeaderboardRow", BuildRankRow});
  // This notice is built visible, within a tab panel that itself starts hidden. The failure notice
  // and the spinner start hidden on their own account.
  list.OnEmptyText = art::EmptyNotice(panel, "No ranking to show yet.", Picture::kPodium).node();
  list.OnFailedText =
      HiddenNotice(panel, "The ranking cannot be shown just now.", Picture::kPodium);
  list.containerPanel = art::ScrollList(panel).Hidden().Content().node();
  list.leaderboardInfoPanel = {"LeaderboardInfo", BuildPlainRow};
  panel.Add<LeaderBoardScreen>().waitingAnim = HiddenSpinner(panel);
  return panel;
}

// Here the manager lives on the tab's own panel, whereas the ranking's manager is passed in and
// lives on the camera's node.
Node& BuildInviteTab(Node& page) {
  Node& panel = TabPanel(page, "InviteTab");
  auto& tab = panel.Add<InviteListManager>();
  tab.lSR = art::RecyclingList(panel, {"InviteTabRow", BuildInviteRow});
  tab.OnEmptyText = HiddenNotice(panel, "There is nobody to invite just now.", Picture::kFriends);
  return panel;
}

// The lambda holds the button by reference, so the button must live at least as long as the
// returned tab.
shell::MenuTab Tab(Node& panel, ui::Button& button) {
  return {panel, [&button](bool chosen) { button.SetSelected(chosen); }};
}

}  // namespace

void BuildLeaderboard(const MenuHalf& half) {
  auto& page = art::Page(*half.menu.LeaderBoardAndInvitePanel, "Leaderboard");
  page.Padding({160, art::kGap, 160, 0});
  page.back->OnClick(half.menu, &shell::MenuController::OnBackButtonClick);
  auto& bar = art::TabBar(*page.bar);
  // The entries of a braced list are evaluated from left to right, so Friends is added to the bar
  // before Invite. Within one Tab call the order of panel and button is not fixed, which does no
  // harm because they go to different parents.
  half.menu.LeaderBoardTabs = {
      Tab(BuildRanking(page, half.camera.node().Add<LeaderboardManager>()),
          art::Tab(bar, "Friends", Picture::kPodium)
              .OnClick(half.buttons, &Buttons::OnLeaderboardLocalButton)),
      Tab(BuildInviteTab(page), art::Tab(bar, "Invite", Picture::kMail)
                                    .OnClick(half.buttons, &Buttons::OnLeaderboardGlobalButton))};
}

}  // namespace scenes
