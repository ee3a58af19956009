/*
 * Announces the interface's component types to the platform and connects lower layers to interface
 * code that they do not call by name. The types go in first, then the widget hooks, and last the
 * callback through which the resource manager has the sound clips cached.
 */
#include "ui/ui_components.h"

#include "resources/loaders/resource_manager.h"
#include "ui/drag/ui_drag_item.h"
#include "ui/input/input_components.h"
#include "ui/lists/list_components.h"
#include "ui/pages/page_animation.h"
#include "ui/pages/page_behaviour.h"
#include "ui/pages/ui_manager.h"
#include "ui/sorting/ui_partical_clip.h"
#include "ui/sorting/ui_sort_behavior.h"
#include "ui/sound/audio_manager.h"
#include "ui/text/ui_label_extension.h"
#include "ui/widget_hooks.h"
#include "ui/widgets/animator_play.h"
#include "ui/widgets/auto_find_widget.h"
#include "ui/widgets/brenvo_tween_anim.h"
#include "ui/widgets/clac_widget_bounds.h"
#include "ui/widgets/event_relays.h"
#include "ui/widgets/markers.h"
#include "ui/widgets/play_animation.h"
#include "ui/widgets/process_label_move.h"
#include "ui/widgets/progress_widgets.h"
#include "ui/widgets/rotation.h"
#include "ui/widgets/screen_fitting.h"
#include "ui/widgets/texture_scrolling.h"

using platform::RegisterComponents;

void RegisterUiComponents() {
  RegisterInputComponents();
  RegisterListComponents();
  // AudioManager is in none of the lists in this function: its Instance method adds it to a node
  // in code.
  RegisterComponents<UILabelExtension>();
  RegisterComponents<Corvane::UIManager, PageBehaviour, PageAnimation, PageAnimator, PageUITweener>();
  RegisterComponents<AutoFindWidget, BrenvoTweenAnim, ProcessLabelMove, Rotation>();
  RegisterComponents<UISortBehavior, RendererDepth, UIParticalClip>();
  RegisterComponents<UIContentFit, AutoScale, AutoStretch, SpriteFull, ClacWidgetBounds>();
  RegisterComponents<DrawScoreLine, BrenvoSlider, PlayAnimation, test_ui_uv, UVAnimation>();
  RegisterComponents<PlayRotaAnim, SetUIInputValue, ToggleActiveObj, AnimatorNotify>();
  RegisterComponents<AnimatorPlay, AnimatorStateNamePlay, FindPathManager, UIProperty, BornPlotAnim>();
  RegisterComponents<UIDragItem>();

  InstallWidgetHooks();
  // The sound service is looked up when the callback runs, not here, so this assignment does not
  // create its node.
  Corvane::ResourceManager::LoadAllSoundClip = [](Action done) { Common::audio()->LoadAllSoundClip(done); };
}
