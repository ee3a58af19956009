/*
 * Schedules a burst of random damage numbers for each number area found below the node at
 * creation. Every press of the button adds a further burst, without waiting for the last one to
 * finish.
 */
#include "battle/presentation/head_bar/nhud_show.h"

#include "battle/presentation/head_bar/nhud_text.h"
#include "foundation/common.h"
#include "foundation/delay_to_invoke.h"
#include "platform/core/random.h"
#include "platform/render/overlay.h"
#include "platform/scene/fields.h"

using platform::Random;

void NHUDShow::DeclareFields(Fields& fields) { fields("style", type); }

void NHUDShow::OnCreated() { huds = GetNode().GetAllInChildren<NHUDText>(); }

void NHUDShow::OnFrameStep() {
  if (!platform::Overlay::Button({20, 20, 100, 40}, "Start")) return;
  for (const Handle<NHUDText>& hud : huds) Rain(hud);
}

void NHUDShow::Rain(Handle<NHUDText> hud) const {
  constexpr int kNumbers = 50;
  const auto addNumber = [hud, style = type] {
    // The area may be gone when the delayed call comes, so its handle is tested then.
    if (hud) hud->Add("-" + std::to_string(Random().Range(900, 1200)), style);
  };
  float delay = 0;
  for (int number = 0; number < kNumbers; ++number) {
    // The gaps add up, so the 50 numbers are spread over 5 to 15 seconds.
    delay += Random().Range(0.1f, 0.3f);
    Common::act->DelayToInvokeNoGcDo(addNumber, delay);
  }
}
