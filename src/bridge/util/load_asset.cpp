/*
 * Finds a template in a bundle by name and gives its root node; callers must test the handle,
 * since a missing bundle and a missing template both leave it empty.
 */
#include "bridge/util/load_asset.h"

#include "foundation/debugger.h"
#include "platform/assets/bundle.h"
#include "platform/assets/template.h"

namespace Corvane::Util {

Handle<Node> LoadAsset(const std::shared_ptr<platform::Bundle>& bundle, const std::string& name) {
  if (!bundle) {
    Debugger::LogWarning("警告！警告！！2B， bundle又没有赋值就传过来了吧！  页面名={0}", name);
    return {};
  }
  const auto asset = bundle->Load<platform::Template>(name);
  return asset ? asset->Root() : Handle<Node>();
}

}  // namespace Corvane::Util
