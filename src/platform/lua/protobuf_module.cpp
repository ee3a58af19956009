/*
 * Gives scripts a `pb` module that encodes tables to protobuf bytes and decodes bytes to tables,
 * with message types known only at run time. `load` and `loadfile` add descriptor files to a
 * Schema, which `encode` and `decode` then ask for an empty message by type name, so the types
 * must be loaded first. Encoding walks the table through ReadMessage, ReadField and ReadValue;
 * decoding walks the message through PushMessage, PushRepeated and PushValue. Both recurse for
 * nested messages. Bad input is thrown as an exception, which the closure around each function
 * turns into a Lua error.
 */
#include <fmt/core.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>

#include "platform/core/files.h"
#include "platform/device/paths.h"
#include "platform/lua/runtime.h"

namespace platform::lua {
namespace {

namespace pb = google::protobuf;
using Field = pb::FieldDescriptor;

/// The parser's own limit; it also ends a table that contains itself.
constexpr int kMaxNesting = 100;

// From a message to a table.

void PushMessage(lua_State* lua, const pb::Message& message);

/// `position` counts in a repeated field and is ignored otherwise.
void PushValue(lua_State* lua, const pb::Message& message, const Field* field, int position = 0) {
  const pb::Reflection& access = *message.GetReflection();
  const auto push = [&](auto single, auto repeated) {
    Argument(field->is_repeated() ? (access.*repeated)(message, field, position)
                                  : (access.*single)(message, field))
        .Push(lua);
  };
  using R = pb::Reflection;
  switch (field->cpp_type()) {
    case Field::CPPTYPE_INT32: return push(&R::GetInt32, &R::GetRepeatedInt32);
    case Field::CPPTYPE_INT64: return push(&R::GetInt64, &R::GetRepeatedInt64);
    case Field::CPPTYPE_UINT32: return push(&R::GetUInt32, &R::GetRepeatedUInt32);
    case Field::CPPTYPE_UINT64: return push(&R::GetUInt64, &R::GetRepeatedUInt64);
    case Field::CPPTYPE_DOUBLE: return push(&R::GetDouble, &R::GetRepeatedDouble);
    case Field::CPPTYPE_FLOAT: return push(&R::GetFloat, &R::GetRepeatedFloat);
    case Field::CPPTYPE_BOOL: return push(&R::GetBool, &R::GetRepeatedBool);
    case Field::CPPTYPE_ENUM: return push(&R::GetEnumValue, &R::GetRepeatedEnumValue);
    case Field::CPPTYPE_STRING: return push(&R::GetString, &R::GetRepeatedString);
    case Field::CPPTYPE_MESSAGE:
      return PushMessage(lua, field->is_repeated() ? access.GetRepeatedMessage(message, field, position)
                                                   : access.GetMessage(message, field));
  }
}

void PushRepeated(lua_State* lua, const pb::Message& message, const Field* field) {
  const pb::Reflection& access = *message.GetReflection();
  const int count = access.FieldSize(message, field);
  stack::PushTable(lua, field->is_map() ? 0 : count);
  for (int position = 0; position < count; ++position) {
    if (field->is_map()) {
      // A map field is a repeated field of entry messages, each with a key and a value field; an
      // entry's own fields are not repeated, so `position` is left out for them.
      const pb::Message& entry = access.GetRepeatedMessage(message, field, position);
      PushValue(lua, entry, field->message_type()->map_key());
      PushValue(lua, entry, field->message_type()->map_value());
      stack::StoreEntry(lua);
    } else {
      PushValue(lua, message, field, position);
      stack::StoreItem(lua, position + 1);
    }
  }
}

void PushMessage(lua_State* lua, const pb::Message& message) {
  const pb::Descriptor& type = *message.GetDescriptor();
  lua_createtable(lua, 0, type.field_count());
  for (int i = 0; i < type.field_count(); ++i) {
    const Field* field = type.field(i);
    // Repeated fields and plain proto3 scalars have no presence, so they are never absent: an
    // unset int32 arrives as 0 and an empty list as an empty table.
    const bool absent = field->has_presence() && !message.GetReflection()->HasField(message, field);
    // An unset field with a declared default, such as `[default = 5]`, is still pushed, as 5.
    // Inside a oneof it is left out, since encoding the table again could then find two members of
    // the oneof set.
    if (absent && (!field->has_default_value() || field->containing_oneof())) continue;
    field->is_repeated() ? PushRepeated(lua, message, field) : PushValue(lua, message, field);
    lua_setfield(lua, -2, field->name().c_str());
  }
}

// From a table to a message.

void ReadMessage(lua_State* lua, int index, pb::Message& message, int nesting);

int ReadEnum(lua_State* lua, int index, const pb::EnumDescriptor& type) {
  // The type is tested rather than convertibility, so the string "3" is looked up as a name, not
  // read as a number.
  const bool named = lua_type(lua, index) == LUA_TSTRING;
  const int number = named ? 0 : Convert<int32_t>::Read(lua, index);
  // Only this syntax keeps numbers that the enumeration does not list.
  if (!named && type.file()->syntax() == pb::FileDescriptor::SYNTAX_PROTO3) return number;
  const auto* value = named ? type.FindValueByName(lua_tostring(lua, index)) : type.FindValueByNumber(number);
  if (!value) stack::Reject(lua, index, "a value of " + type.full_name());
  return value->number();
}

/// Sets the field, or adds one element to it.
void ReadValue(lua_State* lua, int index, pb::Message& message, const Field* field, int nesting) {
  using R = pb::Reflection;
  const R& access = *message.GetReflection();
  // T is deduced from the setter alone, so Convert reads the exact C++ type the field stores, and
  // the adder has to take the same one.
  const auto store = [&]<class T>(void (R::*set)(pb::Message*, const Field*, T) const, decltype(set) add) {
    (access.*(field->is_repeated() ? add : set))(&message, field, Convert<T>::Read(lua, index));
  };
  switch (field->cpp_type()) {
    case Field::CPPTYPE_INT32: return store(&R::SetInt32, &R::AddInt32);
    case Field::CPPTYPE_INT64: return store(&R::SetInt64, &R::AddInt64);
    case Field::CPPTYPE_UINT32: return store(&R::SetUInt32, &R::AddUInt32);
    case Field::CPPTYPE_UINT64: return store(&R::SetUInt64, &R::AddUInt64);
    case Field::CPPTYPE_DOUBLE: return store(&R::SetDouble, &R::AddDouble);
    case Field::CPPTYPE_FLOAT: return store(&R::SetFloat, &R::AddFloat);
    case Field::CPPTYPE_BOOL: return store(&R::SetBool, &R::AddBool);
    case Field::CPPTYPE_STRING: return store(&R::SetString, &R::AddString);
    case Field::CPPTYPE_ENUM: {
      const int value = ReadEnum(lua, index, *field->enum_type());
      return (access.*(field->is_repeated() ? &R::AddEnumValue : &R::SetEnumValue))(&message, field, value);
    }
    case Field::CPPTYPE_MESSAGE: {
      pb::Message* inner =
          field->is_repeated() ? access.AddMessage(&message, field) : access.MutableMessage(&message, field);
      return ReadMessage(lua, index, *inner, nesting + 1);
    }
  }
}

/// Hands a lambda to one of the stack's table walks.
template <class Read>
void Walk(decltype(stack::ReadItems) walk, lua_State* lua, int index, Read read) {
  // The walk gets only the address of `read`, which lives until Walk returns, so the walk must not
  // keep it.
  walk(
      lua, index, [](lua_State*, int value, void* reader) { (*static_cast<Read*>(reader))(value); }, &read);
}

void ReadField(lua_State* lua, int index, pb::Message& message, const Field* field, int nesting) {
  const pb::Reflection& access = *message.GetReflection();
  if (field->is_map()) {
    Walk(stack::ReadEntries, lua, index, [&](int value) {
      pb::Message& entry = *access.AddMessage(&message, field);
      ReadValue(lua, value - 1, entry, field->message_type()->map_key(), nesting);
      ReadValue(lua, value, entry, field->message_type()->map_value(), nesting);
    });
  } else if (field->is_repeated()) {
    Walk(stack::ReadItems, lua, index, [&](int item) { ReadValue(lua, item, message, field, nesting); });
  } else if (const auto* choice = field->real_containing_oneof();
             choice && access.HasOneof(message, choice)) {
    // A key occurs once in a table, so a oneof that is already set was set by another key: `{a =
    // 1, b = 2}` fails at whichever is visited second. real_containing_oneof leaves out the oneof
    // that protobuf makes up for a proto3 `optional` field.
    throw Error(fmt::format("more than one field of {} is set", choice->full_name()));
  } else {
    ReadValue(lua, index, message, field, nesting);
  }
}

void ReadMessage(lua_State* lua, int index, pb::Message& message, int nesting) {
  // The outermost message has nesting 0, so 100 levels below it pass and the next one throws.
  if (nesting > kMaxNesting) throw Error("the message is nested too deeply");
  const pb::Descriptor& type = *message.GetDescriptor();
  Walk(stack::ReadEntries, lua, index, [&](int value) {
    const Field* field = type.FindFieldByName(Convert<std::string>::Read(lua, value - 1));
    if (!field) throw stack::Mismatch(type.full_name() + " has no such field", value);
    ReadField(lua, value, message, field, nesting);
  });
}

void CheckComplete(const pb::Message& message) {
  // Encode and Decode use protobuf's partial calls and check here instead, which lets the error
  // name the missing required fields.
  if (message.IsInitialized()) return;
  throw Error(
      fmt::format("{} lacks the required {}", message.GetTypeName(), message.InitializationErrorString()));
}

/// The message types of one state.
class Schema : private pb::DescriptorPool::ErrorCollector {
 public:
  void Load(std::string_view descriptorSet) {
    pb::FileDescriptorSet files;
    if (!files.ParseFromArray(descriptorSet.data(), static_cast<int>(descriptorSet.size()))) {
      throw Error("not a descriptor set");
    }
    // Files are built in the order of the set, so a file has to come after its imports, unless an
    // earlier load brought them in. Files built before a failing one stay in the pool.
    for (const pb::FileDescriptorProto& file : files.file()) {
      if (!pool_.BuildFileCollectingErrors(file, this)) throw Error(lastError_);
    }
  }

  std::unique_ptr<pb::Message> New(const std::string& typeName) {
    const pb::Descriptor* type = pool_.FindMessageTypeByName(typeName);
    if (!type) throw Error("unknown message type " + typeName);
    // The prototype stays with the factory; the caller owns the new message, which must not
    // outlive this Schema.
    return std::unique_ptr<pb::Message>(factory_.GetPrototype(type)->New());
  }

 private:
  void AddError(const std::string& file, const std::string& element, const pb::Message*, ErrorLocation,
                const std::string& message) override {
    // Called for each error in a file, so Load throws the text of the last one.
    lastError_ = fmt::format("{}: {}: {}", file, element, message);
  }

  // The factory's types refer to the pool, so the pool is declared first and destroyed after it.
  pb::DescriptorPool pool_;
  pb::DynamicMessageFactory factory_;
  std::string lastError_;
};

int Load(lua_State* lua, Schema& schema) {
  schema.Load(stack::ReadText(lua, 1));
  stack::PushBool(lua, true);
  return 1;
}

int LoadFile(lua_State* lua, Schema& schema) {
  const std::string path = Convert<std::string>::Read(lua, 1);
  const std::optional<std::string> bytes = Files::Read(Paths::ToHost(path));
  if (!bytes) throw Error("cannot read " + path);
  schema.Load(*bytes);
  stack::PushBool(lua, true);
  return 1;
}

int Encode(lua_State* lua, Schema& schema) {
  const auto message = schema.New(Convert<std::string>::Read(lua, 1));
  ReadMessage(lua, 2, *message, 0);
  CheckComplete(*message);
  std::string bytes;
  {
    // The coded stream writes its buffered bytes out when it is destroyed, so the block has to end
    // before `bytes` is used.
    pb::io::StringOutputStream sink(&bytes);
    pb::io::CodedOutputStream stream(&sink);
    // Map entries are then written sorted by key, so equal tables give equal bytes.
    stream.SetSerializationDeterministic(true);
    message->SerializePartialToCodedStream(&stream);
  }
  stack::PushText(lua, bytes);
  return 1;
}

int Decode(lua_State* lua, Schema& schema) {
  const auto message = schema.New(Convert<std::string>::Read(lua, 1));
  const std::string_view bytes = stack::ReadText(lua, 2);
  if (!message->ParsePartialFromArray(bytes.data(), static_cast<int>(bytes.size()))) {
    throw Error("the bytes are not a " + message->GetTypeName());
  }
  CheckComplete(*message);
  PushMessage(lua, *message);
  return 1;
}

}  // namespace

void PushProtobufModule(lua_State* lua) {
  // The closures share one Schema, which lives as long as any of them; another call makes a module
  // with its own types.
  const auto schema = std::make_shared<Schema>();
  lua_newtable(lua);
  for (const auto& [name, function] :
       {std::pair{"load", &Load}, {"loadfile", &LoadFile}, {"encode", &Encode}, {"decode", &Decode}}) {
    // The name prefixes errors, as in "pb.encode: unknown message type Foo".
    PushClosure(lua, fmt::format("pb.{}", name),
                [schema, run = function](lua_State* caller) { return run(caller, *schema); });
    lua_setfield(lua, -2, name);
  }
}

}  // namespace platform::lua
