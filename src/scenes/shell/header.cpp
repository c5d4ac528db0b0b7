// The strip over the maps: who is playing on the left, lives and gems on the right.
#include "art/ui/widgets.h"
#include "scenes/shell/shared_panels.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/canvas/main_activity.h"
#include "social/lives/lives_manager.h"

namespace scenes {
namespace {

using art::Picture;
using engine::Node;
using shell::CommonCanvasManager;

constexpr float kCounterWidth = 168;

// Fills the avatar, name and level fields of the header component. The returned node is the corner
// around the card, not the tappable card itself, so the canvas manager shows or hides the whole
// group.
Node& PlayerCard(CommonCanvasManager& canvas, shell::MainActivity& header) {
  auto& corner = art::Corner(canvas.node(), ui::kTopLeft).Named("UserButton");
  auto& card = art::Glass(corner).Named("Profile").Flowing(ui::Flow::kRow).Gap(12);
  card.Padding({6, 6, 26, 6}).AlignItems(ui::Align::kCenter).style.corners = render::kRound;
  art::Tappable(card).OnClick(canvas, &CommonCanvasManager::OnUserButton);
  header.UserAvatar = art::Avatar(card);

  auto& texts = art::Column(card, 0).AlignItems(ui::Align::kStart);
  // The width limit keeps a long name from stretching the card across the strip.
  header.UserName = art::OutlinedText(texts, {}, 24).Named("UserName").MaxWidth(320);
  auto& solved = art::Row(texts, 6);
  art::Image(solved, Picture::kStar, 28);
  header.UserLevel = art::OutlinedText(solved, {}, 24).Named("UserLevel");
  return corner.Hidden();
}

// A counter that opens the store on the tab of its own name.
ui::Label& StoreCounter(Node& parent, CommonCanvasManager& canvas, std::string tab,
                        Picture symbol) {
  // The tab's name is used twice, as the node's name and as the argument of OnStoreButton, so it
  // must be a tab that the store knows.
  auto& counter = art::Counter(parent, symbol).Named(tab).MinWidth(kCounterWidth);
  counter.FontSize(art::kHeadingSize);
  art::Tappable(counter).OnClick(canvas, &CommonCanvasManager::OnStoreButton, tab);

  const art::Shades green = art::ShadesOf(art::Tone::kPrimary);
  const render::BoxStyle bead{
      .color = green.light, .bottom_color = green.base, .corners = render::kRound};
  auto& more = ui::Add<ui::Box>(counter, "More", bead).Size(34).Anchor(ui::kRight).Offset(-6, 0);
  art::Image(more, art::Icon::kAdd, 30).ink = engine::kWhite;
  // Keeps the number clear of the bead. The bead is 34 wide and sits 6 in from the right edge, so
  // it takes up the last 40 units, and a padding of 44 leaves 4 between them.
  counter.rect().padding.right = 44;
  return counter;
}

// The two counters have different owners: LivesManager gets the lives label and the refill timer,
// while the header component gets the gems.
Node& LivesAndGems(CommonCanvasManager& canvas, shell::MainActivity& header,
                   social::LivesManager& lives) {
  auto& corner = art::Corner(canvas.node(), ui::kTopRight).Named("LifeAndGemsButton");
  // With its pivot at the top right, the group stays against the corner of the screen when it is
  // scaled down.
  corner.Gap(art::kWideGap).AlignItems(ui::Align::kStart).pivot = ui::kTopRight;

  auto& column = art::Column(corner, 4).AlignItems(ui::Align::kCenter);
  lives.LivesText = StoreCounter(column, canvas, "Lives", Picture::kHeart);
  // Large, since the play screen shrinks this corner.
  auto& refill = art::ProgressBar(column, art::Tone::kDanger).Size(140, 40).TakesTouches(false);
  lives.TimerImage = refill;
  // The countdown is placed on the bar itself, so the bar and the text move and hide together.
  lives.TimerText = art::ProgressCount(refill, art::kBodySize).Named("LifeTimer");

  header.UserGems = StoreCounter(corner, canvas, "Gems", Picture::kGem);
  return corner.Hidden();
}

}  // namespace

// The header component is added first because both halves store their labels in it. Both corners
// start hidden, and the canvas manager keeps them so that it can show each one on its own.
void BuildHeader(CommonCanvasManager& canvas, social::LivesManager& lives) {
  auto& header = canvas.node().Add<shell::MainActivity>();
  canvas.UserButton = PlayerCard(canvas, header);
  canvas.LifeAndGemsButton = LivesAndGems(canvas, header, lives);
}

}  // namespace scenes
