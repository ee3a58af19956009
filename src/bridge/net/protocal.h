#pragma once

#include <cstdint>
#include <memory>

class ByteBuffer;

/// The codes that the scripts' "Network.OnSocket" receives.
namespace Protocal {
inline constexpr int32_t Connect = 101;
inline constexpr int32_t Exception = 102;
inline constexpr int32_t Disconnect = 103;
inline constexpr int32_t Message = 104;
/// Never raised by the link.
inline constexpr int32_t HeartBeat = 105;
}  // namespace Protocal

/// The body of the note "DispatchMessage".
struct SocketEvent {
  int32_t code;
  /// A read buffer over the frame's body for Message. Otherwise a write buffer: empty for Connect, and
  /// holding the code for Exception and Disconnect.
  std::shared_ptr<ByteBuffer> buffer;
};
