// Friends to pick from, the strip of those picked, and the buttons that share the game's link.
#include "scenes/social/parts.h"
#include "scenes/social/social_screens.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/widgets/friend_picture.h"
#include "shell/widgets/strip_pager.h"
#include "social/invites/invite_manager.h"

namespace scenes {
namespace {

using art::ButtonSize;
using art::Icon;
using art::Tone;
using engine::Node;
using social::InviteFriendCallback;
using social::InviteManager;

// Sets both the size of a picked friend's picture and the distance by which the strip is paged.
constexpr float kStripItemSize = 84;

// The row component comes first because AddPerson fills its handles and the button reports to it.
void BuildRow(Node& node) {
  auto& row = node.Add<InviteFriendCallback>();
  art::AsListRow(node);
  friends::AddPerson(row);
  row.InviteFriendButton = art::SmallButton(node, "Pick")
                               .Named("InviteFriendButton")
                               .Width(friends::kRowButtonWidth)
                               .OnClick(row, &InviteFriendCallback::OnPick);
}

void BuildStripItem(Node& node) {
  ui::Rect::Of(node).Size(kStripItemSize);
  art::Avatar(node).node().Add<shell::FriendPicture>();
  // Even the small button is too big for an 84-unit picture, so it is scaled to 0.6 and pushed out
  // over the corner.
  art::IconButton(node, "RemoveButton", Icon::kClose, Tone::kDanger, ButtonSize::kSmall)
      .Anchor(ui::kTopRight)
      .Offset(14, 12)
      .node()
      .SetScale(0.6f);
}

// The well flows as a row, so the order of the calls is the order on screen: back, strip, forward,
// then the two ways to share.
void AddStrip(Node& page, InviteManager& picker) {
  auto& well = art::Well(page).Flowing(ui::Flow::kRow).AlignItems(ui::Align::kCenter);
  well.Height(120).Padding({art::kGap, 0});
  art::IconButton(well, "Previous", Icon::kChevronLeft, Tone::kPlain, ButtonSize::kSmall)
      .OnClick(picker, &InviteManager::OnMovePrevious);
  auto& strip = art::ScrollList(well, ui::Axis::kHorizontal).FillHeight();
  art::IconButton(well, "Next", Icon::kChevronRight, Tone::kPlain, ButtonSize::kSmall)
      .OnClick(picker, &InviteManager::OnMoveNext);
  art::SecondaryButton(well, "Invite more", Icon::kShare)
      .OnClick(picker, &InviteManager::OnInviteMore);
  art::PrimaryButton(well, "WhatsApp", Icon::kChat).OnClick(picker, &InviteManager::OnWhatsapp);

  picker.InvitedFriendSR = strip.node().Add<shell::StripPager>();
  // One step is an item plus the gap after it. With a gap of 10, for example, it would be 94.
  // Reading the gap from the content keeps the pager in step when the spacing changes.
  picker.InvitedFriendSR->childWidth = kStripItemSize + strip.Content().gap;
  picker.InvitedFriendPanel = strip.Content().node();
  picker.strip_item = {"InvitedFriend", BuildStripItem};
}

}  // namespace

// The manager is added to the canvas's node, while the page and its InviteScreen belong to the
// panel. All the buttons and the search field report to that one manager.
void BuildInvitePicker(shell::CommonCanvasManager& canvas, Node& panel) {
  auto& picker = canvas.node().Add<InviteManager>();
  auto& page = art::Page(panel, "Invite Friends", Tone::kSecondary);
  page.node().Add<social::InviteScreen>();
  page.back->OnClick(picker, &InviteManager::OnBack);
  auto& search = art::TextField(*page.bar, "Search", Icon::kSearch).Named("Search").Width(380);
  ui::Connect(search.Changed, picker, &InviteManager::OnSearch);

  Node& list = art::AsColumn(art::Layer(page));
  // The list shows its rows in two columns. Next to it in the same column stands a plain scroll
  // list that starts hidden. InviteFriendsPanel is that list's content, whereas the hiding is done
  // on the list around it.
  picker.lVSR = art::RecyclingList(list, {"InviteFriendRow", BuildRow});
  picker.lVSR->columns = 2;
  picker.InviteFriendsPanel = art::ScrollList(list).Hidden().Content().node();
  picker.OnEmptyText = friends::HiddenNotice(list, "Nobody by that name.", art::Picture::kFriends);
  AddStrip(page, picker);
}

}  // namespace scenes
