// Draws planned frames with OpenGL ES 3. Scenes are multisampled; flat shapes, which smooth their
// own edges, go on top after the samples are resolved, where a pixel costs a quarter.
#include <algorithm>
#include <cmath>
#include <glm/matrix.hpp>
#include <map>

#include "engine/render/frame/planner.h"
#include "engine/render/gl/objects.h"
#include "engine/render/gl/shader.h"
#include "engine/render/renderer.h"
#include "engine/scene/stage.h"
#include "platform/window.h"

namespace render::gl {
namespace {

// The software renderer shades vertices on this thread and pixels on others, which start only at a
// flush. A few flushes a frame let both work at once.
constexpr std::size_t kIndicesPerFlush = 12'000;

// Keeps the graphics card's copies of things for as long as they are being drawn.
template <class Copy>
class Cache {
 public:
  // `make` is called with an empty optional to fill.
  template <class Make>
  Copy& Get(std::shared_ptr<const void> source, int variant, Make make) {
    Entry& entry = entries_[{source.get(), variant}];
    if (entry.source.expired()) {
      entry.source = source;
      make(entry.copy);
    }
    entry.idle_frames = 0;
    return *entry.copy;
  }

  void EndFrame() {
    std::erase_if(entries_, [](auto& item) {
      return item.second.source.expired() || ++item.second.idle_frames > kLongestIdle;
    });
  }

 private:
  static constexpr int kLongestIdle = 600;

  struct Entry {
    std::weak_ptr<const void> source;
    std::optional<Copy> copy;
    mutable int idle_frames = 0;
  };

  std::map<std::pair<const void*, int>, Entry> entries_;
};

struct Targets {
  Targets(int width, int height) : scene(width, height, true), result(width, height, false) {}

  Target scene;
  Target result;
};

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void Clear(engine::Color color, GLbitfield buffers) {
  glClearColor(color.r, color.g, color.b, 1);
  glDepthMask(true);
  glClear(buffers);
}

void ClipTo(const std::optional<Rect>& clip, engine::Vec2 size) {
  Switch(GL_SCISSOR_TEST, clip.has_value());
  if (!clip) return;
  const glm::ivec2 low = glm::round(glm::clamp(clip->min, engine::Vec2(0), size));
  const glm::ivec2 high = glm::round(glm::clamp(clip->max, engine::Vec2(low), size));
  glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
}

class GlRenderer : public Renderer {
 public:
  explicit GlRenderer(platform::Window& window) : window_(window) {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
  }

  void Draw(engine::Stage& stage) override {
    Render(planner_.PlanScreen(glm::max(glm::round(stage.screen_size), 1.f)), screen_);
    const platform::PixelArea picture = window_.Picture();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Clear(engine::kBlack, GL_COLOR_BUFFER_BIT);
    screen_->result.CopyTo(0, picture.x, picture.y);
    meshes_.EndFrame();
    pictures_.EndFrame();
  }

  Image Screenshot() override { return screen_ ? screen_->result.Read() : Image(); }

  Image Capture(const engine::Camera& camera, int width, int height) override {
    if (width <= 0 || height <= 0) return {};
    std::optional<Targets> targets;
    Render(planner_.PlanView(camera, {width, height}), targets);
    return targets->result.Read();
  }

 private:
  void Render(const Frame& frame, std::optional<Targets>& targets) {
    const glm::ivec2 size = frame.size;
    if (!targets || targets->result.width != size.x || targets->result.height != size.y) {
      targets.emplace(size.x, size.y);
    }
    stream_.Upload(frame.geometry, GL_STREAM_DRAW);

    auto scenes_left = std::ranges::count(frame.passes, true, &Pass::is_scene);
    (scenes_left > 0 ? targets->scene : targets->result).Bind();
    if (frame.passes.empty() || !frame.passes.front().covers_picture) {
      Clear(engine::kBlack, GL_COLOR_BUFFER_BIT);
    }
    for (const Pass& pass : frame.passes) {
      Render(pass, frame.size);
      if (pass.is_scene && --scenes_left == 0) {
        targets->scene.CopyTo(targets->result);
        targets->result.Bind();
      }
    }
  }

  void Render(const Pass& pass, engine::Vec2 size) {
    if (pass.is_scene) {
      Clear(pass.background.value_or(engine::kBlack),
            GL_DEPTH_BUFFER_BIT | (pass.background ? GL_COLOR_BUFFER_BIT : 0));
    }
    std::size_t unflushed_indices = 0;
    for (const DrawCall& call : pass.calls) {
      const Material& material = call.material;
      Switch(GL_BLEND, material.blend != Blend::kOpaque);
      Switch(GL_DEPTH_TEST, call.tests_depth);
      Switch(GL_CULL_FACE, !material.two_sided);
      glDepthMask(call.writes_depth);
      glFrontFace(glm::determinant(glm::mat3(call.model)) < 0 ? GL_CCW : GL_CW);
      ClipTo(call.clip, size);
      (BindPicture(call) ? textured_ : plain_).Use(pass, call);
      unflushed_indices += DrawTriangles(call);
      if (unflushed_indices >= kIndicesPerFlush) {
        glFlush();
        unflushed_indices = 0;
      }
    }
    ClipTo(std::nullopt, size);
  }

  // Gives the number of indices drawn.
  std::size_t DrawTriangles(const DrawCall& call) {
    if (!call.mesh) {
      stream_.Draw(call.first_index, call.end_index);
      return call.end_index - call.first_index;
    }
    const Geometry& geometry = call.mesh->Triangles();
    const auto make = [&](auto& copy) { copy.emplace().Upload(geometry, GL_STATIC_DRAW); };
    meshes_.Get(call.mesh, 0, make).Draw(0, geometry.indices.size());
    return geometry.indices.size();
  }

  // False when the call has none.
  bool BindPicture(const DrawCall& call) {
    if (call.glyphs) {
      BindGlyphs(call.glyphs);
    } else if (call.material.texture) {
      BindTexture(call.material.texture, call.texture_zoom, call.material.texture_repeats);
    }
    return call.glyphs || call.material.texture;
  }

  // Each texture is kept at about the size it is drawn, which is both sharper and faster than
  // mipmaps.
  void BindTexture(const TexturePtr& texture, float zoom, bool repeats) {
    constexpr float kSizesPerOctave = 3;
    constexpr float kTolerance = 0.05f;
    constexpr float kLargestZoom = 64;
    zoom = std::fmin(std::fmax(zoom, 1 / kLargestZoom), texture->IsScalable() ? kLargestZoom : 1);
    const int step = static_cast<int>(std::ceil(std::log2(zoom) * kSizesPerOctave - kTolerance));
    const auto make = [&](auto& copy) {
      copy.emplace(texture->Pixels(std::exp2(step / kSizesPerOctave)));
    };
    pictures_.Get(texture, step, make).Bind(repeats);
  }

  void BindGlyphs(const std::shared_ptr<GlyphPage>& page) {
    Picture& picture = pictures_.Get(page, 0, [&](auto& copy) {
      copy.emplace(GlyphPage::kSide);
      page->first_changed_row = 0;
      page->end_of_changed_rows = GlyphPage::kSide;
    });
    const int first = std::exchange(page->first_changed_row, GlyphPage::kSide);
    const int end = std::exchange(page->end_of_changed_rows, 0);
    if (first < end) picture.UpdateCoverage(GlyphPage::kSide, first, end, page->coverage.data());
    picture.Bind(false);
  }

  platform::Window& window_;
  Planner planner_;
  Shader plain_{false};
  Shader textured_{true};
  VertexStore stream_;
  Cache<VertexStore> meshes_;
  Cache<Picture> pictures_;
  std::optional<Targets> screen_;
};

}  // namespace
}  // namespace render::gl

std::unique_ptr<render::Renderer> render::MakeGlRenderer(platform::Window& window) {
  return std::make_unique<gl::GlRenderer>(window);
}
