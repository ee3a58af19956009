#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/core/enum_names.h"
#include "platform/core/math.h"
#include "platform/scene/node.h"
#include "platform/text/json.h"

namespace platform {

/// Answers the references that authored data makes. Each throws JsonError for a bad reference.
class Linker {
 public:
  virtual ~Linker() = default;

  /// The asset at a content path. Null when it is missing and that has been reported.
  virtual std::shared_ptr<Asset> FindAsset(const std::string& path) = 0;
  /// The top node of the template at a content path; empty likewise.
  virtual Handle<Node> FindTemplate(const std::string& path) = 0;
  /// A node reference: a path from the component's own node ("." is that node, ".." its parent), a path
  /// after "/" from the top node of its tree or else from the top of its scene, or a template's content
  /// path after "@".
  virtual Handle<Node> FindNode(const std::string& reference);
};

/// Maps an object to its counterpart in a clone, or to itself when it lies outside the cloned tree.
using Repoint = std::function<Object*(Object*)>;

/// How to read and copy fields of one C++ type.
struct FieldType {
  void (*read)(void* field, const Json& json, Linker& linker);
  void (*copy)(void* to, const void* from, const Repoint& repoint);

  template <class T>
  static const FieldType& Of();
};

/// Collects the authored fields of a component, an asset or a plain record:
///
///     void Spinner::DeclareFields(Fields& fields) { fields("speed", speed_)("target", target_); }
///
/// | field type                     | JSON                                                   |
/// |--------------------------------|--------------------------------------------------------|
/// | bool, numbers, std::string     | the same                                               |
/// | Vec2, Vec3, Vec4, Rect         | a list of numbers                                      |
/// | Quat                           | three angles                                           |
/// | Color                          | "#RRGGBB", "#RRGGBBAA", or three or four numbers       |
/// | a NAMED_ENUM                   | its name or number                                     |
/// | Handle of a node or component  | a node reference (see Linker), or null                 |
/// | shared_ptr to an asset         | a content path; a record when the asset has fields     |
/// | vector, optional, map by text  | a list, the value or null, a record                    |
/// | a class with DeclareFields     | a record                                               |
///
/// Any other copyable type needs a `void ReadField(T&, const Json&, Linker&)` beside it.
class Fields {
 public:
  struct Field {
    std::string_view name;
    void* address;
    const FieldType* type;
  };

  template <class Owner>
  static Fields Of(Owner& owner) {
    Fields fields;
    owner.DeclareFields(fields);
    return fields;
  }

  /// The name must outlive this list; a literal does.
  template <class T>
  Fields& operator()(std::string_view name, T& field) {
    fields_.push_back({name, &field, &FieldType::Of<T>()});
    return *this;
  }

  /// The field of that name when it is a T, else null.
  template <class T>
  T* Find(std::string_view name) const {
    const Field* field = FindField(name);
    return field && field->type == &FieldType::Of<T>() ? static_cast<T*>(field->address) : nullptr;
  }

  /// Fills the fields that the record names. An unknown name or a bad value throws JsonError.
  void Read(const Json& record, Linker& linker) const;
  void ReadOne(std::string_view name, const Json& value, Linker& linker) const;
  /// `source` comes from another object of the same class.
  void CopyFrom(const Fields& source, const Repoint& repoint) const;

 private:
  const Field* FindField(std::string_view name) const;

  std::vector<Field> fields_;
};

template <class T>
concept HasFields = requires(T& owner, Fields& fields) {
  owner.DeclareFields(fields);
};

}  // namespace platform

#include "platform/scene/field_types.h"
