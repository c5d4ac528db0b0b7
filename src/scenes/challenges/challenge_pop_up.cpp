// The card that the level map's challenge block opens.
#include "art/ui/widgets.h"
#include "challenges/received/challenge_pop_up_manager.h"
#include "scenes/challenges/challenge_screens.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/widgets/friend_picture.h"

namespace scenes {
namespace {

using art::Icon;
using art::Tone;
using engine::Node;
using PopUp = challenges::ChallengePopUpManager;

constexpr float kCardWidth = 820;
// Shared by the facts, the stakes and the buttons. With the same gap in all three rows, the stakes
// line up under the two fact columns.
constexpr float kColumnWidth = 230;
constexpr float kDiscSize = 180;

void AddChallenger(Node& parent, PopUp& pop_up) {
  auto& column = art::Column(parent, art::kTightGap).Width(kColumnWidth);
  // The label is still empty, and the minimum height keeps its line from collapsing. The clock's
  // heading has the same one, so the picture and the gauge, both kDiscSize across, stand level.
  pop_up.Challenger = art::Heading(column).Named("Challenger").MinHeight(art::kIconSize);
  Node& avatar = art::Tappable(art::Avatar(column, kDiscSize).Named("UserDP"));
  pop_up.ChallengerSprite = avatar.Add<shell::FriendPicture>();
}

// Puts the figures inside the gauge by making the dial its child, so they stay centred as the ring
// around them empties. Hours get a line of their own above the minutes and seconds.
void AddClock(Node& parent, PopUp& pop_up) {
  auto& column = art::Column(parent, art::kTightGap).Width(kColumnWidth);
  pop_up.MessageText = art::Heading(column).Named("MessageText").MinHeight(art::kIconSize);
  pop_up.TimerFillImage = art::RadialGauge(column, kDiscSize, Tone::kDanger).Named("Gauge");
  auto& dial = art::Column(*pop_up.TimerFillImage, 0);
  auto& hours = art::Row(dial, 2);
  pop_up.HourClock = art::Title(hours).Named("HourClock");
  art::Heading(hours, "h").Colored(art::palette::kSoftInk);
  pop_up.MinSecClock = art::Body(dial).Named("MinSecClock");
}

// Returns the label for the number, not the well around it, since that is what the pop-up fills
// in. The amount starts as an empty text.
ui::Label& AddStake(Node& parent, std::string outcome, engine::Color color) {
  auto& well = art::Well(parent).Flowing(ui::Flow::kRow).Width(kColumnWidth).Padding(10);
  art::Body(well, std::move(outcome)).Colored(art::palette::kSoftInk);
  return art::Amount(well, art::Picture::kGem, "", art::kHeadingSize).Colored(color);
}

}  // namespace

// Needs canvas.ChallengePopUp to be set. The component goes on that panel, and the helpers above
// fill in its fields as they build the card.
void BuildChallengePopUp(shell::CommonCanvasManager& canvas) {
  Node& panel = *canvas.ChallengePopUp;
  auto& pop_up = panel.Add<PopUp>();
  pop_up.panel = panel;
  // The two headings that the card can carry. The dialog is made with an empty title, and the
  // pop-up gets hold of that label as Header.
  pop_up.newChallengeHeader = "New Challenge!";
  pop_up.retryHeader = "Try Again!";

  auto& card = art::Dialog(panel, "", kCardWidth, Tone::kPink);
  // Closing goes to the canvas, while the other buttons on the card call the pop-up.
  card.CloseButton().OnClick(canvas, &shell::CommonCanvasManager::ChallengeCancel);
  pop_up.Header = card.title;

  auto& facts = art::Row(card, 2 * art::kWideGap);
  AddChallenger(facts, pop_up);
  AddClock(facts, pop_up);
  // Anchors a button to a side of the card. It is returned so that the pop-up can keep it, which
  // lets it be hidden or shown later.
  const auto arrow = [&](std::string name, Icon icon, ui::Vec2 side, auto step) -> Node& {
    return art::IconButton(card, std::move(name), icon)
        .Anchor(side)
        .Margin(art::kWideGap)
        .OnClick(pop_up, step);
  };
  pop_up.PreviousButton =
      arrow("Previous", Icon::kChevronLeft, ui::kLeft, &PopUp::OnPreviousButton);
  pop_up.NextButton = arrow("Next", Icon::kChevronRight, ui::kRight, &PopUp::OnNextButton);

  auto& stakes = art::Row(card, 2 * art::kWideGap);
  pop_up.OnWinText = AddStake(stakes, "Win", art::palette::kSuccess).Named("OnWinText");
  pop_up.OnLoseText = AddStake(stakes, "Lose", art::palette::kWarning).Named("OnLoseText");

  auto& buttons = art::Row(card, 2 * art::kWideGap);
  const auto choice = [&](std::string text, Tone tone, Icon icon, auto act) -> Node& {
    return art::TextButton(buttons, std::move(text), tone, icon)
        .Width(kColumnWidth)
        .OnClick(pop_up, act);
  };
  // The returned node is dropped on purpose of layout alone: Give up has no field in the pop-up,
  // whereas Accept and Retry are kept below.
  choice("Give up", Tone::kPlain, Icon::kFlag, &PopUp::ChallengeGiveUp);
  pop_up.AcceptButton =
      choice("Accept", Tone::kPrimary, Icon::kPlay, &PopUp::OnChallengeAcceptedButton);
  pop_up.RetryButton =
      choice("Retry", Tone::kPrimary, Icon::kReplay, &PopUp::OnChallengeRetryButton);
  pop_up.CountText = art::Caption(card).Named("CountText");
}

}  // namespace scenes
