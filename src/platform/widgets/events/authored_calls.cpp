/*
 * Sends each bound method name as a message to every component of its target, or of the sender
 * when no target is given, and warns when none takes it.
 */
#include "platform/widgets/events/authored_calls.h"

#include "platform/core/log.h"
#include "platform/scene/fields.h"

namespace platform {

void AuthoredCall::DeclareFields(Fields& fields) { fields("target", target)("method", method); }

void MakeCalls(const AuthoredCalls& calls, Node& sender, const Message::Argument& argument) {
  for (const AuthoredCall& call : calls) {
    const Handle<Node> target = call.target == Handle<Node>() ? Handle<Node>(sender) : call.target;
    if (!target) continue;
    // Not Node::Send, since a call may be what activates its target.
    bool taken = false;
    for (const Handle<Component>& component : target->GetAll<Component>()) {
      // Handles are tested on every round because an earlier handler can destroy later components.
      if (component && component->OnMessage({call.method, argument})) taken = true;
    }
    if (!taken && target)
      Log::WarningOnce("\"" + target->Path() + "\" has no method \"" + call.method + "\"");
  }
}

}  // namespace platform
