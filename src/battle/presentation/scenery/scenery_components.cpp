/*
 * Hands the scenery's component types to the platform in a single call. VisibilitySwitch is not in
 * the list, because it is abstract and cannot be created; the two types derived from it are there
 * instead.
 */
#include "battle/presentation/scenery/scenery_components.h"

#include "battle/presentation/scenery/effect_duration.h"
#include "battle/presentation/scenery/fog.h"
#include "battle/presentation/scenery/frame_animation.h"
#include "battle/presentation/scenery/quality_setting.h"
#include "battle/presentation/scenery/rotators.h"
#include "battle/presentation/scenery/test_uv.h"
#include "battle/presentation/scenery/visibility_switches.h"

void RegisterSceneryComponents() {
  platform::RegisterComponents<EffectDuration, EffectLookAtCamera, Fog, FrameAnimation, test_uv,
                               QualitySetting, RendererTool, RenderVisble, Rotate, SceneRenderOptimize,
                               SelfRotate>();
}
