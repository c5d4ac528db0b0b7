#include "platform/window.h"

#include <EGL/egl.h>
#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

#include "platform/quiet_probe.h"

namespace platform {
namespace {

using Kind = InputEvent::Kind;
using Key = InputEvent::Key;

constexpr int kAspectWidth = 16;
constexpr int kAspectHeight = 9;
constexpr int kSmallestWidth = 480;
constexpr int kSmallestHeight = 270;
constexpr std::chrono::microseconds kFrameTime{1'000'000 / 60};
constexpr int kLongestDozeMs = 250;

Key EditingKey(SDL_Keycode code) {
  switch (code) {
    case SDLK_BACKSPACE:
      return Key::kBackspace;
    case SDLK_DELETE:
      return Key::kDelete;
    case SDLK_LEFT:
      return Key::kLeft;
    case SDLK_RIGHT:
      return Key::kRight;
    case SDLK_HOME:
      return Key::kHome;
    case SDLK_END:
      return Key::kEnd;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::kEnter;
    default:
      return Key::kNone;
  }
}

[[noreturn]] void Fail(const std::string& what) {
  throw NoGraphics(what + " (" + SDL_GetError() + ").");
}

// The software renderer takes and frees megabytes of small blocks in every frame. Those must stay
// with the process, or each frame pays for thousands of page faults. Larger blocks, the pictures,
// glyph pages and buffers of a screen, go back when they are freed: kept, they leave holes that
// the small blocks only half fill, and the heap grows by megabytes from screen to screen. Every
// thread of the renderer and the network would open a heap of its own, each holding pages for the
// few blocks in it; two heaps serve them all as fast.
void TuneAllocator() {
  constexpr int kMegabyte = 1 << 20;
  mallopt(M_TRIM_THRESHOLD, 16 * kMegabyte);
  mallopt(M_MMAP_THRESHOLD, kMegabyte / 4);
  mallopt(M_ARENA_MAX, 2);
}

// The software renderer starts a thread for each core. Beyond eight, a frame of the game's size
// comes no sooner, and each further one costs processor time at every frame. A player's own choice
// stands. Set once, before the first window: the driver reads it as it starts.
void LimitRendererThreads() {
  constexpr unsigned kMostRendererThreads = 8;
  static std::once_flag limited;
  std::call_once(limited, [] {
    if (std::thread::hardware_concurrency() <= kMostRendererThreads) return;
    setenv("LP_NUM_THREADS", std::to_string(kMostRendererThreads).c_str(), /*overwrite=*/0);
  });
}

// Where the window's context is a GLX one whose driver can copy a part of what was drawn into the
// window, as the software renderer's can, each frame is shown by copying only what it drew anew. A
// whole window is megabytes for the display to take at every frame, most of them as they were. The
// frame drawn stays where it was drawn, for the next to draw over.
class PartShow {
  using Library = std::unique_ptr<void, int (*)(void*)>;

  template <typename Function>
  static Function Find(void* library, const char* name) {
    return reinterpret_cast<Function>(dlsym(library, name));
  }

 public:
  // Null unless the current context can.
  static std::unique_ptr<PartShow> OfCurrentContext() {
    // SDL loads the library only where it chose GLX.
    Library library(dlopen("libGL.so.1", RTLD_LAZY | RTLD_NOLOAD), dlclose);
    if (!library) return nullptr;
    // Of the X types: a display and a context are pointers, a drawable is a number.
    using CurrentPointer = void* (*)();
    using CurrentDrawable = unsigned long (*)();
    using QueryContext = int (*)(void*, void*, int, int*);
    using QueryExtensions = const char* (*)(void*, int);
    using FindFunction = void* (*)(const unsigned char*);
    const auto context = Find<CurrentPointer>(library.get(), "glXGetCurrentContext");
    const auto display = Find<CurrentPointer>(library.get(), "glXGetCurrentDisplay");
    const auto drawable = Find<CurrentDrawable>(library.get(), "glXGetCurrentDrawable");
    const auto query_context = Find<QueryContext>(library.get(), "glXQueryContext");
    const auto extensions = Find<QueryExtensions>(library.get(), "glXQueryExtensionsString");
    const auto find_function = Find<FindFunction>(library.get(), "glXGetProcAddressARB");
    if (!context || !display || !drawable || !query_context || !extensions || !find_function ||
        !context() || !display() || !drawable()) {
      return nullptr;
    }
    constexpr int kScreenOfContext = 0x800C;
    int screen = 0;
    if (query_context(display(), context(), kScreenOfContext, &screen) != 0) return nullptr;
    const char* offered = extensions(display(), screen);
    if (!offered || !HasWord(offered, "GLX_MESA_copy_sub_buffer")) return nullptr;
    const auto copy = reinterpret_cast<CopyPart>(
        find_function(reinterpret_cast<const unsigned char*>("glXCopySubBufferMESA")));
    if (!copy) return nullptr;
    return std::unique_ptr<PartShow>(new PartShow(std::move(library), display(), drawable(), copy));
  }

  // Each area is cut to the window; what lies outside all of them is not sent.
  void Show(std::span<const PixelArea> areas, int width, int height) const {
    for (const PixelArea& area : areas) {
      const int left = std::clamp(area.x, 0, width);
      const int bottom = std::clamp(area.y, 0, height);
      const int right = std::clamp(area.x + area.width, left, width);
      const int top = std::clamp(area.y + area.height, bottom, height);
      if (right > left && top > bottom)
        copy_(display_, drawable_, left, bottom, right - left, top - bottom);
    }
  }

 private:
  using CopyPart = void (*)(void*, unsigned long, int, int, int, int);

  PartShow(Library library, void* display, unsigned long drawable, CopyPart copy)
      : library_(std::move(library)), display_(display), drawable_(drawable), copy_(copy) {}

  static bool HasWord(std::string_view text, std::string_view word) {
    for (std::size_t at = text.find(word); at != std::string_view::npos;
         at = text.find(word, at + 1)) {
      const std::size_t end = at + word.size();
      if ((at == 0 || text[at - 1] == ' ') && (end == text.size() || text[end] == ' ')) return true;
    }
    return false;
  }

  Library library_;
  void* display_;
  unsigned long drawable_;
  CopyPart copy_;
};

class Video {
 public:
  explicit Video(bool hidden) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, hidden ? "offscreen" : nullptr,
                            hidden ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
    // A test or a tool must stay interruptible; the game turns a signal into an orderly quit.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, hidden ? "1" : "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("The game cannot open a window");
    // With no display SDL falls back on this driver, and the game would run unseen.
    if (!hidden && !SDL_getenv("SDL_VIDEODRIVER") &&
        SDL_GetCurrentVideoDriver() == std::string_view("offscreen")) {
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      throw NoGraphics("The game cannot open a window: there is no display.");
    }
  }
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// SDL reports the first finger on a touch screen as the mouse, so one path serves both.
class SdlWindow : public Window {
 public:
  explicit SdlWindow(const WindowOptions& options) : hidden_(options.hidden), video_(hidden_) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
      SDL_GL_SetAttribute(channel, 8);
    }
    // Where the processor draws the pixels, scenes are drawn straight into the window.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    window_.reset(SDL_CreateWindow(
        options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
        options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) Fail("The game needs OpenGL ES 3.1, which this machine does not offer");
    if (hidden_) return;
    SDL_SetWindowMinimumSize(window_.get(), kSmallestWidth, kSmallestHeight);
    SDL_GL_SetSwapInterval(1);
    SDL_StartTextInput();
  }

  void Poll() override {
    for (SDL_Event event; SDL_PollEvent(&event);) Dispatch(event);
    // The driver looks at the window's size again only after a swap, and copying parts never
    // swaps. What this one shows is drawn over in the next frame.
    if (std::exchange(resized_, false) && part_show_) SDL_GL_SwapWindow(window_.get());
  }

  void Present(bool drawn) override {
    // Frames that queue up behind a slow renderer cost memory, and answer late.
    if (drawn) glFinish();
    const std::optional<std::vector<PixelArea>> drawn_only = std::exchange(drawn_only_, {});
    if (hidden_) return;
    if (minimised_) {
      SDL_WaitEventTimeout(nullptr, kLongestDozeMs);
    } else if (drawn && part_show_) {
      const SDL_Point size = SizeInPixels();
      const PixelArea whole{0, 0, size.x, size.y};
      part_show_->Show(drawn_only ? std::span(*drawn_only) : std::span(&whole, 1), size.x, size.y);
    } else if (drawn) {
      SDL_GL_SwapWindow(window_.get());
    }
    // A late frame is not made up for by hurrying the next ones.
    next_frame_ = std::max(next_frame_ + kFrameTime, std::chrono::steady_clock::now());
    std::this_thread::sleep_until(next_frame_);
  }

  // A hidden window is never swapped, and where a frame is shown by copying what it drew, the
  // picture never leaves the surface either. Only a renderer that draws on the processor asks: one
  // with a graphics card draws whole frames, which are swapped.
  bool KeepPicture() override {
    if (hidden_) return true;
    if (!part_show_) part_show_ = PartShow::OfCurrentContext();
    return part_show_ || AskToKeepPicture();
  }

  bool KeepsDepths() override { return hidden_ || part_show_; }

  void DrawnOnly(std::vector<PixelArea> areas) override { drawn_only_ = std::move(areas); }

  PixelArea Picture() const override {
    const SDL_Point size = SizeInPixels();
    return Letterbox(size.x, size.y);
  }

  void SetIcon(int width, int height, const void* pixels) override {
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<void*>(pixels), width, height,
                                                           32, width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window_.get(), icon);
    SDL_FreeSurface(icon);
  }

  std::string ClipboardText() const override {
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
  }

  void SetClipboardText(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }

 private:
  SDL_Point SizeInPixels() const {
    SDL_Point size{};
    SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
    return size;
  }

  void Dispatch(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
        return CloseRequested.Raise();
      case SDL_WINDOWEVENT:
        return DispatchWindow(event.window);
      case SDL_MOUSEMOTION:
        last_pointer_ = {event.motion.x, event.motion.y};
        return RaisePointer(Kind::kPointerMove, event.motion.x, event.motion.y);
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        return DispatchButton(event.button);
      case SDL_MOUSEWHEEL:
        return InputArrived.Raise({.kind = Kind::kWheel, .wheel = event.wheel.preciseY});
      case SDL_TEXTINPUT:
        return InputArrived.Raise({.kind = Kind::kText, .text = event.text.text});
      case SDL_KEYDOWN:
        return DispatchKey(event.key);
    }
  }

  void DispatchWindow(const SDL_WindowEvent& event) {
    // The release of a press that was held as the window was minimised or lost the focus goes to
    // another window, and the game would go on dragging until the next press.
    if (event.event == SDL_WINDOWEVENT_MINIMIZED || event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
      LetGo();
    }
    NoteMinimised(SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED);
    // The system may have drawn over the window's pixels, or let them go.
    switch (event.event) {
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        resized_ = resized_ || event.event == SDL_WINDOWEVENT_SIZE_CHANGED;
        PictureLost.Raise();
    }
  }

  void LetGo() {
    if (std::exchange(button_held_, false)) {
      RaisePointer(Kind::kPointerUp, last_pointer_.x, last_pointer_.y);
    }
  }

  void DispatchButton(const SDL_MouseButtonEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    if (event.button == SDL_BUTTON_LEFT) {
      button_held_ = down;
      last_pointer_ = {event.x, event.y};
      RaisePointer(down ? Kind::kPointerDown : Kind::kPointerUp, event.x, event.y);
    } else if (event.button == SDL_BUTTON_X1 && down) {
      InputArrived.Raise({.kind = Kind::kBack});
    }
  }

  void DispatchKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode code = event.keysym.sym;
    if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) {
      if (!event.repeat) InputArrived.Raise({.kind = Kind::kBack});
    } else if (code == SDLK_v && (event.keysym.mod & KMOD_CTRL)) {
      InputArrived.Raise({.kind = Kind::kText, .text = ClipboardText()});
    } else if (const Key key = EditingKey(code); key != Key::kNone) {
      InputArrived.Raise({.kind = Kind::kKey, .key = key});
    }
  }

  // SDL counts from the top left, and on a dense screen in units larger than a pixel.
  void RaisePointer(Kind kind, int x, int y) {
    SDL_Point units{};
    SDL_GetWindowSize(window_.get(), &units.x, &units.y);
    const SDL_Point pixels = SizeInPixels();
    const PixelArea picture = Picture();
    const InputEvent event{.kind = kind,
                           .x = (x + 0.5f) * pixels.x / units.x - picture.x,
                           .y = pixels.y - (y + 0.5f) * pixels.y / units.y - picture.y};
    // No dialog covers the black bars, so a press there would reach the scene behind one.
    const bool on_picture =
        event.x >= 0 && event.x < picture.width && event.y >= 0 && event.y < picture.height;
    if (on_picture || kind != Kind::kPointerDown) InputArrived.Raise(event);
  }

  void NoteMinimised(bool minimised) {
    if (std::exchange(minimised_, minimised) != minimised) PauseChanged.Raise(minimised);
  }

  // Where the window's surface is an EGL one; a driver that cannot keep its pixels says no.
  static bool AskToKeepPicture() {
    // SDL loads the library only where it chose EGL.
    if (void* library = dlopen("libEGL.so.1", RTLD_LAZY | RTLD_NOLOAD)) {
      dlclose(library);
    } else {
      return false;
    }
    using CurrentDisplay = EGLDisplay (*)();
    using CurrentSurface = EGLSurface (*)(EGLint);
    using SetAttribute = EGLBoolean (*)(EGLDisplay, EGLSurface, EGLint, EGLint);
    using GetAttribute = EGLBoolean (*)(EGLDisplay, EGLSurface, EGLint, EGLint*);
    const auto display =
        reinterpret_cast<CurrentDisplay>(SDL_GL_GetProcAddress("eglGetCurrentDisplay"));
    const auto surface =
        reinterpret_cast<CurrentSurface>(SDL_GL_GetProcAddress("eglGetCurrentSurface"));
    const auto set = reinterpret_cast<SetAttribute>(SDL_GL_GetProcAddress("eglSurfaceAttrib"));
    const auto get = reinterpret_cast<GetAttribute>(SDL_GL_GetProcAddress("eglQuerySurface"));
    if (!display || !surface || !set || !get) return false;
    EGLint behaviour = EGL_BUFFER_DESTROYED;
    return display() != EGL_NO_DISPLAY && surface(EGL_DRAW) != EGL_NO_SURFACE &&
           set(display(), surface(EGL_DRAW), EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) &&
           get(display(), surface(EGL_DRAW), EGL_SWAP_BEHAVIOR, &behaviour) &&
           behaviour == EGL_BUFFER_PRESERVED;
  }

  bool hidden_;
  bool minimised_ = false;
  bool button_held_ = false;
  bool resized_ = false;  // Since the last Poll.
  SDL_Point last_pointer_{};
  std::chrono::steady_clock::time_point next_frame_;
  Video video_;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, SDL_DestroyWindow};
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context_{nullptr, SDL_GL_DeleteContext};
  std::unique_ptr<PartShow> part_show_;
  std::optional<std::vector<PixelArea>> drawn_only_;
};

}  // namespace

PixelArea Letterbox(int width, int height) {
  // Rounded up, so that a size such as 854 by 480 gets no hairline of a bar.
  const auto scaled = [](int length, int to, int from) { return (length * to + from - 1) / from; };
  const int used_width = std::max(std::min(width, scaled(height, kAspectWidth, kAspectHeight)), 1);
  const int used_height = std::max(std::min(height, scaled(width, kAspectHeight, kAspectWidth)), 1);
  return {(width - used_width) / 2, (height - used_height) / 2, used_width, used_height};
}

std::unique_ptr<Window> OpenWindow(const WindowOptions& options) {
  TuneAllocator();
  LimitRendererThreads();
  const QuietProbe quiet;
  return std::make_unique<SdlWindow>(options);
}

}  // namespace platform
