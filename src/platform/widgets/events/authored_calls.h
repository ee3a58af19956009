#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace platform {

/// A method that a template binds to a widget's event. It arrives at Component::OnMessage.
struct AuthoredCall {
  /// The widget's own node when none is given. It need not be active.
  Handle<Node> target;
  std::string method;

  void DeclareFields(Fields& fields);
};

using AuthoredCalls = std::vector<AuthoredCall>;

/// Makes the calls in order. One that no component takes is reported once.
void MakeCalls(const AuthoredCalls& calls, Node& sender, const Message::Argument& argument = {});

}  // namespace platform
