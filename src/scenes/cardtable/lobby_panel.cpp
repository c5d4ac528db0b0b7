// The card-table lobby's waiting panel, over the table scene.
#include "art/ui/widgets.h"
#include "cardtable/loading_panel.h"
#include "cardtable/private_table_panel.h"
#include "scenes/cardtable/table_scene.h"
#include "shell/launch/loading_manager.h"
#include "shell/launch/main_application.h"

namespace scenes {

using art::Icon;
using art::Tone;
using cardtable::LoadingPanel;
using cardtable::PrivateTablePanel;
using engine::Node;

namespace {

constexpr float kStakeWidth = 146;
constexpr float kLockWidth = 40;
constexpr float kLevelsHeight = 330;
// The scrolling list's own margin at each side, which the headings keep too.
constexpr float kListGutter = 14;

// The four stakes of a level, in columns under the panel's headings.
void BuildLevelRow(Node& node) {
  // As high with the lock as without it.
  constexpr float kRowHeight = 60;
  art::AsListRow(node).Height(kRowHeight);
  for (const char* part : {"Boot", "Blinds", "MaxBet", "PotLimit"}) {
    art::Body(node, "-")
        .Named(part)
        .Width(kStakeWidth)
        .Wrapped(false)
        .Colored(art::palette::kViolet);
  }
  auto& lock = art::Image(node, Icon::kLock, kLockWidth).Named("Locked");
  lock.ink = art::palette::kGrey;
  lock.Hidden();
}

Node& BuildPrivateTablePanel(Node& page) {
  Node& panel = art::Layer(page, "PrivateTable").Hidden();
  auto& levels = panel.Add<PrivateTablePanel>();
  levels.levelRow = {"TableLevel", BuildLevelRow};
  auto& card = art::Dialog(panel, "Private table", art::kDialogWidth + 200);
  card.CloseButton().OnClick(levels, &PrivateTablePanel::Close);
  art::Body(card, "Private tables are played at these stakes.");
  // As the rows lay out their stakes, so that each heading stands over its column.
  auto& headings = art::Row(card, art::kGap).Justify(ui::Align::kStart);
  headings.Padding({art::kScreenMargin + kListGutter, 0});
  for (const char* heading : {"Boot", "Blind rounds", "Highest bet", "Pot limit"}) {
    art::Caption(headings, heading).Width(kStakeWidth);
  }
  art::Spacer(headings).Width(kLockWidth);
  auto& list = art::ScrollList(card).MaxHeight(kLevelsHeight);
  levels.levelList = art::Column(list.Content(), art::kTightGap).Named("Levels").node();
  return panel;
}

}  // namespace

LoadingPanel& BuildLobbyPanel(Node& canvas) {
  Node& page = art::Layer(canvas, LoadingPanel::kName).Hidden();
  // Solid: nothing of the table, nor anything left open at it, reads through the lobby.
  const render::BoxStyle room{.color = engine::Rgb(0x3A2A78), .bottom_color = art::palette::kNight};
  ui::Add<ui::Box>(page, "Backdrop", room).Anchor(ui::kCenter).Fill().TakesTouches();
  auto& lobby = page.Add<LoadingPanel>();
  // On a pane of its own, which gathers the buttons and the waiting chips.
  auto& column = art::Glass(page).Anchor(ui::kCenter).Width(720).Padding({40, 28});
  column.Gap(art::kWideGap);
  art::Headline(column, "Card Tables");

  auto& waiting = art::Stack(column).Height(130);
  lobby.goChipsBg = art::Glass(waiting).Size(120).Named("ChipsBg").node();
  auto& chips = art::Image(waiting, ui::Sprite::Asset("table/chip.svg"), 84).Named("RotatingChips");
  chips.node().Add<shell::Loading>();
  lobby.goRotatingChips = chips.node();

  // Out of sight until there is something to wait for.
  auto& info = art::Glass(column).Named("TextBg").Padding({art::kWideGap, art::kGap}).Hidden();
  lobby.goTextBg = info.node();
  lobby.goTextInfo = art::OutlinedText(info, "Finding you a seat at a table...", art::kBodySize)
                         .Named("TextInfo")
                         .node();

  auto& choices = art::Row(column, art::kGap);
  art::PrimaryButton(choices, "Play now", Icon::kPlay)
      .OnClick(lobby, &LoadingPanel::OnClickJoinPublicTable);
  art::SecondaryButton(choices, "Private table", Icon::kLock)
      .OnClick(lobby, &LoadingPanel::OnPrivateTableBtnClick);
  art::IconButton(choices, "Settings", Icon::kSettings)
      .OnClick(lobby, &LoadingPanel::onClickSettingsBtn);

  auto& rejoin = art::Card(column).Named("Rejoin").Hidden();
  art::Body(rejoin, "You still have a seat at a table. Go back to it?");
  auto& answers = art::Row(rejoin, art::kWideGap);
  art::DangerButton(answers, "No").MinWidth(160).OnClick(lobby, &LoadingPanel::OnRejoinNoBtnClick);
  art::PrimaryButton(answers, "Yes")
      .MinWidth(160)
      .OnClick(lobby, &LoadingPanel::OnRejoinYesBtnClick);
  Node& private_table = BuildPrivateTablePanel(page);
  // The start-up panels that the game controller shows and hides for the lobby.
  if (auto* app = shell::MainApplication::mApp.get()) {
    app->loadingPanel = page;
    app->mainPanel = choices.node();
    app->dialogRejoin = rejoin.node();
    app->dialogMsg = info.node();
    app->createPrivateTablePanel = private_table;
  }
  return lobby;
}

}  // namespace scenes
