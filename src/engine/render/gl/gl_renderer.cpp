// Draws planned frames with OpenGL ES 3.1. Backgrounds and flat shapes, which smooth their own
// edges, go straight into the window. A scene is drawn apart, multisampled, and laid over them,
// except where the processor draws the pixels: there the samples would cost half of each frame, so
// scenes go straight into the window too. Photographs are always multisampled.
#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/matrix.hpp>
#include <map>
#include <span>
#include <string_view>
#include <utility>

#include "engine/render/frame/change.h"
#include "engine/render/frame/fringe.h"
#include "engine/render/frame/planner.h"
#include "engine/render/frame/reach.h"
#include "engine/render/gl/objects.h"
#include "engine/render/gl/shader.h"
#include "engine/render/renderer.h"
#include "engine/scene/input.h"
#include "engine/scene/stage.h"
#include "platform/window.h"

namespace render::gl {
namespace {

// The software renderer shades vertices on this thread and pixels on others, which start only at a
// flush. A few flushes a frame let both work at once.
constexpr std::size_t kIndicesPerFlush = 30'000;

// Of the picture's height. A layer that covers more, such as a dialog's shade, is drawn straight
// into the picture: a sheet of it would hold megabytes.
constexpr float kTallestSheet = 0.5f;
// Where no more than this much of the picture changes, and the processor draws the pixels, only
// that part is drawn anew.
constexpr float kLargestPart = 0.5f;
// A layer goes onto a sheet once it has held still for this many frames, which a layer in motion
// seldom does...
constexpr int kStillFramesForSheet = 2;
// ...and a sheet that has not been laid for this many frames gives its memory back.
constexpr int kIdleFramesOfSheet = 120;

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

  // Keeps a copy that was not used in this frame, if there is one.
  void Keep(const std::shared_ptr<const void>& source, int variant) {
    const auto found = entries_.find({source.get(), variant});
    if (found != entries_.end()) found->second.idle_frames = 0;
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

constexpr std::size_t kAll = static_cast<std::size_t>(-1);

// Of a pass's calls, those from one up to another.
struct Calls {
  std::size_t first = 0;
  std::size_t end = kAll;
};

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

bool DrawsOnProcessor() {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const std::string_view renderer = name ? name : "";
  return std::ranges::any_of(
      std::array{"llvmpipe", "softpipe", "SwiftShader"},
      [&](std::string_view soft) { return renderer.find(soft) != std::string_view::npos; });
}

void Clear(engine::Color color, bool with_depth = false) {
  glClearColor(color.r, color.g, color.b, 1);
  if (with_depth) glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | (with_depth ? GL_DEPTH_BUFFER_BIT : 0));
}

// Where snow and petals begin in the order of drawing: the first call of the last scene that moves
// of its own, after every call of it that lays depths or covers the picture. Nothing from there on
// does either, so it can be drawn over a copy of what lies beneath, with the depths left as they
// were laid.
std::optional<CallAt> OverFrom(const Frame& frame) {
  std::optional<std::size_t> scene;
  for (std::size_t p = 0; p < frame.passes.size(); ++p) {
    if (frame.passes[p].footprint) scene = p;
  }
  if (!scene) return std::nullopt;
  // The depths of an earlier scene would be left where the last one's snow goes.
  for (const Pass& pass : std::span(frame.passes).first(*scene)) {
    if (std::ranges::any_of(pass.calls, &DrawCall::writes_depth)) return std::nullopt;
  }
  for (const Pass& pass : std::span(frame.passes).subspan(*scene + 1)) {
    if (pass.background) return std::nullopt;
    for (const DrawCall& call : pass.calls) {
      if (call.writes_depth || call.tests_depth || call.fills_picture) return std::nullopt;
    }
  }
  const std::vector<DrawCall>& calls = frame.passes[*scene].calls;
  std::size_t from = 0;
  for (std::size_t i = 0; i < calls.size(); ++i) {
    if (calls[i].writes_depth || calls[i].fills_picture) from = i + 1;
  }
  while (from < calls.size() && !calls[from].ambient) ++from;
  if (from == calls.size()) return std::nullopt;
  return CallAt{*scene, from};
}

// Something in it covers all of the picture, as a sky does, and what the pass drew before lies
// under it.
bool CoversFirst(const Pass& pass) {
  return !pass.footprint &&
         (pass.background || std::ranges::any_of(pass.calls, &DrawCall::fills_picture));
}

void ClipTo(std::optional<Rect> clip, const Viewport& view) {
  if (view.bounds) clip = clip ? clip->Intersection(*view.bounds) : *view.bounds;
  Switch(GL_SCISSOR_TEST, clip.has_value());
  if (!clip) return;
  const engine::Vec2 size = view.size;
  const glm::ivec2 low = glm::round(glm::clamp(clip->min, engine::Vec2(0), size));
  const glm::ivec2 high = glm::round(glm::clamp(clip->max, engine::Vec2(low), size));
  glScissor(view.origin.x + low.x, view.origin.y + low.y, high.x - low.x, high.y - low.y);
}

class GlRenderer : public Renderer {
 public:
  explicit GlRenderer(platform::Window& window)
      : window_(window),
        multisamples_window_(!DrawsOnProcessor()),
        window_keeps_picture_(!multisamples_window_ && window.KeepPicture()),
        window_keeps_depths_(window_keeps_picture_ && window.KeepsDepths()) {
    window_lost_ = window.PictureLost.Subscribe([this] {
      shown_.reset();
      beneath_is_drawn_ = false;
    });
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // What is drawn later over a surface at the same depth, such as a glaze, shows.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    glReleaseShaderCompiler();  // The shaders are made, and it holds megabytes.
  }

  bool Draw(engine::Stage& stage) override {
    screen_size_ = glm::max(glm::round(stage.screen_size), 1.f);
    const platform::PixelArea area = window_.Picture();
    const Viewport window{.origin = {area.x, area.y}, .size = screen_size_, .has_depth = true};
    // The first frame goes out at once. The game's first moment holds still, so the next frame
    // can take what the first scene would otherwise cost in the middle of its first motion.
    if (++frames_drawn_ == 2) {
      Rehearse(window);
      shown_.reset();
    }
    if (shown_ && pacer_.Rests(engine::Input().Quiet())) return false;
    const Frame& frame = planner_.PlanScreen(screen_size_);
    // Each frame planned since the one shown found the layer as it was in the one before.
    if (!frame.layer || !frame.layer->unchanged || frame.layer->first_pass != shown_layer_) {
      shown_layer_.reset();
    }
    // At rest, where the window keeps its picture, snow and petals are drawn over a copy of what
    // lies beneath them.
    std::optional<CallAt> over_from;
    if (window_keeps_depths_ && shown_ && pacer_.SplitsFinely()) {
      over_from = OverFrom(frame);
      if (over_from != OverFrom(*shown_)) over_from.reset();
    }
    const Change change =
        shown_ ? CompareFrames(*shown_, frame, pacer_.LeastMove(), pacer_.SplitsFinely(),
                               shown_layer_.value_or(-1), pacer_.HoldBackBelow(), over_from)
               : Change{.whole = true};
    if (!pacer_.Draws(change)) {
      FollowLayer(frame, true);
      return false;
    }
    // The copy costs the pixels of every part drawn beneath the cut once more, and is made whole
    // when it is first needed: it is kept while most of what changes lies over the cut.
    if (over_from && !change.whole && !change.parts.empty()) {
      float over = 0;
      float all = 0;
      for (std::size_t i = 0; i < change.parts.size(); ++i) {
        const engine::Vec2 size = change.parts[i].Size();
        all += size.x * size.y;
        if (change.over_only[i]) over += size.x * size.y;
      }
      share_over_ += (over / std::max(all, 1.f) - share_over_) * kShareFollows;
    }
    if (share_over_ < (beneath_is_drawn_ ? kLeastShareOver : kShareOverToStart)) {
      over_from.reset();
    }
    // What lags in the layer is where it was, and the window's layer then differs from the frame's.
    const bool layer_lags =
        frame.layer && std::ranges::any_of(change.lagging, [&](const Change::Lag& lag) {
          return lag.pass >= frame.layer->first_pass;
        });
    if (!multisamples_window_ && !change.whole &&
        change.PartsSize() <= kLargestPart * screen_size_.x * screen_size_.y) {
      // What lags stays as it was, in the parts as outside them. A layer drawn so is no still
      // one: on its sheet, a thing would stay where it lagged once it is drawn where it is.
      Frame overlaid = Overlaid(*shown_, frame, change);
      if (layer_lags) overlaid.layer->unchanged = false;
      if (over_from && beneath_is_drawn_ &&
          KeepDepthFit(overlaid.passes[over_from->pass].view_projection)) {
        DrawOverBeneath(overlaid, change, *over_from, window);
      } else if (over_from) {
        // The copy of what lies beneath is made whole first.
        NewDepthFit(overlaid.passes[over_from->pass].view_projection);
        Render(overlaid, window, true, {}, over_from);
        canvas_is_drawn_ = false;
        beneath_is_drawn_ = true;
        beneath_lags_.clear();
      } else {
        DrawParts(overlaid, change.parts, window);
        beneath_is_drawn_ = false;
      }
      shown_ = std::move(overlaid);
    } else if (over_from) {
      Frame fitted = frame;
      NewDepthFit(fitted.passes[over_from->pass].view_projection);
      Render(fitted, window, true, {}, over_from);
      canvas_is_drawn_ = false;
      beneath_is_drawn_ = true;
      beneath_lags_.clear();
      shown_ = std::move(fitted);
    } else {
      Render(frame, window, true);
      canvas_is_drawn_ = false;
      beneath_is_drawn_ = false;
      shown_ = frame;
    }
    shown_layer_ =
        frame.layer && !layer_lags ? std::optional(frame.layer->first_pass) : std::nullopt;
    // Only a photograph or a sheet needs them, which is seldom.
    if (!multisamples_window_) samples_.reset();
    meshes_.EndFrame();
    pictures_.EndFrame();
    return true;
  }

  // The planner then remembers another frame than the one shown.
  Image Screenshot() override {
    shown_layer_.reset();
    return Photograph(planner_.PlanScreen(screen_size_));
  }

  Image Capture(const engine::Camera& camera, int width, int height) override {
    if (width <= 0 || height <= 0) return {};
    shown_layer_.reset();
    return Photograph(planner_.PlanView(camera, {width, height}));
  }

 private:
  Image Photograph(const Frame& frame) {
    const Offscreen film(frame.size);
    Render(frame, film.View(), false);
    return film.Read();
  }

  // The scene fits its depths to what it draws in each frame, and the snow falls nearer and
  // farther. While the copy is kept, every depth in the window is laid with one fit, a little wider
  // than the scene was when the copy was made, or the snow would be tested against depths of
  // another. False, for a copy to be made anew, when the scene no longer fits it.
  bool KeepDepthFit(engine::Mat4& view_projection) const {
    const engine::Mat4& fit = beneath_fit_;
    for (const int row : {0, 1, 3}) {
      if (glm::row(view_projection, row) != glm::row(fit, row)) return false;
    }
    // The kept fit's depth, as so much of the frame's own and of the distance to the eye.
    const glm::vec4 own = glm::row(view_projection, 2);
    const glm::vec4 eye = glm::row(view_projection, 3);
    const glm::vec4 kept = glm::row(fit, 2);
    const float a = glm::dot(own, own);
    const float b = glm::dot(own, eye);
    const float c = glm::dot(eye, eye);
    const float det = a * c - b * b;
    if (!(std::abs(det) > 1e-12f * a * c)) return false;
    const float scale = (glm::dot(own, kept) * c - glm::dot(eye, kept) * b) / det;
    const float shift = (a * glm::dot(eye, kept) - b * glm::dot(own, kept)) / det;
    if (glm::length(own * scale + eye * shift - kept) > 1e-4f * glm::length(kept)) return false;
    // What the frame draws lies between -1 and 1 in its own fit.
    if (!(scale > 0) || scale + std::abs(shift) > 1) return false;
    view_projection = fit;
    return true;
  }

  void NewDepthFit(engine::Mat4& view_projection) {
    constexpr float kRoom = 0.75f;  // Of the depths, for the scene to grow into.
    view_projection = glm::transpose(view_projection);
    view_projection[2] *= kRoom;
    view_projection = glm::transpose(view_projection);
    beneath_fit_ = view_projection;
  }

  // Draws the parts of the frame that differ from the window's picture, which it keeps. A part in
  // which only what lies over the cut changed is laid from the copy of what lies beneath.
  void DrawOverBeneath(const Frame& frame, const Change& change, CallAt over_from,
                       const Viewport& window) {
    constexpr std::size_t kMostLags = 64;
    std::vector<bool> beneath(change.parts.size());
    for (std::size_t i = 0; i < change.parts.size(); ++i) {
      beneath[i] = !change.over_only[i] || std::ranges::any_of(beneath_lags_, [&](const Rect& lag) {
        return !lag.Intersection(change.parts[i]).Empty();
      });
    }
    canvas_.reset();
    Render(frame, window, true, change.parts, over_from, beneath);
    window_.DrawnOnly(InWindow(change.parts, window));
    std::erase_if(beneath_lags_, [&](const Rect& lag) {
      for (std::size_t i = 0; i < change.parts.size(); ++i) {
        if (beneath[i] && lag.Intersection(change.parts[i]) == lag) return true;
      }
      return false;
    });
    // Much the same lies hidden in frame after frame.
    for (Rect lag : change.hidden_under) {
      for (auto kept = beneath_lags_.begin(); kept != beneath_lags_.end();) {
        if (kept->Intersection(lag).Empty()) {
          ++kept;
          continue;
        }
        lag = {glm::min(lag.min, kept->min), glm::max(lag.max, kept->max)};
        kept = beneath_lags_.erase(kept);
      }
      beneath_lags_.push_back(lag);
    }
    if (beneath_lags_.size() > kMostLags) beneath_is_drawn_ = false;
  }

  // Draws the parts of the frame that differ from the window's picture. Where the window does not
  // keep it, they go onto the canvas, or all of the frame into a new canvas, and the canvas is
  // shown.
  void DrawParts(const Frame& frame, std::span<const Rect> parts, const Viewport& window) {
    if (window_keeps_picture_) {
      // The window still holds the picture drawn last, and a copy of all of it would cost more
      // than many a part does.
      canvas_.reset();
      Render(frame, window, true, parts);
      window_.DrawnOnly(InWindow(parts, window));
      return;
    }
    if (!canvas_ || canvas_->size != window.size) {
      canvas_.reset();
      canvas_.emplace(window.size);
      canvas_is_drawn_ = false;
    }
    const bool only_parts = std::exchange(canvas_is_drawn_, true);
    Render(frame, canvas_->View(), true, only_parts ? parts : std::span<const Rect>());
    canvas_->CopyTo(window);
  }

  // The whole pixels of the window that the parts touch.
  static std::vector<platform::PixelArea> InWindow(std::span<const Rect> parts,
                                                   const Viewport& window) {
    std::vector<platform::PixelArea> areas;
    for (const Rect& part : parts) {
      const glm::ivec2 low = glm::floor(glm::max(part.min, engine::Vec2(0)));
      const glm::ivec2 high = glm::ceil(glm::min(part.max, engine::Vec2(window.size)));
      if (glm::any(glm::lessThanEqual(high, low))) continue;
      const glm::ivec2 at = window.origin + low;
      areas.push_back({at.x, at.y, high.x - low.x, high.y - low.y});
    }
    return areas;
  }

  // The planner's memory of the layer may have moved on without this renderer, as it does for a
  // screenshot, or for a frame that was not drawn.
  void FollowLayer(const Frame& frame, bool keeps_layer) {
    const bool is_still = frame.layer && frame.layer->unchanged;
    if (frame.layer && !is_still) sheet_is_drawn_ = false;
    if (keeps_layer || !is_still) {
      still_frames_ = is_still ? std::min(still_frames_ + 1, kStillFramesForSheet) : 0;
    }
  }

  // With `keeps_layer`, a layer that holds still is drawn once and then laid again. Given `parts`,
  // only those of the picture are drawn, each with all the frame. Given `over_from`, what is drawn
  // before it is copied aside once drawn, and a part that `beneath` does not mark is laid from that
  // copy, as the window last showed it, with its depths as they are; only the rest is drawn anew.
  void Render(const Frame& frame, const Viewport& picture, bool keeps_layer,
              std::span<const Rect> parts = {}, std::optional<CallAt> over_from = std::nullopt,
              const std::vector<bool>& beneath = {}) {
    stream_.Upload(frame.geometry, GL_STREAM_DRAW);
    FollowLayer(frame, keeps_layer);
    const bool is_still = frame.layer && frame.layer->unchanged;
    const bool fits_sheet =
        frame.layer && frame.layer->sheet_height <= kTallestSheet * picture.size.y;
    const bool lays_sheet =
        keeps_layer && fits_sheet && is_still && still_frames_ >= kStillFramesForSheet;
    const auto passes = std::span(frame.passes);
    const std::size_t first_laid = lays_sheet ? frame.layer->first_pass : passes.size();
    // A part is sent only what reaches into it, and what none of them needs is kept for later. A
    // layer laid from its sheet is not drawn in parts.
    std::vector<std::vector<Reach>> reaches;
    if (!parts.empty()) {
      reaches = ReachOf(frame, first_laid);
      for (const Pass& pass : passes.first(first_laid)) {
        for (const DrawCall& call : pass.calls) KeepCopies(call);
      }
    }
    const auto reach_of = [&](std::size_t pass) {
      return reaches.empty() ? nullptr : &reaches[pass];
    };
    const std::size_t count = std::max<std::size_t>(parts.size(), 1);
    const auto view_of = [&](std::size_t i) {
      Viewport part = picture;
      if (!parts.empty()) part.bounds = parts[i];
      return part;
    };
    // The cut lies in the last scene, under the layer; where it would not, all is drawn.
    if (over_from && over_from->pass >= first_laid) {
      over_from.reset();
      beneath_is_drawn_ = false;
    }
    const CallAt cut = over_from.value_or(CallAt{first_laid, 0});
    // What lies beneath the cut, straight into the picture.
    for (std::size_t i = 0; i < count; ++i) {
      if (over_from && i < beneath.size() && !beneath[i]) continue;
      const Viewport part = view_of(i);
      part.Bind();
      // A part's clear costs the other threads as much as drawing a shape over it. Where a first
      // sky covers the part, it lays the farthest depth as it is drawn, and nothing is cleared.
      sky_clears_depth_ = part.has_depth && !parts.empty() && !passes.empty() && first_laid > 0 &&
                          CoversFirst(passes[0]);
      if (sky_clears_depth_) {
        window_depth_is_clear_ = true;
      } else if (part.has_depth) {
        ClipTo(std::nullopt, part);
        Clear(engine::kBlack, true);
        window_depth_is_clear_ = true;
      } else {
        Clear(engine::kBlack);
      }
      for (std::size_t p = 0; p < std::min(cut.pass + 1, first_laid); ++p) {
        Render(passes[p], frame.size, part, reach_of(p), {0, p == cut.pass ? cut.call : kAll});
        sky_clears_depth_ = false;
      }
    }
    if (over_from) CopyBeneath(parts, beneath, picture);
    // And what lies over it. A part drawn beneath the cut needs the copy only where another part
    // has drawn over it.
    const auto overlapped = [&](std::size_t i) {
      for (std::size_t j = 0; j < i; ++j) {
        if (!parts[j].Intersection(parts[i]).Empty()) return true;
      }
      return false;
    };
    for (std::size_t i = 0; i < count; ++i) {
      const Viewport part = view_of(i);
      part.Bind();
      if (over_from) {
        const bool drawn_beneath = parts.empty() || (i < beneath.size() && beneath[i]);
        if (!drawn_beneath || overlapped(i)) LayBeneath(part);
        Render(passes[cut.pass], part, reach_of(cut.pass), {cut.call, kAll});
        for (std::size_t p = cut.pass + 1; p < first_laid; ++p) {
          Render(passes[p], frame.size, part, reach_of(p));
        }
      }
      if (lays_sheet && (parts.empty() || SheetReaches(*frame.layer, parts[i]))) {
        LaySheet(frame, part);
      }
    }
    if (lays_sheet) {
      idle_frames_of_sheet_ = 0;
      // Its pictures are needed again when it changes, however few parts it reached.
      if (sheet_is_drawn_) {
        for (const Pass& pass : passes.subspan(frame.layer->first_pass)) {
          for (const DrawCall& call : pass.calls) KeepPicture(call);
        }
      }
    } else if (keeps_layer && sheet_ &&
               (!fits_sheet || ++idle_frames_of_sheet_ > kIdleFramesOfSheet)) {
      sheet_.reset();
    }
    ClipTo(std::nullopt, picture);
    glDeleteSync(std::exchange(drawing_, nullptr));
  }

  // Copies what was drawn beneath the cut in the parts so marked, or in all of the picture, aside.
  void CopyBeneath(std::span<const Rect> parts, const std::vector<bool>& beneath,
                   const Viewport& picture) {
    if (!beneath_ || beneath_->size != picture.size) {
      beneath_.reset();
      beneath_.emplace(picture.size);
    }
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, picture.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, beneath_->View().framebuffer);
    const auto copy = [&](glm::ivec2 low, glm::ivec2 high) {
      const glm::ivec2 from = picture.origin + low;
      const glm::ivec2 to = picture.origin + high;
      glBlitFramebuffer(from.x, from.y, to.x, to.y, low.x, low.y, high.x, high.y,
                        GL_COLOR_BUFFER_BIT, GL_NEAREST);
    };
    if (parts.empty()) copy({0, 0}, picture.size);
    for (std::size_t i = 0; i < parts.size(); ++i) {
      if (i < beneath.size() && !beneath[i]) continue;
      const glm::ivec2 low = glm::floor(glm::max(parts[i].min, engine::Vec2(0)));
      const glm::ivec2 high = glm::ceil(glm::min(parts[i].max, engine::Vec2(picture.size)));
      if (glm::all(glm::lessThan(low, high))) copy(low, high);
    }
    picture.Bind();
  }

  // The copy of what lies beneath the cut, over all of the view's bounds. Its depths stay as they
  // were drawn.
  void LayBeneath(const Viewport& view) {
    beneath_->Bind();
    const DrawCall copy{
        .mesh = QuadMesh(),
        .model = glm::scale(engine::Mat4(1), engine::Vec3(2, 2, 1)),
        .material = {
            .lit = false, .two_sided = true, .texture_scale = engine::Vec2(beneath_->size)}};
    Render(copy, {}, copying_, view);
  }

  void Render(const Pass& pass, engine::Vec2 size, const Viewport& picture,
              const std::vector<Reach>* reaches = nullptr, Calls calls = {}) {
    if (pass.background && calls.first == 0) {
      ClipTo(Rect{{0, 0}, size}, picture);
      Clear(*pass.background, std::exchange(sky_clears_depth_, false));
    }
    if (pass.footprint) {
      RenderScene(pass, picture, reaches, calls);
    } else {
      Render(pass, picture, reaches, calls);
    }
  }

  // A part of the picture that none of the layer's bands reaches is not sent the sheet: it would be
  // a call that lays no pixel.
  static bool SheetReaches(const Layer& layer, const Rect& part) {
    return layer.bands.empty() || std::ranges::any_of(layer.bands, [&](const Layer::Band& band) {
             return !band.Area().Intersection(part).Empty();
           });
  }

  void LaySheet(const Frame& frame, const Viewport& picture) {
    const Layer& layer = *frame.layer;
    const auto passes = std::span(frame.passes).subspan(layer.first_pass);
    if (layer.bands.empty()) {  // Nothing of it shows.
      sheet_.reset();
      return;
    }
    // A sheet much taller than the layer needs gives its memory back.
    const glm::ivec2 size(picture.size.x, std::ceil(layer.sheet_height));
    if (!sheet_ || sheet_->size.x != size.x || sheet_->size.y < size.y ||
        sheet_->size.y > 2 * size.y) {
      sheet_.reset();
      sheet_.emplace(size);
      sheet_is_drawn_ = false;
    }
    if (!sheet_is_drawn_) {
      Viewport sheet = sheet_->View();
      sheet.Bind();
      ClipTo(std::nullopt, sheet);
      glClearColor(0, 0, 0, 0);
      glClear(GL_COLOR_BUFFER_BIT);
      // Each band is drawn with all of the layer, and keeps only its own rows. Sent band by band,
      // the renderer holds the work of one band at a time, not of all of them, which is megabytes.
      sheet.size = picture.size;
      for (const Layer::Band& band : layer.bands) {
        sheet.origin.y = static_cast<int>(band.sheet_row - band.first_row);
        sheet.bounds = Rect{{0, band.first_row}, {picture.size.x, band.end_row}};
        sheet.Bind();
        for (const Pass& pass : passes) Render(pass, frame.size, sheet);
        glFlush();
      }
      sheet_is_drawn_ = true;
      picture.Bind();
    }
    sheet_->Bind();
    Render(layer.footprint, {}, copying_, picture);
  }

  void RenderScene(const Pass& pass, const Viewport& picture, const std::vector<Reach>* reaches,
                   Calls calls = {}) {
    if (picture.has_depth && !multisamples_window_) {
      RenderStraight(pass, picture, reaches, calls);
      return;
    }
    // Thumbnails borrow a corner of the screen's samples, where the window keeps some.
    PrepareSamples(multisamples_window_ ? glm::max(picture.size, glm::ivec2(screen_size_))
                                        : picture.size);
    const Viewport view = samples_->View(picture.size);
    view.Bind();
    Wipe(*pass.footprint, view);
    Flush();  // The other threads wipe while this one lays out the scene.
    Render(pass, view, nullptr, calls);

    picture.Bind();
    samples_->BindColors();
    Render(*pass.footprint, {}, resolving_, picture);
    Flush();
  }

  // Into the window, which has one depth a pixel for all of its scenes.
  void RenderStraight(const Pass& pass, const Viewport& window, const std::vector<Reach>* reaches,
                      Calls calls = {}) {
    if (!std::exchange(window_depth_is_clear_, false)) {
      glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
      Wipe(*pass.footprint, window);
      glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }
    Render(pass, window, reaches, calls);
    if (!reaches) Flush();
  }

  void PrepareSamples(glm::ivec2 capacity) {
    if (!samples_ || samples_->capacity != capacity) samples_.emplace(capacity);
  }

  // The software renderer compiles code for each way of drawing when it first meets it, which stops
  // the game for several frames. That is better done before any scene moves than in mid-play.
  void Rehearse(const Viewport& window) {
    // Where scenes go straight into the window, photographs still take samples.
    constexpr glm::ivec2 kFewSamples{8, 8};
    PrepareSamples(multisamples_window_ ? window.size : kFewSamples);
    const Viewport view = samples_->View(samples_->capacity);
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
    if (!multisamples_window_) {
      window.Bind();
      Render(pass, window);
    }

    window.Bind();
    samples_->BindColors();
    Render({.mesh = QuadMesh(), .material = Decal(nullptr)}, {}, resolving_, window);

    // And the same for a layer drawn apart, which is then laid over the window.
    sheet_.emplace(glm::ivec2(window.size.x, 1));
    Pass flat{.calls = {pass.calls.begin() + 3, pass.calls.end()}};
    flat.calls.push_back({.mesh = QuadMesh(), .material = Unlit()});
    Render(flat, sheet_->View());
    window.Bind();
    sheet_->Bind();
    Render({.mesh = QuadMesh(), .material = Decal(nullptr)}, {}, copying_, window);
    sheet_is_drawn_ = false;
    // And the copy of what lies beneath the snow, taken from the window and laid again.
    if (window_keeps_depths_) {
      CopyBeneath({}, {}, window);
      LayBeneath(window);
      beneath_is_drawn_ = false;
    }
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

  // Given the reach of each call, only what touches the view's bounds is drawn.
  void Render(const Pass& pass, const Viewport& view, const std::vector<Reach>* reaches = nullptr,
              Calls calls = {}) {
    std::size_t unflushed_indices = 0;
    std::vector<PartRun> runs;
    for (std::size_t i = calls.first; i < std::min(calls.end, pass.calls.size()); ++i) {
      const DrawCall& call = pass.calls[i];
      const std::vector<PartRun>* only = nullptr;
      const Reach* reach = reaches && view.bounds ? &(*reaches)[i] : nullptr;
      if (sky_clears_depth_ && call.fills_picture) {
        // At the farthest depth, whatever its own. The runs that reach into the part cover it.
        if (reach && !reach->parts.empty()) {
          runs = reach->RunsWithin(call, *view.bounds);
          only = &runs;
        }
        glDepthFunc(GL_ALWAYS);
        glDepthRangef(1, 1);
        Render(call, pass, BindPicture(call) ? textured_ : plain_, view, only, true, reach);
        glDepthRangef(0, 1);
        glDepthFunc(GL_LEQUAL);
        sky_clears_depth_ = false;
        continue;
      }
      if (reach) {
        if (!reach->parts.empty()) runs = reach->RunsWithin(call, *view.bounds);
        if (!reach->Touches(*view.bounds) || (!reach->parts.empty() && runs.empty())) continue;
        if (!reach->parts.empty()) only = &runs;
      }
      unflushed_indices +=
          Render(call, pass, BindPicture(call) ? textured_ : plain_, view, only, false, reach);
      // A part of the picture keeps only the few triangles that fall into it: it goes whole.
      if (unflushed_indices >= kIndicesPerFlush && !reaches) {
        Flush();
        unflushed_indices = 0;
      }
    }
  }

  // Gives the number of indices drawn. Runs of the frame's own triangles lie where `reach` cut
  // them.
  std::size_t Render(const DrawCall& call, const Pass& pass, const Shader& shader,
                     const Viewport& view, const std::vector<PartRun>* only = nullptr,
                     bool lays_depth = false, const Reach* reach = nullptr) {
    Switch(GL_BLEND, call.material.blend != Blend::kOpaque);
    Switch(GL_DEPTH_TEST, call.tests_depth || lays_depth);
    Switch(GL_CULL_FACE, !call.material.two_sided);
    glDepthMask(call.writes_depth || lays_depth);
    glFrontFace(glm::determinant(glm::mat3(call.model)) < 0 ? GL_CCW : GL_CW);
    ClipTo(call.clip, view);
    shader.Use(pass, call, view.size);
    if (!call.mesh) {
      if (!only || !reach || reach->starts.empty()) {
        stream_.Draw(call.first_index, call.end_index);
        return call.end_index - call.first_index;
      }
      return DrawRuns(stream_, *only, reach->starts);
    }
    const MeshCopy& copy = meshes_.Get(call.mesh, call.has_fringes, [&](auto& made) {
      const Geometry& geometry = call.mesh->Triangles();
      MeshCopy& copy = made.emplace();
      copy.part_starts = call.mesh->PartStarts();
      copy.store.Upload(call.has_fringes ? WithFringes(geometry, &copy.part_starts) : geometry,
                        GL_STATIC_DRAW);
    });
    const std::vector<PartRun>& shown = only ? *only : call.shown_parts;
    if (shown.empty()) {
      copy.store.Draw(0, copy.store.IndexCount());
      return copy.store.IndexCount();
    }
    return DrawRuns(copy.store, shown, copy.part_starts);
  }

  static std::size_t DrawRuns(const VertexStore& store, const std::vector<PartRun>& runs,
                              const std::vector<std::size_t>& starts) {
    std::size_t drawn = 0;
    for (const PartRun run : runs) {
      store.Draw(starts[run.first], starts[run.end]);
      drawn += starts[run.end] - starts[run.first];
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
    const int step = SizeStep(*texture, zoom);
    const auto make = [&](auto& copy) {
      copy.emplace(texture->Pixels(std::exp2(step / kSizesPerOctave)));
    };
    pictures_.Get(texture, step, make).Bind(repeats);
  }

  static constexpr float kSizesPerOctave = 3;

  static int SizeStep(const Texture& texture, float zoom) {
    constexpr float kTolerance = 0.05f;
    constexpr float kLargestZoom = 64;
    zoom = std::fmin(std::fmax(zoom, 1 / kLargestZoom), texture.IsScalable() ? kLargestZoom : 1);
    return static_cast<int>(std::ceil(std::log2(zoom) * kSizesPerOctave - kTolerance));
  }

  // For a call that may lie outside the parts of the picture drawn anew.
  void KeepCopies(const DrawCall& call) {
    KeepPicture(call);
    if (call.mesh) meshes_.Keep(call.mesh, call.has_fringes);
  }

  // For a call that is not drawn in this frame, but will be again.
  void KeepPicture(const DrawCall& call) {
    if (call.glyphs) {
      pictures_.Keep(call.glyphs, 0);
    } else if (call.material.texture) {
      pictures_.Keep(call.material.texture, SizeStep(*call.material.texture, call.texture_zoom));
    }
  }

  void BindGlyphs(const std::shared_ptr<GlyphPage>& page) {
    Picture& picture = pictures_.Get(page, 0, [&](auto& copy) {
      copy.emplace(GlyphPage::kSide);
      // The rows below those in use are never sampled, so they need not be sent.
      page->first_changed_row = 0;
      page->end_of_changed_rows = page->used_rows;
    });
    const int first = std::exchange(page->first_changed_row, GlyphPage::kSide);
    const int end = std::exchange(page->end_of_changed_rows, 0);
    if (first < end) picture.UpdateCoverage(GlyphPage::kSide, first, end, page->coverage.get());
    picture.Bind(false);
  }

  platform::Window& window_;
  Planner planner_;
  Shader plain_{Shader::Kind::kPlain};
  Shader textured_{Shader::Kind::kTextured};
  Shader resolving_{Shader::Kind::kResolving};
  Shader copying_{Shader::Kind::kCopying};
  // A mesh on the graphics card, with or without fringes, and where each of its runs begins there.
  struct MeshCopy {
    VertexStore store;
    std::vector<std::size_t> part_starts;
  };

  VertexStore stream_;
  Cache<MeshCopy> meshes_;
  Cache<Picture> pictures_;
  engine::Vec2 screen_size_{1};
  const bool multisamples_window_;
  // Where the window keeps its picture, parts are drawn straight into it.
  const bool window_keeps_picture_;
  const bool window_keeps_depths_;
  bool window_depth_is_clear_ = false;
  // While a part is drawn, until its first sky has laid the farthest depth over it.
  bool sky_clears_depth_ = false;
  std::optional<Samples> samples_;
  std::optional<Sheet> sheet_;  // The screen's layer, drawn apart.
  bool sheet_is_drawn_ = false;
  int still_frames_ = 0;  // For which the screen's layer has been the same.
  int idle_frames_of_sheet_ = 0;
  GLsync drawing_ = nullptr;  // The batch that the other threads may still be drawing.
  int frames_drawn_ = 0;
  // What the window shows, while it still shows it.
  std::optional<Frame> shown_;
  // Where the layer of the frame shown starts, while every frame planned since has found it as it
  // was.
  std::optional<std::size_t> shown_layer_;
  Pacer pacer_;
  std::optional<Canvas> canvas_;
  bool canvas_is_drawn_ = false;
  // What lies beneath the snow and petals of the screen at rest, as the window shows it, while the
  // window keeps its picture.
  std::optional<Sheet> beneath_;
  bool beneath_is_drawn_ = false;
  // Where what lies beneath changed unseen, under a solid panel: the copy and the window's depths
  // there are not as they would now be drawn.
  std::vector<Rect> beneath_lags_;
  engine::Mat4 beneath_fit_{0};  // The last scene's, while the copy is kept.
  // Of the pixels drawn anew at rest, the part in which only what lies over the cut changed, as it
  // has gone of late.
  float share_over_ = 0;
  static constexpr float kShareFollows = 0.1f;  // Of the way to each frame's share.
  static constexpr float kShareOverToStart = 0.6f;
  static constexpr float kLeastShareOver = 0.4f;
  base::Subscription window_lost_;
};

}  // namespace
}  // namespace render::gl

std::unique_ptr<render::Renderer> render::MakeGlRenderer(platform::Window& window) {
  return std::make_unique<gl::GlRenderer>(window);
}
