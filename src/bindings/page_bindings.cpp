/*
 * Opens the page system and the audio service to Lua. BindPages registers the page enums and the
 * page record first, then UIManager, which opens, closes and hides pages, then the PageBehaviour
 * component with its show, hide, focus and animation hooks, and last AudioManager. Both managers
 * are reached through a static Instance property. Properties without a setter are read-only for
 * scripts, while fields are bound directly to the C++ members.
 */
#include "bindings/bindings.h"
#include "platform/audio/audio_source.h"
#include "platform/lua/binder.h"
#include "platform/render/camera.h"
#include "platform/widgets/root.h"
#include "ui/pages/page_behaviour.h"
#include "ui/pages/ui_manager.h"
#include "ui/sound/audio_manager.h"

using Corvane::PageModel;
using Corvane::UIManager;
using std::optional;

namespace {

using Text = const std::string&;
using Flag = optional<bool>;

void BindPageRecords(lua::State& lua) {
  lua.Enum<UIFormType>("UIFormType");
  lua.Enum<UIFormShowMode>("UIFormShowMode");
  lua.Enum<UIFormLucenyType>("UIFormLucenyType");
  lua.Enum<UIFormShowType>("UIFormShowType");
  lua.Enum<UI3dCameraShowType>("UI3dCameraShowType");

  // View_Path, mPage and IsAlive go through lambdas that return by value, so a script receives a
  // copy and has no setter to write back with. This keeps the page record under the control of C++
  // code.
  lua.Class<PageModel>("Corvane.PageModel")
      .Property("View_Path", [](PageModel& page) { return page.View_Path; })
      .Property("mPage", [](PageModel& page) { return page.mPage; })
      .Property("IsAlive", [](PageModel& page) { return page.IsAlive; })
      .Property("IsCanDestory", &PageModel::IsCanDestory);
}

void BindPageManager(lua::State& lua) {
  // Scripts get the manager from Instance and call methods on it. Open_UI_Name_List is a property
  // without a setter; the Add_ and Remove_ methods next to it are the way to change the list from
  // Lua. The Trans and camera fields, CurMaxDepth and UI_Layers_List are direct member bindings,
  // so no check runs here when they are used. closeProcess treats an omitted flag as false.
  // UILockCount is read and written as a plain number, so assigning it replaces the count and does
  // not add to it.
  lua.Class<UIManager, Base>("Corvane.UIManager")
      .StaticProperty("Instance", &UIManager::Instance)
      .Method("OpenUI", &UIManager::OpenUI)
      .Method("CloseUI", &UIManager::CloseUI)
      .Method("CloseUIByName", &UIManager::CloseUIByName)
      .Method("ClosePreUI", &UIManager::ClosePreUI)
      .Method("BackHideOtherUI", &UIManager::BackHideOtherUI)
      .Method("QuickBackToPageUI", &UIManager::QuickBackToPageUI)
      .Method("ShowLoadingPageView", &UIManager::ShowLoadingPageView)
      .Method("CloseLoadingPageView", &UIManager::CloseLoadingPageView)
      .Method("CheckUILoadedByName", &UIManager::CheckUILoadedByName)
      .Property("Open_UI_Name_List", &UIManager::Open_UI_Name_List)
      .Method("Add_Open_UI_Name_List", &UIManager::Add_Open_UI_Name_List)
      .Method("Remove_Open_UI_Name_List", &UIManager::Remove_Open_UI_Name_List)
      .Method("Clear_ALLPages_Cache", &UIManager::Clear_ALLPages_Cache)
      .Method("Clear_CurShowPages_Dics", &UIManager::Clear_CurShowPages_Dics)
      .Method("Clear_CurShowReverse_List", &UIManager::Clear_CurShowReverse_List)
      .Method("PutFixed_UI_List", &UIManager::PutFixed_UI_List)
      .Method("HideOtherPage", &UIManager::HideOtherPage)
      .Method("SetMaskWindow", &UIManager::SetMaskWindow)
      .Method("LoadCommonPrefabRes", &UIManager::LoadCommonPrefabRes)
      .Method("showProcess", &UIManager::showProcess)
      .Method("closeProcess", [](UIManager& ui, Flag clear) { ui.closeProcess(clear.value_or(false)); })
      .Method("showToast", &UIManager::showToast)
      .Method("lockEvent", &UIManager::lockEvent)
      .Method("unlockEvent", &UIManager::unlockEvent)
      .Method("HideOtherCameras", &UIManager::HideOtherCameras)
      .Method("RecoverOtherCameras", &UIManager::RecoverOtherCameras)
      .Field("uiRoot", &UIManager::uiRoot)
      .Field("Root_Trans", &UIManager::Root_Trans)
      .Field("Normal_Trans", &UIManager::Normal_Trans)
      .Field("Fixed_Trans", &UIManager::Fixed_Trans)
      .Field("PopUp_Trans", &UIManager::PopUp_Trans)
      .Field("Sys_Trans", &UIManager::Sys_Trans)
      .Field("Guide_Trans", &UIManager::Guide_Trans)
      .Field("uiCamera", &UIManager::uiCamera)
      .Field("topCamera", &UIManager::topCamera)
      .Field("sysCamera", &UIManager::sysCamera)
      .Field("CurMaxDepth", &UIManager::CurMaxDepth)
      .Property(
          "UILockCount", [](UIManager& ui) { return ui.UILockCount; },
          [](UIManager& ui, int32_t count) { ui.UILockCount = count; })
      .Field("UI_Layers_List", &UIManager::UI_Layers_List);
}

void BindPageComponent(lua::State& lua) {
  // The hooks are ordinary bound methods, so a script can call OnShow or OnHide itself; nothing
  // here enforces an order between them. Depth limits, the 3D camera and pageModel can only be
  // read through this binding, while StartDepth, mCacheObj and mParentObj are plain fields.
  // SetDepth and SetPanelDepth are separate methods and both stay available.
  lua.Class<PageBehaviour, Base>("PageBehaviour")
      .Method("OnPreShow", &PageBehaviour::OnPreShow)
      .Method("OnShow", &PageBehaviour::OnShow)
      .Method("OnHide", &PageBehaviour::OnHide)
      .Method("OnReShow", &PageBehaviour::OnReShow)
      .Method("Destroy", &PageBehaviour::Destroy)
      .Method("SetDepth", &PageBehaviour::SetDepth)
      .Method("PageOnFocus", &PageBehaviour::PageOnFocus)
      .Method("PageOnLoseFocus", &PageBehaviour::PageOnLoseFocus)
      .Method("EnterAnimation", &PageBehaviour::EnterAnimation)
      .Method("LeaveAnimation", &PageBehaviour::LeaveAnimation)
      .Method("ResetAnimation", &PageBehaviour::ResetAnimation)
      .Method("OnBusiShowFixedUI", &PageBehaviour::OnBusiShowFixedUI)
      .Method("CallMethodPublic", &PageBehaviour::CallMethodPublic)
      .Method("SetPageParentPoit", &PageBehaviour::SetPageParentPoit)
      .Method("SetFixedLayer", &PageBehaviour::SetFixedLayer)
      .Method("SetPanelDepth", &PageBehaviour::SetPanelDepth)
      .Property("offset_z", &PageBehaviour::offset_z)
      .Property("MinDepth", &PageBehaviour::MinDepth)
      .Property("MaxDepth", &PageBehaviour::MaxDepth)
      .Property("Max_UI_Layer", &PageBehaviour::Max_UI_Layer)
      .Property("Cam_3d", &PageBehaviour::Cam_3d)
      .Property("pageModel", &PageBehaviour::pageModel)
      .Field("mCacheObj", &PageBehaviour::mCacheObj)
      .Field("mParentObj", &PageBehaviour::mParentObj)
      .Field("StartDepth", &PageBehaviour::StartDepth);
}

void BindSoundService(lua::State& lua) {
  // The two path constants are handed over by value when the class is registered. isPlayBGM and
  // isPlayEffectSound are assigned through their setters, so any work those setters do also runs
  // for scripts. PlayOneShotMusic has two forms, one with key and group and one with two more
  // floats; there is no form with just one float, so scripts pass both or neither.
  lua.Class<AudioManager>("AudioManager")
      .StaticProperty("Instance", &AudioManager::Instance)
      .Constant("AUDIO_AB_PATH", AudioManager::AUDIO_AB_PATH)
      .Constant("BGM_AUDIO_AB_PATH", AudioManager::BGM_AUDIO_AB_PATH)
      .Property("isPlayBGM", &AudioManager::isPlayBGM, &AudioManager::SetIsPlayBGM)
      .Property("isPlayEffectSound", &AudioManager::isPlayEffectSound, &AudioManager::SetIsPlayEffectSound)
      .Method("getAudioClip", &AudioManager::getAudioClip)
      .Method("LoadAllSoundClip", &AudioManager::LoadAllSoundClip)
      .Method("PlayBackgroundMusic",
              [](AudioManager& audio, Text key, Text group, optional<float> vol) {
                // An omitted volume becomes 1, while an explicit 0 is kept, because value_or
                // replaces only a missing value.
                audio.PlayBackgroundMusic(key, group, vol.value_or(1));
              })
      .Method("PlayOneShotMusic", lua::Overload<Text, Text>(&AudioManager::PlayOneShotMusic))
      .Method("PlayOneShotMusic", lua::Overload<Text, Text, float, float>(&AudioManager::PlayOneShotMusic))
      .Method("PlayMountMusic", &AudioManager::PlayMountMusic)
      .Method("PlayMuisc", &AudioManager::PlayMuisc)
      .Method("stopMusic", &AudioManager::stopMusic)
      .Method("TiaoBackGroupVolMusic", &AudioManager::TiaoBackGroupVolMusic)
      .Field("Background", &AudioManager::Background)
      .Field("OneShot", &AudioManager::OneShot);
}

}  // namespace

// Page enums and PageModel are registered before the classes whose methods and properties use
// them. Keep new record types in the first step as well.
void BindPages(lua::State& lua) {
  BindPageRecords(lua);
  BindPageManager(lua);
  BindPageComponent(lua);
  BindSoundService(lua);
}
