/*
 * Loads the configuration bundle, parses its texts into the model, then announces success and
 * unloads the bundle. A ConfigError on the way ends in Application::Fail, and the early return
 * skips both the note and the unload.
 */
#include "config/config_error.h"
#include "config/static_data_model.h"
#include "foundation/hub/app_facade.h"
#include "platform/core/application.h"
#include "resources/loaders/assets_manager.h"
#include "resources/loaders/resource_manager.h"

namespace {

std::optional<std::string> BundledText(const std::string& name) {
  std::optional<std::string> found;
  // The callback writes to a local by reference, so this relies on it running before
  // LoadTextConfig returns.
  Common::res->LoadTextConfig(name, [&found](const std::optional<std::string>& text) { found = text; });
  return found;
}

}  // namespace

void StaticDataModel::ParseDatasFromXml() {
  // The weak pointer keeps a pending load from extending the model's life; if the model is gone,
  // nothing is parsed.
  Common::resourceManager->LoadBuddleAsyc(CFG_PATH_NAME, [model = weak_from_this()](const auto&) {
    if (const auto alive = model.lock()) alive->StartParseDatasFromXml();
  });
}

void StaticDataModel::StartParseDatasFromXml() {
  try {
    if (!Common::resourceManager->GetAssetBundleByKey(CFG_PATH_NAME)) {
      throw ConfigError(std::string("the bundle \"") + CFG_PATH_NAME + "\" is missing or damaged");
    }
    Load(BundledText);
  } catch (const ConfigError& error) {
    return platform::Application::Fail(std::string(kLoadFailure) + ": " + error.what());
  }
  Common::facade->SendNotification(GameNote::XML_LOAD_SUCC);
  Common::resourceManager->UnLoadAssetBundleByKey(CFG_PATH_NAME, true);
}
