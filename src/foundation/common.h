#pragma once

#include <cstdint>
#include <memory>

#include "foundation/engine_types.h"

class AppFacade;
class AssetsManager;
class AudioManager;
class DelayToInvoke;
class GameManager;
class LuaManager;
class NetworkManager;
class PageManager;
class ThreadManager;
class TimerManager;
namespace Corvane {
class ResourceManager;
class UIManager;
}  // namespace Corvane
namespace Wexmar::Quorbel {
class AssetBundleManager;
}

/// The service registry, and the constants that several areas share. Main thread only.
namespace Common {

// Start-up fills the slots. Each is empty until then, and again when the run has ended.

/// The application-wide delayed calls, which advance every frame.
extern Handle<DelayToInvoke> act;
extern Handle<AssetsManager> res;
extern std::shared_ptr<AppFacade> facade;
/// Empty until the configuration load has been started.
extern Handle<LuaManager> luaManager;
extern Handle<PageManager> pageManager;
/// Nothing fills it; the scripts can still ask for it.
extern Handle<TimerManager> timerManager;
extern Handle<NetworkManager> networkManager;
extern Handle<Corvane::ResourceManager> resourceManager;
/// Empty until a download starts.
extern Handle<ThreadManager> threadManager;
extern Handle<GameManager> gameManager;
extern Handle<Wexmar::Quorbel::AssetBundleManager> abManager;
extern Handle<AudioManager> audioManager;
extern Handle<Corvane::UIManager> uiManager;

inline constexpr int32_t UNDEFINE_NUM = -99999;
/// Seconds between two ticks of the battle timers.
inline constexpr int32_t TimerInterval = 1;
/// Pixels that a pointer may move between press and release and still tap.
inline constexpr float MOUSE_MOVE_PROTECT = 10;
/// A guid divided by this is its scene id.
inline constexpr int64_t NpcDividendNum = 100000000000;
inline constexpr float baseFightSpeed = 1;
/// The map index of a unit that takes its place from the hide-and-jump groups.
inline constexpr int32_t RANDOM_MAPINDEX = 9999999;

inline constexpr char Untagged[] = "Untagged";
inline constexpr char ObstacleTag[] = "Obstacle";
inline constexpr char IdleEventBoxTag[] = "IdleEventBox";
/// The effect with which a spawned unit appears.
inline constexpr char FX_CHUSHENG[] = "Buff/Fx_chusheng";
inline constexpr char WeaponTagStr[] = "_weapon_";
inline constexpr char ClothTagStr[] = "_cloth_";
inline constexpr char ROLE_SHADER[] = "New_hore";
/// Stands in a report record for the guid of an impact that leaves no lasting effect.
inline constexpr char EMPTY_GUID[] = "0_0";

// Each layer is looked up by name once per run. An unknown name gives -1, and its mask is bit 31.

int32_t DefauleLayer();
int32_t DefauleLayerMask();
int32_t NoSeeLayer();
int32_t SceneLandLayer();
int32_t SceneLandLayerMask();
int32_t GuideLayer();
int32_t GuideLayerMask();
int32_t ObstacleLayerMask();
int32_t TMSkillLayer();
int32_t TMSkillLayerMask();

}  // namespace Common
