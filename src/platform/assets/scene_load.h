#pragma once

#include <memory>
#include <string>

#include "platform/core/enum_names.h"
#include "platform/core/handle.h"
#include "platform/core/request.h"

namespace platform {

class Scene;

/// Single replaces every loaded scene and becomes the active one; kept nodes stay.
NAMED_ENUM(SceneMode, Single, Additive);

/// A scene on its way in. Its progress is 0, then kReady after one loading phase, and 1 when its nodes are
/// in place, which takes one more.
class SceneLoad final : public Request {
 public:
  static constexpr float kReady = 0.9f;

  /// Looks the scene up, by its file name without the extension, among the built-in resources and the loaded
  /// bundles. A missing or malformed scene is logged, and its load ends without a result.
  static std::shared_ptr<SceneLoad> Start(std::string name, SceneMode mode);
  /// The same before returning. Empty for a failure.
  static Handle<Scene> Now(const std::string& name, SceneMode mode);
  /// Destroys the loaded scene of that name in the next loading phase; a warning when there is none.
  static std::shared_ptr<Request> Unload(const std::string& name);

  bool IsDone() const override { return progress_ == 1; }
  float Progress() const override { return progress_; }
  Handle<Scene> Result() const { return result_; }

  /// While this is off, the load waits at kReady.
  bool allowActivation = true;

 private:
  static void Advance(const std::shared_ptr<SceneLoad>& load);

  std::string name_;
  SceneMode mode_ = SceneMode::Single;
  float progress_ = 0;
  Handle<Scene> result_;
};

}  // namespace platform
