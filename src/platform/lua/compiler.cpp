#include "platform/lua/compiler.h"

#include <algorithm>
#include <cstdint>
#include <lua.hpp>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/text/utf8.h"

namespace platform::lua {
namespace {

/// LuaJIT writes the entries of a constant table in the order of a randomly seeded hash. This walks a
/// dump of format 2 and sorts them in place; the loader does not mind their order.
class TableSorter {
 public:
  explicit TableSorter(std::string& dump) : dump_(dump) {}

  void SortAll() {
    if (!dump_.starts_with("\x1bLJ\x02")) throw std::runtime_error("unknown format of Lua byte code");
    position_ = 4;
    ReadNumber();        // Flags.
    Skip(ReadNumber());  // The chunk's name.
    while (const size_t size = ReadNumber()) {
      const size_t end = position_ + size;
      SortFunction();
      position_ = end;
    }
  }

 private:
  /// The tags from here on are texts, of the length by which they exceed it.
  static constexpr size_t kTextTag = 5;
  enum ConstantTag { kChild, kTable, kInt64, kUint64, kComplex };
  enum EntryTag { kInteger = 3, kDouble = 4 };

  void SortFunction() {
    Skip(3);  // Flags, parameters, frame size.
    const size_t upvalues = ReadByte();
    const size_t constants = ReadNumber();
    ReadNumber();  // The count of number constants, which come last.
    const size_t instructions = ReadNumber();
    if (ReadNumber() != 0) SkipNumbers(2);  // With debug data: the first line and the line count.
    Skip(4 * instructions + 2 * upvalues);
    for (size_t i = 0; i < constants; ++i) {
      const size_t tag = ReadNumber();
      if (tag >= kTextTag) Skip(tag - kTextTag);
      if (tag == kInt64 || tag == kUint64) SkipNumbers(2);
      if (tag == kComplex) SkipNumbers(4);
      if (tag == kTable) SortTable();
    }
  }

  void SortTable() {
    const size_t items = ReadNumber();
    std::vector<std::string> entries(ReadNumber());
    for (size_t i = 0; i < items; ++i) SkipValue();
    size_t place = position_;
    for (std::string& entry : entries) {
      const size_t start = position_;
      SkipValue();
      SkipValue();
      entry = dump_.substr(start, position_ - start);
    }
    std::ranges::sort(entries);
    for (const std::string& entry : entries) {
      dump_.replace(place, entry.size(), entry);
      place += entry.size();
    }
  }

  void SkipValue() {
    const size_t tag = ReadNumber();
    if (tag >= kTextTag) Skip(tag - kTextTag);
    if (tag == kInteger) SkipNumbers(1);
    if (tag == kDouble) SkipNumbers(2);
  }

  uint8_t ReadByte() { return static_cast<uint8_t>(dump_.at(position_++)); }
  /// Seven bits a byte, the lowest first.
  size_t ReadNumber() {
    const uint8_t byte = ReadByte();
    return byte < 0x80 ? byte : (byte & 0x7f) | ReadNumber() << 7;
  }
  void SkipNumbers(int count) {
    while (count-- > 0) ReadNumber();
  }
  void Skip(size_t bytes) { position_ += bytes; }

  std::string& dump_;
  size_t position_ = 0;
};

int Append(lua_State*, const void* bytes, size_t size, void* dump) {
  static_cast<std::string*>(dump)->append(static_cast<const char*>(bytes), size);
  return 0;
}

}  // namespace

std::string Compile(std::string_view source, std::string_view fileName) {
  const std::unique_ptr<lua_State, void (*)(lua_State*)> lua(luaL_newstate(), lua_close);
  source = Utf8::WithoutBom(source);
  const std::string chunkName = "@" + std::string(fileName);
  if (luaL_loadbufferx(lua.get(), source.data(), source.size(), chunkName.c_str(), "t") != LUA_OK) {
    throw std::runtime_error(lua_tostring(lua.get(), -1));
  }
  std::string dump;
  lua_dump(lua.get(), Append, &dump);
  TableSorter(dump).SortAll();
  return dump;
}

}  // namespace platform::lua
