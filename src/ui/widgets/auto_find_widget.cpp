/*
 * Indexes a node tree by name and widget kind, and can bind one click handler on the way.
 * Whichever call comes first builds the index, depth first from the component's node; later calls
 * reuse it, so nodes added or renamed afterwards are not noticed. Look-ups join the name and the
 * type into the same key that the walk used.
 */
#include "ui/widgets/auto_find_widget.h"

#include "foundation/debugger.h"
#include "platform/physics/collider.h"
#include "platform/widgets/controls/toggle.h"
#include "platform/widgets/events/event_listener.h"

using platform::Object;

namespace {

/// In order of priority. The scripts look widgets up with these texts.
constexpr const char* kKinds[] = {"Picture", "Sprite",     "Label", "TextInput", "Grid",  "UIBetterGrid",
                                  "Table",   "ScrollView", "Panel", "Toggle",    "Slider"};
constexpr char kPlainNode[] = "Node";

std::string KeyOf(const std::string& name, const std::string& typeName) { return name + "_" + typeName; }

/// The type name and the object that stand for the node in the index.
std::pair<const char*, Handle<Object>> EntryOf(Node& node) {
  // The first kind found wins: a node with both a Sprite and a Toggle is filed as a Sprite, and
  // asking for its Toggle by key fails. A kind that is not registered is skipped.
  for (const char* kind : kKinds) {
    const platform::ComponentType* type = platform::ComponentType::Find(kind);
    if (const Handle<Component> widget = type ? node.Get(*type) : nullptr) return {kind, widget};
  }
  return {kPlainNode, node};
}

void BindClick(Node& node, const AutoFindWidget::ClickHandler& callback) {
  if (!callback || !node.Get<platform::BoxCollider>()) return;
  // A toggle takes the handler through its own click slot, and the event listener is then left
  // out.
  if (const auto toggle = node.Get<platform::Toggle>()) return toggle->SetToggleOnClick(callback);
  platform::EventListener::Get(node).onClick.Set(callback);
}

}  // namespace

void AutoFindWidget::setCallBack(ClickHandler callback) { BuildIndex(callback); }

const AutoFindWidget::Index& AutoFindWidget::GetAllComponents() {
  // An index built here binds no clicks, so a later setCallBack has no effect.
  BuildIndex({});
  return *compHashTable_;
}

Handle<Object> AutoFindWidget::GetComponentByNameAndType(const std::string& name,
                                                         const std::string& typeName) {
  const Index& index = GetAllComponents();
  const std::string key = KeyOf(name, typeName);
  if (const auto found = index.find(key); found != index.end()) return found->second;
  Debugger::LogError("寻找控件为空：" + key);
  return {};
}

Handle<Object> AutoFindWidget::FindKindOrNode(const std::string& name, const std::string& typeName) {
  const Index& index = GetAllComponents();
  // The exact kind is tried first, and the plain node second. A node filed under another kind is
  // not found this way.
  for (const std::string& key : {KeyOf(name, typeName), KeyOf(name, kPlainNode)}) {
    if (const auto found = index.find(key); found != index.end()) return found->second;
  }
  Debugger::LogWarning(name + "==>不包含此名字组件 请检查！！");
  return {};
}

void AutoFindWidget::BuildIndex(const ClickHandler& callback) {
  if (compHashTable_) return;
  // The empty index must exist before the walk, because Insert writes into it.
  compHashTable_.emplace();
  Visit(GetNode(), callback);
}

void AutoFindWidget::Visit(Node& node, const ClickHandler& callback) {
  BindClick(node, callback);
  const auto [typeName, entry] = EntryOf(node);
  Insert(KeyOf(node.Name(), typeName), entry);
  // A node with "$" is itself bound and indexed; only its children are skipped. The root is
  // exempt, so its own name cannot hide the whole tree.
  if (&node != &GetNode() && node.Name().find('$') != std::string::npos) return;
  for (const Handle<Node>& child : node.Children()) Visit(*child, callback);
}

void AutoFindWidget::Insert(const std::string& key, Handle<Object> entry) {
  std::string freeKey = key;
  // Three sprites named "Icon" get "Icon_Sprite", "Icon_Sprite@0" and "Icon_Sprite@1" in the order
  // of the walk, so a change in sibling order can change which key belongs to which node.
  for (int counter = 0; !compHashTable_->emplace(freeKey, entry).second; ++counter) {
    freeKey = key + "@" + std::to_string(counter);
  }
}
