// The two pages that sell nothing. Gems cannot be bought, so theirs tells how they are earned.
#include "scenes/store/parts.h"
#include "scenes/store/store_pages.h"
#include "shell/services/player_facts.h"

namespace scenes {
namespace {

using art::Picture;
using engine::Node;

// The row grows, so the ways to earn share out the height of the list between them. Both texts are
// moved on, as nothing here needs them again.
void AddWayToEarn(Node& list, Picture picture, std::string title, std::string detail) {
  auto& row = art::ListRow(list).Grow();
  art::Image(row, picture, 76);
  auto& texts = art::RowTexts(row);
  art::RowTitle(texts, std::move(title));
  art::RowDetail(texts, std::move(detail));
  art::Image(row, Picture::kGem, 44);
}

}  // namespace

void BuildGemsPage(Node& page) {
  auto& halves = art::Row(page, art::kWideGap).Grow().AlignItems(ui::Align::kStretch);

  // Only this half has a fixed width; the well beside it grows into whatever the dialog leaves.
  auto& balance = art::Column(halves, 0).Width(380).Justify(ui::Align::kCenter);
  Showpiece(balance, Picture::kGemPile, 220).Margin({0, 0, 0, art::kGap});
  // The label is made empty and takes its text from the callback, so gems earned or spent while
  // the page is open show up without an event.
  Follow(art::Headline(balance).Named("Balance"),
         [] { return std::to_string(shell::CurrentGems()); });
  art::Body(balance, "gems to spend on lives and hints").FontSize(art::kCaptionSize);

  auto& ways = art::Well(halves).Grow().Gap(12);
  art::Heading(ways, "Gems are earned by playing");
  AddWayToEarn(ways, Picture::kLevels, "Solve new levels", "Each first win pays a reward.");
  AddWayToEarn(ways, Picture::kClock, "Finish daily challenges", "Find today's under Goals.");
  AddWayToEarn(ways, Picture::kTrophy, "Unlock achievements", "Then claim their gems under Goals.");
}

// Fixed words and a picture only: no store component is added, so nothing here waits for offers or
// has to be refreshed.
void BuildComboPage(Node& page) {
  auto& well = art::Well(page).Grow();
  Showpiece(well, Picture::kChest, 190).Margin({0, 0, 0, art::kGap});
  art::Title(well, "No combo packs right now");
  art::Caption(well, "Lives and hints have tabs of their own.");
}

}  // namespace scenes
