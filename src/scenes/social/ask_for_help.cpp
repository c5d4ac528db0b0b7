// Behind the retry window: friends to ask for a life, beside the lives that friends have sent.
#include "art/ui/surfaces.h"
#include "puzzle/challenge/retry_and_afh_controller.h"
#include "scenes/challenges/challenge_screens.h"
#include "scenes/social/parts.h"
#include "scenes/social/social_screens.h"
#include "shell/canvas/common_canvas_manager.h"
#include "social/lives/ask_for_life_lists.h"
#include "social/lives/life_redeemer.h"
#include "social/lives/life_rows.h"
#include "social/lives/popup_slider_redeem_lives_manager.h"

namespace scenes {
namespace {

using namespace friends;
using namespace social;
using art::Picture;
using art::Tone;
using engine::Node;

// Shared by both lists, so that rows in the two slides line up.
constexpr float kSlideRowHeight = 92;

// The part that both kinds of row share. The two backgrounds start as the same card style, and the
// odd one then turns cream, which stripes the list. Call it once the row component is on its node,
// and before adding buttons, so that the person comes first.
void BeginRow(SlideRow& row) {
  art::AsListRow(row.node()).Gap(12).Padding({art::kGap, art::kTightGap});
  row.OddNumberSprite = row.EvenNumberSprite = art::CardStyle(/*highlighted=*/false);
  row.OddNumberSprite.color = art::palette::kCream;
  AddPerson(row);
}

void BuildAskRow(Node& node) {
  auto& row = node.Add<AskForLifeCallback>();
  // A stranger's row is tinted red. Under this it shows as a rim and a blush, and stays readable.
  const render::BoxStyle veil{.color = engine::kWhite.WithAlpha(0.82f),
                              .corners = art::kRadius - 3};
  // Added before BeginRow, to lie behind the person and the button. The margin of 3 leaves the
  // rim, and the corner radius is smaller by the same 3 so that the curves run parallel. At 0.82
  // opacity, 18 percent of the tint comes through.
  ui::Add<ui::Box>(node, "Veil", veil).Anchor(ui::kCenter).Fill().Margin(3).TakesTouches(false);
  BeginRow(row);
  row.AFLButton = art::SmallButton(node, "Ask", Tone::kPink, art::Icon::kHeart)
                      .Named("AFLButton")
                      .Width(kRowButtonWidth)
                      .OnClick(row, &AskForLifeCallback::OnAsk);
}

// The amount beside the heart is left for the row to fill in, so it has no text here.
void BuildRedeemRow(Node& node) {
  auto& row = node.Add<RedeemLifeCallback>();
  BeginRow(row);
  row.Index = art::Amount(node, Picture::kHeart).Named("Index");
  row.RedeemButton = art::SmallButton(node, "Redeem", Tone::kPrimary)
                         .Named("RedeemButton")
                         .Width(130)
                         .OnClick(row, &RedeemLifeCallback::OnRedeem);
}

Node& Slide(Node& parent, std::string name, Picture picture, std::string title) {
  Node& slide = art::Well(parent).Named(std::move(name)).Grow().Gap(0).Padding(art::kTightGap);
  art::Amount(art::Row(slide).Height(52), picture, std::move(title), art::kHeadingSize);
  return slide;
}

// The slide can show its list, the empty notice, the login offer or the spinner. The last three
// start hidden, and the manager gets a handle to each of them.
Node& BuildAskSlide(Node& parent) {
  Node& panel = Slide(parent, "AskForLivesPanel", Picture::kFriends, "Ask for a life");
  auto& slide = panel.Add<PopupSliderAskForHelpManager>();
  slide.lVSR = art::RecyclingList(panel, {"AskForLifeRow", BuildAskRow}, kSlideRowHeight);
  slide.EmptyText = HiddenNotice(panel, "No friends to ask yet.", Picture::kFriends);
  auto& login = art::Column(panel).Anchor(ui::kCenter).Offset(0, -20).Hidden();
  art::Image(art::Row(login), Picture::kFriends, 132);
  art::Body(login, "Friends can send you lives.").Wrapped(false);
  art::SecondaryButton(login, "Login with Facebook", art::Icon::kLogin)
      .OnClick(slide, &PopupSliderAskForHelpManager::LoginViaFB);
  // Holds the whole column, not just the button, so the picture and the words come and go with it.
  slide.FBLoginButton = login.node();
  slide.RotatePanel = HiddenSpinner(panel);
  return panel;
}

// Works like the ask slide but has no login offer. ComingSoonImage holds the notice for an empty
// list.
Node& BuildRedeemSlide(Node& parent) {
  Node& panel = Slide(parent, "RedeemLivesPanel", Picture::kGift, "Lives from friends");
  auto& slide = panel.Add<PopupSliderRedeemLivesManager>();
  slide.lVSR = art::RecyclingList(panel, {"RedeemLifeRow", BuildRedeemRow}, kSlideRowHeight);
  slide.ComingSoonImage = HiddenNotice(panel, "No lives are waiting.", Picture::kEmptyBox);
  slide.RotatePanel = HiddenSpinner(panel);
  return panel;
}

}  // namespace

// The canvas node must already carry the RetryAndAFHController, since the close button is wired to
// it here.
void BuildAskForHelp(shell::CommonCanvasManager& canvas) {
  using puzzle::RetryAndAFHController;
  // On the canvas node and not on the panel, so it does not depend on the panel being shown.
  canvas.node().Add<LifeRedeemer>();
  auto& card = art::Dialog(*canvas.AskForHelppanel, "Ask for help", 1120, Tone::kPink).Height(610);
  card.CloseButton().OnClick(canvas.node().Get<RetryAndAFHController>(),
                             &RetryAndAFHController::OnAskForHelpClose);
  // Stretching gives both slides the full height of the row, however little one of them holds.
  auto& slides = art::Row(card).Grow().AlignItems(ui::Align::kStretch);
  canvas.AskForLivesPanel = BuildAskSlide(slides);
  canvas.RedeemLivesPanel = BuildRedeemSlide(slides);

  auto& footer = art::Row(card, art::kWideGap);
  art::Body(footer, "Or see whether a friend can solve it.").Wrapped(false);
  // Gets the panel as well as the footer, as the stakes are built by the challenge screens and not
  // here.
  BuildAskForHelpStakes(footer, *canvas.AskForHelppanel);
}

}  // namespace scenes
