#pragma once

#include <string>

#include "foundation/singleton.h"

/// Settles one stable id for an installation.
class LocalToken : public Singleton<LocalToken> {
 public:
  /// The stored id. The first call stores the MD5 of the utility plug-in's id, or else of the device's own.
  std::string GetDeviceUniqueId() const;
  /// Puts that id into AppConst.
  void InitDeviceUniqueId() const;

  /// The utility plug-in's id; empty when it has none, and on other platforms than Android.
  std::string getLoginId() const;
  void SaveLoginId(const std::string& token) const;
};
