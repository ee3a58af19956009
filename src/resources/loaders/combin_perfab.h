#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/engine_types.h"

namespace platform {
class Material;
}

/// The template library: the templates and head masks that are always at hand. It sits on a template
/// itself, so it takes no steps.
class CombinPerfab : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  /// Indexes the templates by name, once; the later of two with one name wins.
  void Init();
  bool IsLoadOk() const { return isloadok_; }
  /// Empty when there is none.
  Handle<Node> GetPerfabByName(const std::string& key);
  /// Null for an index outside the list.
  std::shared_ptr<platform::Material> GetHeadMaskMaterial(int32_t matIndex, bool isGray) const;

  std::vector<Handle<Node>> combin_prefabs;
  /// For each mask its normal material and then its grey one.
  std::vector<std::shared_ptr<platform::Material>> materialList;

 private:
  std::map<std::string, Handle<Node>> dics_;
  bool isloadok_ = false;
};

/// Further templates of the library, which are loaded by path and then kept for the whole run.
class CombinPathPerfab : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  /// Loads them all and then calls back. One that cannot be loaded is logged and counts as arrived.
  void LoadPreRes(Action end_call);
  void LoadAb();
  /// The same one after another, for a live component to run.
  Routine StartLoad();

  /// Whole asset paths.
  std::vector<std::string> combin_prefab_paths;
  /// The templates that have arrived, by name.
  std::map<std::string, Handle<Node>> dics;
  Action loadFinish_call;

 private:
  void Request(const std::string& path, Action arrived);
};
