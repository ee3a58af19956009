/*
 * Imitates a minor-protection service that knows one user at a time. Startup sets the user, on
 * whom the token, the age, the play time and the payment checks then depend; an empty user_ means
 * that nobody has started. Queries return their value directly, while starting, logging out and
 * payments answer by message to Kit::kReceiverNode. All the bridge methods that act on the user
 * share one ProtectionKit.
 */
#include <algorithm>

#include "bridge/plugins/minor_protection.h"
#include "host/plugins/plugins.h"
#include "host/plugins/stand_in.h"
#include "platform/text/digest.h"
#include "platform/text/json.h"

using namespace platform;
namespace Kit = MinorProtectionKit;

namespace {

constexpr int32_t kMinorAge = 16, kAdultAge = 18, kUnknown = -1;
constexpr int32_t kMinorPlaySeconds = 3600;
constexpr int64_t kMinorAllowance = 10000;
constexpr char kNotStarted[] = "no user has started";

void Answer(const char* method, std::string text = {}) {
  Java::SendMessage(Kit::kReceiverNode, method, std::move(text));
}

/// Takes a user whose identifier starts with "minor" for a minor, and everybody else for an adult.
class ProtectionKit {
 public:
  void Init(bool limitsTime, bool limitsPayments) {
    limitsTime_ = limitsTime;
    limitsPayments_ = limitsPayments;
  }

  // An empty identifier leaves the earlier user in place. A successful start refills the
  // allowance, even for the same user.
  void Startup(const std::string& user) {
    if (user.empty()) return Answer(Kit::kError, "the user identifier is empty");
    user_ = user;
    allowance_ = kMinorAllowance;
    Answer(Kit::kMessage, "started");
  }

  void Logout() {
    user_.clear();
    Answer(Kit::kMessage, "logged out");
  }

  std::string Token() const { return user_.empty() ? "" : Md5Hex(user_); }
  int32_t AgeLimit() const { return user_.empty() ? kUnknown : IsMinor() ? kMinorAge : kAdultAge; }
  // A fixed figure that does not count down. The unknown value also covers adults, a missing user
  // and a kit set up without the time limit.
  int32_t RemainTime() const { return limitsTime_ && IsMinor() ? kMinorPlaySeconds : kUnknown; }

  void CheckPayLimit(int64_t amount) const {
    if (user_.empty()) return Answer(Kit::kPayLimitError, kNotStarted);
    // Checking spends nothing; only SubmitPayResult lowers the allowance. A limited minor who has
    // spent 6000 of 10000 may pay 4000, but 4001 is answered with status 0.
    const bool allowed = !limitsPayments_ || !IsMinor() || amount <= allowance_;
    const Json::Record result{{"title", allowed ? "" : "Payment limit"},
                              {"description", allowed ? "" : "The amount is above a minor's allowance."},
                              {"status", allowed ? 1 : 0}};
    Answer(Kit::kPayLimitResult, Json(result).Dump());
  }

  void SubmitPayResult(int64_t amount) {
    if (user_.empty()) return Answer(Kit::kSubmitError, kNotStarted);
    // The clamp keeps the allowance from going below zero or growing: with 4000 left, a payment of
    // 5000 takes it to 0 and a negative amount changes nothing.
    allowance_ -= std::clamp<int64_t>(amount, 0, allowance_);
    Answer(Kit::kSubmitDone);
  }

 private:
  // The comparison heeds case, so "minor7" is a minor and "Minor7" an adult.
  bool IsMinor() const { return user_.starts_with("minor"); }

  bool limitsTime_ = false;
  bool limitsPayments_ = false;
  std::string user_;
  int64_t allowance_ = 0;
};

}  // namespace

void InstallMinorProtectionKit() {
  using Given = const JavaArguments&;
  const auto kit = std::make_shared<ProtectionKit>();
  JavaObject& javaClass = AddJavaClass(Kit::kJavaClass);
  // Only the second and third of the four arguments matter here.
  javaClass.Define("Init", 4, [kit](Given given) { kit->Init(given[1].AsBool(), given[2].AsBool()); })
      .Define("Startup", 2, [kit](Given given) { kit->Startup(given[1].AsText()); })
      .Define("Logout", 0, [kit](Given) { kit->Logout(); })
      .Define("CurrentToken", 0, [kit](Given) { return kit->Token(); })
      .Define("CurrentUserAgeLimit", 0, [kit](Given) { return kit->AgeLimit(); })
      .Define("CurrentUserRemainTime", 0, [kit](Given) { return kit->RemainTime(); })
      .Define("CheckPayLimit", 1, [kit](Given given) { kit->CheckPayLimit(given[0].AsLong()); })
      .Define("SubmitPayResult", 1, [kit](Given given) { kit->SubmitPayResult(given[0].AsLong()); });
  DefineLogged(javaClass, "EnterGame", 0);
  DefineLogged(javaClass, "LeaveGame", 0);
  DefineLogged(javaClass, "SetEngineSDKVersion", 1);
}
