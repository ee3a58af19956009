/*
 * Loads the configuration from a packed bundle through the same chain as start-up: resource
 * manager, model, then a notice on success or an application failure. A test packs its texts
 * first, calls Load, and then looks at the model, the failure text and the number of notices. The
 * fixture is itself the responder for the success notice, so it can check the bundle at the moment
 * of the announcement.
 */
#include "config/effects/skill_effect_config_vo.h"
#include "config/models.h"
#include "config/records/skill_base_static_vo.h"
#include "foundation/debugger.h"
#include "foundation/hub/app_facade.h"
#include "platform/assets/bundle_file.h"
#include "platform/core/application.h"
#include "platform/core/files.h"
#include "platform/device/device.h"
#include "resources/loaders/assets_manager.h"
#include "resources/loaders/resource_manager.h"
#include "resources/resource_components.h"
#include "support/config/config_builder.h"
#include "support/platform/engine_test.h"

namespace Application = platform::Application;
using testing::HasSubstr;

namespace {

class ConfigBundle : public EngineTest, public INoticeResponder {
 protected:
  // Must run before Load. Each text becomes one entry, for example "client_pet" becomes
  // "config/client_pet.txt", and an earlier bundle at the same path is replaced.
  static void Pack(const ConfigBuilder& config) {
    std::vector<platform::BundleEntry> entries;
    for (const auto& [key, text] : config.Texts())
      entries.push_back({"config/" + key + ".txt", ".txt", text});
    platform::Files::Replace(platform::Device::Profile().packageFolder / "assets/cfg/config_files.ab",
                             platform::BundleFile::Encode(entries));
  }

  /// As start-up does it, until the load has ended either way.
  void Load() {
    // The components and the resource manager are set up before the model asks for its bundle, and
    // the responder is registered before parsing starts, so the notice cannot be missed.
    RegisterResourceComponents();
    Common::resourceManager = Corvane::ResourceManager::Instance();
    Common::res = Node::Create("loader").Add<AssetsManager>();
    // With logging off, the malformed text test can show that its message reaches standard error
    // regardless.
    Debugger::useLog = false;
    Common::facade = AppFacade::Instance();
    RegisterModels(*Common::facade);
    Common::facade->RegisterResponder(*this);
    model = Common::facade->RetrieveModel<StaticDataModel>();
    model->ParseDatasFromXml();
    // A fault quits the application and sends no notice, so waiting for the notice alone would use
    // up the whole wait. ASSERT_TRUE needs a void function and leaves only this one, not the
    // calling test.
    ASSERT_TRUE(RunUntil([this] { return successes > 0 || Application::IsQuitting(); }));
  }

  static bool BundleIsLoaded() {
    return Common::resourceManager->GetAssetBundleByKey(StaticDataModel::CFG_PATH_NAME) != nullptr;
  }

  NoticeList NotificationList() const override { return Notices({GameNote::XML_LOAD_SUCC}); }
  // The bundle may be unloaded only after the responders have been told, so it must still be there
  // here.
  void NotifyHandler(Notification&) override {
    ++successes;
    EXPECT_TRUE(BundleIsLoaded());
  }

  // Null until Load has fetched it from the facade.
  std::shared_ptr<StaticDataModel> model;
  int successes = 0;
};

}  // namespace

TEST_F(ConfigBundle, AnnouncesTheLoadOnceAndThenUnloads) {
  ConfigBuilder config;
  config.Skill(1, {{"effectPath", "Hero/V1.2@run"}}).Effect("Hero/V1.2@run", "回合结束总延时=2");
  Pack(config.Scene(1, "Arena", "").Text("effect_duration", "spark=2"));
  Load();
  // The extra frames give the unloading time to happen and would expose a second notice.
  RunFrames(3);

  EXPECT_EQ(Application::Failure(), "");
  EXPECT_EQ(successes, 1);
  EXPECT_FALSE(BundleIsLoaded());
  EXPECT_EQ(model->skillInfoDic.at(1)->configVo->roundendall_delay, 2);
  // A map with an empty text is still entered under its name.
  EXPECT_TRUE(model->mapConfDic.contains("Arena"));
  EXPECT_EQ(model->effect_duration_Dics.at("spark"), 2);
}

TEST_F(ConfigBundle, AMalformedTextFailsTheApplicationAndSaysWhyOnStandardError) {
  Pack(ConfigBuilder().Pet(1, {{"quality", "best"}}));
  // The capture has to surround Load and be taken back before the expectations, or their own
  // output could be swallowed.
  testing::internal::CaptureStderr();
  Load();
  const std::string errors = testing::internal::GetCapturedStderr();
  const std::string reason = R"(client_pet: row 1 (line 3): column "quality": "best")";
  EXPECT_THAT(std::string(Application::Failure()), HasSubstr(reason));
  EXPECT_THAT(errors, HasSubstr(reason)) << "logging is off, and the designer still reads it";
  EXPECT_EQ(successes, 0);
}

TEST_F(ConfigBundle, SoDoesAMissingBundle) {
  // Pack was not called, so there is no bundle to find.
  Load();
  EXPECT_THAT(std::string(Application::Failure()), HasSubstr("\"cfg/config_files\" is missing"));
  EXPECT_EQ(successes, 0);
}
