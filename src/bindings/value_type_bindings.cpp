/*
 * Registers the maths types with Lua: vectors, quaternion, colour, rectangle, bounds and ray.
 * Vectors, quaternions, colours and rectangles are value types described by a record shape, and
 * their operations are plain functions that take the operands by value or const reference; bounds
 * and rays are classes with methods. Names starting with two underscores are Lua metamethods,
 * which make operators, equality and tostring work on the values. BindValueTypes runs the four
 * groups in turn.
 */
#include <fmt/core.h>

#include "bindings/bindings.h"
#include "platform/lua/binder.h"

using namespace platform;
using lua::Overload;

namespace {

using Number = std::optional<float>;

// Holds what the vector sizes share and returns the binder, so each caller can chain the parts
// that depend on the number of components.
template <class V>
lua::NamespaceBinder BindVector(lua::State& lua, const char* name, const lua::stack::RecordShape& shape) {
  // V(0) and V(1) fill every component with that number. Scale multiplies component by component,
  // unlike Dot: for (1, 2) and (3, 4) Scale gives (3, 8) and Dot gives 11. The __mul entry is
  // registered for both operand orders so that v * 2 and 2 * v both work. Equality is exact, with
  // no tolerance for rounding.
  return lua.ValueType(name, shape)
      .StaticProperty("zero", [] { return V(0); })
      .StaticProperty("one", [] { return V(1); })
      .Function("Length", [](V v) { return glm::length(v); })
      .Function("Distance", [](V a, V b) { return glm::distance(a, b); })
      .Function("Dot", [](V a, V b) { return glm::dot(a, b); })
      .Function("Scale", [](V a, V b) { return a * b; })
      .Function("__add", [](V a, V b) { return a + b; })
      .Function("__sub", [](V a, V b) { return a - b; })
      .Function("__unm", [](V v) { return -v; })
      .Function("__mul", [](V v, float factor) { return v * factor; })
      .Function("__mul", [](float factor, V v) { return v * factor; })
      .Function("__div", [](V v, float divisor) { return v / divisor; })
      .Function("__eq", [](V a, V b) { return a == b; });
}

void BindVectors(lua::State& lua) {
  // New replaces missing numbers with 0, so New(3) gives (3, 0). Normalized borrows the
  // three-component version by adding z = 0 and dropping it afterwards: (3, 4) becomes (3, 4, 0),
  // then (0.6, 0.8, 0), and returns as (0.6, 0.8). This keeps one normalising rule for both sizes.
  BindVector<Vec2>(lua, "Vec2", lua::kVec2Shape)
      .Function("New", [](Number x, Number y) { return Vec2(x.value_or(0), y.value_or(0)); })
      .Function("Lerp", Overload<Vec2, Vec2, float>(&Lerp))
      .Function("Normalized", [](Vec2 v) { return Vec2(Normalized(Vec3(v, 0))); })
      .Function("__tostring", [](Vec2 v) { return fmt::format("({}, {})", v.x, v.y); });

  // Cross, Angle and MoveTowards are offered only here, not in the shared set. The three axis
  // constants are bound by address instead of through a getter.
  BindVector<Vec3>(lua, "Vec3", lua::kVec3Shape)
      .Function("New", [](Number x, Number y,
                          Number z) { return Vec3(x.value_or(0), y.value_or(0), z.value_or(0)); })
      .Variable("right", &kRight)
      .Variable("up", &kUp)
      .Variable("forward", &kForward)
      .Function("Lerp", Overload<Vec3, Vec3, float>(&Lerp))
      .Function("Normalized", &Normalized)
      .Function("Cross", [](Vec3 a, Vec3 b) { return glm::cross(a, b); })
      .Function("Angle", Overload<Vec3, Vec3>(&AngleBetween))
      .Function("MoveTowards", &MoveTowards)
      .Function("__tostring", [](Vec3 v) { return fmt::format("({}, {}, {})", v.x, v.y, v.z); });

  // Unlike the smaller vectors, New needs all four numbers; none of them has a default.
  BindVector<Vec4>(lua, "Vec4", lua::kVec4Shape)
      .Function("New", [](float x, float y, float z, float w) { return Vec4(x, y, z, w); })
      .Function("__tostring", [](Vec4 v) { return fmt::format("({}, {}, {}, {})", v.x, v.y, v.z, v.w); });
}

void BindRotation(lua::State& lua) {
  // Scripts give the parts as x, y, z, w, but the C++ constructor takes w first, so New reorders
  // them: New(0, 0, 0, 1) calls Quat(1, 0, 0, 0). The text form uses the script's order again.
  // Multiplying by a quaternion combines rotations, and multiplying by a Vec3 rotates it; the
  // quaternion must stand on the left for that.
  lua.ValueType("Quat", lua::kQuatShape)
      .Function("New", [](float x, float y, float z, float w) { return Quat(w, x, y, z); })
      .StaticProperty("identity", [] { return Quat(); })
      .Function("FromEuler", &FromEuler)
      .Function("FromEuler",
                [](float x, float y, float z) {
                  // Packs the three numbers into a vector and calls the same function as the other
                  // overload, so FromEuler(0, 90, 0) equals passing that vector.
                  return FromEuler({x, y, z});
                })
      .Function("ToEuler", &ToEuler)
      .Function("AngleAxis", &AngleAxis)
      .Function("LookRotation",
                [](Vec3 forward, std::optional<Vec3> up) { return LookRotation(forward, up.value_or(kUp)); })
      .Function("Inverse", &Inverse)
      .Function("Slerp", &Slerp)
      .Function("Angle", Overload<const Quat&, const Quat&>(&AngleBetween))
      .Function("__mul", [](Quat a, Quat b) { return a * b; })
      .Function("__mul", [](Quat rotation, Vec3 v) { return rotation * v; })
      .Function("__eq", [](Quat a, Quat b) { return a == b; })
      .Function("__tostring", [](Quat q) { return fmt::format("({}, {}, {}, {})", q.x, q.y, q.z, q.w); });
}

void BindColorAndRect(lua::State& lua) {
  lua.ValueType("Color", lua::kColorShape)
      .Function("New",
                [](float r, float g, float b, Number a) {
                  // Alpha falls back to 1 when omitted, so New(1, 0, 0) is a fully opaque red.
                  return Color{r, g, b, a.value_or(1)};
                })
      .StaticProperty("white", [] { return Color{}; })
      .StaticProperty("black",
                      [] {
                        // Alpha is left out and takes the default that Color declares, the same
                        // default that white relies on for all its channels.
                        return Color{0, 0, 0};
                      })
      .StaticProperty("clear",
                      [] {
                        // Alpha has to be written out as 0 here; leaving it off would give the
                        // same colour as black.
                        return Color{0, 0, 0, 0};
                      })
      .Function("FromHex", &Color::FromHex)
      .Function("Lerp", Overload<const Color&, const Color&, float>(&Lerp))
      .Function("__mul", [](Color a, Color b) { return a * b; })
      .Function("__eq", [](Color a, Color b) { return a == b; })
      .Function("__tostring", [](Color c) { return fmt::format("({}, {}, {}, {})", c.r, c.g, c.b, c.a); });

  // A rectangle is built from a corner position and a size, not from two corners, and all four
  // numbers are required.
  lua.ValueType("Rect", lua::kRectShape)
      .Function("New",
                [](float x, float y, float width, float height) {
                  return Rect{x, y, width, height};
                })
      .Function("Contains", [](Rect rect, Vec2 point) { return rect.Contains(point); })
      .Function("__eq", [](Rect a, Rect b) { return a == b; });
}

void BindBoundsAndRay(lua::State& lua) {
  // The corners min and max are open fields, whereas center, size and extents have getters only. A
  // script therefore moves or resizes a box through its corners or through Include.
  lua.Class<Bounds>("Bounds")
      .Function("New", &Bounds::Around)
      .Field("min", &Bounds::min)
      .Field("max", &Bounds::max)
      .Property("center", &Bounds::Center)
      .Property("size", &Bounds::Size)
      .Property("extents", &Bounds::Extents)
      .Method("Contains", &Bounds::Contains)
      .Method("Include", &Bounds::Include);

  lua.Class<Ray>("Ray")
      .Function("New",
                [](Vec3 origin, Vec3 direction) {
                  // The direction is normalised on creation, so (0, 0, 5) is stored as (0, 0, 1).
                  // It is exposed without a setter to keep that true; a script that wants another
                  // direction makes a new ray, though it may still move the origin.
                  return Ray{origin, Normalized(direction)};
                })
      .Field("origin", &Ray::origin)
      .Property("direction", [](const Ray& ray) { return ray.direction; })
      .Method("PointAt", &Ray::PointAt);
}

}  // namespace

void BindValueTypes(lua::State& lua) {
  BindVectors(lua);
  BindRotation(lua);
  BindColorAndRect(lua);
  BindBoundsAndRay(lua);
}
