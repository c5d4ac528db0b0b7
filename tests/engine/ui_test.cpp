/*
 * Builds widgets on a canvas, runs frames or sends touches, then compares screen areas, the order
 * of events or the names of rows. Expected pixels count up from the bottom left of a 1280 by 720
 * stage, and a widget given no anchor sits around its centre, (640, 360). A change to the layout
 * shows in the next frame, so the tests run one before they measure.
 */
#include <gmock/gmock.h>

#include "engine/ui/button.h"
#include "engine/ui/recycling_list.h"
#include "ui_fixture.h"

namespace {

using engine::Node;
using testing::ElementsAre;
using ui::Area;
using ui::Vec2;

using UiLayout = UiFixture;
using UiPointer = UiFixture;

TEST_F(UiLayout, RowsShareTheirRoomAndFollowTheScreen) {
  auto& row = ui::Add(canvas, "Row").Flowing(ui::Flow::kRow).Gap(10).Padding(20);
  row.Anchor(ui::kTopLeft).Width(500);
  auto& fixed = ui::Add(row, "Fixed").Size(100, 60);
  auto& narrow = ui::Add(row, "Narrow").Grow().MaxWidth(50).FillHeight();
  auto& wide = ui::Add(row, "Wide").Grow().Height(20);
  Frame();
  // The tallest child, 60, and twice the padding make the row 100 high. Fixed ends at 120, so
  // Narrow starts at 130 and stops growing at 50 wide; Wide takes the rest, from 190 to the
  // padding at 480.
  EXPECT_EQ(ui::ScreenArea(row), (Area{{0, 620}, {500, 720}}));
  EXPECT_EQ(ui::ScreenArea(narrow), (Area{{130, 640}, {180, 700}}));
  EXPECT_EQ(ui::ScreenArea(wide), (Area{{190, 660}, {480, 680}}));

  fixed.SetVisible(false);
  stage.screen_size = {2560, 1440};
  Frame();
  // Twice the screen doubles every length. Without Fixed and its gap, Narrow spans 20 to 70 and
  // Wide 80 to 480, hence 160 to 960; the row is now only as high as Wide and its padding.
  EXPECT_EQ(ui::ScreenArea(wide), (Area{{160, 1360}, {960, 1400}}));
  EXPECT_TRUE(ui::ScreenArea(fixed).Empty());
}

TEST_F(UiLayout, GridsFillRowByRow) {
  auto& grid = ui::Add(canvas, "Grid").Flowing(ui::Flow::kGrid).Gap(10).Width(210);
  grid.Anchor(ui::kBottomLeft).columns = 2;
  for (int i = 0; i < 3; ++i) ui::Add(grid, "Cell").MinHeight(40);
  Frame();
  // Two columns share 210 less the gap, 100 each. The second cell ends the upper row, and the
  // third starts the lower one.
  EXPECT_EQ(ui::ScreenArea(grid.node().Child(1)), (Area{{110, 50}, {210, 90}}));
  EXPECT_EQ(ui::ScreenArea(grid.node().Child(2)), (Area{{0, 0}, {100, 40}}));
}

TEST_F(UiLayout, TextWrapsThenShrinksThenIsCut) {
  auto& label = ui::Add<ui::Label>(canvas, "Label", "one two three four five six").Width(120);
  label.Wrapped();
  Frame();
  EXPECT_GT(label.Fit().lines.size(), 2u);
  EXPECT_EQ(label.Fit().size, label.style.size);

  // Just a tenth too narrow for the line, which a smaller size can still make up for.
  label.Wrapped(false).Width(label.ContentWidth() * 0.9f);
  Frame();
  EXPECT_LT(label.Fit().size, label.style.size);
  EXPECT_FALSE(label.Fit().cut);

  for (const bool wraps : {false, true}) {
    // Too small for the text even when shrunk, so wrapped or not, one line is left and ends in an
    // ellipsis.
    label.Wrapped(wraps).Size(80, 30);
    Frame();
    EXPECT_TRUE(label.Fit().cut);
    EXPECT_THAT(label.Fit().lines, ElementsAre(testing::EndsWith("…")));
    EXPECT_LE(label.Fit().widths[0], 80.1f);
  }
}

TEST_F(UiPointer, TouchesFollowTransformsCanvasOrderAndHitTests) {
  auto& bar = ui::Add<ui::Box>(canvas, "Bar").Size(200, 20).Offset(100, 0);
  bar.node().SetLocalRotation(engine::Euler(0, 0, 90)).SetScale(2);
  // Turned and doubled, the bar covers x 720 to 760 and y 160 to 560. The point at (800, 360)
  // would hit it only if it were not turned.
  EXPECT_EQ(ui::NodeAt({740, 550}), &bar.node());
  EXPECT_EQ(ui::NodeAt({800, 360}), nullptr);

  auto& above = engine::SceneRoot().AddChild().Add<ui::Canvas>(1);
  auto& disc = ui::Add<ui::Image>(above, "Disc").Fill();
  // The point is measured from the disc's centre: (740, 360) is 100 away and hits, while (740,
  // 550) is about 215 away and falls through to the canvas below.
  disc.rect().hit_test = [](Vec2 point) { return glm::length(point) < 150; };
  EXPECT_EQ(ui::NodeAt({740, 360}), &disc.node());
  EXPECT_EQ(ui::NodeAt({740, 550}), &bar.node());
  disc.SetEnabled(false);
  EXPECT_EQ(ui::NodeAt({740, 360}), &bar.node());

  ui::MoveToPixel(bar, {100, 300});
  Tap({100, 300});
  EXPECT_TRUE(ui::IsPointerOverUi());
  Tap({740, 360});
  EXPECT_FALSE(ui::IsPointerOverUi());
}

TEST_F(UiPointer, OnlyUnhandledClicksReachThePanel) {
  // Clicks have to work while game time stands still.
  engine::SetTimeScale(0);
  std::string clicks;
  auto& panel = ui::Add<ui::Box>(canvas, "Panel").Fill();
  auto& picture = ui::Add<ui::Image>(panel, "Picture").Size(50).Anchor(ui::kLeft);
  auto& button = ui::Add<ui::Button>(panel, "Button").Size(100);
  auto& events = ui::PointerEvents::Of(panel);
  events.Clicked.Subscribe([&] { clicks += "p"; }).Detach();
  button.OnClick([&] {
    clicks += "1";
    // Replaces the listener while it is being called; the new one must first answer the next tap.
    button.RemoveAllListeners().OnClick([&] { clicks += "2"; });
  });

  Tap(button);
  Tap(button);
  // The picture has no listener of its own, so its click goes up to the panel.
  Tap(picture);
  EXPECT_EQ(clicks, "12p");

  Pull(CenterOf(button), {200, 0});
  Lift();
  button.SetInteractable(false);
  // A button that is not interactable still keeps the click from the panel.
  Tap(button);
  events.SetEnabled(false);
  Tap(picture);
  EXPECT_EQ(clicks, "12p");
}

TEST_F(UiPointer, ADragReleasesThePressAndIsNoClick) {
  auto& button = ui::Add<ui::Button>(canvas, "Button").Size(300).OnClick([] { ADD_FAILURE(); });
  auto& events = ui::PointerEvents::Of(button);
  std::vector<std::string> seen;
  base::Subscriptions held;
  for (const auto& [signal, name] : {std::pair{&events.Entered, "enter"},
                                     {&events.Pressed, "down"},
                                     {&events.Released, "up"},
                                     {&events.DragBegan, "begin"},
                                     {&events.Exited, "exit"}}) {
    // The name is copied into the listener, which outlives this pass of the loop.
    held += signal->Subscribe([&seen, name = name] { seen.push_back(name); });
  }
  Vec2 way;
  held += events.DragEnded.Subscribe(
      [&](const ui::PointerEvent& event) { way = event.position - event.press_position; });

  // The button reaches 150 to each side, so the pull ends inside it: the drag alone, not leaving
  // the button, releases the press and rules out the click. Exit comes only with the later move to
  // the corner.
  Pull(CenterOf(button), {80, 0});
  Lift();
  Point(Input::Kind::kPointerMove, {0, 0});
  EXPECT_THAT(seen, ElementsAre("enter", "down", "up", "begin", "exit"));
  EXPECT_EQ(way, Vec2(80, 0));
}

TEST_F(UiPointer, WidgetsMayGoWhileTheyAreTouched) {
  auto& button = ui::Add<ui::Button>(canvas, "Button").Size(100);
  // The button is destroyed from inside its own click.
  button.OnClick([&] { button.node().Destroy(); });
  Tap(button);

  auto& list = ui::ScrollView::Create(canvas, "List", ui::Axis::kVertical).Size(300);
  Pull(CenterOf(list), {0, 50});
  // The list goes in the middle of a drag, so the moves and the release that follow must not reach
  // it. They end at (600, 420), where it used to be.
  list.node().Destroy();
  Point(Input::Kind::kPointerMove, {600, 400});
  Point(Input::Kind::kPointerMove, {600, 420});
  Lift();
  EXPECT_FALSE(ui::IsPointerOverUi());
}

TEST_F(UiPointer, OneToggleOfAGroupStaysOn) {
  auto& group = canvas.node().Add<ui::ToggleGroup>();
  auto& left = ui::Add<ui::Toggle>(canvas, "Left").Size(50).Anchor(ui::kLeft).JoinGroup(group);
  auto& right = ui::Add<ui::Toggle>(canvas, "Right").Size(50).Anchor(ui::kRight).JoinGroup(group);
  // Set before the listeners are added, so that only the taps are recorded.
  left.SetOn(true);
  std::string changes;
  left.OnChange([&](bool on) { changes += on ? "L" : "l"; });
  right.OnChange([&](bool on) { changes += on ? "R" : "r"; });

  Tap(right);
  Tap(right);
  // Left goes off before Right comes on, and the second tap on Right changes nothing, as it would
  // leave the group with none on.
  EXPECT_EQ(changes, "lR");
  EXPECT_EQ(group.Chosen(), &right);
}

struct NamedRow : ui::ListCell {
  void ScrollCellIndex(int index) override { node().name = std::to_string(index); }
};

// Four rows fit exactly.
class UiList : public UiFixture {
 protected:
  UiList() {
    list.Size(400);
    list.RowFilled.Subscribe([this] { ++fills; }).Detach();
  }

  void Show(int count) {
    list.ClearCells();
    list.SetTotalCount(count);
    list.RefillCells();
  }

  // Gives the row nodes that exist now, in child order, by the index each was last filled with.
  std::vector<std::string> Rows() const {
    std::vector<std::string> names;
    for (const auto& row : list.Content().node().Children()) names.push_back(row->name);
    return names;
  }

  ui::RecyclingList& list = ui::RecyclingList::Create(
      canvas, "List", {"Row", [](Node& row) { row.Add<NamedRow>(); }}, 100);
  int fills = 0;
};

TEST_F(UiList, KeepsRowsOnlyForWhatIsInView) {
  Show(2);
  EXPECT_THAT(Rows(), ElementsAre("0", "1"));
  list.SetTotalCount(1000);
  Frame();
  EXPECT_THAT(Rows(), ElementsAre("0", "1", "2", "3"));
  // Two fills from Show and two for the added rows: those already in view are not filled again.
  EXPECT_EQ(fills, 4);
  EXPECT_EQ(list.VerticalNormalizedPosition(), 1);

  list.SetVerticalNormalizedPosition(0);
  Frame();
  EXPECT_THAT(Rows(), ElementsAre("996", "997", "998", "999"));
  EXPECT_NEAR(ui::ScreenArea(*list.RowAt(999)).min.y, ui::ScreenArea(list).min.y, 0.1f);

  list.DeleteRow(*list.RowAt(997));
  RunFor(1s);
  // The rows after the deleted one move down an index, and 995 comes in to keep the view full.
  EXPECT_THAT(Rows(), ElementsAre("995", "996", "997", "998"));
}

TEST_F(UiList, GlidesOnAfterAFlingAndStopsAtTheEnds) {
  Show(1000);
  Pull(CenterOf(list), {0, 150});
  Lift();
  RunFor(3s);
  // The finger accounts for 150 at most; the rest is the glide.
  EXPECT_GT(list.Scrolled(), 400);

  Send({.kind = Input::Kind::kWheel, .wheel = 100});
  RunFor(1s);
  EXPECT_NEAR(list.Scrolled(), 0, 0.01f);
}

TEST_F(UiList, ReadsAboveOneOnlyWhilePulled) {
  // A single row fits in the view and rests at 0, while a long list rests at 1, its top.
  for (const auto& [count, at_rest] : {std::pair{1000, 1.f}, {1, 0.f}}) {
    Show(count);
    EXPECT_EQ(list.VerticalNormalizedPosition(), at_rest);
    Pull(CenterOf(list), {0, -180});
    // Against the 99600 that a thousand rows can scroll, 180 would add less than 0.002, so the
    // part beyond the end must be measured on another scale.
    EXPECT_GT(list.VerticalNormalizedPosition(), 1.2f);
    Lift();
    RunFor(1s);
    EXPECT_EQ(list.VerticalNormalizedPosition(), at_rest);
  }
}

TEST_F(UiList, OnePullRefreshesOnce) {
  Show(1);
  int refreshes = 0;
  const auto subscription = list.ValueChanged.Subscribe([&] {
    // This works because a list of one row rests at 0; a long one would read 1 at rest and pass.
    if (list.VerticalNormalizedPosition() < 1) return;
    ++refreshes;
    // Refills the list from within its own signal with the finger still down; the rest of the pull
    // must not count as another refresh.
    Show(1);
    list.SetVerticalNormalizedPosition(0);
  });
  Pull(CenterOf(list), {0, -180});
  Lift();
  RunFor(1s);
  EXPECT_EQ(refreshes, 1);
}

}  // namespace
