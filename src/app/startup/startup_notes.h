#pragma once

#include <cstdint>

/// The body of "EXTRACT_START" and "UPDATE_START".
struct TransferPlan {
  int64_t totalBytes = 0;
  int32_t fileCount = 0;
  bool isFullPackage = false;
};

/// The bodies of "CHECK_RES".
namespace CheckStep {
inline constexpr char kStart[] = "check_start";
inline constexpr char kDone[] = "check_ok";
inline constexpr char kAskServer[] = "update_conf";
inline constexpr char kLoadConfiguration[] = "load_conf";
inline constexpr char kLoadScripts[] = "load_lua";
}  // namespace CheckStep
