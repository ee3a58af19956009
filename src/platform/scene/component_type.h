#pragma once

#include <array>
#include <concepts>
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace platform {

/// What the engine knows of a component class.
struct ComponentType {
  std::string name;  ///< The class's name without its namespace.
  std::unique_ptr<Component> (*make)();
  bool (*isInstance)(const Component&);
  std::array<bool, 3> hasStep;  ///< Fixed, frame, late.

  template <std::derived_from<Component> T>
  static const ComponentType& Of();

  /// Makes the class known to content and scripts by its name, for the life of the process.
  static void Register(const ComponentType& type);
  /// The registered class of that name, or null.
  static const ComponentType* Find(std::string_view name);
};

/// Each area lists its classes in one Register...Components function. Registering twice is harmless.
template <class... T>
void RegisterComponents() {
  (ComponentType::Register(ComponentType::Of<T>()), ...);
}

template <std::derived_from<Component> T>
const ComponentType& ComponentType::Of() {
  // A step that T leaves alone is still Component's own public member; anything else is an override.
  using Inherited = void (Component::*)();
  constexpr bool noFixed = requires { requires std::same_as<decltype(&T::OnFixedStep), Inherited>; };
  constexpr bool noFrame = requires { requires std::same_as<decltype(&T::OnFrameStep), Inherited>; };
  constexpr bool noLate = requires { requires std::same_as<decltype(&T::OnLateStep), Inherited>; };
  static const ComponentType type{
      ClassName(typeid(T)),
      []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
      [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; },
      {!noFixed, !noFrame, !noLate}};
  return type;
}

}  // namespace platform
