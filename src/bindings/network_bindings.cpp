/*
 * Gives Lua the networking layer: a byte buffer for building and parsing messages, the manager
 * that connects and sends, and the types used by the thread manager for background events. A
 * script typically fills a ByteBuffer with Write calls or unpacks one with Read calls, and buffers
 * also travel as the payload of NetworkManager.AddEvent. BindNetwork registers the three groups in
 * that order.
 */
#include "bindings/bindings.h"
#include "bridge/net/byte_buffer.h"
#include "bridge/net/network_manager.h"
#include "bridge/net/thread_manager.h"
#include "platform/lua/binder.h"

namespace {

void BindByteBuffer(lua::State& lua) {
  // A buffer can be created empty or from a string. The WithNet variants are separate methods
  // beside the plain ones, so a script has to choose the matching Read for each Write. Unsigned
  // names differ by direction: WriteUInt pairs with ReadUInt32.
  lua.Class<ByteBuffer>("ByteBuffer")
      .Constructor<>()
      .Constructor<std::string>()
      .Method("WriteByte", &ByteBuffer::WriteByte)
      .Method("WriteShort", &ByteBuffer::WriteShort)
      .Method("WriteInt", &ByteBuffer::WriteInt)
      .Method("WriteUInt", &ByteBuffer::WriteUInt)
      .Method("WriteLong", &ByteBuffer::WriteLong)
      .Method("WriteShortWithNet", &ByteBuffer::WriteShortWithNet)
      .Method("WriteUIntWithNet", &ByteBuffer::WriteUIntWithNet)
      .Method("WriteFloat", &ByteBuffer::WriteFloat)
      .Method("WriteDouble", &ByteBuffer::WriteDouble)
      .Method("WriteString", &ByteBuffer::WriteString)
      .Method("WriteBytesWithLength", &ByteBuffer::WriteBytesWithLength)
      .Method("WriteBytes", &ByteBuffer::WriteBytes)
      .Method("WriteBuffer", &ByteBuffer::WriteBuffer)
      .Method("ToBytes", &ByteBuffer::ToBytes)
      .Method("Flush", &ByteBuffer::Flush)
      .Method("ReadByte", &ByteBuffer::ReadByte)
      .Method("ReadShort", &ByteBuffer::ReadShort)
      .Method("ReadInt", &ByteBuffer::ReadInt)
      .Method("ReadUInt32", &ByteBuffer::ReadUInt32)
      .Method("ReadLong", &ByteBuffer::ReadLong)
      .Method("ReadShortWithNet", &ByteBuffer::ReadShortWithNet)
      .Method("ReadUInt32WithNet", &ByteBuffer::ReadUInt32WithNet)
      .Method("ReadFloat", &ByteBuffer::ReadFloat)
      .Method("ReadDouble", &ByteBuffer::ReadDouble)
      .Method("ReadString", &ByteBuffer::ReadString)
      .Method("ReadBytes", &ByteBuffer::ReadBytes)
      .Method("ReadBuffer", &ByteBuffer::ReadBuffer)
      .Method("Close", &ByteBuffer::Close);
}

void BindNetworkManager(lua::State& lua) {
  lua.Class<NetworkManager, Manager>("NetworkManager")
      .Method("OnInit", &NetworkManager::OnInit)
      .Method("Unload", &NetworkManager::Unload)
      .Function("AddEvent",
                [](int32_t event, std::optional<std::shared_ptr<ByteBuffer>> data) {
                  // AddEvent is bound as a Function, so it is called without a manager instance.
                  // The payload may be omitted: AddEvent(5) forwards event 5 with a null buffer,
                  // so whatever consumes the event must cope with a null payload.
                  NetworkManager::AddEvent(event, data.value_or(nullptr));
                })
      .Method("SendConnect", &NetworkManager::SendConnect)
      .Method("CloseSocket", &NetworkManager::CloseSocket)
      .Method("SendMessage", &NetworkManager::SendMessage)
      .Method("SendHttpMessage", &NetworkManager::SendHttpMessage);
}

void BindDownloadWorker(lua::State& lua) {
  lua.Class<ThreadManager, Manager>("ThreadManager").Method("AddEvent", &ThreadManager::AddEvent);
  lua.Class<ThreadEvent>("ThreadEvent")
      .Constructor<>()
      .Field("Key", &ThreadEvent::Key)
      .Field("evParams", &ThreadEvent::evParams);
  // Scripts do not see the raw evParam. Each read builds a temporary Notification from the name
  // and parameter and returns its BodyText(), so the conversion rules live in Notification. There
  // is no setter for it.
  lua.Class<NotiData>("NotiData")
      .Field("evName", &NotiData::evName)
      .Property("evParam",
                [](const NotiData& note) { return Notification(note.evName, note.evParam).BodyText(); });
}

}  // namespace

void BindNetwork(lua::State& lua) {
  BindByteBuffer(lua);
  BindNetworkManager(lua);
  BindDownloadWorker(lua);
}
