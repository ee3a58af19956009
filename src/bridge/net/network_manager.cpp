#include "bridge/net/network_manager.h"

#include <fmt/core.h>

#include <algorithm>

#include "bridge/net/sign_method.h"
#include "bridge/net/socket_client.h"
#include "bridge/util/script_calls.h"
#include "foundation/hub/app_facade.h"
#include "foundation/hub/note_names.h"
#include "platform/core/log.h"
#include "platform/core/per_run.h"
#include "platform/net/web_request.h"
#include "platform/text/strings.h"

using platform::HttpForm;
using platform::WebRequest;

namespace {

platform::LockedQueue<SocketEvent>& Events() {
  return platform::PerRun<platform::LockedQueue<SocketEvent>>();
}

/// Values can be tokens and passwords, so neither the log nor an error shows one.
HttpForm FormOfQuery(std::string_view query) {
  HttpForm form;
  for (const std::string_view pair : platform::Split(query, '&')) {
    const size_t equals = pair.find('=');
    if (equals == pair.npos) {
      throw std::invalid_argument(
          fmt::format("SendHttpMessage: pair {} of the query has no \"=\"", form.size() + 1));
    }
    const std::string key(pair.substr(0, equals));
    platform::Log::Warning("k=" + key + ",v=***");
    if (std::ranges::find(form, key, &HttpForm::value_type::first) != form.end()) {
      throw std::invalid_argument(fmt::format("SendHttpMessage: the query gives \"{}\" twice", key));
    }
    form.emplace_back(key, pair.substr(equals + 1));
  }
  return form;
}

std::shared_ptr<WebRequest> StartPost(const std::string& url) {
  const auto parts = platform::Split(url, '?');
  if (parts.size() < 2) return WebRequest::Post(url, {});
  HttpForm form = FormOfQuery(parts[1]);
  form.emplace_back("Sign", SignMethod::GetSign(form));
  return WebRequest::Post(std::string(parts[0]), std::move(form));
}

Routine Exchange(std::string url, LuaFunction func, bool isGet) {
  std::shared_ptr<WebRequest> request;
  try {
    request = isGet ? WebRequest::Get(url) : StartPost(url);
  } catch (const std::exception& error) {
    // The empty reply alone would not tell the team why; start-up has switched the log off.
    platform::Log::Fault(std::string("The request is not sent: ") + error.what());
  }
  if (request) {
    co_await request;
  } else {
    // A request that cannot be made answers as one that finds no server: later, with an empty body.
    co_await platform::NextFrame{};
  }
  func.CallLittleGC(request ? request->Body() : std::string());
}

}  // namespace

NetworkManager::NetworkManager() = default;
NetworkManager::~NetworkManager() = default;

void NetworkManager::OnInit() { Corvane::Util::CallFuncNoRetNoArgs("Network.Start"); }
void NetworkManager::Unload() { Corvane::Util::CallFuncNoRetNoArgs("Network.Unload"); }

void NetworkManager::AddEvent(int32_t event, std::shared_ptr<ByteBuffer> data) {
  Events().Push({event, std::move(data)});
}

void NetworkManager::SendConnect() { Socket().SendConnect(); }
void NetworkManager::CloseSocket() { Socket().Close(); }
void NetworkManager::SendMessage(ByteBuffer& buffer) { Socket().SendMessage(buffer); }

void NetworkManager::SendHttpMessage(std::string url, LuaFunction func, bool IsGetRequeset) {
  StartRoutine(Exchange(std::move(url), std::move(func), IsGetRequeset));
}

void NetworkManager::OnFrameStep() {
  while (const auto hub = facade()) {
    auto event = Events().Take();
    if (!event) return;
    hub->SendNotification(NotiConst::DISPATCH_MESSAGE, std::move(*event));
  }
}

void NetworkManager::OnDestroyed() {
  socket_.reset();
  platform::Log::Info("~NetworkManager was destroy");
}

SocketClient& NetworkManager::Socket() {
  if (!socket_) socket_ = std::make_unique<SocketClient>(Events());
  return *socket_;
}
