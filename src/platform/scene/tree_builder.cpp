/*
 * Builds node trees from JSON records or from existing trees, in both cases creating nodes and
 * components first and filling in component fields afterwards. Load sprouts and shapes every
 * record, collecting component records in a list; it then reads their fields, acting itself as the
 * linker that resolves references, and activates all trees together. Records that name a template
 * go through Copy, and the rest of the record is applied on top. Copy keeps a map from originals
 * to copies, with which it redirects pointers that stay inside the copied tree.
 */
#include "platform/scene/tree_builder.h"

#include <algorithm>
#include <unordered_map>

#include "platform/scene/layers.h"

namespace platform {
namespace {

/// Holds on to the template that a field points into, unless it is the holder's own.
void KeepTemplateOf(const Object& target, const Component& holder,
                    std::vector<std::shared_ptr<const void>>& keepers) {
  // A component that held on to the asset it lives in would form a cycle of owners, and neither
  // would be freed.
  std::shared_ptr<const void> keeper = target.Keeper();
  if (keeper && keeper != holder.Keeper()) keepers.push_back(std::move(keeper));
}

/// Puts a path in front of a fault, and builds it only then.
template <class Path, class Read>
void AtPath(const Path& path, const Read& read) {
  try {
    read();
  } catch (const JsonError& error) {
    // The path is built when the fault is caught, so it shows the names as they are by then.
    throw JsonError(path() + ": " + error.what());
  }
}

template <class Read>
void AtNode(const Node& node, const Read& read) {
  AtPath([&node] { return node.Path(); }, read);
}

/// The name that a record gives its node, as far as it reads.
std::string NameIn(const Json& record) {
  const Json* name = record.Find("name");
  return name && name->IsText() ? name->AsText() : "Node";
}

int ReadLayer(const Json& json) {
  const int64_t layer = json.IsText() ? Layers::Find(json.AsText()) : json.AsInteger();
  // Names and numbers share this check. It comes before the narrowing, so a huge number cannot
  // wrap round into a valid layer.
  if (layer < 0 || layer >= Layers::kCount) json.Reject("a layer");
  return static_cast<int>(layer);
}

}  // namespace

/// Works in two passes, nodes and then fields, so that a field can point at a node further on.
class TreeBuilder::Loader : public Linker {
 public:
  Loader(Scene& scene, Linker& assets) : scene_(scene), assets_(assets) {}

  std::vector<Handle<Node>> Load(const Json::List& records) {
    try {
      for (const Json& record : records) {
        Node* root = nullptr;
        AtPath([&record] { return NameIn(record); }, [&] { root = &Sprout(record, nullptr); });
        // Listed before it is shaped, so that a fault further down also destroys this half-built
        // tree.
        roots_.push_back(*root);
        Shape(*root, record);
      }
      // Every node of every record exists by now, so a reference may point forwards or into
      // another tree.
      for (const auto& [component, record] : unread_) ReadFields(*component, *record);
    } catch (...) {
      for (const auto& root : roots_) root->DestroyNow();
      throw;
    }
    Activate();
    return roots_;
  }

  std::shared_ptr<Asset> FindAsset(const std::string& path) override { return assets_.FindAsset(path); }
  Handle<Node> FindTemplate(const std::string& path) override { return assets_.FindTemplate(path); }

  Handle<Node> FindNode(const std::string& reference) override {
    // A reference with "@" is resolved by the base class, and the component being read then keeps
    // the template alive. One with "/" starts at the top, and any other starts at that component's
    // own node.
    if (reference.starts_with('@')) {
      const Handle<Node> found = Linker::FindNode(reference);
      if (found) KeepTemplateOf(*found, *reading_, reading_->keepers_);
      return found;
    }
    const Handle<Node> found =
        reference.starts_with('/') ? FindFromTop(reference.substr(1)) : reading_->GetNode().Find(reference);
    if (!found) throw JsonError("there is no node \"" + reference + "\"");
    return found;
  }

 private:
  Node& Sprout(const Json& record, Node* parent) {
    const Json* path = record.Find("template");
    // Without a template, or with a null handle for it, a plain node is made. The plain node takes
    // its parent's layer, while a copy keeps the layers of its template.
    if (const Handle<Node> original = path ? FindTemplate(path->AsText()) : nullptr) {
      return Copy(*original, scene_, parent);
    }
    Node& node = Node::Sprout("Node", scene_, parent);
    if (parent) node.layer_ = parent->layer_;
    return node;
  }

  /// A fault is put down to the node's path, as a fault in its components' fields is.
  void Shape(Node& node, const Json& record) {
    const Json::List* children = nullptr;
    AtNode(node, [&] {
      // Read ahead of the other keys, so that a fault in one of them is reported under the new
      // name even where "name" comes last.
      if (const Json* name = record.Find("name")) node.name_ = name->AsText();
    });
    AtNode(node, [&] {
      ReadProperties(node, record);
      if (const Json* components = record.Find("components")) ShapeComponents(node, components->AsList());
      if (const Json* list = record.Find("children")) children = &list->AsList();
    });
    // Done outside AtNode because each child reports its own full path; inside, this node's path
    // would be put in front a second time.
    if (children) ShapeChildren(node, *children);
  }

  void ReadProperties(Node& node, const Json& record) {
    Fields fields;
    fields("name", node.name_)("tag", node.tag_)("active", node.activeSelf_);
    fields("position", node.localPosition_)("rotation", node.localRotation_)("scale", node.localScale_);
    for (const auto& [key, value] : record.AsRecord()) {
      if (key == "layer") {
        // Comes before the children are shaped, so a layer that a child names for itself is set
        // later and wins.
        node.SetLayerOfTree(ReadLayer(value));
      } else if (key != "template" && key != "components" && key != "children") {
        fields.ReadOne(key, value, *this);
      }
    }
  }

  void ShapeComponents(Node& node, const Json::List& records) {
    // Each inherited component is matched at most once. If the template has two of a type and the
    // record lists three, the first two records change those two and the third adds one.
    auto inherited = node.GetAll<Component>();
    for (const Json& record : records) {
      const Json* name = record.Find("type");
      if (!name) record.Reject("a component with a \"type\"");
      const ComponentType* type = ComponentType::Find(name->AsText());
      if (!type) name->Reject("a component type");
      Component* component = TakeFirst(inherited, [type](const Component& old) { return old.type_ == type; });
      // Keeps a pointer into the caller's JSON, which must therefore stay unchanged until the
      // fields have been read.
      unread_.emplace_back(component ? component : &node.Attach(*type), &record);
    }
  }

  void ShapeChildren(Node& node, const Json::List& records) {
    auto inherited = node.Children();
    for (const Json& record : records) {
      const Json* name = record.Find("name");
      Node* child = nullptr;
      AtNode(node, [&] {
        // A record without a name matches no inherited child and so adds a new one.
        child = TakeFirst(inherited, [name](const Node& old) { return name && old.name_ == name->AsText(); });
      });
      // A template that is not there is the fault of the node that names it.
      if (!child) {
        // The child does not exist yet, so its path is put together from the parent's path and the
        // record.
        AtPath([&] { return node.Path() + "/" + NameIn(record); }, [&] { child = &Sprout(record, &node); });
      }
      Shape(*child, record);
    }
  }

  template <class T, class Matches>
  static T* TakeFirst(std::vector<Handle<T>>& list, Matches matches) {
    const auto found = std::ranges::find_if(list, [&](const auto& item) { return item && matches(*item); });
    // Null takes the place of the item, and the search skips nulls, so it cannot be taken twice.
    return found == list.end() ? nullptr : std::exchange(*found, nullptr).Get();
  }

  void ReadFields(Component& component, const Json& record) {
    // FindNode is called back while the fields are read, and needs to know whose reference it
    // resolves.
    reading_ = &component;
    AtPath([&component] { return component.GetNode().Path() + ": " + component.Type().name; },
           [&] {
             Fields fields = Fields::Of(component);
             fields("enabled", component.enabled_);
             // "type" names the class, so a component cannot have a field of that name.
             for (const auto& [key, value] : record.AsRecord()) {
               if (key != "type") fields.ReadOne(key, value, *this);
             }
           });
  }

  Handle<Node> FindFromTop(const std::string& path) const {
    // The component's own tree comes first, then the trees of this load by name. For "Hall/Door"
    // and a root "Hall", the search in that root is for "Door". The first root whose name fits
    // decides, even if it has no such node.
    if (const Handle<Node> found = reading_->GetNode().Root().Find(path)) return found;
    for (const auto& root : roots_) {
      if (path == root->name_) return root;
      if (path.starts_with(root->name_ + "/")) return root->Find(path.substr(root->name_.size() + 1));
    }
    return {};
  }

  /// All trees count as active before the first step runs, so a creation step can search for any node.
  void Activate() {
    std::vector<Component*> components;
    for (const auto& root : roots_) root->RefreshActivation(components);
    for (Component* component : components) component->CatchUp();
  }

  Scene& scene_;
  Linker& assets_;
  std::vector<Handle<Node>> roots_;
  std::vector<std::pair<Component*, const Json*>> unread_;
  Component* reading_ = nullptr;
};

std::vector<Handle<Node>> TreeBuilder::Load(const Json::List& nodes, Scene& scene, Linker& assets) {
  return Loader(scene, assets).Load(nodes);
}

Node& TreeBuilder::Copy(const Node& source, Scene& scene, Node* parent) {
  source.RequireAlive();
  // Listed first, because the copy may go into the very tree that is copied.
  const auto originals = const_cast<Node&>(source).Tree(Inactive::Include);
  // The source's parent stands for the new parent, so the top node needs no special case. The loop
  // relies on parents being listed before their children.
  std::unordered_map<const Object*, Object*> copyOf{{source.parent_, parent}};
  std::vector<std::pair<Component*, Component*>> components;
  for (const auto& original : originals) {
    if (original->dying_) continue;
    Node& node = CopyNode(*original, scene, static_cast<Node*>(copyOf[original->parent_]));
    copyOf[original.Get()] = &node;
    for (const auto& component : original->components_) {
      copyOf[component.get()] =
          components.emplace_back(component.get(), &node.Attach(component->Type())).second;
    }
  }
  // The parent is not part of the copy, so fields that point to it must go on doing so. For a
  // source without a parent this also removes the null key, which would turn null fields into
  // pointers to the new parent.
  copyOf.erase(source.parent_);

  for (const auto& [original, copy] : components) {
    copy->enabled_ = original->enabled_;
    // A pointer into the copied tree moves to its counterpart; any other keeps its target, and the
    // copy then holds on to the template that the target belongs to.
    Fields::Of(*copy).CopyFrom(Fields::Of(*original), [&copyOf, holder = copy](Object* target) {
      if (const auto inside = copyOf.find(target); inside != copyOf.end()) return inside->second;
      if (target) KeepTemplateOf(*target, *holder, holder->keepers_);
      return target;
    });
  }
  return static_cast<Node&>(*copyOf[&source]);
}

// Copies the node's own values, leaving components and children to the caller. The values are
// written straight to the members.
Node& TreeBuilder::CopyNode(const Node& source, Scene& scene, Node* parent) {
  Node& node = Node::Sprout(source.name_, scene, parent);
  node.tag_ = source.tag_;
  node.layer_ = source.layer_;
  node.activeSelf_ = source.activeSelf_;
  node.localPosition_ = source.localPosition_;
  node.localRotation_ = source.localRotation_;
  node.localScale_ = source.localScale_;
  return node;
}

}  // namespace platform
