/*
 * Reads JSON records into declared fields and copies fields between objects. Read sends each
 * member of a record to ReadOne, which finds the field by name and calls its type's reader; ReadAt
 * wraps that call, so an error gathers the path to the bad value on its way out. The readers check
 * range and length before they store a value.
 */
#include "platform/scene/fields.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {
namespace {

float ReadFloat(const Json& json) {
  // Checked as a double first: 1e39 is beyond what a float holds, and converting it would be
  // undefined.
  if (std::abs(json.AsNumber()) > std::numeric_limits<float>::max()) json.Reject("a smaller number");
  return static_cast<float>(json.AsNumber());
}

int32_t ReadInt32(const Json& json) {
  // Without this, 3000000000 would wrap to -1294967296.
  if (!std::in_range<int32_t>(json.AsInteger())) json.Reject("a 32-bit number");
  return static_cast<int32_t>(json.AsInteger());
}

// Only the first `count` components are filled; callers must not use the others.
Vec4 ReadNumbers(const Json& json, size_t count) {
  if (!json.IsList() || json.AsList().size() != count)
    json.Reject("a list of " + std::to_string(count) + " numbers");
  Vec4 numbers;
  for (size_t i = 0; i < count; ++i) numbers[static_cast<int>(i)] = ReadFloat(json.AsList()[i]);
  return numbers;
}

}  // namespace

Handle<Node> Linker::FindNode(const std::string& reference) {
  // The base linker knows only templates: "@props/crate" asks FindTemplate for "props/crate".
  // Other forms of reference need an override.
  if (!reference.starts_with('@')) Json(reference).Reject("\"@\" and the path of a template");
  return FindTemplate(reference.substr(1));
}

void Fields::Read(const Json& record, Linker& linker) const {
  for (const auto& [name, value] : record.AsRecord()) ReadOne(name, value, linker);
}

void Fields::ReadOne(std::string_view name, const Json& value, Linker& linker) const {
  if (const Field* field = FindField(name)) {
    return ReadAt(name, [&] { field->type->read(field->address, value, linker); });
  }
  // The message lists the declared names, so that a misspelt field can be put right from the error
  // alone.
  std::string known;
  for (const Field& field : fields_) known += " " + std::string(field.name);
  throw JsonError("there is no field \"" + std::string(name) + "\"; the fields are:" + known);
}

void Fields::CopyFrom(const Fields& source, const Repoint& repoint) const {
  // Fields are paired by position, not by name, so DeclareFields must list the same fields in the
  // same order for both objects. at() throws if the source has fewer.
  for (size_t i = 0; i < fields_.size(); ++i) {
    fields_[i].type->copy(fields_[i].address, source.fields_.at(i).address, repoint);
  }
}

const Fields::Field* Fields::FindField(std::string_view name) const {
  // If two fields share a name, the one declared first is found.
  const auto found = std::ranges::find(fields_, name, &Field::name);
  return found == fields_.end() ? nullptr : &*found;
}

void ReadAt(std::string_view place, const std::function<void()>& read) {
  try {
    read();
  } catch (const JsonError& error) {
    // Each level adds its own place in front, so a bad item in a list field "points" reads
    // "points: 2: " and then the cause. Exceptions of other types pass through unchanged.
    throw JsonError(std::string(place) + ": " + error.what());
  }
}

void ReadField(bool& field, const Json& json, Linker&) { field = json.AsBool(); }
void ReadField(int32_t& field, const Json& json, Linker&) { field = ReadInt32(json); }
void ReadField(int64_t& field, const Json& json, Linker&) { field = json.AsInteger(); }
void ReadField(float& field, const Json& json, Linker&) { field = ReadFloat(json); }
void ReadField(std::string& field, const Json& json, Linker&) { field = json.AsText(); }
void ReadField(Vec2& field, const Json& json, Linker&) { field = Vec2(ReadNumbers(json, 2)); }
void ReadField(Vec3& field, const Json& json, Linker&) { field = Vec3(ReadNumbers(json, 3)); }
void ReadField(Vec4& field, const Json& json, Linker&) { field = ReadNumbers(json, 4); }
// Authored as three angles, not as the four components of a quaternion.
void ReadField(Quat& field, const Json& json, Linker&) { field = FromEuler(Vec3(ReadNumbers(json, 3))); }

void ReadField(Rect& field, const Json& json, Linker&) {
  const Vec4 numbers = ReadNumbers(json, 4);
  field = {numbers.x, numbers.y, numbers.z, numbers.w};
}

void ReadField(Color& field, const Json& json, Linker&) {
  if (json.IsText()) {
    const std::string_view text = json.AsText();
    const std::optional<Color> color = text.starts_with('#') ? Color::FromHex(text.substr(1)) : std::nullopt;
    if (!color) json.Reject("\"#RRGGBB\" or \"#RRGGBBAA\"");
    field = *color;
    return;
  }
  // Four or more numbers ask for exactly four, so five are rejected; fewer ask for exactly three,
  // and alpha becomes 1.
  const bool hasAlpha = json.AsList().size() > 3;
  const Vec4 numbers = ReadNumbers(json, hasAlpha ? 4 : 3);
  field = {numbers.x, numbers.y, numbers.z, hasAlpha ? numbers.w : 1};
}

int32_t ReadEnumValue(const std::vector<EnumEntry>& entries, const Json& json) {
  std::string names;
  for (const EnumEntry& entry : entries) {
    // Text is compared with names and anything else is read as a number, so a number outside the
    // enum is rejected as well, not cast blindly.
    if (json.IsText() ? entry.name == json.AsText() : entry.value == ReadInt32(json)) return entry.value;
    names += " " + std::string(entry.name);
  }
  json.Reject("one of" + names);
}

}  // namespace platform
