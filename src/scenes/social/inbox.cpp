// The inbox, with its sample requests for challenges and for lives.
#include "scenes/shell/menu_half.h"
#include "scenes/social/parts.h"
#include "scenes/social/social_screens.h"
#include "social/alerts/inbox_manager.h"
#include "social/tab_pair.h"

namespace scenes {
namespace {

using art::Picture;
using engine::Node;
using social::InboxController;

// Challenge and life requests share this layout and differ in the small picture on the avatar and
// in the message line. No handle to a label is kept here, so the names given below are what
// identifies them within a row.
void BuildRow(Node& node, Picture kind) {
  art::AsListRow(node).MinHeight(art::kRowHeight).Gap(art::kWideGap);
  art::Image(art::Avatar(node), kind, 36).Anchor(ui::kBottomRight).Offset(10, -4);
  auto& texts = art::RowTexts(node);
  art::RowTitle(texts).Named("UserName");
  // A life request has the sender's name alone, so only a challenge gets a second line.
  if (kind == Picture::kChallenge) art::RowDetail(texts).Named("Message");
  art::Amount(node, Picture::kStar).Named("Level");
  art::Amount(node, Picture::kGem).Named("UserGems").MinWidth(190).AlignLeft();
}

}  // namespace

void BuildInbox(const MenuHalf& half) {
  auto& tabs = half.menu.InboxPanel->Add<InboxController>();
  auto& page = art::Page(*half.menu.InboxPanel, "Inbox", art::Tone::kSecondary);
  page.back->OnClick(half.menu, &shell::MenuController::OnBackButtonClick);
  auto& bar = art::TabBar(*page.bar);
  tabs.ChallengesPanel = {friends::TabPanel(page, "ChallengesTab"),
                          art::Tab(bar, "Challenges", Picture::kChallenge)
                              .OnClick(tabs, &InboxController::OnChallenges)};
  tabs.LivesPanel = {
      friends::TabPanel(page, "LivesTab"),
      art::Tab(bar, "Lives", Picture::kHeart).OnClick(tabs, &InboxController::OnLives)};

  // The controller of the tabs sits on the inbox panel, but this manager sits on the camera's
  // node. The two row templates differ only in name and picture.
  auto& inbox = half.camera.node().Add<social::InboxManager>();
  inbox.challenge_row = {"ChallengeRequest", [](Node& row) { BuildRow(row, Picture::kChallenge); }};
  inbox.life_row = {"LifeRequest", [](Node& row) { BuildRow(row, Picture::kHeart); }};
  // Both tab panels must be assigned before this point, because the lists are built inside them.
  // The containers are the lists' contents, so rows added there scroll.
  inbox.ChallengesContainer = art::ScrollList(*tabs.ChallengesPanel.panel).Content().node();
  inbox.LivesContainer = art::ScrollList(*tabs.LivesPanel.panel).Content().node();
}

}  // namespace scenes
