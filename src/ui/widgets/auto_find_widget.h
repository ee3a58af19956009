#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "foundation/engine_types.h"

/// Finds the widgets of a piece of interface by the names of their nodes.
///
/// On first use it indexes its node's tree, once. Each node gets one entry, "<name>_<type name>", for the
/// first of these that it carries: Picture, Sprite, Label, TextInput, Grid, UIBetterGrid, Table, ScrollView,
/// Panel, Toggle, Slider; else for the "Node" itself. A key that is taken gets "@0", "@1"... appended. What
/// lies below a node with "$" in its name is left out.
class AutoFindWidget : public Component {
 public:
  using ClickHandler = std::function<void(Handle<Node>)>;
  using Index = std::map<std::string, Handle<platform::Object>>;

  /// The node's finder, added when it has none.
  static AutoFindWidget& Get(Node& node) { return node.GetOrAdd<AutoFindWidget>(); }

  /// Makes this the click handler of every indexed node with a box collider. Call it before any look-up:
  /// once the index exists, nothing is bound.
  void setCallBack(ClickHandler callback);

  /// Empty, with an error line, when there is no such entry.
  Handle<platform::Object> GetComponentByNameAndType(const std::string& name, const std::string& typeName);
  /// The entry of that kind, or else the T on the plain node of that name. T may be Node. Empty, with a
  /// warning, when there is neither entry.
  template <class T>
  Handle<T> MyGetComponentByName(const std::string& name) {
    const Handle<platform::Object> found = FindKindOrNode(name, platform::ClassName(typeid(T)));
    if constexpr (!std::same_as<T, Node>) {
      if (const Handle<Node> node = found.As<Node>()) return node->Get<T>();
    }
    return found.As<T>();
  }
  const Index& GetAllComponents();

 private:
  Handle<platform::Object> FindKindOrNode(const std::string& name, const std::string& typeName);
  void BuildIndex(const ClickHandler& callback);
  void Visit(Node& node, const ClickHandler& callback);
  void Insert(const std::string& key, Handle<platform::Object> entry);

  std::optional<Index> compHashTable_;
};
