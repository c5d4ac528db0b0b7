/*
 * Builds the dialog that offers to save a level once it has been solved. ButtonLevelMaking owns
 * every action on it and gets back two parts: the hidden panel, to show it, and the heading for
 * the world's number, to fill it. The buttons run from the main action down to the ones that leave
 * the level unsaved or share it.
 */
#include "art/ui/confetti.h"
#include "art/ui/widgets.h"
#include "puzzle/editor/button_level_making.h"
#include "scenes/editor/panels.h"

namespace scenes::editor {
namespace {

using art::Icon;
using art::Picture;
using art::Tone;
using engine::Node;
using puzzle::ButtonLevelMaking;

constexpr float kCardWidth = 800;
constexpr float kTrophySize = 120;

}  // namespace

// Needs ButtonLevelMaking on the camera's node already, since every button binds to it.
void BuildSavePanel(Node& canvas, Node& camera) {
  auto& screen = camera.Get<ButtonLevelMaking>();
  // The whole layer is what gets hidden, so the rays and the confetti go with the card.
  screen.savePanel = art::Layer(canvas, "SavePanel").Hidden().node();
  auto& card = art::Dialog(*screen.savePanel, "It Works!", kCardWidth);
  // The rays and the confetti are added to the card's root, after the card. Moving the card to the
  // last place puts it in front of them again; without that they would cover its text and buttons.
  art::Sunburst(*card.root, 1000);
  art::Confetti(*card.root);
  card.node().MoveToLast();

  art::PopsIn(art::Image(art::Row(card), Picture::kTrophy, kTrophySize), 0.2s);
  screen.worldNumberText = art::Heading(card).Named("WorldNumber");

  // At least half the card, 400 of its 800, so it stands out from the rows below.
  art::PrimaryButton(art::Row(card), "Save", Icon::kSave)
      .MinWidth(kCardWidth / 2)
      .OnClick(screen, &ButtonLevelMaking::OnSaveButton);
  auto& more = art::Row(card);
  art::TextButton(more, "Save & Challenge", Tone::kBrand, Picture::kChallenge)
      .OnClick(screen, &ButtonLevelMaking::OnSaveAndChallenge);
  art::TextButton(more, "Save & Favourite", Tone::kSecondary, Picture::kHeart)
      .OnClick(screen, &ButtonLevelMaking::OnSaveAndFavourite);

  art::Divider(card);
  auto& others = art::Row(card);
  // Captions and handlers have different names here: "Keep editing" is OnRetry, and "Discard"
  // further down is OnCancelButton.
  art::SmallButton(others, "Keep editing", Tone::kPlain, Icon::kEdit)
      .OnClick(screen, &ButtonLevelMaking::OnRetry);
  art::SmallButton(others, "Share", Tone::kPlain, Icon::kShare)
      .OnClick(screen, &ButtonLevelMaking::OnShareViaClick);
  art::SmallButton(others, "Discard", Tone::kDanger, Icon::kDelete)
      .OnClick(screen, &ButtonLevelMaking::OnCancelButton);
}

}  // namespace scenes::editor
