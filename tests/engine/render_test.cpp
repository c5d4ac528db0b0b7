#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <algorithm>

#include "base/files.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame/change.h"
#include "engine/render/frame/flat_pass.h"
#include "engine/render/frame/planner.h"
#include "engine/render/overlay.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "platform/window.h"
#include "stage_fixture.h"

namespace render {
namespace {

using engine::Camera;
using engine::Color;
using engine::Vec2;
using engine::Vec3;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

struct Painter : Overlay {
  explicit Painter(std::function<void(DrawList&)> paint) : paint(std::move(paint)) {}
  void Paint(DrawList& list) override { paint(list); }

  std::function<void(DrawList&)> paint;
};

// Does not keep its picture from one frame to the next, as some systems' windows do not: a frame
// that changes in parts is drawn on a canvas, which is then copied into it.
class ForgetfulWindow : public platform::Window {
 public:
  explicit ForgetfulWindow(platform::Window& window) : window_(window) {}

  void Poll() override { window_.Poll(); }
  void Present(bool drawn) override { window_.Present(drawn); }
  platform::PixelArea Picture() const override { return window_.Picture(); }
  void SetIcon(int width, int height, const void* pixels) override {
    window_.SetIcon(width, height, pixels);
  }
  std::string ClipboardText() const override { return window_.ClipboardText(); }
  void SetClipboardText(const std::string& text) override { window_.SetClipboardText(text); }

 private:
  platform::Window& window_;
};

// A 320 by 180 picture, in which a unit of the scene is 18 pixels.
class Drawing : public StageFixture {
 protected:
  Drawing() { stage.screen_size = {320, 180}; }

  Camera& AddCamera() {
    Camera& camera = engine::SceneRoot().AddChild().SetPosition({0, 0, -10}).Add<Camera>();
    camera.orthographic = true;
    return camera;
  }

  engine::Node& AddSquare(Vec3 position, Material material) {
    engine::Node& node = engine::SceneRoot().AddChild().SetPosition(position).SetScale(2);
    node.Add<MeshRenderer>(QuadMesh(), std::move(material));
    return node;
  }

  // Snow that falls straight down, three units a second, out of a box about `at`.
  void AddSnow(Vec3 at, Emitter snow) {
    snow.loops = snow.prewarmed = true;
    snow.direction = -engine::kUp;
    snow.spread = 0;
    snow.speed = 3;
    engine::SceneRoot().AddChild().SetPosition(at).Add<Particles>(std::move(snow));
  }

  Painter& Paint(std::function<void(DrawList&)> paint) {
    return engine::SceneRoot().AddChild().Add<Painter>(std::move(paint));
  }

  // From the bottom left, as the pointer counts.
  Pixel At(Vec2 pixel) {
    renderer->Draw(stage);
    return renderer->Screenshot().At(pixel.x, 179 - static_cast<int>(pixel.y));
  }

  // What the window shows, where the software renderer draws scenes with one sample a pixel.
  Pixel Shown(Vec2 pixel) {
    renderer->Draw(stage);
    Pixel seen;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(pixel.x, pixel.y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &seen);
    seen.a = 255;
    return seen;
  }

  // All that the window shows.
  static std::vector<Pixel> WindowPixels() {
    std::vector<Pixel> pixels(320 * 180);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, 320, 180, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    for (Pixel& pixel : pixels) pixel.a = 255;
    return pixels;
  }

  // Of what the window shows, the pixels that a whole new picture draws otherwise.
  std::size_t PixelsUnlikeAWholePicture() { return PixelsUnlikeAWholePicture(*renderer); }
  std::size_t PixelsUnlikeAWholePicture(Renderer& drawing) {
    const std::vector<Pixel> shown = WindowPixels();
    window->PictureLost.Raise();
    EXPECT_TRUE(drawing.Draw(stage));
    const std::vector<Pixel> whole = WindowPixels();
    std::size_t differ = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) differ += shown[i] != whole[i];
    return differ;
  }

  std::unique_ptr<platform::Window> window =
      platform::OpenWindow({.width = 320, .height = 180, .hidden = true});
  std::unique_ptr<Renderer> renderer = MakeGlRenderer(*window);
};

TEST_F(Drawing, AMeshShowsWhereItsCameraSaysAndTheNearestWins) {
  Camera& camera = AddCamera();
  engine::Node& near = AddSquare({4, 2, 0}, Unlit(kRed));
  AddSquare({4, 2, 1}, Unlit(kGreen));
  const Vec2 pixel = camera.WorldToScreen({4, 2, 0});

  EXPECT_EQ(At(pixel), ToPixel(kRed));
  EXPECT_EQ(Shown(pixel), ToPixel(kRed));
  EXPECT_EQ(At({160, 90}), ToPixel(engine::kBlack));
  near.opacity = 0.5f;
  EXPECT_NEAR(At(pixel).g, 128, 2);
  near.Get<MeshRenderer>().SetEnabled(false);
  EXPECT_EQ(At(pixel), ToPixel(kGreen));

  // Glass laid beneath the solids shows only where no solid is, however near it is.
  AddSquare({4, 3, -1}, {.tint = kBlue, .lit = false, .blend = Blend::kAlpha, .beneath = true});
  EXPECT_EQ(At(pixel), ToPixel(kGreen));
  EXPECT_EQ(At(camera.WorldToScreen({4, 3.5f, 0})), ToPixel(kBlue));
  EXPECT_EQ(Shown(pixel), ToPixel(kGreen));
  EXPECT_EQ(Shown(camera.WorldToScreen({4, 3.5f, 0})), ToPixel(kBlue));
}

// A glaze laid on a solid's own surface shows over it, in the window's first frame as in a
// photograph.
TEST_F(Drawing, AGlazeOnASurfaceShowsOverItFromTheFirstFrame) {
  Camera& camera = AddCamera();
  AddSquare({4, 2, 0}, Unlit(kRed));
  AddSquare({4, 2, 0}, Unlit(kGreen, Blend::kAlpha));
  const Vec2 pixel = camera.WorldToScreen({4, 2, 0});

  EXPECT_EQ(Shown(pixel), ToPixel(kGreen));
  EXPECT_EQ(At(pixel), ToPixel(kGreen));
}

// A long strip runs far out of sight on both sides, red to the left of x = 0 and green to its
// right; only the parts that are in sight are drawn, and those whole.
TEST_F(Drawing, AMeshThatReachesOutOfSightShowsAllThatIsInSight) {
  Camera& camera = AddCamera();
  Geometry strip;
  for (int x = -200; x < 200; ++x) {
    const Pixel color = ToPixel(x < 0 ? kRed : kGreen);
    const std::uint32_t first = strip.NextIndex();
    for (const Vec2 corner : {Vec2(0, -1), Vec2(0, 1), Vec2(1, 1), Vec2(1, -1)}) {
      strip.vertices.push_back({.position = {x + corner.x, corner.y, 0}, .color = color});
    }
    strip.AddQuad(first, first + 1, first + 2, first + 3);
  }
  const auto mesh = std::make_shared<const Mesh>(std::move(strip));
  ASSERT_GT(mesh->Parts().size(), 4u);
  engine::SceneRoot().AddChild().Add<MeshRenderer>(mesh, Unlit(engine::kWhite));

  for (const Vec2 pixel : {Vec2(0.5f, 90), Vec2(159, 90), Vec2(161, 73), Vec2(319.5f, 100)}) {
    EXPECT_EQ(At(pixel), ToPixel(pixel.x < 160 ? kRed : kGreen)) << pixel.x;
  }
  camera.node().SetPosition({195, 0, -10});
  EXPECT_EQ(At({0.5f, 90}), ToPixel(kGreen));
  EXPECT_EQ(At({319.5f, 90}), ToPixel(engine::kBlack));
  EXPECT_EQ(At({160, 120}), ToPixel(engine::kBlack));
}

TEST_F(Drawing, CamerasAndOverlaysStackInOrder) {
  Camera& top = AddCamera();
  top.order = 1;
  top.clear = Camera::Clear::kDepthOnly;
  top.layers = engine::LayerMask(1);
  Camera& bottom = AddCamera();
  bottom.layers = engine::LayerMask(0);
  AddSquare({0, 0, 5}, Unlit(kRed)).SetLayer(1);
  AddSquare({0, 0, 0}, Unlit(kGreen)).SetScale(8);
  Painter& band = Paint([](DrawList& list) { list.AddBox({{0, 80}, {320, 100}}, {kBlue}); });

  band.camera = bottom;
  EXPECT_EQ(At({160, 90}), ToPixel(kRed));
  // The later scene lies farther off, and is shown over the nearer one all the same.
  EXPECT_EQ(Shown({160, 90}), ToPixel(kRed));
  EXPECT_EQ(At({200, 90}), ToPixel(kBlue));
  EXPECT_EQ(At({200, 130}), ToPixel(kGreen));
  band.camera = nullptr;
  EXPECT_EQ(At({160, 90}), ToPixel(kBlue));
}

TEST_F(Drawing, BackgroundsAndScenesHaveSmoothEdgesAndLeaveNoTrail) {
  AddCamera();
  engine::Node& sky = AddSquare({0, 0, 0}, Unlit(kBlue)).SetScale(8);
  sky.Get<MeshRenderer>().sorting_layer = SortingLayer::kBackground;
  // Its right edge runs through the middle of a pixel.
  engine::Node& square = AddSquare({0.5f / 18, 0, 0}, Unlit(kRed));

  EXPECT_EQ(At({231, 90}), ToPixel(kBlue));
  EXPECT_NEAR(At({232, 90}).b, 128, 8);
  EXPECT_EQ(At({233, 90}), ToPixel(engine::kBlack));
  EXPECT_NEAR(At({178, 90}).r, 128, 2);
  EXPECT_NEAR(At({178, 90}).b, 128, 2);
  square.SetPosition({-0.5f, 0, 1});
  EXPECT_EQ(At({172, 90}), ToPixel(kBlue));
  EXPECT_EQ(At({160, 90}), ToPixel(kRed));
}

TEST_F(Drawing, FlatShapesAreRoundedClippedAndFilledClockwise) {
  Paint([](DrawList& list) {
    list.AddBox({{0, 0}, {100, 100}}, {.color = kRed, .corners = kRound, .fill = {0.75f}});
    list.state.clip = Rect{{200, 0}, {250, 180}};
    list.AddBox({{150, 0}, {300, 100.5f}}, {kGreen});
  });

  EXPECT_EQ(At({70, 70}), ToPixel(kRed));
  EXPECT_EQ(At({30, 30}), ToPixel(kRed));
  EXPECT_EQ(At({30, 70}), ToPixel(engine::kBlack));
  EXPECT_EQ(At({95, 95}), ToPixel(engine::kBlack));
  EXPECT_EQ(At({249, 50}), ToPixel(kGreen));
  EXPECT_EQ(At({250, 50}), ToPixel(engine::kBlack));
  EXPECT_NEAR(At({220, 100}).g, 128, 3);
}

// A circle's edge is two rings of points, a pixel apart. Each ring follows the true circle to a
// fifth of a pixel, between its points as well as at them, with few enough points to be cheap.
TEST(FlatShapes, FollowTheirCurvesClosely) {
  constexpr float kRadius = 100;
  constexpr float kTolerance = 0.2f;
  constexpr Vec2 kCenter{500, 500};
  DrawList list;
  list.AddBox(Rect::Around(kCenter, Vec2(2 * kRadius)), {.corners = kRound});
  Frame frame{.size = {1000, 1000}};
  GlyphAtlas atlas;
  AddFlatPass(list, frame, atlas);

  for (const float ring : {kRadius - 0.5f, kRadius + 0.5f}) {
    std::vector<Vec2> points;
    for (const Vertex& vertex : frame.geometry.vertices) {
      const Vec2 point = Vec2(vertex.position) - kCenter;
      if (std::abs(glm::length(point) - ring) < 0.45f) points.push_back(point);
    }
    EXPECT_LE(points.size(), 48u);
    std::ranges::sort(points, {}, [](Vec2 p) { return std::atan2(p.y, p.x); });
    for (std::size_t i = 0; i < points.size(); ++i) {
      const Vec2 middle = (points[i] + points[(i + 1) % points.size()]) / 2.f;
      EXPECT_NEAR(glm::length(points[i]), ring, kTolerance);
      EXPECT_NEAR(glm::length(middle), ring, kTolerance) << "between points " << i;
    }
  }
}

// Rays that turn slowly behind a dialog are drawn as shapes that move of their own: apart from
// the shapes beside them, and never as motion to follow, however far their corners go.
TEST(FlatShapes, ThoseThatMoveOfTheirOwnAreNeverFollowed) {
  const auto paint = [](float turned) {
    DrawList list;
    list.state.ambient = true;
    list.AddBox({{100 + turned, 100}, {140 + turned, 110}}, {});
    list.state.ambient = false;
    list.AddBox({{300, 100}, {340, 110}}, {});
    Frame frame{.size = {640, 360}};
    GlyphAtlas atlas;
    AddFlatPass(list, frame, atlas);
    return frame;
  };
  const Frame before = paint(0);
  ASSERT_EQ(before.passes.size(), 1u);
  ASSERT_EQ(before.passes[0].calls.size(), 2u);
  EXPECT_TRUE(before.passes[0].calls[0].ambient);
  EXPECT_FALSE(before.passes[0].calls[1].ambient);
  const Change change = CompareFrames(before, paint(30));
  EXPECT_FALSE(change.None());
  EXPECT_EQ(change.farthest_travel, 0);
}

// The shapes over the last scene are drawn once while they hold still, and then laid again.
TEST_F(Drawing, AStillLayerIsLaidAgainAsItWasDrawnAndFollowsEachChange) {
  AddCamera();
  engine::Node& square = AddSquare({0, 0, 0}, Unlit(kRed));
  Color band = kBlue.WithAlpha(0.5f);
  Paint([&](DrawList& list) {
    list.AddBox({{0, 80}, {320, 100}}, {.color = band, .corners = kRound});
    list.AddText({10, 120}, "Still", {.size = 40, .color = kGreen});
  });
  Planner planner;
  const auto unchanged = [&] { return planner.PlanScreen({320, 180}).layer->unchanged; };
  // What the window shows, from the bottom left, beside what a drawing of all of it shows.
  const auto shown = [&](Vec2 pixel) {
    const Pixel seen = Shown(pixel);
    return std::pair(seen, renderer->Screenshot().At(pixel.x, 179 - static_cast<int>(pixel.y)));
  };
  const auto near = [](Pixel a, Pixel b) {
    return std::abs(a.r - b.r) <= 1 && std::abs(a.g - b.g) <= 1 && std::abs(a.b - b.b) <= 1;
  };

  EXPECT_FALSE(unchanged());
  EXPECT_TRUE(unchanged());
  for (int frame = 0; frame < 4; ++frame) {
    square.SetPosition({frame * 0.5f, 0, 0});
    for (const Vec2 pixel : {Vec2(160 + frame * 9, 90), Vec2(20, 90), Vec2(25, 135)}) {
      const auto [seen, drawn] = shown(pixel);
      EXPECT_TRUE(near(seen, drawn)) << frame << " " << pixel.x;
    }
  }
  EXPECT_NEAR(shown({169, 90}).first.r, 128, 2);
  EXPECT_TRUE(unchanged());
  band = kGreen;
  EXPECT_FALSE(unchanged());
  for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(shown({169, 90}).first, ToPixel(kGreen));
  EXPECT_TRUE(unchanged());
  // A screenshot of the change comes before the window's next frame.
  band = kRed;
  EXPECT_EQ(renderer->Screenshot().At(169, 89), ToPixel(kRed));
  for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(shown({169, 90}).first, ToPixel(kRed));
}

// While the pointer is held, every frame is planned, and slow change waits for the slower pace. A
// change of the still layer in a frame left undrawn shows in the next one drawn, although that
// one finds the layer as it was in the frame before.
TEST_F(Drawing, AChangeOfTheLayerInAFrameLeftUndrawnShowsInTheNext) {
  AddCamera();
  engine::Node& drifting = AddSquare({0, 0, 0}, Unlit(kRed));
  drifting.Get<MeshRenderer>().ambient = true;
  Color band = kBlue;
  Paint([&](DrawList& list) { list.AddBox({{0, 140}, {320, 170}}, {.color = band}); });
  using Kind = platform::InputEvent::Kind;
  engine::Input().Feed({Kind::kPointerDown, 5, 5});
  engine::Input().BeginFrame();
  ASSERT_FALSE(engine::Input().Quiet());

  float x = 0;
  const auto draw = [&] {
    drifting.SetPosition({x += 0.25f, 0, 0});
    return renderer->Draw(stage);
  };
  for (int frame = 0; frame < 30; ++frame) draw();
  while (!draw()) {
  }
  band = kGreen;
  EXPECT_FALSE(draw());
  EXPECT_TRUE(draw());
  Pixel seen;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glReadPixels(20, 155, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &seen);
  seen.a = 255;
  EXPECT_EQ(seen, ToPixel(kGreen));
  engine::Input().Feed({Kind::kPointerUp, 5, 5});
  engine::Input().BeginFrame();
}

// Slow change of the still layer lags behind, as all slow change does, while a square is drawn,
// far from the layer or behind it, where the layer is laid about it from its sheet. Once the square
// has moved briskly and come to rest, the layer is drawn where it now stands, and stays so: the
// sheet kept nothing of where it lagged.
TEST_F(Drawing, AStillLayerThatLagsIsCaughtUpOnceFollowedMotionEnds) {
  struct Square {
    Vec2 from;
    float drift;
  };
  for (const Square square : {Square{{-6, 0}, 0.1f}, Square{{4, 4.3f}, 0.02f}}) {
    const std::unique_ptr<Renderer> drawing = MakeGlRenderer(*window);
    AddCamera();
    engine::Node& drifting = AddSquare({square.from, 0}, Unlit(kRed));
    float left = 250;
    Paint([&](DrawList& list) { list.AddBox({{left, 140}, {300, 170}}, {.color = kBlue}); });
    float x = square.from.x;
    const auto step = [&](float by) {
      drifting.SetPosition({x += by, square.from.y, 0});
      drawing->Draw(stage);
    };
    for (int frame = 0; frame < 40; ++frame) step(square.drift);
    left = 250.5f;  // Less than a pixel.
    for (int frame = 0; frame < 6; ++frame) step(0.1f);
    step(2);
    for (int frame = 0; frame < Pacer::kLivelyFrames + 8; ++frame) step(0);
    // Half of the pixel is the bar's.
    EXPECT_NEAR(WindowPixels()[155 * 320 + 250].b, drawing->Screenshot().At(250, 24).b, 2)
        << square.from.y;
    EXPECT_EQ(PixelsUnlikeAWholePicture(*drawing), 0u) << square.from.y;
    engine::SceneRoot().DestroyChildren();
    Frame();
  }
}

// Where little changes, only that part of the window is drawn anew, and it shows what a whole new
// picture would; a screen that holds still is not drawn at all.
TEST_F(Drawing, APartDrawnAnewShowsWhatTheWholeWould) {
  Camera& camera = AddCamera();
  AddSquare({-4, 2, 0}, Unlit(kRed));
  engine::Node& moving = AddSquare({4, -2, 0}, Unlit(kGreen));
  Paint([](DrawList& list) { list.AddText({10, 150}, "Part", {.size = 30, .color = kBlue}); });

  for (int frame = 0; frame < 3; ++frame) renderer->Draw(stage);
  EXPECT_FALSE(renderer->Draw(stage));
  for (const float x : {4.5f, 5.f, 5.5f}) {
    moving.SetPosition({x, -2, 0});
    EXPECT_TRUE(renderer->Draw(stage));
  }
  const std::vector<Pixel> part = WindowPixels();
  const Vec2 middle = camera.WorldToScreen({5.5f, -2, 0});
  EXPECT_EQ(part[static_cast<int>(middle.y) * 320 + static_cast<int>(middle.x)], ToPixel(kGreen));
  window->PictureLost.Raise();
  EXPECT_TRUE(renderer->Draw(stage));
  EXPECT_EQ(WindowPixels(), part);
}

// A strip of thin columns across the view, each of its own colour, in many runs of triangles.
MeshPtr Columns(float low, float high, int shade) {
  Geometry strip;
  for (int column = 0; column < 400; ++column) {
    const float x = -10 + column * 0.05f;
    const Pixel color{static_cast<std::uint8_t>(column / 2), static_cast<std::uint8_t>(shade),
                      static_cast<std::uint8_t>(255 - column / 2), 255};
    const std::uint32_t first = strip.NextIndex();
    for (const Vec2 corner : {Vec2(0, low), Vec2(0, high), Vec2(0.05f, high), Vec2(0.05f, low)}) {
      strip.vertices.push_back({.position = {x + corner.x, corner.y, 0}, .color = color});
    }
    strip.AddQuad(first, first + 1, first + 2, first + 3);
  }
  return std::make_shared<const Mesh>(std::move(strip));
}

// A sky of such columns that fills the view, on its own node or on `node`.
MeshRenderer& AddColumnSky(engine::Node& node = engine::SceneRoot().AddChild()) {
  auto& sky = node.Add<MeshRenderer>(Columns(-6, 6, 40), Unlit());
  sky.sorting_layer = SortingLayer::kBackground;
  sky.fills_view = true;
  return sky;
}

// Under a sky that fills the view, which lays the farthest depth as it is drawn so that no part is
// cleared first, or under one that does not; straight into a window that keeps its picture, or on
// a canvas.
class PartsOfThePicture : public Drawing,
                          public testing::WithParamInterface<std::tuple<bool, bool>> {};

// Two things that move in far corners are drawn anew apart, each with only what reaches into it:
// a sky and a band in many runs of triangles, of which a part needs few, and text. One moves off
// the band, which must show again where it stood.
TEST_P(PartsOfThePicture, FarApartShowWhatTheWholeWould) {
  const auto [sky_fills_view, window_keeps_picture] = GetParam();
  ForgetfulWindow forgetful(*window);
  platform::Window& shown = window_keeps_picture ? *window : forgetful;
  const std::unique_ptr<Renderer> drawing = MakeGlRenderer(shown);
  AddCamera();
  const MeshPtr sky = Columns(-6, 6, 40);
  const MeshPtr band = Columns(-1, 1.5f, 200);
  ASSERT_GT(sky->Parts().size(), 4u);
  auto& behind = engine::SceneRoot().AddChild().Add<MeshRenderer>(sky, Unlit(engine::kWhite));
  behind.sorting_layer = SortingLayer::kBackground;
  behind.fills_view = sky_fills_view;
  engine::SceneRoot().AddChild().Add<MeshRenderer>(band, Unlit(engine::kWhite));
  engine::Node& left = AddSquare({-7, 3, -1}, Unlit(kRed));
  engine::Node& right = AddSquare({7, 0, -1}, Unlit(kGreen));
  right.SetScale(0.5f);
  Paint([](DrawList& list) { list.AddText({120, 20}, "Parts", {.size = 24, .color = kBlue}); });

  for (int frame = 0; frame < 3; ++frame) drawing->Draw(stage);
  for (int frame = 1; frame <= 4; ++frame) {
    left.SetPosition({-7 + 0.3f * frame, 3 - 0.1f * frame, -1});
    right.SetPosition({7, 0.3f * frame, -1});
    EXPECT_TRUE(drawing->Draw(stage));
  }
  const std::vector<Pixel> parts = WindowPixels();
  shown.PictureLost.Raise();
  EXPECT_TRUE(drawing->Draw(stage));
  const std::vector<Pixel> whole = WindowPixels();
  // A canvas rounds blended edges a little otherwise.
  const auto near = [](Pixel a, Pixel b) {
    return std::abs(a.r - b.r) <= 1 && std::abs(a.g - b.g) <= 1 && std::abs(a.b - b.b) <= 1;
  };
  std::size_t far_off = 0;
  for (std::size_t i = 0; i < parts.size(); ++i) far_off += !near(parts[i], whole[i]);
  EXPECT_EQ(far_off, 0u);
}

INSTANTIATE_TEST_SUITE_P(SkiesAndWindows, PartsOfThePicture,
                         testing::Combine(testing::Bool(), testing::Bool()));

// Snow falls over a still scene in which one square creeps along, and for a moment the sky drifts
// too: the parts drawn anew at the slower pace show what a whole new picture would. Some flakes
// fall behind a square that stands nearer, and a pane that stands nearer still is drawn over them.
TEST_F(Drawing, SnowOverAStillSceneShowsWhatTheWholeWould) {
  AddCamera();
  engine::Node& heaven = engine::SceneRoot().AddChild();
  AddColumnSky(heaven);
  engine::SceneRoot().AddChild().Add<MeshRenderer>(Columns(-1, 1.5f, 200), Unlit());
  AddSquare({-4, 1, -2}, Unlit(kRed));
  engine::Node& creeping = AddSquare({2, -3, 0}, Unlit(kGreen));
  AddSquare({5, 2, -3}, Unlit(kBlue.WithAlpha(0.5f), Blend::kAlpha));
  AddSnow({0, 5, -1}, {.rate = 8, .lifetime = 3, .box = {18, 1, 0}, .size = 0.5f});
  Paint([](DrawList& list) { list.AddText({120, 20}, "Snow", {.size = 24, .color = kBlue}); });

  // Until a frame is drawn, at the slower pace, in which it is not planned at every one.
  bool drawn = false;
  for (int frame = 0; frame < 160 || !drawn; ++frame) {
    Frame();
    creeping.SetPosition({-6 + 0.07f * static_cast<float>(frame), -3, 0});
    if (frame >= 60 && frame < 66)
      heaven.SetPosition({0.07f * static_cast<float>(frame - 59), 0, 0});
    drawn = renderer->Draw(stage);
  }
  EXPECT_EQ(PixelsUnlikeAWholePicture(), 0u);
}

// A panel over the scene, standing upright or leaning, and solid or letting some of it through.
struct Panel {
  float opacity = 1;
  float lean = 0;  // Radians.
  // Where it starts to fall: behind the middle, or the corner outside the rounded one.
  Vec3 snow{0, 1, -1};
  Vec3 snow_box{3, 0.2f, 0};
  bool hides = true;
};

class SnowBehindAPanel : public Drawing, public testing::WithParamInterface<Panel> {};

// Snow that falls only behind the middle of a solid panel changes no pixel that shows, and no frame
// is drawn for it. Behind a panel that lets the scene through, one that leans off the pixel grid,
// or a rounded corner, it is drawn; whatever is drawn shows what a whole new picture would.
TEST_P(SnowBehindAPanel, IsDrawnOnlyWhereItShows) {
  const Panel panel = GetParam();
  AddCamera();
  AddColumnSky();
  AddSnow(panel.snow, {.rate = 20,
                       .lifetime = 0.6f,
                       .box = panel.snow_box,
                       .spin = {-200, 200},
                       .shape = QuadMesh(),
                       .size = 0.15f});
  Paint([panel](DrawList& list) {
    const Vec2 middle{160, 90};
    list.state.opacity = panel.opacity;
    list.state.transform = {.x_axis = {std::cos(panel.lean), std::sin(panel.lean)},
                            .y_axis = {-std::sin(panel.lean), std::cos(panel.lean)},
                            .origin = middle};
    list.AddBox(Rect::Around({0, 0}, {200, 100}),
                {.color = engine::kWhite, .corners = 40, .border = 3, .border_color = kBlue});
  });

  // Until the panel is laid from its sheet.
  for (int frame = 0; frame < 10; ++frame) {
    Frame();
    renderer->Draw(stage);
  }
  // Ending on a frame drawn, where any is.
  int drawn = 0;
  bool last_drawn = false;
  for (int frame = 0; frame < 60 || (drawn > 0 && !last_drawn); ++frame) {
    Frame();
    last_drawn = renderer->Draw(stage);
    drawn += last_drawn;
  }
  if (panel.hides) {
    EXPECT_EQ(drawn, 0);
  } else {
    EXPECT_GT(drawn, 10);
  }
  EXPECT_EQ(PixelsUnlikeAWholePicture(), 0u);
}

INSTANTIATE_TEST_SUITE_P(SolidSeeThroughLeaningAndRounded, SnowBehindAPanel,
                         testing::Values(Panel{}, Panel{.opacity = 0.95f, .hides = false},
                                         Panel{.lean = 0.05f, .hides = false},
                                         Panel{.snow = {-4.9f, 2.3f, -1},
                                               .snow_box = {0.1f, 0.05f, 0},
                                               .hides = false}));

// While snow falls beside it, a square creeps behind a solid panel, which hides it. Once the panel
// goes, the square shows where it now stands, not where it stood when the panel came.
TEST_F(Drawing, WhatMovedBehindAPanelShowsOnceItGoes) {
  AddCamera();
  AddColumnSky();
  engine::Node& hidden = AddSquare({-1, 0, 0}, Unlit(kRed));
  AddSnow({-7, 3, -1},
          {.rate = 20, .lifetime = 0.6f, .box = {2, 0.2f, 0}, .shape = QuadMesh(), .size = 0.15f});
  bool panel = true;
  Paint([&panel](DrawList& list) {
    list.AddText({250, 10}, "Snow", {.size = 16, .color = kBlue});
    if (panel) list.AddBox(Rect::Around({160, 90}, {200, 100}), {.color = engine::kWhite});
  });

  for (int frame = 0; frame < 60; ++frame) {
    Frame();
    if (frame < 40) hidden.SetPosition({-1 + 0.06f * static_cast<float>(frame), 0, 0});
    renderer->Draw(stage);
  }
  panel = false;
  for (bool drawn = false; !drawn;) {
    Frame();
    drawn = renderer->Draw(stage);
  }
  EXPECT_EQ(PixelsUnlikeAWholePicture(), 0u);
}

// Snow falls behind a square that stands nearer, while something far off recedes: the scene fits
// its depths anew in each frame, and no flake shows through the square.
TEST_F(Drawing, SnowBehindASquareStaysBehindWhileTheDepthsAreFittedAnew) {
  AddCamera();
  AddColumnSky();
  AddSquare({0, 0, -1}, Unlit(kRed)).SetScale(6);
  engine::Node& receding = AddSquare({7, 4, 1}, Unlit(kBlue));
  AddSnow({0, 2.5f, 0}, {.rate = 40, .lifetime = 1.5f, .box = {8, 0.2f, 0}, .size = 0.3f});

  bool drawn = false;
  for (int frame = 0; frame < 120 || !drawn; ++frame) {
    Frame();
    receding.SetPosition({7, 4, 1 + 0.1f * static_cast<float>(frame)});
    drawn = renderer->Draw(stage);
  }
  EXPECT_EQ(PixelsUnlikeAWholePicture(), 0u);
}

// A square darts to and fro through falling sparks, while another creeps: every other frame draws
// only the darting one, and holds the sparks and the creeping one back, where they reach into the
// parts drawn too. Once all stops and the sparks are gone, no spark or edge is left behind.
TEST_F(Drawing, WhatIsHeldBackWhileMotionIsFollowedLeavesNothingBehind) {
  AddCamera();
  AddColumnSky();
  engine::Node& darting = AddSquare({0, 0, -1}, Unlit(kRed));
  darting.SetScale(1.5f);
  engine::Node& creeping = AddSquare({-6, -3, 0}, Unlit(kGreen));
  // They fly along the darting square's way, faster than it.
  engine::Node& sparks = engine::SceneRoot().AddChild().SetPosition({-1, 0.5f, -2});
  sparks.Add<Particles>(Emitter{.rate = 60,
                                .loops = true,
                                .prewarmed = true,
                                .lifetime = {0.1f, 0.3f},
                                .box = {1, 1.5f, 0},
                                .direction = engine::kRight,
                                .spread = 0,
                                .speed = {30, 60},
                                .size = 0.5f});

  for (int frame = 0; frame < 150; ++frame) {
    Frame();
    darting.SetPosition({-6 + 0.4f * static_cast<float>(frame % 30), 0.5f, -1});
    creeping.SetPosition({-6 + 0.03f * static_cast<float>(frame), -3, 0});
    renderer->Draw(stage);
  }
  sparks.SetActive(false);
  for (int frame = 0; frame < 40; ++frame) {
    Frame();
    renderer->Draw(stage);
  }
  EXPECT_EQ(PixelsUnlikeAWholePicture(), 0u);
}

// A strip being swiped under a still bar leaves the bar on the sheet, and only the strip is drawn.
TEST_F(Drawing, AnOverlayThatMovesLeavesTheStillOnesAboveItToTheSheet) {
  AddCamera();
  float strip_left = 0;
  Paint([&](DrawList& list) {
    list.AddBox({{strip_left, 20}, {strip_left + 60, 60}}, {.color = kGreen});
  });
  Painter& bar = Paint([](DrawList& list) { list.AddBox({{0, 40}, {320, 50}}, {.color = kBlue}); });
  bar.sort_order = 1;
  Planner planner;
  const auto plan = [&] { return *planner.PlanScreen({320, 180}).layer; };

  plan();
  for (int frame = 1; frame < 4; ++frame) {
    strip_left = 10.f * frame;
    const render::Frame& planned = planner.PlanScreen({320, 180});
    EXPECT_EQ(planned.layer->unchanged, frame > 1) << frame;
    EXPECT_EQ(planned.layer->first_pass, planned.passes.size() - 1) << frame;
  }
  // Each frame, the strip is where it is now and the bar still over it.
  for (int frame = 0; frame < 4; ++frame) {
    strip_left = 100.f + 10 * frame;
    EXPECT_EQ(Shown({strip_left + 5, 30}), ToPixel(kGreen)) << frame;
    EXPECT_EQ(Shown({strip_left - 5, 30}), ToPixel(engine::kBlack)) << frame;
    EXPECT_EQ(Shown({strip_left + 5, 45}), ToPixel(kBlue)) << frame;
  }
  // Once the bar moves too, all of it is drawn as it is.
  bar.sort_order = -1;
  EXPECT_FALSE(plan().unchanged);
  EXPECT_EQ(Shown({strip_left + 5, 45}), ToPixel(kGreen));
}

// Eyes that blink on a still face change the picture, but are no motion to follow.
TEST_F(Drawing, WhatMovesOfItsOwnIsNeverFollowed) {
  AddCamera();
  engine::Node& eyes = AddSquare({0, 0, 0}, render::Unlit(kRed));
  render::Planner planner;
  const render::Frame open = planner.PlanScreen({320, 180});
  for (const bool ambient : {false, true}) {
    eyes.Get<render::MeshRenderer>().ambient = ambient;
    eyes.SetScale({2, 0.3f, 1}).SetPosition({0, 3, 0});
    const render::Frame shut = planner.PlanScreen({320, 180});
    eyes.SetScale(2).SetPosition({0, 0, 0});
    const render::Change change = render::CompareFrames(open, shut);
    EXPECT_FALSE(change.None());
    EXPECT_EQ(change.farthest_travel == 0, ambient);
  }
}

TEST_F(Drawing, PicturesAndTextAreUpright) {
  const TexturePtr flag = Texture::FromSvg(
      R"(<svg width="2" height="2"><rect width="2" height="1" fill="#00f"/></svg>)");
  Paint([&](DrawList& list) {
    list.AddPicture({{0, 0}, {100, 100}}, flag);
    list.AddText({150, 20}, "L", {.size = 200, .color = kRed});
  });

  EXPECT_EQ(At({50, 53}), ToPixel(kBlue));
  EXPECT_EQ(At({50, 47}), ToPixel(engine::kBlack));
  EXPECT_EQ(At({230, 30}), ToPixel(kRed));
  EXPECT_EQ(At({230, 150}), ToPixel(engine::kBlack));
}

// A letter under a heap of marks above and below draws no further out of its label's box than a
// few marks over a capital would, so it stays out of the rows around it.
TEST_F(Drawing, ALabelsInkStaysInItsRow) {
  constexpr float kSize = 96;
  auto& canvas = engine::SceneRoot().AddChild().Add<ui::Canvas>();
  std::string heap = "Ana";
  for (int i = 0; i < 40; ++i) heap += "\u0301\u0316";
  auto& label = ui::Add<ui::Label>(canvas, "Name", heap + " Bo")
                    .Size(600, kSize * 1.25f)
                    .FontSize(kSize)
                    .Colored(kRed);
  Frame();
  renderer->Draw(stage);
  const Image shot = renderer->Screenshot();
  float top = -INFINITY;
  float bottom = INFINITY;
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      if (shot.At(x, y).r < 100) continue;
      top = std::max(top, 180.f - y);
      bottom = std::min(bottom, 179.f - y);
    }
  }
  const ui::Area box = ui::ScreenArea(label.node());
  ASSERT_EQ(label.Fit().size, kSize);
  const float room = 0.3f * box.Size().y / 1.25f;
  ASSERT_LT(bottom, top) << "nothing was drawn";
  EXPECT_LE(top, box.max.y + room);
  EXPECT_GE(bottom, box.min.y - room);
}

TEST_F(Drawing, ADisabledCameraCapturesWithoutTouchingTheScreen) {
  Camera& camera = AddCamera();
  camera.SetEnabled(false);
  camera.background = kBlue;
  AddSquare({4, 4, 0}, Unlit(kRed));

  const Image picture = renderer->Capture(camera, 50, 50);
  EXPECT_EQ(picture.At(45, 5), ToPixel(kRed));
  EXPECT_EQ(picture.At(45, 45), ToPixel(kBlue));
  EXPECT_EQ(At({10, 10}), ToPixel(engine::kBlack));
}

TEST_F(StageFixture, ParticlesFinishAndStartAgainOnActivation) {
  engine::Node& node = engine::SceneRoot().AddChild();
  auto& puff = node.Add<Particles>(Emitter{.burst = 5, .lifetime = 0.5f});
  RunFor(0.4s);
  EXPECT_EQ(puff.Count(), 5);
  RunFor(0.2s);
  EXPECT_TRUE(puff.Finished());

  node.SetActive(false);
  node.SetActive(true);
  EXPECT_FALSE(puff.Finished());
  Frame();
  EXPECT_EQ(puff.Count(), 5);
}

TEST(Images, SurviveEncodingAndRefuseDamage) {
  Image image(16, 8, kGreen);
  image.At(3, 1) = {1, 2, 3, 4};
  const std::string png = EncodePng(image);
  const std::string jpeg = EncodeJpeg(image);
  EXPECT_EQ(DecodeImage(png).value().pixels, image.pixels);
  EXPECT_NEAR(DecodeImage(jpeg).value().At(15, 7).g, 255, 12);

  EXPECT_FALSE(DecodeImage(""));
  EXPECT_FALSE(DecodeImage("<svg width='9' height='9'/>"));
  EXPECT_FALSE(DecodeImage(png.substr(0, 40)));
  EXPECT_FALSE(DecodeImage(jpeg.substr(0, 200)));
  const Image too_wide(kLargestImageSide + 1, 1);
  EXPECT_FALSE(DecodeImage(EncodePng(too_wide)));
  EXPECT_FALSE(DecodeImage(EncodeJpeg(too_wide)));
}

// A large picture is rasterised in bands of rows, which must join without a seam. A long edge keeps
// its place better so than in one piece, where its error grows row by row.
TEST(Images, ALargeSvgKeepsItsEdgesAndGradients) {
  const struct {
    std::string_view view_box;
    std::string_view path;
    int width, height;
  } triangles[] = {{"0 0 300 600", "M0 0 L300 600 L0 600 Z", 300, 600},
                   {"-50 20 600 1200", "M-50 20 L550 1220 L-50 1220 Z", 450, 900}};
  for (const auto& [view_box, path, width, height] : triangles) {
    SCOPED_TRACE(view_box);
    const auto image = RasterizeSvg(fmt::format(R"svg(<svg width="300" height="600" )svg"
                                                R"svg(viewBox="{}"><path d="{}"/></svg>)svg",
                                                view_box, path),
                                    width, height);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width, width);
    ASSERT_EQ(image->height, height);
    for (int y = 0; y < height; ++y) {
      float covered = 0;
      for (int x = 0; x < width; ++x) covered += image->At(x, y).a / 255.f;
      ASSERT_NEAR(covered, (y + 0.5f) * width / height, 0.25f) << "Row " << y;
    }
  }

  // With preserveAspectRatio, which changes nothing in it, the sky is rasterised in one piece.
  const std::string sky = base::ReadFile(base::AssetPath("shell/sky.svg")).value();
  std::string whole_sky = sky;
  whole_sky.insert(whole_sky.find("<svg") + 4, R"( preserveAspectRatio="xMidYMid meet")");
  const auto banded = RasterizeSvg(sky, 1280, 720);
  const auto whole = RasterizeSvg(whole_sky, 1280, 720);
  ASSERT_TRUE(banded && whole);
  ASSERT_EQ(banded->pixels.size(), whole->pixels.size());
  int worst = 0;
  for (std::size_t i = 0; i < whole->pixels.size(); ++i) {
    const Pixel a = banded->pixels[i];
    const Pixel b = whole->pixels[i];
    for (const int difference : {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}) {
      worst = std::max(worst, std::abs(difference));
    }
  }
  EXPECT_LE(worst, 1);
}

TEST(Text, BreaksBetweenWordsAndInsideOnesThatAreTooLong) {
  using Lines = std::vector<std::string>;
  const auto broken = [](std::string_view text, std::string_view as_wide_as) {
    return BreakLines(Font::kBold, 20, text, TextWidth(Font::kBold, 20, as_wide_as));
  };
  EXPECT_EQ(broken("one two  three\n\nfour", "one two"), (Lines{"one two", "three", "", "four"}));
  EXPECT_EQ(broken("日日日日日", "日日"), (Lines{"日日", "日日", "日"}));
  EXPECT_EQ(broken("ab", ""), (Lines{"a", "b"}));
  EXPECT_EQ(broken("", ""), Lines{""});
  EXPECT_EQ(Ellipsize(Font::kBold, 20, "Dream Villa", TextWidth(Font::kBold, 20, "Dream …")),
            "Dream…");
}

// A clock's digits: no pair of them stands apart, and a tick moves nothing.
TEST(Text, FiguresShareOneWidth) {
  for (const char* time : {"23:58:44", "11:11:11", "00:00:00", "19:47:06"}) {
    EXPECT_FLOAT_EQ(TextWidth(Font::kBoldFigures, 20, time),
                    TextWidth(Font::kBoldFigures, 20, "00:00:00"))
        << time;
  }
  EXPECT_EQ(TextWidth(Font::kBoldFigures, 20, "Ab:"), TextWidth(Font::kBold, 20, "Ab:"));
  EXPECT_NE(TextWidth(Font::kBold, 20, "44"), TextWidth(Font::kBold, 20, "00"));
}

TEST(Letterbox, KeepsSixteenToNineInTheMiddle) {
  EXPECT_EQ(platform::Letterbox(854, 480), (platform::PixelArea{0, 0, 854, 480}));
  EXPECT_EQ(platform::Letterbox(1280, 1000), (platform::PixelArea{0, 140, 1280, 720}));
  EXPECT_EQ(platform::Letterbox(2000, 720), (platform::PixelArea{360, 0, 1280, 720}));
}

}  // namespace
}  // namespace render
