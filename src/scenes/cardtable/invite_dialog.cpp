// The invite dialog of a private table, which is also the table's leaderboard, and its rows.
#include "art/ui/widgets.h"
#include "cardtable/invite/infinite_item_behavior.h"
#include "cardtable/invite/infinite_list_populator.h"
#include "cardtable/invite/invite_friend_dialog.h"
#include "scenes/cardtable/table_scene.h"

namespace scenes {
namespace {

using art::Icon;
using art::Picture;
using art::Tone;
using cardtable::InfiniteItemBehavior;
using cardtable::InfiniteListPopulator;
using cardtable::InviteFriendDialog;
using engine::Node;

// The height of one cell, for friends and section headings alike. The populator gets the same
// number as its cellHeight, so the two must change together.
constexpr float kCell = 100;
// 3.2 * 100 = 320: three whole cells, and a fifth of the fourth to show that the list goes on.
constexpr float kListHeight = 3.2f * kCell;

// Fixes a cell's size and anchor but not its place in the list. The node is kTightGap lower than
// the cell, which leaves the space between neighbours.
void TakeCell(Node& node) {
  ui::Rect::Of(node).Anchor(ui::kTop).FillWidth(0.98f).Height(kCell - art::kTightGap);
}

}  // namespace

// Builds a friend's row and hands its parts to the InfiniteItemBehavior on the same node. The tag
// tells such a row from a section heading, which carries kSectionTag.
void BuildInviteRow(Node& node) {
  node.tag = InfiniteListPopulator::kItemTag;
  auto& row = node.Add<InfiniteItemBehavior>();
  art::AsListRow(node);
  TakeCell(node);
  row.thisCollider = node;
  auto& avatar = art::Avatar(node, 64).Named("UserImage");
  row.userImage = avatar;
  // A coloured dot in a white rim at the picture's corner: online or not.
  auto& rim = art::Image(avatar, Picture::kTick, 24).Anchor(ui::kBottomRight).Named("StatusRim");
  // Replaces the tick that the image was made with; the smaller image inside gets the same dot, so
  // the rim shows as a ring around it.
  rim.SetSprite(ui::Sprite::Asset("pictures/dot.svg"));
  row.status = art::Image(rim.node(), Picture::kTick, 16).Anchor(ui::kCenter).Named("Status");
  row.status->SetSprite(ui::Sprite::Asset("pictures/dot.svg"));
  auto& texts = art::RowTexts(node);
  row.userName = art::RowTitle(texts).Named("UserName");
  // Despite its name, facebookIcon holds the node of the words "Not playing yet", not a picture.
  row.facebookIcon = art::RowDetail(texts, "Not playing yet").Named("NotPlaying").node();
  row.checkMarkBG = art::Image(node, Icon::kCheckCircle, 48).Named("CheckMarkBG").node();
  row.checkMarkBG->Get<ui::Image>().ink = art::palette::kLine;
  // The same icon at the same size over the first: the one below stays in the line colour, and
  // showing this green one covers it. It is a child of checkMarkBG, so hiding that hides both.
  row.checkMark =
      art::Image(*row.checkMarkBG, Icon::kCheckCircle, 48).Named("CheckMark").Hidden().node();
  row.checkMark->Get<ui::Image>().ink = art::palette::kGreen;
  auto& button = art::Tappable(node);
  button.OnClick(row, &InfiniteItemBehavior::OnTapped);
  auto& pointer = ui::PointerEvents::Of(node);
  // Press and release share one handler; the bound true or false tells it which of them happened.
  ui::Connect(pointer.Pressed, row, &InfiniteItemBehavior::OnPressed, true);
  ui::Connect(pointer.Released, row, &InfiniteItemBehavior::OnPressed, false);
}

// Builds the heading of a group of friends. It takes a cell of the same height as a friend's row,
// so that both fit one grid.
void BuildInviteSection(Node& node) {
  node.tag = InfiniteListPopulator::kSectionTag;
  art::AsColumn(node).Justify(ui::Align::kCenter);
  TakeCell(node);
  node.Add<cardtable::InfiniteSectionBehavior>().title = art::Heading(node);
  art::Divider(node);
}

// Builds the dialog hidden and returns the component on its panel. That component is added before
// the widgets, because the buttons are bound to it as they are made.
InviteFriendDialog& BuildInviteDialog(Node& parent) {
  Node& panel = art::Layer(parent, "InviteFriends").Hidden();
  auto& dialog = panel.Add<InviteFriendDialog>();
  dialog.transparentBG = panel;
  auto& card = art::Dialog(panel, "Invite friends", art::kWideDialogWidth * 0.8f, Tone::kSecondary);
  dialog.cancelButton =
      card.CloseButton().OnClick(dialog, &InviteFriendDialog::OnCloseClicked).node();
  dialog.BGtop = card.title->node();
  dialog.title = card.title;
  dialog.leaderBoardHeader =
      art::Caption(card, "Friends at your table and around it.").Named("LeaderBoardHeader").node();

  auto& search_row = art::Row(card).Named("SearchHolder");
  dialog.searchButtonHolder = search_row.node();
  auto& search = art::TextField(search_row, "Search friends", Icon::kSearch).Named("Search").Grow();
  dialog.searchButton = art::IconButton(search_row, "SearchButton", Icon::kSearch)
                            .OnClick(dialog, &InviteFriendDialog::OnSearchClicked)
                            .node();

  // The list, and over it the words that say why it is empty when it is.
  auto& holder = art::Stack(card).Height(kListHeight).Named("ListHolder");
  auto& view = art::ScrollList(holder).Fill();
  dialog.scrollHolder = view.node();
  auto& list = view.node().Add<InfiniteListPopulator>();
  // Made without words and switched off, so nothing lies over the list until the notice is given a
  // text and shown.
  list.emptyNotice = art::EmptyNotice(holder, "", Picture::kFriends);
  list.emptyNotice->node().SetActive(false);
  list.searchField = search;
  list.cellHeight = kCell;
  list.sectionPrefab = {"FriendSection", BuildInviteSection};
  // Lies inside the scrolled content, whereas scrollHolder is the view around it. The dialog's
  // friendsListGrid is set to this same node below, so a change made through either is seen by
  // both.
  list.table = art::Stack(view.Content()).Named("FriendsListGrid").node();
  list.scrollView = view;
  ui::Connect(view.ValueChanged, list, &InfiniteListPopulator::FollowScroll);
  dialog.friendsListGrid = list.table;
  // Typing goes straight to the populator, at each change of the text; the search button goes
  // through the dialog's OnSearchClicked.
  ui::Connect(search.Changed, list, &InfiniteListPopulator::searchFriends);

  auto& foot = art::Row(card).Named("BGbottom");
  dialog.BGbottom = foot.node();
  dialog.sendInviteButton = art::PrimaryButton(foot, "Send invites", Icon::kSend)
                                .MinWidth(260)
                                .OnClick(dialog, &InviteFriendDialog::OnSendInviteClicked)
                                .node();
  return dialog;
}

}  // namespace scenes
