/*
 * Runs an engine inside a test, on a scratch folder, and fills it with scenes written as JSON. Log
 * messages flow through the receiver into `log`, where a test can search them or take the errors
 * out, and the destructor fails the test for errors that were not taken. Trees and templates go
 * through the same builder, which looks up paths in `assets`, so a template has to be built before
 * the JSON that refers to it. Frames advance the game by a fixed sixtieth of a second, whatever
 * the wall clock says.
 */
#include "support/platform/engine_test.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "platform/core/clock.h"
#include "platform/core/numbers.h"
#include "platform/device/device.h"
#include "platform/scene/tree_builder.h"

using namespace platform;

namespace {

using AssetMap = std::map<std::string, std::shared_ptr<Asset>>;

struct InlineTemplate : Asset {
  std::unique_ptr<Scene> scene;
};

// Resolves the paths in a test's JSON against its asset map. An unknown path throws with its name
// instead of yielding null, so a misspelt one is found at once.
class MapLinker : public Linker {
 public:
  explicit MapLinker(const AssetMap& assets) : assets_(assets) {}

  std::shared_ptr<Asset> FindAsset(const std::string& path) override {
    if (!assets_.contains(path)) throw JsonError("the test has no asset " + path);
    return assets_.at(path);
  }
  Handle<Node> FindTemplate(const std::string& path) override {
    // The template is the first root of its scene. The cast to a reference throws std::bad_cast
    // when the path belongs to another kind of asset.
    return dynamic_cast<InlineTemplate&>(*FindAsset(path)).scene->Roots().at(0);
  }

 private:
  // Only a reference, which is enough because BuildIn keeps the linker for a single load.
  const AssetMap& assets_;
};

Node& BuildIn(Scene& scene, std::string_view json, const AssetMap& assets) {
  MapLinker linker(assets);
  return *TreeBuilder::Load({Json::Parse(json)}, scene, linker).front();
}

}  // namespace

TempFolder::TempFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "velquorin-XXXXXX";
  // mkdtemp writes the name it chose over the X's in place, so the string must be writable and
  // holds the real path afterwards.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
  path_ = pattern;
}

TempFolder::~TempFolder() {
  // A destructor must not throw, so removal reports into an error code that is then dropped.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

EngineTest::EngineTest() {
  Log::SetEcho(Log::Echo::Never);
  // The receiver captures this object, so the destructor has to replace it before `log` is gone.
  Log::SetReceiver([this](const LogMessage& message) { log.push_back(message); });
  Device::Configure({.packageFolder = folder / "package", .dataFolder = folder / "data"});
}

EngineTest::~EngineTest() {
  EXPECT_EQ(Log::UnhandledCount(), takenErrors_) << "unhandled errors";
  if (HasFailure()) {
    for (const LogMessage& message : log) {
      std::cerr << "[" << EnumName(message.kind) << "] " << message.text << " " << message.trace << "\n";
    }
  }
  // The members are destroyed after this body, the engine before `log`. Errors raised while the
  // engine goes down reach this receiver, which fails the test and no longer touches the fixture.
  Log::SetReceiver([](const LogMessage& message) {
    EXPECT_NE(message.kind, LogKind::Exception)
        << "at tear-down: " << message.text << " in " << message.trace;
  });
}

void EngineTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) engine.RunFrame(kFrame);
}

void EngineTest::RunSeconds(float seconds) { RunFrames(RoundToInt(seconds / kFrame)); }

bool EngineTest::RunUntil(const std::function<bool()>& condition, float seconds) {
  // The condition is also asked after the last frame: one second allows 60 frames and 61 checks.
  for (int left = RoundToInt(seconds / kFrame); !condition(); --left) {
    if (left == 0) return false;
    RunFrames();
  }
  return true;
}

bool EngineTest::AwaitThreads(const std::function<bool()>& condition) {
  const double deadline = Clock::MonotonicSeconds() + 60;
  while (!condition()) {
    if (Clock::MonotonicSeconds() > deadline) return false;
    RunFrames();
    // The short sleep leaves processor time to the threads that are being waited for.
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  return true;
}

Node& EngineTest::Build(std::string_view json) { return BuildIn(Scenes::Active(), json, assets); }

Node& EngineTest::BuildTemplate(const std::string& path, std::string_view json) {
  const auto asset = std::make_shared<InlineTemplate>();
  asset->scene = Scene::MakeInert(asset);
  Node& root = BuildIn(*asset->scene, json, assets);
  // The entry is made after the build, so a template cannot refer to itself. A second template
  // under the same path replaces the first for later JSON.
  assets[path] = asset;
  return root;
}

int EngineTest::Logged(std::string_view text) const {
  return static_cast<int>(std::ranges::count_if(
      log, [text](const LogMessage& message) { return message.text.find(text) != std::string::npos; }));
}

std::vector<std::string> EngineTest::TakeUnhandled() {
  std::vector<std::string> errors;
  std::erase_if(log, [&errors](const LogMessage& message) {
    if (message.kind == LogKind::Exception) errors.push_back(message.text);
    return message.kind == LogKind::Exception;
  });
  // The destructor compares with this total, so only errors logged after this call still fail the
  // test.
  takenErrors_ = Log::UnhandledCount();
  return errors;
}
