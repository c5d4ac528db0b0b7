/*
 * Draw only notes the stage's screen size and returns false; Screenshot then fills a picture of
 * that size, while Capture uses the size it is given. Before the first Draw, a screenshot is 0 by
 * 0.
 */
#include "engine/render/renderer.h"
#include "engine/scene/stage.h"

namespace render {
namespace {

constexpr engine::Color kPlaceholder = engine::Rgb(0x8FB8DE);

class NullRenderer : public Renderer {
 public:
  bool Draw(engine::Stage& stage) override {
    size_ = stage.screen_size;
    return false;
  }
  Image Screenshot() override { return Image(size_.x, size_.y, kPlaceholder); }
  Image Capture(const engine::Camera&, int width, int height) override {
    return Image(width, height, kPlaceholder);
  }

 private:
  engine::Vec2 size_{0};
};

}  // namespace

std::unique_ptr<Renderer> MakeNullRenderer() { return std::make_unique<NullRenderer>(); }

}  // namespace render
