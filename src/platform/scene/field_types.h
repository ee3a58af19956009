/*
 * Defines how each C++ type is read from JSON and copied between objects. FieldType::Of binds the
 * matching ReadField and FieldCopier into two plain function pointers, through which Fields works
 * on untyped addresses. Lists, maps, optionals and classes with DeclareFields call the same
 * functions for their contents, so these types can be nested. The Linker is passed down through
 * every read to resolve references, and the Repoint through every copy to redirect handles.
 */
#pragma once

#include "platform/scene/fields.h"

/// Reading and copying for each kind of authored field. Include fields.h, not this.
namespace platform {

void ReadField(bool& field, const Json& json, Linker&);
void ReadField(int32_t& field, const Json& json, Linker&);
void ReadField(int64_t& field, const Json& json, Linker&);
void ReadField(float& field, const Json& json, Linker&);
void ReadField(std::string& field, const Json& json, Linker&);
void ReadField(Vec2& field, const Json& json, Linker&);
void ReadField(Vec3& field, const Json& json, Linker&);
void ReadField(Vec4& field, const Json& json, Linker&);
void ReadField(Quat& field, const Json& json, Linker&);
void ReadField(Rect& field, const Json& json, Linker&);
void ReadField(Color& field, const Json& json, Linker&);
/// Keeps the value as it is, for a reader of its own.
inline void ReadField(Json& field, const Json& json, Linker&) { field = json; }
int32_t ReadEnumValue(const std::vector<EnumEntry>& entries, const Json& json);

/// Runs `read`, and puts `place` in front of the message of a JsonError that it throws.
void ReadAt(std::string_view place, const std::function<void()>& read);

template <NamedEnum E>
void ReadField(E& field, const Json& json, Linker&) {
  field = static_cast<E>(ReadEnumValue(EnumEntries<E>(), json));
}

// Fields that the record doesn't name keep the value they had.
template <HasFields T>
void ReadField(T& field, const Json& json, Linker& linker) {
  Fields::Of(field).Read(json, linker);
}

// Null empties the handle. For a component handle the reference still names a node, and the
// component is then looked up on it.
template <class T>
void ReadField(Handle<T>& field, const Json& json, Linker& linker) {
  const Handle<Node> node = json.IsNull() ? Handle<Node>() : linker.FindNode(json.AsText());
  if constexpr (std::same_as<T, Node>) {
    field = node;
  } else {
    field = node ? node->Get<T>() : Handle<T>();
    // Only a node that was found but lacks the component is an error here; an empty answer from
    // the linker leaves the field empty.
    if (node && !field) json.Reject("a node with a " + ClassName(typeid(T)));
  }
}

template <std::derived_from<Asset> T>
void ReadField(std::shared_ptr<T>& field, const Json& json, Linker& linker) {
  if constexpr (HasFields<T>) {
    // A record describes a new asset in place, owned by this field alone at first, instead of
    // naming one by path.
    if (json.IsRecord()) {
      field = std::make_shared<T>();
      return ReadField(*field, json, linker);
    }
  }
  const std::shared_ptr<Asset> asset = json.IsNull() ? nullptr : linker.FindAsset(json.AsText());
  field = std::dynamic_pointer_cast<T>(asset);
  // A null asset passes quietly, since the linker has then reported it or the JSON was null; an
  // asset of another class is rejected.
  if (asset && !field) json.Reject("the path of a " + ClassName(typeid(T)));
}

template <class T>
void ReadField(std::optional<T>& field, const Json& json, Linker& linker) {
  field.reset();
  if (!json.IsNull()) ReadField(field.emplace(), json, linker);
}

template <class T>
void ReadField(std::vector<T>& field, const Json& json, Linker& linker) {
  field.clear();
  for (const Json& item : json.AsList()) {
    // The size is taken before the element is added, so it equals the item's index: a bad third
    // item is reported under "2".
    ReadAt(std::to_string(field.size()), [&] { ReadField(field.emplace_back(), item, linker); });
  }
}

template <class T, class Order>
void ReadField(std::map<std::string, T, Order>& field, const Json& json, Linker& linker) {
  field.clear();
  for (const auto& member : json.AsRecord()) {
    // The key is the place in an error message, so a bad value can be found by its name.
    ReadAt(member.first, [&] { ReadField(field[member.first], member.second, linker); });
  }
}

// The general case, for types without a specialisation below. Handles, and containers that may
// hold them, need their own, because plain assignment would leave a clone's handles pointing into
// the source tree.
template <class T>
struct FieldCopier {
  static void Copy(T& to, const T& from, const Repoint& repoint) {
    // Assignment brings over everything, undeclared members included; the second pass then copies
    // the declared fields again so that handles among them are repointed.
    to = from;
    // Listing fields changes nothing, whatever DeclareFields' signature says.
    if constexpr (HasFields<T>) Fields::Of(to).CopyFrom(Fields::Of(const_cast<T&>(from)), repoint);
  }
};

template <class T>
struct FieldCopier<Handle<T>> {
  static void Copy(Handle<T>& to, const Handle<T>& from, const Repoint& repoint) {
    // `repoint` also receives null, for an empty handle, and must accept it. The cast relies on
    // the counterpart being of the same class as the original.
    to = static_cast<T*>(repoint(from.Get()));
  }
};

template <class T>
struct FieldCopier<std::optional<T>> {
  static void Copy(std::optional<T>& to, const std::optional<T>& from, const Repoint& repoint) {
    to.reset();
    if (from) FieldCopier<T>::Copy(to.emplace(), *from, repoint);
  }
};

template <class T>
struct FieldCopier<std::vector<T>> {
  static void Copy(std::vector<T>& to, const std::vector<T>& from, const Repoint& repoint) {
    // Existing elements are kept and overwritten one by one, so each goes through its own copier.
    to.resize(from.size());
    for (size_t i = 0; i < from.size(); ++i) FieldCopier<T>::Copy(to[i], from[i], repoint);
  }
};

template <class T, class Order>
struct FieldCopier<std::map<std::string, T, Order>> {
  using Map = std::map<std::string, T, Order>;
  static void Copy(Map& to, const Map& from, const Repoint& repoint) {
    to.clear();
    for (const auto& [key, value] : from) FieldCopier<T>::Copy(to[key], value, repoint);
  }
};

// There is one constant object for each T, and its address serves as the type's identity:
// Fields::Find compares it before casting a field's address. ReadField is resolved when this is
// instantiated, so an overload declared beside a type is found through its namespace.
template <class T>
const FieldType& FieldType::Of() {
  static constexpr FieldType type{
      [](void* field, const Json& json, Linker& linker) { ReadField(*static_cast<T*>(field), json, linker); },
      [](void* to, const void* from, const Repoint& repoint) {
        FieldCopier<T>::Copy(*static_cast<T*>(to), *static_cast<const T*>(from), repoint);
      }};
  return type;
}

}  // namespace platform
