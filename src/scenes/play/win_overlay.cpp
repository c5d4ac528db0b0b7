/*
 * Builds the hidden overlay shown over a solved board, with three panels for three outcomes: on to
 * the next level, on to the next world, or a single puzzle solved. The first two come from
 * BuildLevelSetPanel, which adds a WinPanelManager and returns an empty row for the caller to fill
 * with buttons. The third comes from BuildListPanel, which has its own managers and a rating row.
 * All three share the card made by BuildCard, and their navigation buttons call ButtonGamePlay on
 * the camera.
 */
#include "art/ui/confetti.h"
#include "art/ui/widgets.h"
#include "puzzle/screen/button_game_play.h"
#include "puzzle/screen/win_panel_manager.h"
#include "scenes/play/panels.h"
#include "shell/canvas/temp_canvas_manager.h"

namespace scenes::play {
namespace {

using art::Icon;
using art::Picture;
using art::Tone;
using engine::Node;
using puzzle::ButtonGamePlay;
using puzzle::WinPanelManager;

constexpr float kCardWidth = 680;
constexpr float kRatingStarSize = 54;
constexpr float kActionWidth = 128;
constexpr int kRatingStars = 5;

// Three stars that pop in one after the other, before rays of light.
void BuildStars(Node& card) {
  struct Star {
    float size, roll, rise;
    engine::Seconds delay;
  };
  // The outer stars mirror each other, rolled by 14 and -14, with a larger star upright between
  // them. The delays are 0.2 s apart, so the last star starts at 0.6 s.
  constexpr Star kStars[] = {{104, 14, -12, 0.2s}, {140, 0, 8, 0.4s}, {104, -14, -12, 0.6s}};
  auto& row = art::Row(card, 4).Named("Stars").Height(150);
  for (const Star& star : kStars) {
    Node& image = art::Image(row, Picture::kStar, star.size).Offset(0, star.rise);
    art::PopsIn(image.SetLocalRotation(engine::Euler(0, 0, star.roll)), star.delay);
  }
}

// Makes the card that all three panels share. The rays and the confetti belong to the dialog's
// root rather than to the card, so they are not laid out among its rows.
art::DialogCard& BuildCard(Node& panel, std::string title) {
  auto& card = art::Dialog(panel, std::move(title), kCardWidth);
  art::Sunburst(*card.root, 1000);
  art::Confetti(*card.root);
  // The rays and the confetti were added after the card and would cover it, so the card moves
  // behind them in the list of siblings and is drawn in front.
  card.node().MoveToLast();
  BuildStars(card);
  return card;
}

// The amount starts empty, and the returned label lets the manager fill it in. The delay of 0.8 s
// continues the rhythm of the stars, whose last one starts at 0.6 s.
ui::Label& BuildReward(Node& row, const char* name, Picture picture) {
  auto& badge = art::Amount(row, picture, "", art::kTitleSize).Named(name);
  art::PopsIn(badge, 0.8s);
  return badge;
}

// Returns the row for its buttons.
Node& BuildLevelSetPanel(Node& panel, WinPanelManager::Leads leads) {
  auto& win = panel.Add<WinPanelManager>(leads);
  auto& card = BuildCard(panel, "");
  win.TitleText = card.title;

  auto& next = art::Row(card, art::kTightGap);
  art::Heading(next, "Up next:").Colored(art::palette::kSoftInk);
  win.NextLevelText = art::Title(next).Named("UpNext");
  win.UpNext = next.node();

  auto& rewards = art::Row(card, 2 * art::kScreenMargin).Named("Rewards");
  win.LifeText = BuildReward(rewards, "RewardLife", Picture::kHeart);
  win.GemsText = BuildReward(rewards, "RewardGems", Picture::kGem);
  win.HintText = BuildReward(rewards, "RewardHints", Picture::kHint);
  // These are the nodes of the same three badges, so hiding RewardLife also hides the number in
  // LifeText.
  win.RewardLife = win.LifeText->node();
  win.RewardGems = win.GemsText->node();
  win.RewardHints = win.HintText->node();

  // The confetti is looked up by name, so this must follow BuildCard, which adds it.
  win.WinParticles = panel.Child("Confetti");
  // Taken from the confetti's own duration, so that the two stay in step if it is changed.
  win.ParticleDisableTime = art::kConfettiTime;
  return art::Row(card);
}

// Returns the home button.
Node& BuildWaysOut(Node& row, ButtonGamePlay& screen) {
  Node& home = art::IconButton(row, "Home", Icon::kHome)
                   .OnClick(screen, &ButtonGamePlay::OnBackToWorldButton);
  art::IconButton(row, "Levels", Icon::kGrid)
      .OnClick(screen, &ButtonGamePlay::OnBackToPuzzlesButton);
  return home;
}

Node& BuildNextButton(Node& row, ButtonGamePlay& screen) {
  return art::PrimaryButton(row, "Next", Icon::kPlay)
      .OnClick(screen, &ButtonGamePlay::OnNextPuzzleButton);
}

// Adds the row of stars for rating the puzzle and registers the row and its stars on the screen,
// so that the screen can reach them after a tap.
void BuildRating(Node& card, ButtonGamePlay& screen) {
  auto& row = art::Glass(art::Row(card)).Named("Rating").Flowing(ui::Flow::kRow);
  row.Padding({art::kScreenMargin, 4}).Gap(2).AlignItems(ui::Align::kCenter);
  art::OutlinedText(row, "Rate it", art::kBodySize).Margin({0, 0, 12, 0});
  screen.ratingPanel = row.node();
  // The count starts at 1 because the number is passed to the handler as the rating. The list
  // starts at 0, so "Rate1" is ratingButtons[0] and "Rate5" is ratingButtons[4].
  for (int stars = 1; stars <= kRatingStars; ++stars) {
    auto& star =
        art::Image(row, Icon::kStar, kRatingStarSize).Named("Rate" + std::to_string(stars));
    star.ink = engine::kWhite;
    art::Tappable(star).OnClick(screen, &ButtonGamePlay::OnRatingButton, stars);
    screen.ratingButtons.emplace_back(star);
  }
}

// The panel carries two managers: favourites go to TempPuzzleWinManager, sharing and the store to
// TempCanvasManager. Everything else on the card calls the play screen.
void BuildListPanel(Node& panel, ButtonGamePlay& screen) {
  using shell::TempCanvasManager;
  auto& win = panel.Add<puzzle::TempPuzzleWinManager>();
  auto& outside = panel.Add<TempCanvasManager>();
  auto& card = BuildCard(panel, "Puzzle Solved!");
  BuildRating(card, screen);

  auto& actions = art::Row(card);
  // The name serves as both the node's name and the caption, so rewording a caption also renames
  // its node.
  const auto action = [&](const char* name, Picture picture) -> ui::Button& {
    return art::TileButton(actions, name, picture, name).Width(kActionWidth);
  };
  action("Favourite", Picture::kHeart).OnClick(win, &puzzle::TempPuzzleWinManager::AddToFavourite);
  action("Challenge", Picture::kChallenge)
      .OnClick(screen, &ButtonGamePlay::OnChallengeButtonFromWinPanel);
  action("Share", Picture::kMail).OnClick(outside, &TempCanvasManager::OnShareButtonClicked);
  action("Store", Picture::kShop)
      .OnClick(outside, &TempCanvasManager::OnStoreButtonClicked, "Gems");

  auto& buttons = art::Row(card);
  BuildWaysOut(buttons, screen);
  // The screen keeps only this panel's Next button; the one on the next-level panel is not stored.
  screen.NextPuzzle = BuildNextButton(buttons, screen);
}

}  // namespace

// The camera must already carry ButtonGamePlay. The overlay and each of its panels start hidden
// separately, so a panel appears only once both it and the overlay are shown.
void BuildWinOverlay(Node& canvas, Node& camera) {
  auto& screen = camera.Get<ButtonGamePlay>();
  Node& overlay = art::Layer(canvas, "Winpanel").Hidden();
  screen.Winpanel = overlay;
  screen.WinPuzzlePanel = art::Layer(overlay, "PanelNextPuzzle").Hidden().node();
  screen.WinLevelPanel = art::Layer(overlay, "PanelNextWorld").Hidden().node();
  screen.WinTempPuzzle = art::Layer(overlay, "PanelTempPuzzle").Hidden().node();

  Node& level_buttons =
      BuildLevelSetPanel(*screen.WinPuzzlePanel, WinPanelManager::Leads::kToNextLevel);
  BuildWaysOut(level_buttons, screen);
  BuildNextButton(level_buttons, screen);

  Node& world_buttons =
      BuildLevelSetPanel(*screen.WinLevelPanel, WinPanelManager::Leads::kToNextWorld);
  // BuildLevelSetPanel returns the button row, not the manager it added, so the manager is fetched
  // back from the panel.
  auto& world = screen.WinLevelPanel->Get<WinPanelManager>();
  // This row gets two home buttons, a small icon and a large labelled one, both calling
  // OnBackToWorldButton. The manager holds each of them and the Next World button separately.
  world.SmallHomeButton = BuildWaysOut(world_buttons, screen);
  world.NextWorldButton = art::PrimaryButton(world_buttons, "Next World", Icon::kMap)
                              .OnClick(screen, &ButtonGamePlay::OnNextLevelButton)
                              .node();
  // The map is where the game's home button leads too, and the name is the same.
  world.HomeButton = art::PrimaryButton(world_buttons, "Home", Icon::kHome)
                         .OnClick(screen, &ButtonGamePlay::OnBackToWorldButton)
                         .node();

  BuildListPanel(*screen.WinTempPuzzle, screen);
}

}  // namespace scenes::play
