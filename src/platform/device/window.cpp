/*
 * Turns SDL events into input, focus, pause and quit calls, and shows each frame once it is drawn.
 * PumpEvents empties the SDL queue, and Dispatch hands each event to a feeder by its type. Mouse
 * and finger positions pass through the context's ToScreen first, because InputFeed expects screen
 * pixels and SDL reports window coordinates.
 */
#include "platform/device/window.h"

#include <SDL.h>

#include "platform/core/application.h"
#include "platform/core/frame_phase.h"
#include "platform/device/device.h"
#include "platform/device/input.h"
#include "platform/render/gl/graphics_context.h"
#include "platform/scene/scene.h"

namespace platform {
namespace {

// Several SDL codes may share one Key, as the two Enter keys do. FeedKey ignores a code that is
// not listed.
constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape},  {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_RETURN, Key::Return}, {SDLK_KP_ENTER, Key::Return}, {SDLK_DELETE, Key::Delete},
    {SDLK_LEFT, Key::Left},     {SDLK_RIGHT, Key::Right},     {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End}};

constexpr std::pair<int, MouseButton> kButtons[] = {{SDL_BUTTON_LEFT, MouseButton::Left},
                                                    {SDL_BUTTON_RIGHT, MouseButton::Right},
                                                    {SDL_BUTTON_MIDDLE, MouseButton::Middle}};

void FeedKey(const SDL_KeyboardEvent& event) {
  for (const auto& [code, key] : kKeys) {
    // Holding the back key must not close page after page.
    if (code != event.keysym.sym || (event.repeat && key == Key::Escape)) continue;
    (event.state == SDL_PRESSED ? InputFeed::KeyDown : InputFeed::KeyUp)(key);
  }
}

void FeedButton(const SDL_MouseButtonEvent& event, const GraphicsContext& context) {
  // The move comes first, so that the press or release happens at the event's own position even if
  // no motion event preceded it.
  InputFeed::PointerMove(context.ToScreen(Vec2(event.x, event.y)));
  for (const auto& [code, button] : kButtons) {
    if (code == event.button)
      (event.state == SDL_PRESSED ? InputFeed::ButtonDown : InputFeed::ButtonUp)(button);
  }
}

void FeedFinger(const SDL_TouchFingerEvent& event, const GraphicsContext& context) {
  SDL_Window* window = SDL_GetWindowFromID(event.windowID);
  if (!window) return;
  int width = 0, height = 0;
  SDL_GetWindowSize(window, &width, &height);
  // SDL gives finger positions as fractions of the window: 0.5 in a window 400 wide is 200.
  const Vec2 position = context.ToScreen(Vec2(event.x * width, event.y * height));
  // SDL's id has 64 bits; the mask keeps the low 31, so the int is not negative.
  const auto finger = static_cast<int>(event.fingerId & INT32_MAX);
  (event.type == SDL_FINGERDOWN ? InputFeed::FingerDown : InputFeed::FingerMove)(finger, position);
  // FingerUp takes no position, so a lift is first fed as a move to where it happened.
  if (event.type == SDL_FINGERUP) InputFeed::FingerUp(finger);
}

// Focus goes to the device, whereas minimizing and restoring go straight to the nodes as a pause
// message. Other window events are ignored.
void FollowWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: return Device::SetFocus(true);
    case SDL_WINDOWEVENT_FOCUS_LOST: return Device::SetFocus(false);
    case SDL_WINDOWEVENT_MINIMIZED: return Scenes::Broadcast({kApplicationPause, true});
    case SDL_WINDOWEVENT_RESTORED: return Scenes::Broadcast({kApplicationPause, false});
  }
}

void Dispatch(const SDL_Event& event, const GraphicsContext& context) {
  switch (event.type) {
    case SDL_QUIT: return Application::Quit();
    case SDL_WINDOWEVENT: return FollowWindow(event.window);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return FeedKey(event.key);
    case SDL_TEXTINPUT: return InputFeed::Type(event.text.text);
    case SDL_MOUSEMOTION:
      return InputFeed::PointerMove(context.ToScreen(Vec2(event.motion.x, event.motion.y)));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return FeedButton(event.button, context);
    // The precise values keep fractions of a notch, which smooth wheels and touchpads send.
    case SDL_MOUSEWHEEL: return InputFeed::TurnWheel(event.wheel.preciseY, event.wheel.preciseX);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return FeedFinger(event.tfinger, context);
  }
}

}  // namespace

Window::Window(const std::string& title) : context_(GraphicsContext::OpenWindow(title)) {
  // SDL sends SDL_TEXTINPUT events only while text input is started.
  SDL_StartTextInput();
  // The callback holds the context weakly: it does not prolong the context's life, and does
  // nothing once the context has gone.
  EveryFrame(FramePhase::Drawing, [weak = std::weak_ptr(context_)] {
    if (const auto context = weak.lock()) context->ShowFrame();
  });
}

Window::~Window() = default;

void Window::PumpEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) Dispatch(event, *context_);
}

}  // namespace platform
