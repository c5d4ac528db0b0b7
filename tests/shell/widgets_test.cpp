/*
 * Tries small interface components one at a time on a bare canvas, offline. A test adds a
 * component to a node, hands it the nodes it works on, if any, and then drives it with touches,
 * keys or the mere passing of time. Frames are run in between, so that the components can act
 * before the results are read.
 */
#include "art/ui/widgets.h"
#include "base/files.h"
#include "shell/launch/loading_manager.h"
#include "shell/shell_test.h"
#include "shell/widgets/button_menu.h"
#include "shell/widgets/pointer_widgets.h"
#include "shell/widgets/scroll_bar_position.h"

namespace shell {
namespace {

class Widgets : public testing::Test {
 protected:
  static constexpr engine::Vec2 kMiddle{640, 360};

  GameDriver game{{.network = Network::kOffline, .debug_keys = true}};
  engine::Node& canvas = art::Canvas(engine::SceneRoot(), "Test", 1000);
};

TEST_F(Widgets, ACircleTakesOnlyTouchesInsideItsRadius) {
  engine::Node& box = ui::Add<ui::Box>(canvas, "Round").Size(200);
  box.Add<CircleGraphic>().Radius = 50;
  game.Frame();
  // The box reaches 100 each way, so both points lie in it and only the radius tells them apart:
  // 49 is inside, while 50, on the edge itself, is already out.
  EXPECT_EQ(ui::NodeAt(kMiddle + engine::Vec2(49, 0)), &box);
  EXPECT_NE(ui::NodeAt(kMiddle + engine::Vec2(50, 0)), &box);
}

TEST_F(Widgets, ATooltipLingersAndAPressedTextComesBack) {
  auto& button = art::PrimaryButton(canvas, "Press").Hidden();
  button.node().Add<ButtonPressEventHandler>().ButtonText = button.label->node();
  auto& tooltip = button.node().Add<ButtonTooltip>();
  tooltip.Tooltip = art::Body(canvas, "Tip").Hidden();
  tooltip.TooltipBackground = tooltip.Tooltip->node();
  // Shown only now that both components have their nodes, so neither meets a press half set up.
  button.SetVisible(true);
  const float rest = button.label->node().LocalPosition().y;
  game.Frame();

  game.Press(kMiddle);
  EXPECT_EQ(button.label->node().LocalPosition().y, 2.33f);
  EXPECT_EQ(Reported(game, "User profile_Tooltip clicked"),
            (TextParameters{{"ScreenName", "Home Screen"}, {"TooltipName", "Tip"}}));
  game.MoveTo({5, 360});
  EXPECT_EQ(button.label->node().LocalPosition().y, rest);
  EXPECT_NEAR(game.RunUntil([&] { return !game.Shows("Tip"); }).count(), 0.5, 0.05);
}

TEST_F(Widgets, TheSteppingScrollViewWrapsToItsFirstButton) {
  auto& list = art::ScrollList(canvas);
  auto& stepper = list.node().Add<ScrollBarPosition>();
  for (int i = 0; i < 2; ++i) stepper.buttons.push_back(art::ListRow(list.Content()).node());
  // The first key leads to button 1; with two buttons the next wraps to 0.
  for (const int expected : {1, 0}) {
    game.RunFor(0.5s);
    game.Type("a");
    EXPECT_EQ(stepper.count, expected);
  }
}

TEST_F(Widgets, TheUserLevelButtonNeedsOneWholeRecord) {
  for (const int length : {56, 57}) {
    // The file is written before the new ButtonMenu is added. At 56 characters the record is one
    // short and the button stays disabled.
    base::ReplaceFile(game.DataFolder() + "/puzzleF.txt", std::string(length, '1'));
    auto& button = art::PrimaryButton(canvas, "Mine");
    button.node().Add<ButtonMenu>().userLevelButton = button;
    game.Frame();
    EXPECT_EQ(button.Interactable(), length == 57);
  }
}

TEST_F(Widgets, AFadePanelGoesAwayEachTimeItIsShown) {
  engine::Node& panel = ui::Add<ui::Box>(canvas, "Fade").Hidden();
  panel.Add<FadePanelScript>();
  for (int showing = 0; showing < 2; ++showing) {
    panel.SetActive(true);
    // Opacity is checked before a frame has run: the second showing must start opaque again,
    // whatever the first one left behind.
    EXPECT_EQ(panel.opacity, 1);
    EXPECT_NEAR(game.RunUntil([&] { return !panel.Active(); }).count(), 1, 0.05);
  }
}

}  // namespace
}  // namespace shell
