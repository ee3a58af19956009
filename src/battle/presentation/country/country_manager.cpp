/*
 * Stages the country battle from notes. OnLateStep takes a note from ParseDataInfo and hands it to
 * NotifyHandler, which also serves the two notes in NotificationList. A fight-init note leads to
 * InitFightData, which checks the table, scene, map and roles before RemoveView clears the old
 * stage and BuildView raises the tower and both sides. Attack and damage notes go to playUnit, the
 * first unit of the player's side. OnStarted has to run first, since it fetches the static data
 * and makes the nodes that building uses.
 */
#include "battle/presentation/country/country_manager.h"

#include "battle/flow/parse_data_info.h"
#include "battle/presentation/camera/camera_presets.h"
#include "battle/presentation/camera/rts_camera.h"
#include "battle/presentation/country/country_unit.h"
#include "config/map/map_conf.h"
#include "config/records/skill_base_static_vo.h"
#include "config/records/world_records.h"
#include "foundation/common.h"
#include "foundation/debugger.h"
#include "foundation/hub/app_facade.h"
#include "foundation/hub/note_names.h"
#include "foundation/my_tools.h"
#include "platform/core/numbers.h"
#include "platform/core/random.h"
#include "platform/render/camera.h"
#include "platform/scene/fields.h"
#include "platform/widgets/widget_tools.h"
#include "resources/loaders/resource_manager.h"
#include "ui/pages/ui_manager.h"

// Filled by position in InitFightData from the table keys 0 to 5, so the order of the fields must
// match there.
struct CountryManager::FightData {
  int32_t sceneId;
  std::vector<std::string> attackers, defenders;
  int32_t playerSide;  ///< Any other than the two below means no player.
  int32_t baseDamage;
  float towerEffectCD;
};

namespace {

constexpr int32_t kPlayerAttacks = 1, kPlayerDefends = 2;
/// Of the attackers' and of the defenders' spawn points.
constexpr size_t kTowerFrontPoint = 5, kTowerPoint = 6;

/// Logs a point that the map lacks.
PosInfo PointOr(const std::vector<PosInfo>& points, size_t index, std::string_view what,
                const PosInfo& fallback) {
  // An index equal to the size is already out: a list of 6 points has no point 6.
  if (index < points.size()) return points[index];
  Debugger::LogError("the country map has no point {0} for {1}", index, what);
  return fallback;
}

Node& FindOrAdd(Node& parent, const std::string& name) {
  const Handle<Node> child = parent.Find(name);
  return child ? *child : platform::WidgetTools::AddChild(parent, name);
}

/// The text of key 0 as a whole number: 4 and "4" are scene 4, while 4.7 is none.
int32_t SceneIdOf(const LuaTable& table) {
  const std::string text = table.Get(0).ToString();
  if (const auto sceneId = platform::ParseNumber<int32_t>(text)) return *sceneId;
  throw lua::Error(fmt::format("its scene id \"{}\" is no whole number", text));
}

}  // namespace

void CountryManager::DeclareFields(Fields& fields) { fields("mainCamera", mainCamera); }

void CountryManager::OnStarted() {
  // Without a facade the model stays null, which keeps OnLateStep from handling notes.
  if (!Common::facade) return;
  mStaticDataModel = Common::facade->RetrieveModel<StaticDataModel>();
  Common::facade->RegisterResponder(*this);
  curTime_ = platform::Clock::Time();

  atkParent = FindOrAdd(GetNode(), "Attacker");
  defParent = FindOrAdd(GetNode(), "Defencer");
  atkParent->SetLayer(Common::DefauleLayer());
  defParent->SetLayer(Common::DefauleLayer());
  if (Common::uiManager && Common::uiManager->Normal_Trans) {
    topBarArea = platform::WidgetTools::AddChild(*Common::uiManager->Normal_Trans, "TopBarArea");
  }
}

void CountryManager::OnFrameStep() {
  const double now = platform::Clock::Time();
  // With an interval of 30 the blast comes in the first frame more than 30 seconds after the last
  // one. The clock runs on without a tower and BuildView does not restart it, so a new tower's
  // first blast can come sooner.
  const bool blasts = now - curTime_ > TowerEffectCD;
  if (blasts) curTime_ = now;
  if (tower) tower->OnUpdate(platform::Clock::Delta(), blasts);
}

void CountryManager::OnLateStep() {
  if (!mStaticDataModel) return;
  if (std::optional<Notification> note = ParseDataInfo::TakeNote()) NotifyHandler(*note);
}

void CountryManager::OnDestroyed() {
  if (!IsInstance() || !Common::facade) return;
  Common::facade->RemoveResponder(*this);
  MyTools::SetActive(topBarArea, false);
  // Taken out of the interface at once, since a battle that starts next looks for an area there.
  MyTools::Destroy(topBarArea);
  if (Common::resourceManager) Common::resourceManager->GCAssetBundle(false);
}

NoticeList CountryManager::NotificationList() const {
  return Notices({CountryNote::COUNTRY_P_ATTACK, CountryNote::COUNTRY_P_PILLS_CHANGE});
}

void CountryManager::NotifyHandler(Notification& note) {
  if (note.Type() == CountryNote::COUNTRY_P_FIGHT_INIT) {
    const LuaTable* table = note.BodyAs<LuaTable>();
    return InitFightData(table ? *table : LuaTable());
  }
  const bool isAttack = note.Type() == CountryNote::COUNTRY_P_ATTACK;
  if (!playUnit || (!isAttack && note.Type() != CountryNote::COUNTRY_P_PILLS_CHANGE)) return;

  // A missing body becomes empty text, which is no number and is logged. For an attack, 1 is
  // ATTACK_ONCE and 2 is ATTACK_TEN_TIMES; for the other note the number is the new base damage.
  const auto value = platform::ParseNumber<int32_t>(note.BodyText().value_or(""));
  if (!value) return Debugger::LogError("the note \"{0}\" needs a whole number", note.Type());
  isAttack ? playUnit->ExeAttack(static_cast<AttackTypeEnum>(*value)) : playUnit->UpdateDamge(*value);
}

const SkillBaseStaticVO* CountryManager::GetSkillVo(int32_t skillId) const {
  const auto row = FindRecord(mStaticDataModel->skillInfoDic, skillId);
  if (!row) Debugger::LogError("技能表中找不到[{0}]", skillId);
  return row.get();
}

void CountryManager::InitFightData(const LuaTable& table) {
  FightData data;
  try {
    using Names = std::vector<std::string>;
    // The braces evaluate from left to right, so a bad scene id throws before the rest is read.
    // Without key 5 the interval stays as it is: 30, or what an earlier fight set.
    data = {SceneIdOf(table), table.Get(1, Names()), table.Get(2, Names()),
            table.Get(3, 0),  table.Get(4, 0),       table.Get(5, TowerEffectCD)};
  } catch (const lua::Error& error) {
    return Debugger::LogError("the country fight data is malformed: {0}", error.what());
  }
  const std::shared_ptr<const MapConf> map = FindMapConf(data.sceneId);
  if (!map) return;
  // CreateCountryUnit draws a role from this table and cannot draw from an empty one. The checks
  // stand before RemoveView, since the old view cannot be brought back after it.
  if (mStaticDataModel->countryRoleDic.empty()) return Debugger::LogError("the country role table is empty");
  RemoveView();
  BuildView(data, *map);
}

std::shared_ptr<const MapConf> CountryManager::FindMapConf(int32_t sceneId) const {
  const auto scene = FindRecord(mStaticDataModel->sceneConfDic, sceneId);
  if (!scene) {
    Debugger::LogError("the scene table has no row {0} for the country battle", sceneId);
    return nullptr;
  }
  Debugger::Log("场景配置:{0}/场景名:{1}/坐标配置:{2}", sceneId, scene->sceneName, scene->sceneInfoID);
  auto map = FindRecord(mStaticDataModel->mapConfDic, scene->sceneInfoID);
  // BuildView asks for battle node 0 without a check of its own, so the map must have at least
  // one.
  if (map && !map->fight_round_node_list.empty()) return map;
  Debugger::LogError("scene {0} has no map with a battle node", sceneId);
  return nullptr;
}

void CountryManager::BuildView(const FightData& data, const MapConf& map) {
  const PosInfo towerPose =
      PointOr(map.GetCurrentSpawnNodeList(GroupType::DEFENCER, 0), kTowerPoint, "the tower", PosInfo(Vec3()));
  towerFront = PointOr(map.GetCurrentSpawnNodeList(GroupType::ATTACKER, 0), kTowerFrontPoint,
                       "the tower's front", towerPose);
  tower.emplace(GetNode(), towerPose, topBarArea);
  TowerEffectCD = data.towerEffectCD;

  CreateSide(GroupType::ATTACKER, data.attackers, map);
  CreateSide(GroupType::DEFENCER, data.defenders, map);
  // Comes after CreateSide, for it takes the first unit of the finished list. A side of 1 uses the
  // map's own start view, a side of 2 that of battle node 0, and 0 leaves both rows to their
  // timers.
  if (data.playerSide == kPlayerAttacks) TakePlayerSide(atkList, map.player_born_info, data.baseDamage);
  if (data.playerSide == kPlayerDefends) {
    TakePlayerSide(defList, map.GetBattleNode(0).enter_emney_info, data.baseDamage);
  }
}

void CountryManager::RemoveView() {
  if (tower) tower->Remove();
  for (auto* side : {&atkList, &defList}) {
    // The exchange leaves the member list empty before the first unit goes, while the loop walks
    // the old handles. ClearUnit comes before Destroy because it works through the unit's own
    // timeline.
    for (const Handle<CountryUnit>& unit : std::exchange(*side, {})) {
      if (!unit) continue;
      unit->ClearUnit();
      MyTools::Destroy(unit->GetNode());
    }
  }
  playUnit = {};
}

void CountryManager::CreateSide(GroupType side, const std::vector<std::string>& names, const MapConf& map) {
  const std::vector<PosInfo> spawns = map.GetCurrentSpawnNodeList(side, 0);
  const std::vector<PosInfo> landings = map.GetCurrentBattleNodeList(GroupType::ATTACKER, 0);
  if (names.empty() || names.size() > spawns.size()) {
    Debugger::LogError("the country side {0} has {1} names for {2} spawn points", platform::EnumName(side),
                       names.size(), spawns.size());
  }
  // A surplus of names is logged and cut: 7 names for 5 points make 5 units. Points are handed out
  // from 0 up, so a sixth attacker would stand at index 5, which is also kTowerFrontPoint.
  for (size_t index = 0; index < names.size() && index < spawns.size(); ++index) {
    CountryUnit& unit = CreateCountryUnit(side, names[index], index, spawns[index]);
    if (side == GroupType::ATTACKER)
      unit.SetMeleePos(PointOr(landings, index, "a melee landing", spawns[index]));
  }
}

CountryUnit& CountryManager::CreateCountryUnit(GroupType side, const std::string& roleName, size_t index,
                                               const PosInfo& spawn) {
  const auto& roles = mStaticDataModel->countryRoleDic;
  // Roles are drawn at random and can repeat within a side. The indexing relies on Range leaving
  // out its upper bound.
  const auto& role = roles[platform::Random().Range(0, static_cast<int32_t>(roles.size()))];
  const bool attacks = side == GroupType::ATTACKER;
  Node& node = Node::Create(fmt::format("{0}_{1}", index, role->id), attacks ? atkParent : defParent);
  CountryUnit& unit = node.Add<CountryUnit>();
  unit.InitUnitThis(role, spawn, side, roleName);
  (attacks ? atkList : defList).push_back(unit);
  return unit;
}

void CountryManager::TakePlayerSide(const std::vector<Handle<CountryUnit>>& units,
                                    const std::optional<NodePointInfo>& view, int32_t baseDamage) {
  const Handle<RtsCamera> rtsCamera = mainCamera ? mainCamera->GetNode().Get<RtsCamera>() : nullptr;
  if (rtsCamera && view && view->camera_point) setRtsCameraValue(*view->camera_point, *rtsCamera, true);
  if (units.empty()) return;
  playUnit = units.front();
  // InitUnitThis has already started the attack timer; from here on isPlayer_ keeps OnFrameStep
  // from using it, and the unit waits for ExeAttack. The other units keep a base damage of 0, so
  // their hits show no numbers.
  playUnit->CheckPlayer(baseDamage, true);
}
