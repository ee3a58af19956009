#pragma once

#include <string>

#include "pack/content.h"

namespace pack {

inline constexpr const char* kProtocolFile = "pb/protocol.pb";

/// The descriptor set of the content's .proto files, each after those that it imports. Throws ContentError.
std::string CompileProtocol(const Content& content);

}  // namespace pack
