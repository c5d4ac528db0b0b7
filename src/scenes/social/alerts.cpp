// The alerts, and the friends to ask for a life: a card over the map, under the header.
#include "scenes/shell/menu_half.h"
#include "scenes/social/parts.h"
#include "scenes/social/social_screens.h"
#include "social/alerts/alert_callback.h"
#include "social/alerts/alert_manager.h"
#include "social/alerts/alert_notification_manager.h"
#include "social/lives/ask_for_life_lists.h"
#include "social/lives/life_rows.h"
#include "social/tab_pair.h"

namespace scenes {
namespace {

using namespace friends;
using namespace social;
using art::Icon;
using art::Picture;
using art::Tone;
using engine::Node;

// The row gets the four pictures at once, because one row node may have to show any of these
// kinds. The image starts as the gift and is reached through GiveLifeImage, whichever kind it
// shows.
void AddKind(AlertCallback& row) {
  row.ChallengeResultSprite = art::Symbol(Picture::kTrophy);
  row.ChallengeInProgressSprite = art::Symbol(Picture::kClock);
  row.GiveLifeSprite = art::Symbol(Picture::kGift);
  row.ClaimLifeSprite = art::Symbol(Picture::kHeart);

  // The label is wider than the picture, and hangs over its foot.
  auto& picture = art::Image(row.node(), Picture::kGift, 60).Named("GiveLifeImage");
  // With 48 on both sides of a 60 wide picture the slot is 156 wide, so the label of 170 sticks
  // out by 7 at each end. The 18 below makes room for the label's overhang.
  row.GiveLifeImage = picture.Margin({48, 0, 48, 18});
  row.KindLabel = art::Heading(picture).FontSize(19).Anchor(ui::kBottom).Width(170).Offset(0, -22);
  // Taken after the label has its size, so that both styles share it and differ in colour alone. A
  // change to the label's style further down would be missing from them.
  row.usual_label = row.claim_label = row.KindLabel->style;
  row.claim_label.color = engine::Rgb(0x831C5C);
}

// Builds a blank row that knows no alert yet. The parts go in from left to right: the person with
// the message, the picture, then the buttons.
void BuildAlertRow(Node& node) {
  auto& row = node.Add<AlertCallback>();
  art::AsListRow(node);
  row.Message = art::Caption(AddPerson(row)).Named("Message").AlignLeft();
  AddKind(row);
  // The four buttons share one handler, which is not told which of them was pressed, so the row
  // itself must know its kind.
  const auto button = [&](std::string name, std::string text, Tone tone) -> ui::Button& {
    return art::SmallButton(node, std::move(text), tone)
        .Named(std::move(name))
        .Width(kRowButtonWidth)
        .OnClick(row, &AlertCallback::OnButton);
  };
  row.GiveLifeButton = button("GiveLifeButton", "Give", Tone::kPink);
  row.ClaimLifeButton = button("ClaimLifeButton", "Claim", Tone::kPrimary);
  row.SeeResultButton = button("SeeResultButton", "See result", Tone::kGold);
  row.InProgressOkButton = button("InProgressOkButton", "OK", Tone::kSecondary);
}

// The button is kept in the row as well as wired to it, so the row can change it after a request.
void BuildRequestRow(Node& node) {
  auto& row = node.Add<AlertRequestLifeCallback>();
  art::AsListRow(node);
  AddPersonAndLevel(row);
  row.RequestButton = art::SmallButton(node, "Ask", Tone::kPink, Icon::kHeart)
                          .Named("RequestButton")
                          .Width(kRowButtonWidth)
                          .OnClick(row, &AlertRequestLifeCallback::OnAsk);
}

// The list gets the row's builder rather than finished rows, and makes rows from it as needed.
// What belongs to a single alert must be filled in later, through the row's fields.
Node& BuildListTab(Node& parent) {
  Node& panel = TabPanel(parent, "NotificationTab");
  auto& tab = panel.Add<AlertManager>();
  tab.lSR = art::RecyclingList(panel, {"AlertRow", BuildAlertRow});
  tab.OnEmptyText = HiddenNotice(panel, "You are all caught up.", Picture::kBell);
  return panel;
}

Node& BuildRequestTab(Node& parent) {
  Node& panel = TabPanel(parent, "RequestLifeTab");
  auto& tab = panel.Add<RequestLifeManager>();
  tab.lVSR = art::RecyclingList(panel, {"RequestLifeRow", BuildRequestRow});
  tab.EmptyText = HiddenNotice(panel, "No friends to ask yet.", Picture::kFriends);
  return panel;
}

}  // namespace

// Wires two tabs to two panels in one card. The panels are stored in `half.lists` first and read
// back from there for the tabs, so keep that order.
void BuildAlerts(const MenuHalf& half) {
  Node& panel = *half.menu.AlertPanel;
  auto& tabs = panel.Add<AlertUIManager>();
  auto& card = art::Dialog(panel, "Alerts", art::kWideDialogWidth).Height(556).Gap(12);
  card.Margin({0, 100, 0, 0});
  card.CloseButton().OnClick(half.menu, &shell::MenuController::OnBackButtonClick);

  auto& bar = art::TabBar(art::Row(card));
  Node& well = art::Well(card).Grow().Padding(art::kTightGap);
  half.lists.PanelAlert = BuildListTab(well);
  half.lists.PanelAlertRequestLife = BuildRequestTab(well);
  // A tab is a pair of panel and button, which lets the manager switch both together.
  tabs.NotificationPanel = {half.lists.PanelAlert,
                            art::Tab(bar, "Notifications", Picture::kBell)
                                .OnClick(tabs, &AlertUIManager::OpenNotificationPanel)};
  tabs.RequestLifePanel = {half.lists.PanelAlertRequestLife,
                           art::Tab(bar, "Request Life", Picture::kHeart)
                               .OnClick(tabs, &AlertUIManager::OpenRequestLifePanel)};
}

// The manager sits on the button itself and holds the badge, which stays hidden until there is
// something to count.
void AddAlertBadge(Node& button) {
  button.Add<AlertNotificationManager>().NotificationCount =
      art::Badge(button).Named("AlertBadge").Hidden();
}

// The row keeps no handle to its button; a press reaches it through OnCancel.
void BuildRequestedLifeRow(Node& node) {
  auto& row = node.Add<RequestedLifeFriendCallback>();
  art::AsListRow(node);
  AddPerson(row);
  art::SmallButton(node, "Cancel", Tone::kDanger)
      .Named("CancelRequestButton")
      .OnClick(row, &RequestedLifeFriendCallback::OnCancel);
}

}  // namespace scenes
