// The store's characters, on one shelf for each world.
#include "scenes/store/parts.h"
#include "scenes/store/store_pages.h"
#include "shell/store/characters_store.h"

namespace scenes {
namespace {

using engine::Node;

// What tells one character's card from another's. Two entries may share a picture and differ only
// in tint, as Pimo and Ginger do.
struct Look {
  const char* name;
  const char* picture;
  ui::Color tint;
};

// In the order of the page's catalogue.
constexpr std::array<Look, 4> kLooks = {{{"Pimo", "shell/pimo.svg", engine::kWhite},
                                         {"Ginger", "shell/pimo.svg", engine::Rgb(0xFFC4E4)},
                                         {"Sparky", "store/robot.svg", engine::kWhite},
                                         {"Minty", "store/robot.svg", engine::Rgb(0xB4FFD8)}}};

void BuildCharacter(const Look& look, Node& item) {
  auto& card = art::Card(item).Fill().Padding(art::kGap).Gap(art::kTightGap);
  auto& stage = art::Stack(card).Height(236);
  art::Image(stage, ui::Sprite::Asset(look.picture), 196).tint = look.tint;
  art::Image(stage, art::Picture::kLock, 60).Named("LockBackground").Anchor(ui::kBottomRight);
  art::Heading(card, look.name);
  art::SmallButton(card, "BuyButton", art::Tone::kPrimary).FillWidth();
}

// Gives the inner grid and not the well, so that cards put into it land under the world's name,
// two to a row.
Node& Shelf(Node& parent, std::string world) {
  auto& well = art::Well(parent).Padding(art::kGap).Gap(12);
  art::Heading(well, std::move(world));
  return art::Grid(well, 2).Grow();
}

}  // namespace

void BuildCharactersPage(Node& page) {
  auto& store = page.Add<shell::CharactersStore>();
  auto& shelves = art::Grid(page, 2).Grow();
  // A braced list is evaluated from left to right, so the shelves stand on the page in the same
  // order as they have in the list.
  store.WorldContainers = {Shelf(shelves, "Dream Villa"), Shelf(shelves, "Robo Charge")};
  // The index follows kLooks, so 3 gives Minty, the robot tinted green. An index outside 0 to 3
  // makes at() throw instead of reading past the array. The look is copied into the bound builder.
  store.itemTemplate = [](int index) {
    return engine::Template{"Character", std::bind_front(BuildCharacter, kLooks.at(index))};
  };
}

}  // namespace scenes
