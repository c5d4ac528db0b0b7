// The leaderboard whose rows lead to the friends' card tables.
#include "art/ui/surfaces.h"
#include "scenes/social/parts.h"
#include "scenes/social/social_screens.h"
#include "shell/widgets/friend_picture.h"
#include "social/leaderboard/infinite_list_populator_leader_board.h"

namespace scenes {
namespace {

using art::Icon;
using art::Picture;
using art::Tone;
using engine::Node;
using social::LeaderBoardItem;
using List = social::InfiniteListPopulatorLeaderBoard;

// Rows and section headings both take their height from the list's cellHeight, less one gap that
// is left free between neighbours. If the cell height were 120 and the gap 10, the widget would be
// 110 high. A change of height belongs in the list's constant, not here.
void TakeCell(Node& node) {
  ui::Rect::Of(node).Anchor(ui::kTop).FillWidth(0.97f).Height(List::cellHeight - art::kGap);
}

void AddFacts(Node& node, LeaderBoardItem& row) {
  auto& avatar = art::Avatar(node, 88).Named("UserImage");
  // The online mark is a child of the avatar, so it stays at the picture's corner wherever the row
  // lays it out.
  row.UserImage = avatar.node().Add<shell::FriendPicture>();
  row.onlineMark = art::Image(avatar, Picture::kTick, 30).Anchor(ui::kBottomRight).node();
  auto& texts = art::RowTexts(node).Gap(art::kTightGap);
  row.UserName = art::RowTitle(texts).Named("Name");
  auto& figures = art::Row(texts);
  row.UserChips = art::Amount(figures, Picture::kGem, {}, art::kCaptionSize).Named("Chips");
  row.UserLevel = art::Amount(figures, Picture::kStar, {}, art::kCaptionSize).Named("Level");
}

void BuildRow(Node& node) {
  auto& row = node.Add<LeaderBoardItem>();
  row.thisCollider = art::AsListRow(node);
  TakeCell(node);
  // A second card that fills the whole row in the highlighted style. It is added ahead of the
  // facts so that it lies behind them, and it starts hidden.
  row.statusBackground = ui::Add<ui::Box>(node, "BgStatus", art::CardStyle(/*highlighted=*/true))
                             .Anchor(ui::kCenter)
                             .Fill()
                             .Hidden()
                             .node();
  row.rankIcon = art::Image(node, Picture::kMedal, 56).Named("RankIcon").Hidden().node();
  AddFacts(node, row);
  // The pill is built without text, and its width is capped so that a long status cannot push the
  // buttons out of the row.
  row.UserStatus = art::Pill(node, "").Named("Playing_Status").MaxWidth(300);
  row.joinButton = art::SmallButton(node, "Join", Tone::kPrimary)
                       .OnClick(row, &LeaderBoardItem::onJoinBtnClick)
                       .node();
  row.chatButton = art::IconButton(node, "Chat", Icon::kChat, Tone::kPlain).node();
  art::IconButton(node, "Info", Icon::kInfo).OnClick(row, &LeaderBoardItem::onInfoBtnClick);

  auto& pointer = ui::PointerEvents::Of(node);
  // One handler serves both events. The bound argument tells it whether the pointer went down or
  // came up.
  ui::Connect(pointer.Pressed, row, &LeaderBoardItem::OnPress, true);
  ui::Connect(pointer.Released, row, &LeaderBoardItem::OnPress, false);
}

// A heading occupies a cell of the same size as a row, so the list can count both kinds with one
// height.
void BuildSection(Node& node) {
  art::AsColumn(node).Justify(ui::Align::kCenter);
  TakeCell(node);
  node.Add<social::InfiniteSectionBehaviorLeaderBoard>().title = art::Heading(node);
  art::Divider(node);
}

}  // namespace

List& BuildSectionedLeaderboard(Node& parent) {
  auto& view = art::ScrollList(parent);
  auto& list = view.node().Add<List>();
  list.row_template = {"LeaderBoardItem", BuildRow};
  list.section_template = {"LeaderBoardSection", BuildSection};
  // The cells are anchored to the top of this stack, which lies inside the scrolling content.
  list.table = art::Stack(view.Content());
  // The spinner is a child of the parent and not of the scroll view, so it stays in place while
  // the list scrolls.
  list.waitingAnim = friends::HiddenSpinner(parent);
  return list;
}

}  // namespace scenes
