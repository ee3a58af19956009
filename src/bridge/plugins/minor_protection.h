#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/event.h"

/// How the minor-protection kit is reached. It answers by messages to a node of its own, and answers the
/// requests of one kind in the order they were made.
namespace MinorProtectionKit {

inline constexpr char kJavaClass[] = "com.velquorin.minors.ProtectionKit";
inline constexpr char kReceiverNode[] = "MinorProtectionReceiver";

inline constexpr char kMessage[] = "OnKitMessage";
inline constexpr char kError[] = "OnKitError";
/// Carries a JSON record with "status", "title" and "description".
inline constexpr char kPayLimitResult[] = "OnPayLimitResult";
inline constexpr char kPayLimitError[] = "OnPayLimitError";
inline constexpr char kSubmitDone[] = "OnSubmitDone";
inline constexpr char kSubmitError[] = "OnSubmitError";

}  // namespace MinorProtectionKit

/// Real-name start-up, and the play-time and payment limits for minors. Each call throws
/// platform::JavaError when the kit fails. Callbacks run on the main thread, and any may be empty.
namespace Corvane::Util {

using TextCallback = std::function<void(const std::string&)>;

/// The two callbacks stay, and hear every message and error of the kit.
void Init(const std::string& gameIdentifier, bool useTimeLimit, bool usePaymentLimit, bool showSwitchAccount,
          TextCallback onMessage, TextCallback onError);
void Startup(bool useOwnLogin, const std::string& userIdentifier);
void EnterGame();
void LeaveGame();
void Logout();

std::string CurrentToken();
int32_t CurrentUserAgeLimit();
int32_t CurrentUserRemainTime();

/// `onResult` gets a JSON text with "status", "title" and "description", in that order.
void CheckPayLimit(int64_t amount, TextCallback onResult, TextCallback onError);
void SubmitPayResult(int64_t amount, platform::Action onDone, TextCallback onError);
void SetEngineSDKVersion(const std::string& version);

}  // namespace Corvane::Util
