// What stands over the table: its notices, its dialogs and the back menu.
#include "art/ui/widgets.h"
#include "cardtable/back_menu_controller.h"
#include "cardtable/dialog_manager.h"
#include "cardtable/invite/invite_friend_dialog.h"
#include "cardtable/notification_manager.h"
#include "cardtable/view_controller.h"
#include "scenes/cardtable/table_scene.h"
#include "state/util/const.h"

namespace scenes {
namespace {

using art::Icon;
using art::Picture;
using art::Tone;
using cardtable::BackMenuController;
using cardtable::DialogManager;
using engine::Node;

constexpr float kNoticeWidth = 720;
// Three lines of words, as the top notice shows three notices in a row: a strip at the top stays
// clear of the far seats, and a longer text shrinks, then gives way to an ellipsis.
constexpr float kNoticeLines = 3;
constexpr float kLinePitch = 1.25f;  // In ems, from one baseline to the next, as labels set them.
// The first line takes one em and each further line one pitch: 1 + 1.25 * 2 = 3.5 ems of body
// text, plus kGap above and below, the same as the strip's vertical padding.
constexpr float kNoticeHeight =
    art::kBodySize * (1 + kLinePitch * (kNoticeLines - 1)) + 2 * art::kGap;

// A dark strip with white words, which takes no touches.
ui::Label& Notice(Node& parent, std::string name, ui::Vec2 anchor, float inset) {
  // Width and height are upper limits, not fixed sizes.
  auto& strip = art::Glass(parent).Named(std::move(name)).Anchor(anchor).MaxWidth(kNoticeWidth);
  strip.MaxHeight(kNoticeHeight);
  strip.Margin({art::kScreenMargin, inset}).Padding({art::kWideGap, art::kGap});
  auto& words = art::OutlinedText(strip, "", art::kBodySize).Wrapped();
  // It is the strip that is hidden, not the words. Callers get the label back to set its text, and
  // reach the strip as its parent to show or hide the notice.
  strip.Hidden();
  return words;
}

// A dialog that no part of this table opens yet, kept so that the manager can close it.
Node& Placeholder(Node& parent, std::string name, std::string title) {
  Node& panel = art::Layer(parent, std::move(name)).Hidden();
  auto& card = art::Dialog(panel, std::move(title));
  // The capture refers to the node itself, not to this function's local name for it, so the
  // handler still works after the function has returned.
  card.CloseButton().OnClick([&panel] { panel.SetActive(false); });
  art::Body(card, "There is nothing to show here at this table.");
  return panel;
}

// Builds the rules of the table as a hidden panel and stores it in goTableInfoDialog. Both the
// close button and "Got it" leave through the view controller, not by hiding the panel here.
void BuildTableInfo(Node& parent, DialogManager& dialogs) {
  Node& panel = art::Layer(parent, "TableInfo").Hidden();
  panel.Add<cardtable::TableInfoDialog>();
  auto& card = art::Dialog(panel, "Table information", art::kDialogWidth + 80);
  // The controller is looked up at each tap and not captured, since there may be none; a tap then
  // does nothing.
  const auto close = [] {
    if (auto* controller = cardtable::VonskGameViewController::getInstance()) {
      controller->closeInfoDialog();
    }
  };
  card.CloseButton().OnClick(close);
  auto& rules = art::Column(card, art::kGap);
  const auto line = [&rules](art::Symbol symbol, std::string text) {
    auto& row = art::Row(rules).Justify(ui::Align::kStart);
    art::Image(row, std::move(symbol), 44);
    art::Body(row, std::move(text)).Grow().AlignLeft();
  };
  line(Picture::kFriends,
       "Up to five players share a table. Your own seat is always at the front.");
  line(Picture::kGemPile, "Each round begins with the boot, which every player pays into the pot.");
  line(Picture::kTrophy, "The pot in the middle shows what the winner of the round takes.");
  line(Icon::kMenu, "Open the menu to stand up, or to go back to the lobby.");
  art::PrimaryButton(art::Row(card), "Got it").MinWidth(220).OnClick(close);
  dialogs.goTableInfoDialog = panel;
}

// Wires no way for the player to close the panel, unlike the other dialogs here: whoever holds
// dialogWaitingNetwork has to put it up and take it down.
void BuildWaitingNetwork(Node& parent, DialogManager& dialogs) {
  Node& panel = art::Layer(parent, "WaitingNetwork").Hidden();
  auto& card = art::Dialog(panel, "Connection lost", art::kDialogWidth, Tone::kSecondary);
  art::Spinner(art::Row(card), 88);
  art::Body(card, "Waiting for the network. Your seat is kept for you while we reconnect.");
  dialogs.dialogWaitingNetwork = panel;
}

}  // namespace

// Builds the four notices under the manager's own node and gives the manager two handles for each:
// the label for its words and the strip around it for showing and hiding.
void BuildNotices(Node& canvas, cardtable::NotificationManager& notices) {
  Node& layer = art::Layer(notices.node());
  constexpr float kTop = art::kScreenMargin;
  notices.topLabel = Notice(layer, "TopNotice", ui::kTop, kTop);
  notices.topNotification = notices.topLabel->node().Parent();
  // Between the pot and my seat.
  constexpr float kBelowThePot = -20;
  notices.upperLabel = Notice(layer, "UpperNotice", ui::kCenter, 0);
  // The shift is applied to the strip and not to the label, so that the frame and its words move
  // together.
  notices.upperLabel->node().Parent()->Get<ui::Box>().Offset(0, kBelowThePot);
  // The strip's height limit is still reckoned from kBodySize, so the three lines that it allows
  // for do not hold at this size.
  notices.upperLabel->FontSize(art::kHeadingSize);
  notices.upperNotification = notices.upperLabel->node().Parent();
  // Over the menu button, clear of my seat.
  constexpr float kOverTheButtons = 110;
  notices.lowerLabel = Notice(layer, "LowerNotice", ui::kBottomLeft, kOverTheButtons);
  notices.lowerNotification = notices.lowerLabel->node().Parent();
  notices.bottomLabel = Notice(layer, "BottomNotice", ui::kBottom, art::kScreenMargin);
  notices.bottomNotification = notices.bottomLabel->node().Parent();
  // The node of the words themselves, inside the strip that bottomNotification holds.
  notices.bottomNotificationlabel = notices.bottomLabel->node();
  (void)canvas;
}

// Builds the menu with its controller on a holder that is left active; just the Panel below it
// starts hidden. The controller is therefore not switched off along with the closed menu.
BackMenuController& BuildBackMenu(Node& canvas) {
  Node& holder = art::Layer(canvas, "BackMenu");
  auto& menu = holder.Add<BackMenuController>();
  Node& panel = art::Layer(holder, "Panel").Hidden();
  menu.panel = panel;
  auto& card = art::Dialog(panel, "Menu", art::kDialogWidth - 80);
  card.CloseButton().OnClick(menu, &BackMenuController::closeBackMenu);
  // A tap beside the card closes the menu too.
  menu.dummyClose = card.root;
  ui::Connect(ui::PointerEvents::Of(*menu.dummyClose).Clicked, menu,
              &BackMenuController::closeBackMenu);
  menu.BG = card.node();
  menu.backToLobby = art::DangerButton(card, "Back to lobby", Icon::kLogout)
                         .OnClick(menu, &BackMenuController::OnBackToLobbyBtnClick)
                         .node();
  menu.standUp = art::SecondaryButton(card, "Stand up now", Icon::kPerson)
                     .OnClick(menu, &BackMenuController::OnStandupBtnClick)
                     .node();
  menu.standUpNextRound = art::SecondaryButton(card, "Stand up after this round", Icon::kClock)
                              .OnClick(menu, &BackMenuController::OnStandupNextRoundBtnClick)
                              .node();
  menu.nextRoundCheck =
      art::Checkbox(card, "NextRound", "Stand up when this round ends").OnChange([&menu](bool) {
        // The new state of the box is not passed on, as the handler takes no argument; the
        // controller has nextRoundCheck to read it from.
        menu.OnNextRoundChekedBtnCLick();
      });
  art::Divider(card);
  auto& stakes = art::Grid(card, 2, art::kTightGap);
  // Adds two cells, caption and value, which make up one row of the two-column grid; a single cell
  // added between calls would shift all that follow. Returns the value's label, so that the
  // controller can replace the "-" later.
  const auto amount = [&stakes](std::string caption) {
    art::Body(stakes, std::move(caption)).AlignLeft();
    return &art::Body(stakes, "-").Colored(art::palette::kViolet).AlignRight();
  };
  menu.backMenuBootAmount = amount("Boot");
  menu.backMenuMaxChaal = amount("Highest bet");
  menu.backMenuNumOfBlinds = amount("Blind rounds");
  menu.backMenuPotLimit = amount("Pot limit");
  return menu;
}

// Builds the table's dialogs and records them in the manager. Each one starts hidden, so building
// them shows nothing.
void BuildDialogs(Node& parent, DialogManager& dialogs) {
  BuildTableInfo(parent, dialogs);
  BuildWaitingNetwork(parent, dialogs);
  dialogs.inviteFriendsDialog = BuildInviteDialog(parent).node();
  dialogs.chatUIDialogue = Placeholder(parent, "Chat", "Table chat");
  // The one panel here that is not stored in the manager: it can be found just by its node name,
  // which is why that comes from a shared constant.
  Placeholder(parent, state::Const::GO_PRIVATE_CHAT_DIALOG, "Private chat");
  dialogs.unreadMessageDialog = Placeholder(parent, "UnreadMessages", "Unread messages");
  dialogs.goGameInvitationDialog = Placeholder(parent, "GameInvitation", "Invitation");
  dialogs.selectionVariationMenu = Placeholder(parent, "Variations", "Variations");
  dialogs.sideShowPanel = Placeholder(parent, "SideShow", "Side show");
  dialogs.storePanel = Placeholder(parent, "Store", "Store");
}

}  // namespace scenes
