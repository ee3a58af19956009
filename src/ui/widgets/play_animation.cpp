/*
 * Collects picture names from the atlas of the node's sprite and shows them in turn on a repeating
 * call. The call runs from enabling to disabling and waits one `dt` before the first frame.
 */
#include "ui/widgets/play_animation.h"

#include <algorithm>

#include "platform/scene/fields.h"
#include "platform/widgets/atlas.h"
#include "platform/widgets/sprite.h"

using platform::Sprite;

void PlayAnimation::DeclareFields(Fields& fields) {
  fields("dt", dt)("mIsPlay", mIsPlay)("mPrefix", mPrefix)("mSnap", mSnap);
}

void PlayAnimation::InitPrefixName(const std::string& prefix) {
  const Handle<Sprite> sprite = GetNode().Get<Sprite>();
  if (!sprite || !sprite->GetAtlas()) return;
  for (const std::string& name : sprite->GetAtlas()->SpriteNames()) {
    if (name.starts_with(prefix)) spriteNameList.push_back(name);
  }
  // The order is that of text, so "run10" comes before "run2".
  std::ranges::sort(spriteNameList);
}

void PlayAnimation::ReSet() {
  spriteNameList.clear();
  InitPrefixName(mPrefix);
}

void PlayAnimation::OnEnabled() {
  CallRepeatedly(dt, dt, [this] { ShowNextFrame(); });
}

void PlayAnimation::ShowNextFrame() {
  const Handle<Sprite> sprite = GetNode().Get<Sprite>();
  if (!mIsPlay || !sprite || spriteNameList.empty()) return;
  // Checked before the list is read, because ReSet may shorten the list and leaves this index
  // alone.
  if (zs_ >= max()) zs_ = 0;
  sprite->SetSpriteName(spriteNameList[zs_++]);
  if (mSnap) sprite->MakePixelPerfectOnlySize();
}
