/*
 * Rewrites the label's text on a call that repeats every quarter of a second between enabling and
 * disabling.
 */
#include "ui/widgets/process_label_move.h"

#include "platform/scene/fields.h"
#include "platform/widgets/label.h"

void ProcessLabelMove::DeclareFields(Fields& fields) { fields("Content", Content); }

void ProcessLabelMove::OnEnabled() {
  constexpr float kStepSeconds = 0.25f;
  steps_ = CallRepeatedly(0, kStepSeconds, [this] { Step(); });
}

void ProcessLabelMove::OnDisabled() { StopTask(steps_); }

void ProcessLabelMove::Step() {
  constexpr int kMostDots = 3;
  // The last step of a round is a rest.
  const auto label = GetNode().Get<platform::Label>();
  // Counts 0, 1 and 2 write one, two and three dots; count 3 writes nothing, so three dots stay
  // for two steps.
  if (label && count_ < kMostDots) label->SetText(Content + std::string(count_ + 1, '.'));
  count_ = (count_ + 1) % (kMostDots + 1);
}
