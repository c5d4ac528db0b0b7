// The store's frame: the tabs, the player's purse, and room for one page.
#include "scenes/store/parts.h"
#include "scenes/store/store_pages.h"
#include "scenes/store/store_screens.h"
#include "shell/services/player_facts.h"
#include "shell/store/store_controller.h"

namespace scenes {

namespace {

// The padding at each side of a tab's name; a larger value widens the bar six times over and
// leaves less for the purse.
constexpr float kTabSides = 14;

}  // namespace

void BuildStore(engine::Node& panel) {
  using art::Picture;
  using shell::StoreController;
  using enum records::StoreOptions;

  auto& store = panel.Add<StoreController>();
  auto& card = art::Dialog(panel, "Store", 1180, art::Tone::kPink).Height(640);
  card.CloseButton().OnClick(CloseSharedPanel);

  auto& top = art::Row(card).Justify(ui::Align::kStretch);
  auto& bar = art::TabBar(top).Gap(0);
  // Follows the same count as the gems page, so the two figures agree whichever tab is open. The
  // least width keeps the purse from shrinking around a short number.
  Follow(art::Counter(top, Picture::kGem).Named("Purse").MinWidth(150),
         [] { return std::to_string(shell::CurrentGems()); });
  // The pages lie over one another in this layer, so at most one should be visible at a time.
  auto& pages = art::Layer(card, "Pages");
  const auto add_tab = [&](records::StoreOptions option, Picture symbol,
                           void (StoreController::*on_click)(), void (*build)(engine::Node&)) {
    // One name serves three ends: the option Lives gives the tab its words and, with "Page" added,
    // its page the name LivesPage. Renaming an option thus changes what the player reads.
    const std::string name(base::NameOf(option));
    StoreController::Tab& tab = store.tabs[option];
    // Each only as wide as its name, so that all six fit beside the purse.
    tab.button = art::Tab(bar, name, symbol, kTabSides).OnClick(store, on_click);
    tab.button->Grow(0);
    // A tab without a builder keeps no page, so whoever switches pages must allow for that. Free
    // is such a tab and only calls its handler.
    if (!build) return;
    // Hidden before it is filled, so the components that the builder adds start on an inactive
    // node and wake only when the tab is chosen.
    tab.page = art::AsColumn(art::Layer(pages, name + "Page")).Hidden().node();
    art::FadesIn(*tab.page);
    build(*tab.page);
  };
  // The order of these calls is the order of the tabs on the bar.
  add_tab(Lives, Picture::kHeart, &StoreController::OnLivesButtonClick, BuildLivesPage);
  add_tab(Hints, Picture::kHint, &StoreController::OnHintsButtonClick, BuildHintsPage);
  add_tab(Gems, Picture::kGem, &StoreController::OnGemsButtonClick, BuildGemsPage);
  add_tab(Characters, Picture::kCrown, &StoreController::OnCharacterButtonClick,
          BuildCharactersPage);
  add_tab(Combo, Picture::kChest, &StoreController::OnComboButtonClick, BuildComboPage);
  add_tab(Free, Picture::kGift, &StoreController::OnTapjoyButtonClick, nullptr);
}

}  // namespace scenes
