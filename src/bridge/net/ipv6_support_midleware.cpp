#include "bridge/net/ipv6_support_midleware.h"

namespace IPv6SupportMidleware {

std::string GetIPv6(const std::string& mHost, const std::string&) { return mHost + "&&ipv4"; }

ServerAddress getIPType(const std::string& serverIp, const std::string& serverPorts) {
  const std::string verdict = GetIPv6(serverIp, serverPorts);
  if (!verdict.ends_with("&&ipv6")) return {serverIp, platform::AddressFamily::IPv4};
  return {verdict.substr(0, verdict.find("&&")), platform::AddressFamily::IPv6};
}

}  // namespace IPv6SupportMidleware
