// The page on which the player picks the friends to send a level to.
#include "art/ui/widgets.h"
#include "challenges/send/challenge_and_invite_ui_manager.h"
#include "challenges/send/challenge_friend_callback.h"
#include "challenges/send/challenge_screen.h"
#include "challenges/send/challenge_ui_manager.h"
#include "scenes/challenges/challenge_screens.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/widgets/friend_picture.h"
#include "shell/widgets/strip_pager.h"

namespace scenes {
namespace {

using art::ButtonSize;
using art::Icon;
using art::Picture;
using art::Tone;
using engine::Node;
using Picker = challenges::ChallengeUIManager;

// The Challenge button, the Picked mark and the status all take this width, so a row does not
// shift when one gives way to another.
constexpr float kChoiceWidth = 210;
constexpr float kTileSize = 68;
// A tile of 68 centred in this height leaves 18 above and below, which is room for the badge that
// sticks out of its corner.
constexpr float kStripHeight = 104;

// Builds all three states of a row's right end side by side and hands each to the row component,
// which is also the target of the button's click.
void BuildFriendRow(Node& node) {
  using challenges::ChallengeFriendCallback;
  art::AsListRow(node);
  auto& row = node.Add<ChallengeFriendCallback>();
  row.Index = art::Heading(node).Named("Index").Colored(art::palette::kSoftInk).Width(44);
  Node& avatar = art::Tappable(art::Avatar(node).Named("UserDP"));
  row.UserDP = avatar.Add<shell::FriendPicture>();

  auto& texts = art::RowTexts(node);
  row.CreatorName = art::RowTitle(texts).Named("CreatorName").FontSize(art::kHeadingSize);
  auto& progress = art::Row(texts, 6);
  art::RowDetail(progress, "World");
  row.WorldName = art::RowDetail(progress).Named("WorldName");
  art::RowDetail(progress, " · ");
  row.Level = art::RowDetail(progress).Named("Level");

  row.GemsCount = art::Amount(node, Picture::kGem).Named("GemsCount").Width(160);
  row.ButtonChallenge = art::SmallButton(node, "Challenge", Tone::kSecondary, Icon::kAdd)
                            .Named("ButtonChallenge")
                            .Width(kChoiceWidth)
                            .OnClick(row, &ChallengeFriendCallback::ChallengeFriend)
                            .node();
  // A mark, not a button: it has no click handler, unlike the one it stands in for.
  auto& picked = art::Row(node).Named("ButtonAlreadyChallenged").Width(kChoiceWidth);
  art::Amount(picked, Picture::kTick, "Picked").Colored(art::palette::kSuccess);
  row.ButtonAlreadyChallenged = picked.node();
  row.Status = art::Body(node).Named("Status").Colored(art::palette::kSoftInk).Width(kChoiceWidth);
}

// The whole tile is made tappable, not just the small cross, which is only drawn on the badge. At
// a scale of 0.85 the 24 wide cross shows at about 20.
void BuildTile(Node& node) {
  ui::Rect::Of(node).Size(kTileSize);
  art::Tappable(node);
  art::Avatar(node, kTileSize).node().Add<shell::FriendPicture>();
  auto& badge = art::Badge(node).Offset(8, 6);
  badge.node().SetScale(0.85f);
  art::Image(badge, Icon::kClose, 24).Anchor(ui::kCenter).ink = art::palette::kPaper;
  art::PopsIn(node);
}

void AddSelectionStrip(Node& page, Picker& picker) {
  auto& strip = art::Card(page).Named("SelectedFriendsPanel").Flowing(ui::Flow::kRow);
  strip.Height(kStripHeight).Padding({art::kGap, 0}).Margin({14, 0, 14, 6}).Hidden();
  strip.AlignItems(ui::Align::kCenter);
  art::Highlight(strip, true);
  // Starts one strip height away, so it slides in by exactly its own height.
  art::SlidesIn(strip, {0, -kStripHeight});
  picker.SelectedFriendsPanel = strip.node();

  const auto arrow = [&](std::string name, Icon icon, auto move) {
    art::IconButton(strip, std::move(name), icon, Tone::kPlain, ButtonSize::kSmall)
        .OnClick(picker, move);
  };
  arrow("Previous", Icon::kChevronLeft, &Picker::OnMovePrevious);
  picker.ChallengedFriendSR = art::ScrollList(strip, ui::Axis::kHorizontal).FillHeight();
  arrow("Next", Icon::kChevronRight, &Picker::OnMoveNext);
  // The tiles go into the list's content, not the strip, so the arrows and totals stay put while
  // the tiles scroll.
  picker.tiles.Container = picker.ChallengedFriendSR->Content().node();
  picker.tiles.row_template = {"PickedFriend", BuildTile};
  // One tile and the gap after it, which is the distance from one tile to the next. A change to
  // the tile's size carries over, but a different gap in the list would have to be repeated here.
  picker.ChallengedFriendSR->node().Add<shell::StripPager>().childWidth = kTileSize + art::kGap;

  const auto total = [&](std::string name, Picture picture) -> ui::Label& {
    // The minimum width keeps the strip steady while a number is empty or short.
    return art::Amount(strip, picture, "", art::kHeadingSize).Named(std::move(name)).MinWidth(100);
  };
  picker.FriendsCount = total("FriendsCount", Picture::kFriends);
  picker.Cost = total("Cost", Picture::kGem);
  picker.GoButton =
      art::PrimaryButton(strip, "Go", Icon::kSend).Width(190).OnClick(picker, &Picker::OnGo);
}

}  // namespace

// Puts the picker on the canvas's own node and not on the tab, so hiding the tab does not disable
// it. ChallengeScreen on the tab holds the link back to it. Needs canvas.ChallengePanel to be set.
void BuildFriendPicker(shell::CommonCanvasManager& canvas) {
  auto& picker = canvas.node().Add<Picker>();
  Node& tab = art::Layer(*canvas.ChallengePanel, "ChallengeTabPanel");
  tab.Add<challenges::ChallengeScreen>().picker = picker;
  canvas.node().Add<challenges::ChallengeAndInviteUIManager>().ChallengeTabPanel = tab;

  auto& page = art::Page(tab, "Challenge Friends");
  page.back->OnClick(picker, &Picker::OnBack);
  picker.searchText = art::TextField(*page.bar, "Search", Icon::kSearch).Named("Search").Width(340);
  // Connected to the field's Changed signal, so the search follows the typing and needs no button.
  ui::Connect(picker.searchText->Changed, picker, &Picker::OnSearch);
  art::SmallButton(*page.bar, "Invite", Tone::kGold, Icon::kAddFriend)
      .OnClick(picker, &Picker::OnInviteMore);
  art::IconButton(*page.bar, "Whatsapp", Icon::kChat, Tone::kPrimary, ButtonSize::kSmall)
      .OnClick(picker, &Picker::OnWhatsapp);

  picker.lVSR = art::RecyclingList(page, {"ChallengeFriendRow", BuildFriendRow});
  // Hidden at first, so that the notice does not show before the list has been looked at. The
  // picker keeps its node to bring it up.
  picker.OnEmptyText =
      art::EmptyNotice(page, "No friends found. Invite some to play!", Picture::kFriends)
          .Hidden()
          .node();
  // Comes after the list so that the strip takes its place below it on the page.
  AddSelectionStrip(page, picker);
}

}  // namespace scenes
