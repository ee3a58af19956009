/*
 * Checks the real window against SDL: events pushed into SDL's queue must come out as touches,
 * keys, focus changes and a request to quit. The fixture opens a window of 200 by 200, and Send
 * carries one event through the whole path, from the queue through the window to the next frame.
 * The last test also takes pictures after the window has closed.
 */
#include "platform/device/window.h"

#include <SDL.h>

#include "platform/core/application.h"
#include "platform/device/device.h"
#include "platform/device/input.h"
#include "platform/device/screen.h"
#include "platform/render/overlay.h"
#include "support/platform/engine_test.h"
#include "support/platform/pixels.h"

namespace platform {
namespace {

/// A window on SDL's driver that needs no display.
class Windowed : public EngineTest {
 protected:
  Windowed() {
    // SDL picks its driver when video starts, so this must precede the window.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Screen::SetSize(200, 200);
    window.emplace("Test");
  }
  // The environment belongs to the whole process and would otherwise affect later tests.
  ~Windowed() override { unsetenv("SDL_VIDEODRIVER"); }

  void Send(SDL_Event event) {
    // SDL returns 1 only if the event was queued. A failure here leaves Send, not the calling
    // test.
    ASSERT_EQ(SDL_PushEvent(&event), 1);
    window->PumpEvents();
    RunFrames();
  }

  std::optional<Window> window;
};

TEST_F(Windowed, MouseIsAFingerOnTheScaledPicture) {
  // Half as large in the window, and 50 of its pixels from the left.
  Screen::SetSize(200, 400);
  // The picture of 200 by 400 is scaled by 0.5 to a width of 100, leaving 50 on either side. So x
  // = (60 - 50) / 0.5 = 20, and y is 20 / 0.5 = 40 from the top, or 360 from the bottom.
  Send({.button = {
            .type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 60, .y = 20}});
  ASSERT_EQ(Input::Touches().size(), 1u);
  EXPECT_EQ(Input::Touches()[0].position, Vec2(20, 360));
}

TEST_F(Windowed, EscapeIsTheBackKeyOnceAndClosingQuits) {
  for (const Uint8 repeat : {0, 1}) {
    Send({.key = {
              .type = SDL_KEYDOWN, .state = SDL_PRESSED, .repeat = repeat, .keysym = {.sym = SDLK_ESCAPE}}});
    // The key is never released in between; the second event is SDL's automatic repeat and must
    // not count as a press.
    EXPECT_EQ(Input::WasPressed(Key::Escape), !repeat);
  }
  EXPECT_FALSE(Application::IsQuitting());
  Send({.type = SDL_QUIT});
  EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(Windowed, TheDeviceHasTheFocusWhileTheWindowDoes) {
  Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
  EXPECT_FALSE(Device::HasFocus());
  Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_GAINED}});
  EXPECT_TRUE(Device::HasFocus());
}

TEST_F(Windowed, CaptureWorksWithTheWindowAndAfterIt) {
  for (int round = 0; round < 2; ++round) {
    RunFrames();
    Overlay::Box({0, 0, 10, 10}, {1, 0, 0});
    EXPECT_THAT(TakePicture().At(5, 5), IsRgb(255, 0, 0));
    // The second round then draws and captures with no window open.
    window.reset();
  }
}

}  // namespace
}  // namespace platform
