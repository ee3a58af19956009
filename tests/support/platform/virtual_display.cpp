/*
 * Runs an Xvfb server in a child process and points the environment at it, so windows opened
 * afterwards appear there. The constructor waits until the server has reported its display number.
 * Pixels are read from the screen dump that the server keeps in the scratch folder, and clicks are
 * made by xdotool. The destructor clears the variables and ends the server.
 */
#include "support/platform/virtual_display.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "platform/core/files.h"

using namespace platform;

namespace {

/// Places among the big-endian words that the server's dump of its screen starts with.
enum HeaderWord { kHeaderSize = 0, kBytesPerLine = 12, kPaletteSize = 19 };
constexpr size_t kBytesPerPaletteEntry = 12;

// Places count words of four bytes, so kPaletteSize is read from byte 76. ntohl turns the
// big-endian word into the machine's own order.
size_t WordOf(const std::string& dump, HeaderWord place) {
  uint32_t word = 0;
  std::memcpy(&word, dump.data() + sizeof word * place, sizeof word);
  return ntohl(word);
}

}  // namespace

VirtualDisplay::VirtualDisplay(int width, int height) : height_(height) {
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("no pipe for the X server");
  // The child inherits the pipe, so the number of its writing end means the same to the server.
  const std::string answerTo = std::to_string(ends[1]), size = fmt::format("{}x{}x24", width, height);
  server_ = fork();
  if (server_ < 0) throw std::runtime_error("no process for the X server");
  if (server_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);  // A test that crashes leaves no server behind.
    execlp("Xvfb", "Xvfb", "-displayfd", answerTo.c_str(), "-screen", "0", size.c_str(), "-fbdir",
           folder_.Path().c_str(), "-nolisten", "tcp", "-nocursor", "-noreset", nullptr);
    // Reached only when the server could not be started. _exit skips the exit handlers and buffers
    // that the child has copied from the test.
    _exit(1);
  }
  // While this process held the writing end, the read below would never see the end of the pipe if
  // the server died. With it closed, a failed start gives no digits, and the constructor throws.
  close(ends[1]);

  // The server picks a free display, and writes its number once it is ready.
  std::string display = ":";
  // An answer of "99" and a line break makes ":99".
  for (char digit; read(ends[0], &digit, 1) == 1 && digit != '\n';) display += digit;
  close(ends[0]);
  if (display == ":") throw std::runtime_error("Xvfb did not start");
  setenv("DISPLAY", display.c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  // The display has no desktop, and the search for its message bus would leak.
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

VirtualDisplay::~VirtualDisplay() {
  for (const char* name : {"DISPLAY", "SDL_VIDEODRIVER", "DBUS_SESSION_BUS_ADDRESS"}) unsetenv(name);
  kill(server_, SIGTERM);
  // Waiting clears away the child and makes sure that the server is gone before its folder is
  // removed.
  waitpid(server_, nullptr, 0);
}

Pixel VirtualDisplay::PixelAt(Vec2 point) const {
  const std::string dump = Files::Read(folder_ / "Xvfb_screen0").value();
  const size_t row = height_ - 1 - static_cast<int>(point.y), column = static_cast<size_t>(point.x);
  // The pixels follow the header and the palette: a header of 160 bytes and 256 entries of 12 put
  // the first pixel at byte 3232.
  const size_t first = WordOf(dump, kHeaderSize) + WordOf(dump, kPaletteSize) * kBytesPerPaletteEntry;
  // A line may be longer than its pixels, so rows are stepped by the length in the header. Each
  // pixel takes four bytes, with blue first, then green and red.
  const size_t blue = first + row * WordOf(dump, kBytesPerLine) + column * 4;
  const auto channel = [&](size_t place) { return static_cast<uint8_t>(dump.at(place)); };
  return {channel(blue + 2), channel(blue + 1), channel(blue), 255};
}

void VirtualDisplay::Click(Vec2 point) const {
  // xdotool counts from the top: on a display 600 high, y 0 becomes 599. It finds the server
  // through DISPLAY.
  const std::string command = fmt::format("xdotool mousemove {} {} click 1", static_cast<int>(point.x),
                                          height_ - 1 - static_cast<int>(point.y));
  if (std::system(command.c_str()) != 0) throw std::runtime_error(command + " failed");
}
