#pragma once

#include <string>

#include "platform/net/tcp_connection.h"

/// Chooses the address family of the socket link.
namespace IPv6SupportMidleware {

struct ServerAddress {
  std::string host;
  platform::AddressFamily family;
};

/// The device's verdict on a server: "<host>&&ipv4" or "<host>&&ipv6". This device always says the first.
std::string GetIPv6(const std::string& mHost, const std::string& mPort);
ServerAddress getIPType(const std::string& serverIp, const std::string& serverPorts);

}  // namespace IPv6SupportMidleware
