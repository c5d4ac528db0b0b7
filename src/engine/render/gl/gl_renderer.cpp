// Draws planned frames with OpenGL ES 3.1. Backgrounds and flat shapes, which smooth their own
// edges, go straight into the window. A scene is drawn apart, multisampled, and laid over them.
#include <algorithm>
#include <cmath>
#include <glm/matrix.hpp>
#include <map>
#include <utility>

#include "engine/render/frame/fringe.h"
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
constexpr std::size_t kIndicesPerFlush = 30'000;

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
  // Short enough that a screen left behind gives its pictures back before the next screen has
  // loaded all of its own, long enough for a panel that blinks out and in.
  static constexpr int kLongestIdle = 120;

  struct Entry {
    std::weak_ptr<const void> source;
    std::optional<Copy> copy;
    mutable int idle_frames = 0;
  };

  std::map<std::pair<const void*, int>, Entry> entries_;
};

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void Clear(engine::Color color) {
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

void ClipTo(const std::optional<Rect>& clip, const Viewport& view) {
  Switch(GL_SCISSOR_TEST, clip.has_value());
  if (!clip) return;
  const engine::Vec2 size = view.size;
  const glm::ivec2 low = glm::round(glm::clamp(clip->min, engine::Vec2(0), size));
  const glm::ivec2 high = glm::round(glm::clamp(clip->max, engine::Vec2(low), size));
  glScissor(view.origin.x + low.x, view.origin.y + low.y, high.x - low.x, high.y - low.y);
}

class GlRenderer : public Renderer {
 public:
  explicit GlRenderer(platform::Window& window) : window_(window) {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    glReleaseShaderCompiler();  // The shaders are made, and it holds megabytes.
  }

  void Draw(engine::Stage& stage) override {
    screen_size_ = glm::max(glm::round(stage.screen_size), 1.f);
    const platform::PixelArea area = window_.Picture();
    const Viewport window{.origin = {area.x, area.y}, .size = screen_size_};
    // The first frame goes out at once. The game's first moment holds still, so the next frame
    // can take what the first scene would otherwise cost in the middle of its first motion.
    if (++frames_drawn_ == 2) PrepareSamples(window.size, window);
    Render(planner_.PlanScreen(screen_size_), window);
    meshes_.EndFrame();
    pictures_.EndFrame();
  }

  Image Screenshot() override { return Photograph(planner_.PlanScreen(screen_size_)); }

  Image Capture(const engine::Camera& camera, int width, int height) override {
    if (width <= 0 || height <= 0) return {};
    return Photograph(planner_.PlanView(camera, {width, height}));
  }

 private:
  Image Photograph(const Frame& frame) {
    const Offscreen film(frame.size);
    Render(frame, film.View());
    return film.Read();
  }

  void Render(const Frame& frame, const Viewport& picture) {
    stream_.Upload(frame.geometry, GL_STREAM_DRAW);
    picture.Bind();
    Clear(engine::kBlack);
    for (const Pass& pass : frame.passes) {
      if (pass.background) {
        ClipTo(Rect{{0, 0}, frame.size}, picture);
        Clear(*pass.background);
      }
      if (pass.footprint) {
        RenderScene(pass, picture);
      } else {
        Render(pass, picture);
      }
    }
    ClipTo(std::nullopt, picture);
    glDeleteSync(std::exchange(drawing_, nullptr));
  }

  void RenderScene(const Pass& pass, const Viewport& picture) {
    // Thumbnails borrow a corner of the screen's samples.
    PrepareSamples(glm::max(picture.size, glm::ivec2(screen_size_)), picture);
    const Viewport view = samples_->View(picture.size);
    view.Bind();
    Wipe(*pass.footprint, view);
    Render(pass, view);

    picture.Bind();
    samples_->BindColors();
    Render(*pass.footprint, {}, resolving_, picture);
    Flush();
  }

  // `window` is where the scenes will be laid.
  void PrepareSamples(glm::ivec2 capacity, const Viewport& window) {
    const bool is_first = !samples_;
    if (!is_first && samples_->capacity == capacity) return;
    samples_.emplace(capacity);
    if (is_first) Rehearse(samples_->View(capacity), window);
  }

  // The software renderer compiles code for each way of drawing when it first meets it, which stops
  // the game for several frames. That is better done before any scene moves than in mid-play.
  void Rehearse(const Viewport& view, const Viewport& window) {
    view.Bind();
    const Material picture = Decal(Texture::FromImage(Image(3, 3)));
    const Material belt{.texture = picture.texture, .texture_repeats = true};
    const Material glass = Unlit(engine::kWhite, Blend::kAlpha);
    const auto glyphs = std::make_shared<GlyphPage>();
    Pass pass{.calls = {{.material = glass, .tests_depth = true, .writes_depth = true},
                        {.material = belt, .tests_depth = true, .writes_depth = true},
                        {.material = picture, .tests_depth = true},
                        {.material = glass},
                        {.material = picture},
                        {.material = glass, .glyphs = glyphs}}};
    for (DrawCall& call : pass.calls) call.mesh = QuadMesh();
    Render(pass, view);

    window.Bind();
    samples_->BindColors();
    Render({.mesh = QuadMesh(), .material = Decal(nullptr)}, {}, resolving_, window);
    Flush();
  }

  // The software renderer bins each flushed batch of triangles while its other threads still draw
  // the batches before, and each batch that waits holds megabytes. Two at a time keep both busy.
  void Flush() {
    GLsync queued = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
    if (drawing_) glClientWaitSync(drawing_, 0, GL_TIMEOUT_IGNORED);
    glDeleteSync(std::exchange(drawing_, queued));
  }

  // Makes the footprint clear and as far away as can be.
  void Wipe(DrawCall footprint, const Viewport& view) {
    footprint.material.blend = Blend::kOpaque;
    footprint.material.tint = engine::kClear;
    footprint.model[3].z = 1;
    footprint.tests_depth = footprint.writes_depth = true;
    glDepthFunc(GL_ALWAYS);
    Render(footprint, {}, plain_, view);
    glDepthFunc(GL_LEQUAL);
  }

  void Render(const Pass& pass, const Viewport& view) {
    std::size_t unflushed_indices = 0;
    for (const DrawCall& call : pass.calls) {
      unflushed_indices += Render(call, pass, BindPicture(call) ? textured_ : plain_, view);
      if (unflushed_indices >= kIndicesPerFlush) {
        Flush();
        unflushed_indices = 0;
      }
    }
  }

  // Gives the number of indices drawn.
  std::size_t Render(const DrawCall& call, const Pass& pass, const Shader& shader,
                     const Viewport& view) {
    Switch(GL_BLEND, call.material.blend != Blend::kOpaque);
    Switch(GL_DEPTH_TEST, call.tests_depth);
    Switch(GL_CULL_FACE, !call.material.two_sided);
    glDepthMask(call.writes_depth);
    glFrontFace(glm::determinant(glm::mat3(call.model)) < 0 ? GL_CCW : GL_CW);
    ClipTo(call.clip, view);
    shader.Use(pass, call, view.size);
    if (!call.mesh) {
      stream_.Draw(call.first_index, call.end_index);
      return call.end_index - call.first_index;
    }
    const VertexStore& store = meshes_.Get(call.mesh, call.has_fringes, [&](auto& copy) {
      const Geometry& geometry = call.mesh->Triangles();
      copy.emplace().Upload(call.has_fringes ? WithFringes(geometry) : geometry, GL_STATIC_DRAW);
    });
    if (call.shown_parts.empty()) {
      store.Draw(0, store.IndexCount());
      return store.IndexCount();
    }
    std::size_t drawn = 0;
    for (const PartRun run : call.shown_parts) {
      const std::size_t first = run.first * Mesh::kIndicesPerPart;
      const std::size_t end = std::min(run.end * Mesh::kIndicesPerPart, store.IndexCount());
      store.Draw(first, end);
      drawn += end - first;
    }
    return drawn;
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
  Shader plain_{Shader::Kind::kPlain};
  Shader textured_{Shader::Kind::kTextured};
  Shader resolving_{Shader::Kind::kResolving};
  VertexStore stream_;
  Cache<VertexStore> meshes_;
  Cache<Picture> pictures_;
  engine::Vec2 screen_size_{1};
  std::optional<Samples> samples_;
  GLsync drawing_ = nullptr;  // The batch that the other threads may still be drawing.
  int frames_drawn_ = 0;
};

}  // namespace
}  // namespace render::gl

std::unique_ptr<render::Renderer> render::MakeGlRenderer(platform::Window& window) {
  return std::make_unique<gl::GlRenderer>(window);
}
