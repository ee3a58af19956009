/*
 * Starts SDL's video, opens a shown or hidden window with an OpenGL ES 3 context, and presents the
 * painter's frames in it. OpenWindow and Any both go through Open. `current` only watches the live
 * context; a windowless one is owned by the per-run slot. PictureArea fits the screen's picture
 * into the window, and both ShowFrame and ToScreen rely on it, so what is seen and what is pointed
 * at agree.
 */
#include "platform/render/gl/graphics_context.h"

#include <SDL.h>

#include <stdexcept>

#include "platform/core/per_run.h"
#include "platform/device/screen.h"
#include "platform/render/gl/painter.h"

#ifdef __SANITIZE_ADDRESS__
// Graphics drivers keep memory in their globals, which looks leaked once the driver has been unloaded.
extern "C" int dlclose(void*) { return 0; }
// The leak checker of g++ 12 now and then misreads the size of a driver's thread-local block and crashes.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif

namespace platform {
namespace {

constexpr std::string_view kNoDisplayDriver = "offscreen";
/// Leaves room for the title bar.
constexpr float kShareOfDesktop = 0.94f;

std::weak_ptr<GraphicsContext> current;

struct Windowless {
  std::shared_ptr<GraphicsContext> context;
};

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

Vec2 ScreenSize() { return Vec2(Screen::Width(), Screen::Height()); }

bool NamesADisplay() {
  return SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER");
}

void StartVideo(bool shown) {
  if (shown && !NamesADisplay()) throw std::runtime_error("no display");
  // The hints are set before SDL_VideoInit so that they hold when the driver and the event
  // handling start.
  SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // Without a window nobody reads the quit event that a signal would be turned into.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, shown ? "0" : "1");
  if (SDL_VideoInit(shown ? nullptr : kNoDisplayDriver.data()) != 0) Fail("no display");
  // SDL falls back on this driver by itself, and its windows are seen by no one.
  if (shown && SDL_GetCurrentVideoDriver() == kNoDisplayDriver && !SDL_getenv("SDL_VIDEODRIVER")) {
    throw std::runtime_error("no display");
  }
}

Vec2 WindowSize() {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return ScreenSize();
  const Vec2 fit = Vec2(desktop.w, desktop.h) / ScreenSize();
  const float scale = std::min(fit.x, fit.y);
  // A screen that fits is never enlarged. One of 1080 x 1920 on a 1920 x 1040 desktop gets the
  // scale 0.542, times 0.94, and so a window of 549 x 977.
  return scale >= 1 ? ScreenSize() : glm::max(ScreenSize() * scale * kShareOfDesktop, 1.f);
}

}  // namespace

std::shared_ptr<GraphicsContext> GraphicsContext::OpenWindow(const std::string& title) {
  // A windowless context gives way to the window. If someone else still holds it, the next check
  // throws.
  PerRun<Windowless>().context.reset();
  if (!current.expired()) throw std::runtime_error("a window is open already");
  return Open(title, true);
}

std::shared_ptr<GraphicsContext> GraphicsContext::Any() {
  // The slot must own the new context, or it would be destroyed before lock() is reached.
  if (current.expired()) PerRun<Windowless>().context = Open("", false);
  return current.lock();
}

std::shared_ptr<GraphicsContext> GraphicsContext::Open(const std::string& title, bool shown) {
  // Made before anything can fail, so that a throw further down runs the destructor and undoes
  // what was started.
  const std::shared_ptr<GraphicsContext> context(new GraphicsContext());
  StartVideo(shown);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  // Depth testing happens in the painter's canvases; the window only receives colour.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  const Vec2 size = shown ? WindowSize() : Vec2(1, 1);
  context->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      static_cast<int>(size.x), static_cast<int>(size.y),
                                      SDL_WINDOW_OPENGL | (shown ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_HIDDEN));
  if (!context->window_) Fail("no window");
  context->gl_ = SDL_GL_CreateContext(context->window_);
  if (!context->gl_) Fail("no OpenGL ES 3 context");
  SDL_GL_SetSwapInterval(1);
  context->painter_ = std::make_unique<Painter>();
  current = context;
  return context;
}

GraphicsContext::~GraphicsContext() {
  // The painter goes first because its OpenGL objects need the context to be deleted.
  painter_.reset();
  if (gl_) SDL_GL_DeleteContext(gl_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_VideoQuit();
  SDL_Quit();
}

void GraphicsContext::ShowFrame() {
  if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) return;
  painter_->PaintFrame();
  painter_->CopyToWindow(PictureArea());
  SDL_GL_SwapWindow(window_);
}

Vec2 GraphicsContext::ToScreen(Vec2 windowPoint) const {
  const Rect area = PictureArea();
  // Window y runs down and screen y runs up. With a 1000 x 2000 screen in an 800 x 1000 window,
  // the area is 500 wide from x = 150, so (200, 100) becomes (50, 900) * 2 = (100, 1800). Points
  // in the margins land outside the screen and are not clamped.
  return Vec2(windowPoint.x - area.x, area.y + area.height - windowPoint.y) * (ScreenSize().x / area.width);
}

Rect GraphicsContext::PictureArea() const {
  int width = 1, height = 1;
  SDL_GetWindowSize(window_, &width, &height);
  const Vec2 window(width, height), fit = window / ScreenSize();
  // At least one unit each way, which keeps ToScreen from dividing by zero.
  const Vec2 size = glm::max(glm::round(ScreenSize() * std::min(fit.x, fit.y)), 1.f);
  const Vec2 margin = glm::floor((window - size) / 2.f);
  return {margin.x, margin.y, size.x, size.y};
}

}  // namespace platform
