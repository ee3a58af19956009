#pragma once

#include <memory>
#include <string>

#include "bridge/script/lua_types.h"
#include "foundation/base.h"

class ByteBuffer;
class SocketClient;

/// The scripts' way to the servers. It owns the socket link and, every frame, sends the link's events on
/// the hub as "DispatchMessage", in the order they were queued.
class NetworkManager : public Manager {
 public:
  NetworkManager();
  ~NetworkManager() override;

  /// Call the scripts' "Network.Start" and "Network.Unload".
  void OnInit();
  void Unload();

  /// Queues an event as if the link had.
  static void AddEvent(int32_t event, std::shared_ptr<ByteBuffer> data);

  /// See SocketClient.
  void SendConnect();
  void CloseSocket();
  void SendMessage(ByteBuffer& buffer);

  /// A GET of the address, or a POST of its query as a signed form. `func` gets the reply's body whatever
  /// the status. A request that cannot be made (a malformed query, a missing secret) sends nothing, and
  /// its cause is reported as a fault, which shows while the log is off; `func` then gets an empty body in
  /// a later frame, as for a refused connection.
  void SendHttpMessage(std::string url, LuaFunction func, bool IsGetRequeset);

  void OnFrameStep() override;
  void OnDestroyed() override;

 private:
  SocketClient& Socket();

  std::unique_ptr<SocketClient> socket_;
};
