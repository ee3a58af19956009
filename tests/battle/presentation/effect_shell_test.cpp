/*
 * Loads effects and materials into shells and checks what a shell shows and gives back. Loading
 * takes time: a test asks first, may change the speed or order removal while the load is under
 * way, and then lets time run to see what became of it. The fixture puts a unit on each side so
 * that a fight is on, and uses the battle's own node as the user of the shells.
 */
#include "battle/flow/state_manager.h"
#include "battle/presentation/effect_stage.h"
#include "battle/presentation/effects/asyn_fight_res_shell.h"
#include "battle/presentation/effects/effect_shells.h"
#include "battle/presentation/effects/particle_info.h"
#include "battle/presentation/models/unit_resource.h"
#include "foundation/my_tools.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"

using namespace testing;
using namespace EffectShells;

namespace {

class EffectShell : public EffectStage {
 protected:
  EffectShell() {
    AddAttacker();
    AddDefender();
  }

  Handle<Node> Load(const std::string& path, float speed = 1) {
    const Handle<Node> shell = CreateEffectPrefreb(user);
    LoadEffect(shell, path, user, speed);
    return shell;
  }

  Node& user = Battle().GetNode();
};

TEST_F(EffectShell, ShowsWhatArrivesUntilItsDelayHasRun) {
  const Handle<Node> waiting = Load("Skill/glow", 2), dropped = Load("Hurt/spark"),
                     empty = Load("Skill/none");
  // These calls come before the glow has loaded, so the speed of 3 must be kept for it and replace
  // the 2 it was asked for with. The first removal counts: the later one without a delay does not
  // cut short the second that is running.
  ParticleInfo::SetSpeed(waiting, 3);
  DestroyEffect(waiting, 1);
  DestroyEffect(waiting, 0);
  DestroyEffect(dropped, 0);
  DestroyEffect(empty, 1);

  RunSeconds(0.9f);
  ASSERT_THAT(Shown("glow"), SizeIs(1));
  EXPECT_EQ(Shown("glow")[0]->Get<platform::ParticleSystem>()->simulationSpeed, 3);
  EXPECT_THAT(Shown("spark"), IsEmpty());
  // Left are the glow's shell and the one whose path holds nothing, which also waits out its
  // delay.
  EXPECT_EQ(ShellCount(), 2);

  RunSeconds(0.2f);
  EXPECT_THAT(Shown("glow"), IsEmpty());
  EXPECT_EQ(ShellCount(), 0);
}

TEST_F(EffectShell, SwapsEverySlotAndGivesBackTheFirstMaterials) {
  FightUnit& unit = AddAttacker();
  auto& renderer = unit.unitResource->GetNode().Add<platform::MeshRenderer>();
  renderer.SetMaterials({std::make_shared<platform::Material>(), std::make_shared<platform::Material>()});
  const auto own = renderer.OwnMaterials();
  unit.unitResource->_render = {renderer, nullptr};

  const Handle<Node> first = CreateEffectPrefreb(user), second = CreateEffectPrefreb(user);
  for (const Handle<Node>& shell : {first, second}) LoadMaterials(shell, "Buff/stone", user, unit, 1);
  RunSeconds(0.5f);
  EXPECT_THAT(
      renderer.SharedMaterials(),
      AllOf(SizeIs(2), Each(Pointee(Property(&platform::Material::MainColor, *Color::FromHex("808080"))))));

  // The second shell found the first one's stone already in place. Giving back what it saw would
  // leave that, so the unit's first materials have to be remembered apart.
  DestroyEffect(second, 0);
  EXPECT_EQ(renderer.SharedMaterials(), own);
}

TEST_F(EffectShell, ARemovalGivesBackWhatTheLastLoadStoodFor) {
  FightUnit& unit = AddAttacker();
  auto& renderer = unit.unitResource->GetNode().Add<platform::MeshRenderer>();
  renderer.SetMaterials({std::make_shared<platform::Material>()});
  const auto own = renderer.OwnMaterials();
  unit.unitResource->_render = {renderer};
  const struct {
    bool isMaterialLast;
    BuffLogicType mode;
  } cases[] = {{true, BuffLogicType::MATERIALS}, {false, BuffLogicType::GAME_OBJECT}};
  for (const auto& [isMaterialLast, mode] : cases) {
    SCOPED_TRACE(isMaterialLast);
    const Handle<Node> node = CreateEffectPrefreb(user);
    const auto shell = node->Get<AsynFightResShell>();
    if (isMaterialLast) LoadEffect(node, "Skill/glow", user, 1);
    LoadMaterials(node, "Buff/stone", user, unit, 1);
    if (!isMaterialLast) LoadEffect(node, "Skill/glow", user, 1);
    EXPECT_EQ(shell->logicType(), mode);
    RunSeconds(0.5f);
    ASSERT_THAT(Shown("glow"), SizeIs(1));
    ASSERT_NE(renderer.SharedMaterials(), own);

    shell->DestroyEffect(0, {});
    // Only the last load is undone. After a material the materials return and the glow stays;
    // after a glow it is the reverse, so ReBackMaterials and Destroy clear the rest for the next
    // case.
    EXPECT_EQ(renderer.SharedMaterials() == own, isMaterialLast);
    RunFrames();
    EXPECT_THAT(Shown("glow"), SizeIs(isMaterialLast ? 1 : 0));
    shell->ReBackMaterials(unit);
    MyTools::Destroy(node);
    RunFrames();
  }
}

TEST_F(EffectShell, HandsOutTemplatesOnlyDuringTheFight) {
  std::vector<std::string> handed;
  const auto take = [&](const std::string& path, Node&) { handed.push_back(path); };
  GetCloneEffectObj("Skill/glow", take);
  GetCloneEffectObj("Skill/none", take);
  // Lets both requests settle while the fight is on, so that only the spark is asked for after its
  // end.
  RunSeconds(0.5f);
  Battle().BattleTimeOver(GroupType::ATTACKER);
  GetCloneEffectObj("Hurt/spark", take);
  RunSeconds(0.5f);

  EXPECT_THAT(handed, ElementsAre("Skill/glow"));
  EXPECT_EQ(Logged("特效目录不正确===Skill/none"), 1);
}

}  // namespace
