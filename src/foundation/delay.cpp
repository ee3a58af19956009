/*
 * Switches the node off first, then queues DelayFunc, which switches it on again after delayTime.
 */
#include "foundation/delay.h"

#include "platform/scene/fields.h"

void Delay::DelayFunc() { GetNode().SetActive(true); }

void Delay::DeclareFields(Fields& fields) { fields("delayTime", delayTime); }

void Delay::OnStarted() {
  GetNode().SetActive(false);
  CallAfter(delayTime, [this] { DelayFunc(); });
}
