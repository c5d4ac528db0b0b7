// The challenge log: received, sent, won and lost challenges, a tab for each.
#include "art/ui/widgets.h"
#include "challenges/challenge_row.h"
#include "challenges/log/challenge_results.h"
#include "challenges/log/challenge_tracking_ui_manager.h"
#include "challenges/log/send_challenges_manager.h"
#include "challenges/received/received_challenges_manager.h"
#include "scenes/challenges/challenge_screens.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/widgets/friend_picture.h"
#include "shell/widgets/level_thumbnail.h"

namespace scenes {
namespace {

using art::Icon;
using art::Picture;
using art::Tone;
using challenges::ChallengeRow;
using engine::Node;

// Used both for the rows themselves and for the result lists, which are told the height up front.
// The two must agree, or rows would overlap or leave gaps.
constexpr float kRowHeight = 108;
constexpr float kStakeWidth = 120;
constexpr float kClockWidth = 180;
constexpr float kActionWidth = 170;

// What every row starts with: who, on which level, for how many gems.
ChallengeRow& AddOpponent(Node& node, bool with_thumbnail) {
  art::AsListRow(node).Height(kRowHeight);
  auto& row = node.Add<ChallengeRow>();
  // Sent and result rows show the level's picture. Received rows go without it and spend that
  // width on their buttons, and their LevelThumbNail is left unset.
  if (with_thumbnail) {
    Node& thumbnail = art::Thumbnail(node, 120, 86).Named("LevelThumbNail");
    row.LevelThumbNail = thumbnail.Add<shell::LevelThumbnail>();
  }
  Node& avatar = art::Tappable(art::Avatar(node).Named("UserDP"));
  row.UserDP = avatar.Add<shell::FriendPicture>();

  auto& texts = art::RowTexts(node);
  // These labels are built without text. The row component keeps them and they are filled in per
  // challenge.
  row.CreatorName = art::RowTitle(texts).Named("CreatorName").FontSize(art::kHeadingSize);
  auto& level = art::Row(texts, 6);
  art::RowDetail(level, "World");
  row.WorldName = art::RowDetail(level).Named("WorldName");
  art::RowDetail(level, " ·  Level");
  row.LevelName = art::RowDetail(level).Named("LevelName");

  row.GemsText = art::Amount(node, Picture::kGem).Named("GemsText").Width(kStakeWidth);
  return row;
}

void AddClock(ChallengeRow& row) {
  // A fixed width keeps the columns after the clock in line from row to row, however long the time
  // is.
  row.Clock = art::Amount(row.node(), Picture::kClock).Named("Clock").Width(kClockWidth);
  row.Clock->style.font = render::Font::kBoldFigures;
}

// Accept and Retry are both built into the row at the same width, so the layout holds whichever of
// them is showing.
void BuildReceivedRow(Node& node) {
  ChallengeRow& row = AddOpponent(node, /*with_thumbnail=*/false);
  AddClock(row);
  row.GiveUpButton = art::SmallButton(node, "Give up", Tone::kPlain, Icon::kFlag);
  row.AcceptButton =
      art::SmallButton(node, "Accept", Tone::kPrimary, Icon::kPlay).Width(kActionWidth);
  row.RetryButton =
      art::SmallButton(node, "Retry", Tone::kSecondary, Icon::kReplay).Width(kActionWidth);
}

void BuildSentRow(Node& node) { AddClock(AddOpponent(node, /*with_thumbnail=*/true)); }

// Adds the common opponent part first, then two markers telling who sent the challenge. Both take
// the width that the clock has in the running lists, so the columns match across tabs.
void BuildResultRow(Node& node) {
  AddOpponent(node, /*with_thumbnail=*/true);
  auto& filler = node.Add<challenges::ChallengeResultCallback>();
  // Captures by reference, which is fine because it is called only while this builder runs.
  const auto marker = [&](std::string text, Icon icon) -> Node& {
    return art::Amount(node, icon, std::move(text), art::kCaptionSize)
        .Named("Index")
        .Colored(art::palette::kSoftInk)
        .Width(kClockWidth);
  };
  filler.SentMarker = marker("You sent", Icon::kSend);
  filler.ReceivedMarker = marker("You received", Icon::kInbox);
}

// Tabs start hidden, whichever group they belong to, and have to be activated to be seen.
Node& AddTab(Node& group, std::string name) {
  return art::AsColumn(art::Layer(group, std::move(name))).Hidden();
}

// Builds a tab whose rows are made from a template inside a scrolling list. Manager needs a `rows`
// with a template and a container, and an OnEmptyText. The manager itself is returned, since the
// caller may have more to set on it, as with the received tab's panel.
template <class Manager>
Manager& AddRunningTab(Node& group, std::string name, engine::Template row, std::string notice) {
  Node& tab = AddTab(group, std::move(name));
  auto& manager = tab.Add<Manager>();
  manager.rows.row_template = std::move(row);
  manager.rows.Container = art::ScrollList(tab).Content().node();
  manager.OnEmptyText = art::EmptyNotice(tab, std::move(notice), Picture::kChallenge).node();
  return manager;
}

// The counterpart for finished challenges: Won and Lost share one row builder and differ in
// manager, notice and picture. Only the node is returned, because the log needs nothing else from
// it.
template <class Manager>
Node& AddResultTab(Node& group, std::string name, std::string notice, Picture picture) {
  Node& tab = AddTab(group, std::move(name));
  auto& manager = tab.Add<Manager>();
  manager.lVSR = art::RecyclingList(tab, {"ChallengeResultRow", BuildResultRow}, kRowHeight);
  manager.OnEmptyText = art::EmptyNotice(tab, std::move(notice), picture).node();
  return tab;
}

}  // namespace

// Needs canvas.ChallengeTrackingPanel to be set, as it is dereferenced at once. The log component
// goes on that panel, and is then given each button and panel it switches between.
void BuildChallengeLog(shell::CommonCanvasManager& canvas) {
  using Log = challenges::ChallengeTrackingUIManager;
  Node& panel = *canvas.ChallengeTrackingPanel;
  auto& log = panel.Add<Log>();
  auto& page = art::Page(panel, "Challenges");
  // Without padding at the bottom, the lists run down to the page's edge.
  page.rect().padding.bottom = 0;
  // The trailing `true` is bound here and passed to OnCloseButton at each press.
  page.back->OnClick(canvas, &shell::CommonCanvasManager::OnCloseButton, true);

  auto& tabs = art::TabBar(*page.bar);
  // Takes the member function to open as a parameter, so the four tabs differ only in text,
  // picture and target.
  const auto tab = [&](std::string text, Picture picture, auto open) -> ui::Button& {
    return art::Tab(tabs, std::move(text), picture).OnClick(log, open);
  };
  log.ReceiveButton = tab("Received", Picture::kMail, &Log::OpenReceivedChallengesPanel);
  log.SentButton = tab("Sent", Picture::kChallenge, &Log::OpenSendChallengesPanel);
  log.WinButton = tab("Won", Picture::kTrophy, &Log::OpenWonChallengesPanel);
  log.LoseButton = tab("Lost", Picture::kBrokenHeart, &Log::OpenLostChallengesPanel);

  Node& current = art::Layer(page, "CurrentChallengesPanel");
  auto& received = AddRunningTab<challenges::ReceivedChallengesManager>(
      current, "ReceivedChallengesPanel", {"ReceivedRow", BuildReceivedRow},
      "No challenges are waiting for you.");
  // Only the received tab is handed the whole log panel; the sent tab has no such field set.
  received.panel = panel;
  auto& sent = AddRunningTab<challenges::SendChallengesManager>(
      current, "SendChallengesPanel", {"SentRow", BuildSentRow},
      "Found a tricky level? Dare your friends to solve it!");
  log.CurrentChallengesPanel = current;
  log.ReceivedChallengesPanel = received.node();
  log.SendChallengesPanel = sent.node();

  // Hidden while CurrentChallengesPanel is left showing, so of the two groups the running
  // challenges come first.
  Node& results = art::Layer(page, "ResultPanel").Hidden();
  log.ResultPanel = results;
  log.WonResultPanel = AddResultTab<challenges::WonChallengesManager>(
      results, "WonResultPanel", "The challenges you win will show up here.", Picture::kTrophy);
  log.LostResultPanel = AddResultTab<challenges::LostChallengesManager>(
      results, "LostResultPanel", "You have not lost a single challenge.", Picture::kCrown);
}

}  // namespace scenes
