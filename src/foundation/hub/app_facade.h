#pragma once

#include "foundation/common.h"
#include "foundation/hub/facade.h"
#include "foundation/hub/note_names.h"

/// The application's hub. Start-up keeps it in Common::facade and then gives it its models with
/// RegisterModels (config/models.h).
class AppFacade : public Facade {
 public:
  /// Makes an empty hub when there is none.
  static std::shared_ptr<AppFacade> Instance();
  /// Makes the next Instance() a new hub. Common::facade keeps the old one, with all that it holds.
  static void DestroyInstance();
};
