/*
 * Builds a knight from a template and drives its clone by hand, apart from the battle's own unit,
 * to check points, hit flashes, weapons and menu pets. Requests for weapons and pets are answered
 * some frames later, so many cases ask twice or remove the asker before the load arrives. `Tick`
 * moves only the knight's own time, while `RunSeconds` and `RunUntil` move the stage and its
 * loads. The pet cases go through the battle's unit instead, since a fighting pet needs a master.
 */
#include "battle/presentation/models/unit_resource.h"

#include <set>

#include "battle/presentation/models/pet_unit.h"
#include "config/records/world_records.h"
#include "config/static_data_model.h"
#include "platform/animation/animator.h"
#include "platform/core/clock.h"
#include "platform/render/renderer.h"
#include "platform/scene/layers.h"
#include "support/battle/skirmish.h"
#include "support/platform/near.h"

namespace {

using platform::Animator;
using platform::Renderer;
using testing::IsEmpty;

constexpr Color kGreen{0, 1, 0, 1}, kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1};

// The flash cases need the body to have `_Texture_Color` and the first weapon to lack it. One cast
// point and no ranged points leave indices that miss.
constexpr char kKnight[] = R"({"name": "knight",
  "components": [
    {"type": "Animator", "controller": {"name": "knight", "states": {"idle01": {"length": 1}}}},
    {"type": "UnitResource", "buff_middlePoint": "body", "buff_topPoint": ".", "castPointList": ["a_weapon_01"],
     "_render": ["body", "a_weapon_01", "a_weapon_03"]}],
  "children": [
    {"name": "body", "components": [{"type": "MeshRenderer",
      "material": {"shader": {"name": "New_hore"}, "colors": {"_Texture_Color": "#00ff00"}}}]},
    {"name": "a_weapon_01", "components": [{"type": "MeshRenderer", "material": {"color": "#ffffff"}}]},
    {"name": "a_weapon_03", "components": [{"type": "MeshRenderer"}]}]})";

constexpr char kPet[] = R"({"components": [{"type": "UnitResource", "middlePoint": "."},
  {"type": "Animator", "controller": {"states": {"idle01": {"length": 1}, "run": {"length": 1}, "idle02": {"length": 1}}}}]})";

// Only weapon 03 has a change file, so a request for rank 2 finds nothing to load.
const ContentFiles kContent{
    {"Assets/GameRes/UnitModel/cat.template", kPet},
    {"Assets/GameRes/UnitModel/owl.template", kPet},
    {"Assets/GameRes/WWEffect/Buff/FX_qishou_02.template",
     R"({"components": [{"type": "EffectDuration", "duration": 0.5}]})"},
    {"Assets/GameRes/RoleChange/knight_weapon_03.template", R"({"components": [{"type": "UnitChangeResource",
      "unitChangeAry": [{"rendername": "a_weapon_03", "materials": [{"color": "#0000ff"}]}]}]})"}};

class UnitModel : public Skirmish {
 public:
  UnitModel() : Skirmish(kContent) { Debugger::useLog = true; }

  Renderer& Part(const char* name) const { return *model.GetNode().Find(name)->Get<Renderer>(); }
  Color Tint() const { return Part("body").SharedMaterial()->GetColor("_Texture_Color"); }
  // The clone gets time only from here; frames of the skirmish pass it by.
  void Tick(int frames) {
    for (int frame = 0; frame < frames; ++frame) model.OnUpdate(kFrame);
  }

  /// A pet that stands 2 to the right of every unit of the skirmish, at half size.
  int32_t AddPet(int32_t id, const std::string& name) {
    StaticDataModel& tables = *Battle().mStaticDataModel;
    tables.petDic[id] = std::make_shared<PetStaticVo>(PetStaticVo{.id = id, .modelName = name});
    // The position row is filed under the pet's name and not its id, so two pets of one name would
    // share it.
    tables.petPosDic["dummy" + name] = std::make_shared<PetPositionStaticVO>(
        PetPositionStaticVO{.pet = name, .position = {2, 0, 0}, .scale = 0.5f, .speed = 2});
    return id;
  }
  void RequestPet(FightUnit& master, int32_t petId) {
    master.unitResource->SetBattlePetModel(false, master.unitInfo->localVo->id, petId, master);
  }

  // The template node is kept beside its clone, so that a case can see whether a change to the
  // clone leaks back into it.
  Node& original = BuildTemplate("knight", kKnight);
  UnitResource& model = *original.Clone().Get<UnitResource>();
  FightUnit& unit = AddAttacker();
};

TEST_F(UnitModel, AMissingPointIsLoggedAndReplacedByOneOnTheBones) {
  EXPECT_EQ(model.GetCastPoint(0)->Name(), "a_weapon_01");
  // The list has one entry, so index 1 misses and falls back to the middle point. The ranged list
  // is empty and falls back to the top point.
  EXPECT_EQ(model.GetCastPoint(1), model.buff_middlePoint);
  EXPECT_EQ(model.GetRangedPoint(-1), model.buff_topPoint);
  EXPECT_EQ(Logged("找不到特效挂点:[1]") + Logged("找不到发射口:[-1]"), 2);
}

TEST_F(UnitModel, LetsGoOfItsPointsAndMaterialsWhenDestroyed) {
  // The template leaves these members empty, so they are filled first; otherwise the checks below
  // would hold without any release.
  model.rangedPointList = model.castPointList;
  model.materials = {Part("body").OwnMaterials()};
  model.ResetRotationCall = [] {};
  model.DestroyNow();
  // The memory of a destroyed component lasts until the frame ends.
  EXPECT_THAT(model.castPointList, IsEmpty());
  EXPECT_THAT(model.rangedPointList, IsEmpty());
  EXPECT_THAT(model.materials, IsEmpty());
  EXPECT_FALSE(model.ResetRotationCall);
}

TEST_F(UnitModel, HitsGiveOneFlashInTheUnitsOwnTime) {
  model.HurtMaterialChange(unit);
  Tick(6);
  // The second hit does not start the flash again. It is over 14 ticks after the first hit, though
  // only 8 after the second, and the 30 frames between do not count.
  model.HurtMaterialChange(unit);
  RunFrames(30);
  EXPECT_EQ(Tint(), kRed);
  // A material without the colour property must not gain it from the flash.
  EXPECT_FALSE(Part("a_weapon_01").SharedMaterial()->HasProperty("_Texture_Color"));
  // The flash colours the clone's own material, so the one it shares with the template stays
  // green.
  EXPECT_EQ(original.Find("body")->Get<Renderer>()->SharedMaterial()->Tint(), kGreen);
  Tick(8);
  EXPECT_EQ(Tint(), kGreen);

  // A unit that is already stunned does not flash.
  unit.ChangeLostState({"stun", LostStateType::COMA});
  model.HurtMaterialChange(unit);
  EXPECT_EQ(Tint(), kGreen);
}

TEST_F(UnitModel, AFlashEndsOnAnImpactsColourOnlyWhileThatLasts) {
  model.SetRenderColor(kBlue);
  model.HurtMaterialChange(unit);
  Tick(20);
  EXPECT_EQ(Tint(), kBlue);

  model.HurtMaterialChange(unit);
  // The impact's colour is withdrawn in the middle of the flash, so the flash has to look up its
  // end colour when it finishes and not when it starts.
  model.RebackMaterialColor();
  Tick(20);
  EXPECT_EQ(Tint(), kGreen);
}

TEST_F(UnitModel, AFlashEndsOnMaterialsThatWereSetAsideMeanwhile) {
  model.HurtMaterialChange(unit);
  // The flash runs out while the renderer shows another material. It has to restore the materials
  // it coloured, or these would come back red.
  const auto own = Part("body").OwnMaterials();
  Part("body").SetMaterial(std::make_shared<platform::Material>());
  Tick(20);
  Part("body").SetMaterials(own);
  EXPECT_EQ(Tint(), kGreen);
}

TEST_F(UnitModel, ShowsTheWeaponOfTheLastRankAskedFor) {
  const auto shown = [&] { return std::pair(Part("a_weapon_01").IsLive(), Part("a_weapon_03").IsLive()); };
  model.SetWeapon(3);
  // Rank 0 is asked for while rank 3 is still loading; the late load must not put the third weapon
  // back.
  model.SetWeapon(0);
  RunSeconds(0.5f);
  EXPECT_EQ(shown(), std::pair(true, false));

  model.SetWeapon(3);
  ASSERT_TRUE(RunUntil([&] { return shown() == std::pair(false, true); }));
  EXPECT_EQ(Part("a_weapon_03").SharedMaterial()->MainColor(), kBlue);
  EXPECT_TRUE(Part("body").IsLive());

  model.SetWeapon(1);
  model.SetWeapon(3);
  // No frame has run since the request, so the change has to come from what was loaded before.
  EXPECT_EQ(shown(), std::pair(false, true)) << "a change is loaded once";
  model.SetWeapon(2);
  RunSeconds(0.5f);
  EXPECT_EQ(shown(), std::pair(false, true)) << "rank 2 has no change";
}

TEST_F(UnitModel, AMenuPageShowsOnePetOnItsLayer) {
  const int32_t hero = unit.unitInfo->localVo->id;
  model.SetPetModel(hero, AddPet(1, "cat"), "UI");
  // The second request overtakes the first, and only its pet may arrive.
  model.SetPetModel(hero, AddPet(2, "owl"), "UI");
  RunSeconds(0.5f);
  ASSERT_EQ(model.petPoint->ChildCount(), 1);
  const Handle<Node> pet = model.petPoint->Child(0);
  EXPECT_EQ(pet->Name(), "owl(Clone)");
  EXPECT_EQ(pet->Layer(), platform::Layers::Find("UI"));
  EXPECT_THAT(pet->Position(), IsNear({2, 0, 0}));

  model.SetPetModel(hero, 2, "Default");
  RunSeconds(0.5f);
  // The old handle still works, so asking for the same pet again only moves it to the new layer
  // and does not load it anew.
  EXPECT_EQ(pet->Layer(), 0);
  model.SetPetModel(hero, 404, "UI");
  // An unknown id clears the place at once, without waiting for a load.
  EXPECT_EQ(model.petPoint->ChildCount(), 0);
}

TEST_F(UnitModel, IdlesTwoToFourTimesBetweenExtraClips) {
  const auto animator = Build(R"({"components": [
    {"type": "Animator", "controller": {"states": {"rest": {"length": 0.5}, "wave": {"length": 0.5}}}},
    {"type": "UnitRandomPlayAnim", "qishi_clip": {"name": "rest", "length": 0.5},
     "ran_clips": [{"name": "wave", "length": 0.5}]}]})")
                            .Get<Animator>();
  AddDefender();
  std::set<int> idlePlays;
  for (int round = 0; round < 20; ++round) {
    const double start = platform::Clock::Time();
    ASSERT_TRUE(RunUntil([&] { return animator->StateName() == "wave"; }, 5));
    // The time until the extra clip, divided by the 0.5 of one idle play and cut down, gives the
    // number of plays: 1.02 seconds count as 2.
    idlePlays.insert(static_cast<int>((platform::Clock::Time() - start) / 0.5));
    ASSERT_TRUE(RunUntil([&] { return animator->StateName() == "rest"; }, 0.6f));
  }
  // Equality asks for more than the range: within 20 rounds each of the three counts has to turn
  // up.
  EXPECT_EQ(idlePlays, (std::set{2, 3, 4}));
}

class BattlePet : public UnitModel {
 public:
  BattlePet() {
    AddDefender();
    RequestPet(unit, AddPet(1, "cat"));
    // The pet arrives some frames after the request. A constructor cannot use the ASSERT macros,
    // which return from the function.
    EXPECT_TRUE(RunUntil([&] { return bool(unit.petUnit); }));
    pet = unit.petUnit->GetNode();
  }

  std::string State() const { return pet->Get<Animator>()->StateName(); }

  Handle<Node> pet;
};

TEST_F(BattlePet, RunsAfterItsHeroInTheFightExceptDuringItsPose) {
  const Vec3 start = unit.unitResource->petPoint->Position();
  EXPECT_THAT(pet->Position(), IsNear(start));
  EXPECT_EQ(pet->LocalScale(), Vec3(0.5f));

  unit.GetNode().SetPosition({0, 0, 8});
  // With speed 2, an update of 0.125 closes a quarter of the gap, 2 of 8, and a later full second
  // closes the rest.
  unit.petUnit->OnUpdate(0.125f);
  EXPECT_THAT(pet->Position(), IsNear(start + Vec3(0, 0, 2)));
  EXPECT_EQ(State(), "run");

  unit.petUnit->PlayAnimator(UnitStateEnum::idle02);
  // The pose holds the pet in place for these 3 seconds although its hero is still 6 away.
  unit.petUnit->OnUpdate(3);
  EXPECT_THAT(pet->Position(), IsNear(start + Vec3(0, 0, 2)));
  EXPECT_EQ(State(), "idle02");

  unit.petUnit->OnUpdate(1);
  EXPECT_THAT(pet->Position(), IsNear(start + Vec3(0, 0, 8)));
  unit.petUnit->OnUpdate(1);
  EXPECT_EQ(State(), "idle01");
}

TEST_F(BattlePet, HasOneLightThatShinesForItsDuration) {
  unit.petUnit->PlayLightEffect();
  // Both calls come before the light is loaded, yet only one child may appear.
  unit.petUnit->PlayLightEffect();
  ASSERT_TRUE(RunUntil([&] { return pet->ChildCount() > 0; }));
  // The light lasts 0.5 seconds, so it is on at 0.4 and off at 0.6. The second round shows that a
  // replay uses the same child again.
  for (int use = 0; use < 2; ++use) {
    RunSeconds(0.4f);
    EXPECT_TRUE(pet->Child(0).IsActiveSelf());
    RunSeconds(0.2f);
    EXPECT_FALSE(pet->Child(0).IsActiveSelf());
    unit.petUnit->PlayLightEffect();
  }
  EXPECT_EQ(pet->ChildCount(), 1);
}

TEST_F(BattlePet, IsReplacedByANewOneButNotForAMasterThatHasGone) {
  RequestPet(unit, AddPet(2, "owl"));
  RunSeconds(0.5f);
  // The handle turns false because the old pet's node is destroyed, not just hidden.
  EXPECT_FALSE(pet);
  EXPECT_EQ(unit.petUnit->Name(), "owl(Clone)");

  AddAttacker();
  RequestPet(unit, 1);
  // The master goes while its new pet is still loading, so the pet that arrives has no owner and
  // must not stay. The count of 0 includes the owl.
  Battle().RemoveFootman(unit);
  RunSeconds(0.5f);
  EXPECT_EQ(Battle().petParent->ChildCount(), 0);
}

}  // namespace
