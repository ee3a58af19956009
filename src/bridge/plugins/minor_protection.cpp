#include "bridge/plugins/minor_protection.h"

#include <deque>

#include "foundation/engine_types.h"
#include "platform/device/java.h"
#include "platform/text/json.h"

namespace Corvane::Util {
namespace {

namespace Kit = MinorProtectionKit;
using platform::Json;

struct Callbacks {
  TextCallback onResult;
  TextCallback onError;
};

/// Takes a copy, because a callback may replace itself.
void Tell(TextCallback callback, const std::string& text) {
  if (callback) callback(text);
}

Callbacks TakeOldest(std::deque<Callbacks>& waiting) {
  if (waiting.empty()) return {};
  Callbacks oldest = std::move(waiting.front());
  waiting.pop_front();
  return oldest;
}

std::string PayLimitText(const std::string& kitRecord) {
  const Json record = Json::Parse(kitRecord);
  const auto field = [&](const char* name, Json fallback) {
    const Json* value = record.Find(name);
    return Json::Record::value_type(name, value ? *value : fallback);
  };
  return Json(Json::Record{field("status", 0), field("title", ""), field("description", "")}).Dump();
}

void AnswerPayLimit(const Callbacks& request, const std::string& kitRecord) {
  std::string text;
  try {
    text = PayLimitText(kitRecord);
  } catch (const platform::JsonError& error) {
    return Tell(request.onError, error.what());
  }
  Tell(request.onResult, text);
}

class MinorProtectionReceiver : public Component {
 public:
  static MinorProtectionReceiver& Instance() {
    static Handle<MinorProtectionReceiver> instance;
    if (!instance) {
      Node& node = Node::Create(Kit::kReceiverNode);
      node.KeepAcrossScenes();
      instance = node.Add<MinorProtectionReceiver>();
    }
    return *instance;
  }

  bool OnMessage(const platform::Message& message) override {
    const auto* text = std::get_if<std::string>(&message.argument);
    if (!text) return false;
    if (message.name == Kit::kMessage) {
      Tell(standing.onResult, *text);
    } else if (message.name == Kit::kError) {
      Tell(standing.onError, *text);
    } else if (message.name == Kit::kPayLimitResult) {
      AnswerPayLimit(TakeOldest(payChecks), *text);
    } else if (message.name == Kit::kPayLimitError) {
      Tell(TakeOldest(payChecks).onError, *text);
    } else if (message.name == Kit::kSubmitDone) {
      Tell(TakeOldest(submissions).onResult, *text);
    } else if (message.name == Kit::kSubmitError) {
      Tell(TakeOldest(submissions).onError, *text);
    } else {
      return false;
    }
    return true;
  }

  Callbacks standing;
  std::deque<Callbacks> payChecks;
  std::deque<Callbacks> submissions;
};

platform::JavaValue CallKit(std::string_view method, const platform::JavaArguments& arguments = {}) {
  return platform::Java::CallStatic(Kit::kJavaClass, method, arguments);
}

}  // namespace

void Init(const std::string& gameIdentifier, bool useTimeLimit, bool usePaymentLimit, bool showSwitchAccount,
          TextCallback onMessage, TextCallback onError) {
  CallKit("Init", {gameIdentifier, useTimeLimit, usePaymentLimit, showSwitchAccount});
  MinorProtectionReceiver::Instance().standing = {std::move(onMessage), std::move(onError)};
}

void Startup(bool useOwnLogin, const std::string& userIdentifier) {
  CallKit("Startup", {useOwnLogin, userIdentifier});
}
void EnterGame() { CallKit("EnterGame"); }
void LeaveGame() { CallKit("LeaveGame"); }
void Logout() { CallKit("Logout"); }

std::string CurrentToken() { return CallKit("CurrentToken").AsText(); }
int32_t CurrentUserAgeLimit() { return CallKit("CurrentUserAgeLimit").AsInt(); }
int32_t CurrentUserRemainTime() { return CallKit("CurrentUserRemainTime").AsInt(); }

void CheckPayLimit(int64_t amount, TextCallback onResult, TextCallback onError) {
  CallKit("CheckPayLimit", {amount});
  MinorProtectionReceiver::Instance().payChecks.push_back({std::move(onResult), std::move(onError)});
}

void SubmitPayResult(int64_t amount, Action onDone, TextCallback onError) {
  CallKit("SubmitPayResult", {amount});
  const auto onResult = [onDone = std::move(onDone)](const std::string&) {
    if (onDone) onDone();
  };
  MinorProtectionReceiver::Instance().submissions.push_back({onResult, std::move(onError)});
}

void SetEngineSDKVersion(const std::string& version) { CallKit("SetEngineSDKVersion", {version}); }

}  // namespace Corvane::Util
