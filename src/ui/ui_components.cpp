#include "ui/ui_components.h"

#include "resources/loaders/resource_manager.h"
#include "ui/drag/ui_drag_item.h"
#include "ui/input/input_components.h"
#include "ui/lists/list_components.h"
#include "ui/pages/page_animation.h"
#include "ui/pages/page_behaviour.h"
#include "ui/pages/ui_manager.h"
#include "ui/sound/audio_manager.h"
#include "ui/text/ui_label_extension.h"
#include "ui/widget_hooks.h"
#include "ui/widgets/auto_find_widget.h"
#include "ui/widgets/brenvo_tween_anim.h"
#include "ui/widgets/process_label_move.h"
#include "ui/widgets/rotation.h"

using platform::RegisterComponents;

void RegisterUiComponents() {
  RegisterInputComponents();
  RegisterListComponents();
  RegisterComponents<UILabelExtension>();
  RegisterComponents<Corvane::UIManager, PageBehaviour, PageAnimation, PageAnimator, PageUITweener>();
  RegisterComponents<AutoFindWidget, BrenvoTweenAnim, ProcessLabelMove, Rotation>();
  RegisterComponents<UIDragItem>();

  InstallWidgetHooks();
  Corvane::ResourceManager::LoadAllSoundClip = [](Action done) { Common::audio()->LoadAllSoundClip(done); };
}
