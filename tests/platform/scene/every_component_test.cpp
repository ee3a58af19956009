/*
 * Runs the engine's component types through a common life of building, cloning, touching, toggling
 * and destroying, without knowing what any of them does. The types come from the catalog and the
 * field names from the error that an unknown field provokes, so a newly registered component is
 * covered without a change here. A template is authored first and only its clones are stepped. A
 * value may be refused with a JsonError; once accepted, it must not lead to an unhandled error.
 */
#include <fmt/core.h>

#include <cstring>

#include "platform/scene/component_catalog.h"
#include "platform/text/strings.h"
#include "support/platform/widget_test.h"

namespace platform {
namespace {

class EveryComponent : public WidgetTest {
 protected:
  /// Among neighbours that it may look for: a clipping panel above it, a collider and children.
  Node& Author(std::string_view type, const std::string& fields = "") {
    // Extra fields follow the type directly, so they must bring their own leading comma, as in: ,
    // "enabled": 0. Doubled braces are how fmt writes a literal brace.
    return BuildTemplate(
        "subject", fmt::format(R"({{"components": [{{"type": "Panel", "clip": [300, 300]}}], "children": [
      {{"name": "subject", "components": [{{"type": "{}" {}}}, {{"type": "BoxCollider"}}], "children": [
        {{"template": "tile"}}, {{"template": "tile", "position": [100, 0, 0]}}]}}]}})",
                               type, fields));
  }

  /// Takes a clone, and a clone of that, through all their steps.
  void Exercise(Node& original) {
    original.SetLayerOfTree(root->Layer());
    Node& clone = original.Clone(root);
    RunFrames(2);
    finger.Press(At(0, 0));
    finger.MoveBy({-40, 40});
    finger.Release();
    // Copies a clone that has already run and been touched, so state gathered at run time goes
    // through cloning too.
    Node& second = clone.Clone(root);
    clone.SetActive(false);
    clone.SetActive(true);
    RunFrames();
    // Covers both ways to go: at once, and deferred, which needs the last frame to take effect.
    clone.DestroyNow();
    second.Destroy();
    RunFrames();
  }

  /// As an author learns them: from the answer to a wrong name.
  std::vector<std::string> FieldsOf(std::string_view type) {
    // Stays empty if nothing is thrown, which the caller notices by the missing "enabled".
    std::vector<std::string> names;
    try {
      Author(type, R"(, "?": 0)");
    } catch (const JsonError& error) {
      const std::string_view message = error.what();
      // The known names follow the last colon of the message, separated by spaces. They are copied
      // into strings because the views point into the error, which ends with this handler.
      for (const std::string_view name : Split(message.substr(message.rfind(": ") + 2), ' '))
        names.emplace_back(name);
    }
    return names;
  }

  void SetUp() override {
    // Has to exist before the first subject is authored, since its children refer to this template
    // by name.
    BuildTemplate("tile", R"({"components": [{"type": "Sprite", "atlas": "ui.atlas", "sprite": "red"}]})");
  }

  /// Other tests of this program register classes of their own.
  static std::vector<std::string_view> EngineTypes() {
    std::vector<std::string_view> names;
    for (const auto& [name, type] : ComponentCatalog()) {
      // The dynamic type is known only from an instance, so one is made and thrown away. GCC and
      // Clang put _GLOBAL__N into the mangled name of a class from an unnamed namespace, which is
      // how test classes are told apart.
      const std::unique_ptr<Component> sample = type->make();
      const Component& component = *sample;
      if (!std::strstr(typeid(component).name(), "_GLOBAL__N")) names.push_back(name);
    }
    return names;
  }
};

TEST_F(EveryComponent, CanBeAuthoredBareAndCloned) {
  // Guards the loops: with an empty catalog they would pass without checking anything.
  ASSERT_GT(EngineTypes().size(), 40u);
  for (const std::string_view type : EngineTypes()) {
    Exercise(Author(type));
    EXPECT_THAT(TakeUnhandled(), testing::IsEmpty()) << type;
  }
}

TEST_F(EveryComponent, RefusesOrSurvivesAnAbsurdValueInEachField) {
  for (const std::string_view type : EngineTypes()) {
    const std::vector<std::string> fields = FieldsOf(type);
    // Also proves that the names were read out of the message correctly, as this field is expected
    // of each type.
    EXPECT_THAT(fields, testing::Contains("enabled")) << type;
    for (const std::string& field : fields) {
      for (const char* value :
           {"0", "-2147483648", "2147483647", "3e38", "[0, 0]", "[-3e38, 3e38]", "[0, 0, 0]",
            "[3e38, -3e38, 3e38]", "[3e38, -3e38, 3e38, -3e38]", "[]", "[null]", R"(".")", R"("..")"}) {
        try {
          Exercise(Author(type, fmt::format(R"(, "{}": {})", field, value)));
        } catch (const JsonError&) {
          // A refusal is a valid outcome. Any other exception leaves the loop and fails the test.
          continue;
        }
        EXPECT_THAT(TakeUnhandled(), testing::IsEmpty()) << type << "." << field << " = " << value;
      }
    }
  }
}

}  // namespace
}  // namespace platform
