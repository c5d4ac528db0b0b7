/*
 * Builds the community screen and the player's own levels screen, each a page with three tabs over
 * a recycling list. TabbedScreen::Add makes a tab in one go: a hidden panel with its controller, a
 * notice for an empty list, the list itself and the button in the title bar. It files the panel in
 * the menu's tab array under the tab's state, and returns the node for the menu's lists. Taps go
 * to MenuButtonController, and nothing here shows a first tab.
 */
#include "scenes/community/level_lists.h"

#include "art/ui/widgets.h"
#include "community/community_tabs.h"
#include "community/level_by_friends_controller.h"
#include "community/level_created_controller.h"
#include "community/level_favourite_controller.h"
#include "community/level_row.h"

namespace scenes {
namespace {

using namespace community;
using art::Picture;
using engine::Node;
using Buttons = shell::MenuButtonController;

// What a tab looks like and where its tap goes. The title serves three times: as the button's
// caption, in the panel's name and in the name of the row template, so a changed title changes all
// three.
struct TabLook {
  std::string title;
  Picture picture;
  void (Buttons::*on_click)();
  std::string empty_text;
};

// A page with its tabs in the title bar, and one list under it at a time.
template <class State>
class TabbedScreen {
 public:
  // Keeps references alone, and lives just as long as the builder function that makes it. Nothing
  // stored in the menu may point back to it.
  TabbedScreen(art::PageBody& page, Buttons& buttons, std::array<shell::MenuTab, 3>& tabs)
      : page_(page), bar_(art::TabBar(*page.bar)), buttons_(buttons), tabs_(tabs) {
    page.Padding({art::kWideGap, art::kTightGap, art::kWideGap, 0});
  }

  // Gives the node that carries the tab's controller.
  template <class Controller, class Row>
  Node& Add(State state, const TabLook& look) {
    // The panels are layers on the same page, so they lie over one another and one at a time
    // should be shown.
    Node& panel = art::AsColumn(art::Layer(page_, look.title + " Page")).Hidden();
    art::FadesIn(panel);
    auto& tab = panel.Add<Controller>();
    tab.OnEmptyText = art::EmptyNotice(panel, look.empty_text, look.picture).Hidden().node();
    // The lambda needs no captures because Row and Controller are template arguments, so it can be
    // kept after Add returns. The maker's picture opens a profile just in tabs whose controller
    // derives from MyLevelsTab.
    const auto build_row = [](Node& row) {
      BuildLevelRow(row.Add<Row>(), std::derived_from<Controller, MyLevelsTab>);
    };
    // The pool keeps rows by this name, and both screens have a tab of friends' levels.
    const std::string row_name = page_.title->Text() + ": " + look.title;
    // For the tabs of friends' levels the names are "Community: By Friends" and "My Levels: By
    // Friends". With the tab's title alone they would share a pool, though their rows carry
    // different components.
    tab.sR = art::RecyclingList(panel, {row_name, build_row}, kLevelRowHeight);

    auto& button = art::Tab(bar_, look.title, look.picture).OnClick(buttons_, look.on_click);
    // The state's number is the index, and std::array does not check it, so the states must number
    // 0 to 2. The callback refers to the button itself and not to this TabbedScreen, so it works
    // for as long as the button lives.
    tabs_[static_cast<std::size_t>(state)] = {
        panel, [&button](bool chosen) { button.SetSelected(chosen); }};
    return panel;
  }

 private:
  art::PageBody& page_;
  ui::Rect& bar_;
  Buttons& buttons_;
  std::array<shell::MenuTab, 3>& tabs_;
};

}  // namespace

// Tabs stand in the bar in the order of the Add calls, while their slots in the menu's array
// follow the state. Moving a call therefore changes the looks and not the lookup.
void BuildCommunityLevels(const MenuHalf& half) {
  using enum records::CommunityLevelState;
  Node& panel = *half.menu.CommunityLevelPanel;
  panel.Add<EditorsChoiceController>();
  auto& page = art::Page(panel, "Community", art::Tone::kSecondary);
  page.back->OnClick(half.menu, &shell::MenuController::OnBackButtonClick);

  const std::string nothing = "No levels to show.\nPull down to look again.";
  TabbedScreen<records::CommunityLevelState> screen(page, half.buttons,
                                                    half.menu.CommunityLevelTabs);
  half.lists.PanelContainerTopRated =
      screen.Add<TopRatedController, CommunityLevelTopRatedCallback>(
          TopRated, {"Top Rated", Picture::kStar, &Buttons::OnCommunityTopRated, nothing});
  half.lists.PanelContainerNew = screen.Add<NewLevelsController, CommunityLevelNewCallback>(
      New, {"New", Picture::kLevels, &Buttons::OnCommunityNew, nothing});
  half.lists.PanelContainerCommunityByFriends =
      screen.Add<CommunityByFriendsController, CommunityLevelByFriendsCallback>(
          Friends, {"By Friends", Picture::kFriends, &Buttons::OnCommunityFriends, nothing});
}

void BuildMyLevels(const MenuHalf& half) {
  using enum records::MyLevelState;
  auto& page = art::Page(*half.menu.MyLevelPanel, "My Levels");
  // Goes to the menu's buttons, unlike the community page's back button, which goes to the menu
  // controller itself.
  page.back->OnClick(half.buttons, &Buttons::OnMyLevelBack);

  TabbedScreen<records::MyLevelState> screen(page, half.buttons, half.menu.MyLevelTabs);
  half.lists.PanelContainerCreated = screen.Add<LevelCreatedController, MyLevelCallback>(
      Created, {"Created", Picture::kPencil, &Buttons::OnCreated,
                "Nothing published yet.\nTap Create on the map to build a level."});
  Node& favourites = screen.Add<LevelFavouriteController, MyLevelFavouriteCallback>(
      Favourite, {"Favourite", Picture::kHeart, &Buttons::OnFavourite,
                  "No favourites yet.\nTap the heart on a level to keep it here."});
  // Found through the base type LevelListTab, which holds the field. While shown, the blocker
  // covers the whole tab and takes the touches meant for the list.
  favourites.Get<LevelListTab>().PanelBlocker =
      ui::Add(favourites, "PanelBlocker").Anchor(ui::kCenter).Fill().TakesTouches().Hidden().node();
  half.lists.PanelContainerFavourite = favourites;
  half.lists.PanelContainerByFriends =
      screen.Add<LevelByFriendsController, MyLevelByFriendsCallback>(
          Friends, {"By Friends", Picture::kFriends, &Buttons::OnFriends,
                    "Your friends have not made any levels yet."});
}

}  // namespace scenes
