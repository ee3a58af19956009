/*
 * Exercises the asset bundle manager from request to unloading, on small sets of templates packed
 * into a test folder. Start packs the files and then starts the loaders; Ask sends a request and
 * counts it, its handler appends to answers, and Await runs frames until both numbers agree. A
 * request sent to the manager directly is not counted, and its handler must leave answers alone.
 * Bundles are first taken from the package folder and copied to the data folder, and the tests
 * change either side to see which one is used.
 */
#include <fmt/core.h>

#include "foundation/common.h"
#include "platform/core/files.h"
#include "resources/bundles/asset_bundle_manager.h"
#include "resources/bundles/hash_util.h"
#include "resources/settings/util_paths.h"
#include "resources/versions/version_file_manager.h"
#include "support/platform/engine_test.h"
#include "support/resources/packed_content.h"

using namespace Wexmar::Quorbel;
using platform::Files::Read;
using platform::Files::Replace;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Record = std::shared_ptr<AssetBundleInfo>;

// Knight and guard share the sword, so load order, reference counts and unloading can be watched
// on one common dependency.
const ContentFiles kArmy{
    {"Assets/sword.template", R"({"tag": "Sharp"})"},
    {"Assets/knight.template", R"({"children": [{"template": "Assets/sword.template"}]})"},
    {"Assets/guard.template", R"({"children": [{"template": "Assets/sword.template"}]})"},
};

class BundleManager : public EngineTest {
 protected:
  void Start(const ContentFiles& files = kArmy) {
    PackContent(files);
    StartLoaders();
  }

  static std::string PathOf(const std::string& name) { return "Assets/" + name + ".template"; }
  static std::string FileOf(const std::string& name) { return BundleFileName(RequestKey(PathOf(name))); }
  static AssetBundleManager& Manager() { return *Common::abManager; }
  // Looks up without asking for a load; the result is null while the bundle is not loaded.
  static Record Loaded(const std::string& name) { return Manager().GetBundleInfo(RequestKey(PathOf(name))); }
  std::filesystem::path Packaged(const std::string& file) {
    return folder / "package/assets/AssetBundles" / file;
  }
  std::filesystem::path Cached(const std::string& file) {
    return folder / "data/velquorin/AssetBundles" / file;
  }

  void Ask(const std::string& name, int priority = 0) {
    // Counted before the request goes out, so the numbers agree even if the handler runs within
    // Load.
    ++asked_;
    Manager().Load(PathOf(name), priority, [this, name](const Record& record) {
      answers.push_back(record ? name : "no " + name);
      last = record;
    });
  }
  void Await() {
    // The comparison is for equality, so an answer given twice can also make the wait fail.
    ASSERT_TRUE(RunUntil([this] { return answers.size() == asked_; }, 1));
  }
  Record Load(const std::string& name) {
    Ask(name);
    Await();
    return last;
  }

  std::vector<std::string> answers;
  Record last;

 private:
  size_t asked_ = 0;
};

TEST_F(BundleManager, LoadsDependenciesFirstAndCopiesPackageFilesToTheDataFolder) {
  Start();
  std::vector<std::string> finished;
  Manager().onProgress = [&](const AssetBundleLoadProgress& progress) {
    finished.push_back(
        fmt::format("{} {}/{}", progress.loader->bundleData->shortName, progress.complete, progress.total));
  };
  for (const char* name : {"knight", "guard", "knight"}) Ask(name);
  EXPECT_TRUE(answers.empty());
  Await();

  // Both requests for the knight wait on the same loader and are answered together, ahead of the
  // guard that was asked for in between.
  EXPECT_THAT(answers, ElementsAre("knight", "knight", "guard"));
  // Three requests make two loads, since the knight's are shared. The sword finishes first but
  // adds nothing to the count, because it was loaded only as a dependency.
  EXPECT_THAT(finished, ElementsAre("sword.template 0/2", "knight.template 1/2", "guard.template 2/2"));
  EXPECT_EQ(Loaded("sword")->refCount(), 2);
  EXPECT_EQ(Loaded("knight")->Instantiate()->Find("sword")->Tag(), "Sharp");
  EXPECT_FALSE(Loaded("knight")->bundle) << "nothing depends on it, so only its main object is needed";
  EXPECT_EQ(Read(Cached(FileOf("sword"))), Read(Packaged(FileOf("sword"))));
  EXPECT_EQ(VersionFile(*Read(Corvane::Util::DataPath() + "files.txt")).filelist().size(), 4u);
}

TEST_F(BundleManager, AnUpdatedFileInTheDataFolderWins) {
  // The order matters: the changed sword is packed and copied to the data folder first, and Start
  // then packs the original over it. Afterwards the package holds Sharp and the data folder
  // Updated.
  PackContent({{"Assets/sword.template", R"({"tag": "Updated"})"}});
  Replace(Cached(FileOf("sword")), *Read(Packaged(FileOf("sword"))));
  Start();
  // The version entry for the sword tells the manager that the copy in the data folder is the one
  // to use.
  VersionFileManager::Instance().cacheVersion.emplace("1.0.1\n" + FileOf("sword") + "|NEW|1");
  EXPECT_EQ(Load("knight")->Instantiate()->Find("sword")->Tag(), "Updated");
}

TEST_F(BundleManager, AHundredReadsRunAtOnceAndTheLowestPriorityWaits) {
  ContentFiles files;
  for (int i = 0; i <= AssetBundleManager::MAX_REQUEST; ++i) files[PathOf(std::to_string(i))] = "{}";
  Start(files);
  // One request more than may run at once. Number 0 gets priority -1, number 50 gets 1 and the
  // rest get 0, so 0 is left over when the first hundred are taken. Among equals the order of
  // asking holds, which puts 1 right after 50.
  for (int i = 0; i <= AssetBundleManager::MAX_REQUEST; ++i) Ask(std::to_string(i), i == 0 ? -1 : i == 50);
  ASSERT_TRUE(RunUntil([this] { return !answers.empty(); }));
  EXPECT_EQ(answers.size(), 100u);
  Await();
  EXPECT_EQ(answers[0], "50");
  EXPECT_EQ(answers[1], "1");
  EXPECT_EQ(answers.back(), "0");
}

TEST_F(BundleManager, APriorityRaisesExistingDependenciesAndNeverLowersThem) {
  Start();
  const auto priorities = [&](int asked) {
    Ask("knight", asked);
    Await();
    return std::pair(Manager().GetLoaderByKey(FileOf("knight"))->prority(),
                     Manager().GetLoaderByKey(FileOf("sword"))->prority());
  };
  // The sword is new at the first request and starts at 0. At the second it already exists and is
  // raised to 5 with the knight. At the third the knight falls back to 0, but the sword keeps 5.
  EXPECT_EQ(priorities(1), std::pair(1, 0));
  EXPECT_EQ(priorities(5), std::pair(5, 5));
  EXPECT_EQ(priorities(0), std::pair(0, 5));
}

TEST_F(BundleManager, AFailureSticksButDoesNotStopADependant) {
  Start();
  const std::string sword = *Read(Packaged(FileOf("sword")));
  // Half a file cannot be read as a bundle. The knight still gets its answer, and the damaged
  // sword is not copied to the data folder.
  Replace(Packaged(FileOf("sword")), sword.substr(0, sword.size() / 2));
  EXPECT_TRUE(Load("knight"));
  EXPECT_FALSE(Read(Cached(FileOf("sword"))));
  Replace(Packaged(FileOf("sword")), sword);
  // The file is whole again, but the manager remembers the failure. Dropping everything clears
  // that memory, and the last request then succeeds.
  EXPECT_FALSE(Load("sword"));
  EXPECT_FALSE(Load("unknown"));
  Manager().RemoveAllLoadAssetBundle();
  EXPECT_TRUE(Load("sword"));
}

TEST_F(BundleManager, AnUnknownFirstDependencyDoesNotHurryTheRead) {
  Start();
  const auto record = [](const std::string& name, const std::string& dependencies) {
    return fmt::format("d\n{}\ns\nh\n4\n{}\n-\n", FileOf(name), dependencies);
  };
  // The knight names a file the table has no entry for and then the sword, which in turn depends
  // on the knight. One of the two links has to be cut, so the two reference counts add up to 1 and
  // both requests are answered.
  Replace(Packaged("allasset.dep"), "ABDT\r\n" + record("knight", "2\ngone.ab\n" + FileOf("sword")) +
                                        record("sword", "1\n" + FileOf("knight")));
  Ask("knight");
  Ask("sword");
  Await();
  EXPECT_EQ(Loaded("sword")->refCount() + Loaded("knight")->refCount(), 1);
  EXPECT_EQ(Logged("closes a cycle"), 1);
}

TEST_F(BundleManager, WithoutASoundTableEveryRequestIsAnswered) {
  Start();
  std::filesystem::remove(Packaged("allasset.dep"));
  EXPECT_FALSE(Load("knight"));
  EXPECT_EQ(Logged("allasset.dep not exist!"), 1);
  // A table that breaks off after its header is reported as faulty, yet the manager counts as
  // initialised afterwards.
  Manager().Init("ABDB\xFF\xFF\xFF\x7F", {});
  EXPECT_EQ(Logged("allasset.dep is faulty"), 1);
  EXPECT_TRUE(Manager().IsInitOK());
}

TEST_F(BundleManager, LoadingFromThePackageOnlyWritesNothing) {
  Start();
  AssetBundleManager::IsLoadFromPage = true;
  EXPECT_TRUE(Load("knight"));
  EXPECT_FALSE(Manager().IsInitOK());
  // The folder has to exist for this check, as is_empty throws for a path that is not there.
  EXPECT_TRUE(std::filesystem::is_empty(Cached("")));
}

TEST_F(BundleManager, DroppingEverythingMidwayStillAnswersEachRequestOnce) {
  Start();
  Load("unknown");
  Ask("knight");
  RunFrames();
  // The knight's load is under way at this point. Dropping it has to answer with null, and the
  // five frames that follow would show a second, late answer.
  Manager().RemoveAllLoadAssetBundle();
  RunFrames(5);
  EXPECT_THAT(answers, ElementsAre("no unknown", "no knight"));
  EXPECT_FALSE(Manager().isCurrentLoading());
  EXPECT_EQ(Load("knight")->Instantiate()->Find("sword")->Tag(), "Sharp");
}

TEST_F(BundleManager, AThrowingHandlerDoesNotCostTheOthersTheirAnswer) {
  Start();
  // Sent past Ask, so Await does not count it. The exception ends up among the unhandled ones, and
  // the handler of the next request runs all the same.
  Manager().Load(PathOf("sword"), 0, [](const Record&) { throw std::runtime_error("oops"); });
  EXPECT_TRUE(Load("sword"));
  EXPECT_THAT(TakeUnhandled(), ElementsAre("oops"));
}

TEST_F(BundleManager, TheSweepSparesWhatIsOwnedOrYoungAndTakesDependenciesAlong) {
  Start();
  // The instance owns the knight's bundle, while the guard is loaded without an owner. After 9
  // seconds the guard is still too young to be swept; after 16 it is gone, and the sword stays for
  // the knight alone.
  const Handle<Node> knight = Load("knight")->Instantiate();
  Load("guard");
  RunSeconds(9);
  EXPECT_TRUE(Loaded("guard"));
  RunSeconds(7);
  EXPECT_FALSE(Loaded("guard"));
  EXPECT_THAT(Loaded("sword")->depChildren(), ElementsAre(FileOf("knight")));

  const Handle<platform::Object> sword = Loaded("sword")->mainObject();
  knight->DestroyNow();
  Manager().CheckUnusedBundle();
  // A single sweep takes the knight and the sword that nothing needs any more, and the sword's
  // main object goes with its bundle. With the guard that makes three unloads.
  EXPECT_FALSE(Loaded("knight") || Loaded("sword") || sword);
  EXPECT_EQ(Manager().UnloadCount, 3);
  EXPECT_EQ(Load("guard")->Instantiate()->Find("sword")->Tag(), "Sharp");
}

TEST_F(BundleManager, ASweepTakesTwentyAndTheSixtiethUnloadResetsTheCounters) {
  ContentFiles files;
  for (int i = 0; i < 60; ++i) files[PathOf(std::to_string(i))] = "{}";
  Start(files);
  for (int i = 0; i < 60; ++i) Ask(std::to_string(i));
  Await();
  // The first sweep comes by itself once the bundles are old enough and stops at 20 of 60. The two
  // called by hand go on to 40 and to 60, where both counters return to 0.
  ASSERT_TRUE(RunUntil([] { return Manager().UnloadCount > 0; }));
  EXPECT_EQ(Manager().UnloadCount, 20);
  Manager().CheckUnusedBundle();
  EXPECT_EQ(Manager().UnloadCount, 40);
  Manager().CheckUnusedBundle();
  EXPECT_EQ(Manager().UnloadCount + Manager().UnloadRunCount, 0);
}

TEST_F(BundleManager, OwnersCountOnceAndMustExist) {
  Start();
  const Record record = Load("sword");
  const Handle<Node> owner = Node::Create("Owner");
  record->Retain(owner);
  // Requiring with an owner that is already retained does not count it again. A destroyed owner
  // drops out at the next update and cannot be retained any more.
  EXPECT_TRUE(record->Require<Node>(owner));
  EXPECT_EQ(record->UpdateReference(), 1);
  owner->DestroyNow();
  EXPECT_EQ(record->UpdateReference(), 0);
  EXPECT_THAT([&] { record->Retain(owner); },
              testing::ThrowsMessage<std::exception>(HasSubstr("Please set the user!")));
}

TEST_F(BundleManager, EveryWaiterForAMainObjectIsAnsweredEvenWhenTheLoadFails) {
  Start();
  for (const bool dispose : {false, true}) {
    const Record record = Load(dispose ? "guard" : "knight");
    std::vector<bool> got;
    for (int i = 0; i < 2; ++i) record->LoadMainObjectAsny([&](auto object) { got.push_back(bool(object)); });
    EXPECT_TRUE(got.empty());
    // Removing the bundle while two callers wait must answer both with null, where the undisturbed
    // load gives both the object. Neither is answered before a frame has run.
    if (dispose) Manager().RemoveBundle(RequestKey(PathOf("guard")));
    RunFrames(2);
    EXPECT_THAT(got, ElementsAre(!dispose, !dispose));
  }
}

}  // namespace
