/*
 * Defines a sales channel's login, logout, payment and exit methods on the current activity. The
 * methods share one Channel, whose login flag decides whether a payment goes through. Outcomes
 * reach the game as messages to the node SDKManager::kNodeName, not as return values.
 */
#include "bridge/plugins/sdk_manager.h"
#include "host/plugins/plugins.h"
#include "host/plugins/stand_in.h"
#include "platform/core/application.h"
#include "platform/device/device.h"
#include "platform/text/digest.h"

using namespace platform;

namespace {

void Answer(const char* method, std::string text) {
  Java::SendMessage(SDKManager::kNodeName, method, std::move(text));
}

/// A channel with one guest account for each device, where every payment goes through.
class Channel {
 public:
  void Login() {
    // Set from the network state at each attempt, so a failed login also ends an earlier one.
    loggedIn_ = Device::NetworkReachability() != Reachability::None;
    if (!loggedIn_) return Answer("LoginFailed", "no network");
    // The same device gets the same account each time. An identifier that starts with "0123456789"
    // answers "guest-01234567;" followed by the MD5 of "guest-01234567".
    const std::string user = "guest-" + Device::Identifier().substr(0, 8);
    Answer("LoginSuccess", user + ";" + Md5Hex(user));
  }

  void Logout() {
    loggedIn_ = false;
    Answer("LoginOutSuccess", "logged out");
  }

  void Pay(const std::string& order) const {
    if (!loggedIn_) return Answer("PayFailed", "not logged in");
    Answer("PaySuccess", order);
  }

 private:
  bool loggedIn_ = false;
};

}  // namespace

void InstallChannelSdk() {
  const auto channel = std::make_shared<Channel>();
  JavaObject& activity = *Java::CurrentActivity();
  activity.Define("Login", 0, [channel](const JavaArguments&) { channel->Login(); })
      .Define("logout", 0, [channel](const JavaArguments&) { channel->Logout(); })
      .Define("Pay", 1, [channel](const JavaArguments& order) { channel->Pay(order[0].AsText()); })
      .Define("exit", 0, [](const JavaArguments&) { Application::Quit(); });
  for (const char* roleEvent : {"CreateRole", "EnterGame", "Uplevel"}) DefineLogged(activity, roleEvent, 1);
}
