/*
 * Places effects as shells and forwards each request to the component on the shell's node. A
 * caller creates a shell, starts a load on it and later asks for its end, which also destroys the
 * node. When the library has no template, creation gives an empty handle, and the later calls
 * accept that and do nothing. Apart from shells, the code looks up how long an effect lasts and
 * fetches effect templates during a fight.
 */
#include "battle/presentation/effects/effect_shells.h"

#include "battle/flow/battle_manager.h"
#include "battle/flow/state_manager.h"
#include "battle/presentation/effects/asyn_fight_res_shell.h"
#include "battle/presentation/scenery/effect_duration.h"
#include "config/static_data_model.h"
#include "foundation/common.h"
#include "foundation/debugger.h"
#include "foundation/my_tools.h"
#include "platform/widgets/widget_tools.h"
#include "resources/loaders/assets_manager.h"
#include "resources/loaders/resource_manager.h"

namespace EffectShells {
namespace {

Handle<AsynFightResShell> ShellOf(Handle<Node> node) {
  return node ? node->Get<AsynFightResShell>() : nullptr;
}

}  // namespace

Handle<Node> CreateEffectPrefreb(Node& parent) { return AddFromLibrary(parent, "_effectSheel"); }

void LoadEffect(Handle<Node> shell, const std::string& effectPath, Handle<Node> user, float speed) {
  if (const auto loader = ShellOf(shell)) loader->BeginLoad(user, effectPath, speed);
}

void LoadMaterials(Handle<Node> shell, const std::string& effectPath, Handle<Node> user,
                   Handle<FightUnit> unit, float speed) {
  if (const auto loader = ShellOf(shell)) loader->BeginLoadMaterials(user, effectPath, unit, speed);
}

void DestroyEffect(Handle<Node> shell, float delay) {
  // The node is destroyed in the callback and not here, because the shell must live through the
  // delay and first remove its effect or give the materials back.
  if (const auto loader = ShellOf(shell)) loader->DestroyEffect(delay, [shell] { MyTools::Destroy(shell); });
}

float GetEffectDuration(const StaticDataModel& tables, Handle<Node> effect, const std::string& effectPath,
                        float defaultSeconds) {
  const auto& table = tables.effect_duration_Dics;
  // The table wins over the node: with 2 in the table, 3 on the node and a default of 1 the answer
  // is 2; without the table's entry it is 3.
  if (const auto listed = table.find(effectPath); listed != table.end()) return listed->second;
  const Handle<EffectDuration> own = effect ? effect->Get<EffectDuration>() : nullptr;
  return own ? own->duration : defaultSeconds;
}

void GetCloneEffectObj(const std::string& path, std::function<void(const std::string&, Node&)> action) {
  const auto arrive = [path, action = std::move(action)](Handle<Node> effect) {
    if (!effect) return Debugger::LogError("特效目录不正确===" + path);
    // The load can outlast the fight, so the state is asked on arrival and not when the load
    // starts.
    if (StateManager::Instance().InFightState()) action(path, *effect);
  };
  Common::res->GetEffectFX(path, arrive, false, BattleManager::Instance()->GetNode());
}

Handle<Node> AddFromLibrary(Node& parent, const std::string& name) {
  const Handle<CombinPerfab> library = Corvane::ResourceManager::Instance().combinPerfab;
  const Handle<Node> source = library ? library->GetPerfabByName(name) : nullptr;
  if (!source) return {};
  return platform::WidgetTools::AddChild(parent, *source);
}

}  // namespace EffectShells
