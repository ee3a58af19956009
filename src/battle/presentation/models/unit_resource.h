#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/engine_types.h"

namespace platform {
class Material;
class Renderer;
}  // namespace platform

class DelayToInvoke;
class FightUnit;
class UnitChangeResource;
struct PetPositionStaticVO;
struct PetStaticVo;

/// The component on every unit model, in battle and on menu pages: its attach points, its tint, its parts
/// by rank and its pet. Only renderers with the shader Common::ROLE_SHADER take a tint.
class UnitResource final : public Component {
 public:
  void DeclareFields(Fields& fields) override;
  void OnCreated() override;
  void OnDestroyed() override;

  /// Advances the model's delayed calls by the unit's own time.
  void OnUpdate(float deltaTime);

  // Attach points. An index outside the list is logged and gives a point on the bones.

  Handle<Node> GetCastPoint(int32_t index) const;
  Handle<Node> GetRangedPoint(int32_t index) const;

  // The tint.

  /// Takes each renderer's colour as its base colour, unless it has one already.
  void BufferMaterialColor();
  /// A short red flash; not while one runs or the unit is under control.
  void HurtMaterialChange(FightUnit& unit);
  /// Ends the flash on the colours that it found.
  void ReBackHurtMaterial();
  void SetRenderColor(Color color);
  void SetRenderMaterialInfo(platform::Renderer& renderer, Color color);
  /// Back to the base colours, on which a running flash then ends too.
  void RebackMaterialColor();

  // Parts by rank. Ranks above 1 first load their materials; without those nothing changes.

  void SetWeapon(int32_t rank);
  void SetCloth(int32_t rank);
  /// The name of a rank's UnitChangeResource: the controller's name, the tag and the rank in two digits.
  std::string GetConfigName(const std::string& tag, int32_t rank) const;

  // Pets. Without the owner's, the pet's or the placement's row there is no pet.

  /// Places `petPoint`, which is made on first use. False for no row.
  bool SetPetPoint_Trans(const PetPositionStaticVO* vo);
  /// The pet of a hero on a menu page. Of several requests the last one counts.
  void SetPetModel(int32_t heroId, int32_t petId, const std::string& layerName);
  /// Replaces the master's pet once the model has arrived. `isRobot` reads the monster table.
  void SetBattlePetModel(bool isRobot, int32_t heroId, int32_t petId, Handle<FightUnit> master);

  // Authored; any may be missing.
  Handle<Node> topPoint, middlePoint, bottomPoint;
  Handle<Node> buff_topPoint, buff_middlePoint, buff_bottomPoint;
  std::vector<Handle<Node>> castPointList, rangedPointList;
  std::vector<Handle<platform::Renderer>> _render;

  /// For each renderer, its own materials while an effect shell has replaced them; empty before that.
  std::vector<std::vector<std::shared_ptr<platform::Material>>> materials;
  Handle<Node> petPoint;
  /// A slot for the scripts.
  Action ResetRotationCall;

 private:
  static constexpr int32_t kNoPet = -1;

  struct Tint {
    Handle<platform::Renderer> renderer;
    Color base;
    Color afterFlash;
    /// What was last coloured. An effect shell may have set it aside since, and will bring it back.
    std::shared_ptr<platform::Material> painted;

    void Paint(Color color);
    void Restore(Color color);
  };

  /// The renderers of `_render` that take a tint now or have had one, up to the first that is gone.
  template <class Visit>
  void ForEachTint(const Visit& visit);
  void PlaceBattlePet(const Node& model, FightUnit& master, std::shared_ptr<const PetStaticVo> petVo,
                      const PetPositionStaticVO& posVo);
  void SetRank(const std::string& tag, int32_t rank);
  void TakeMaterials(const UnitChangeResource& change);
  void ShowParts(const std::string& tag, int32_t rank);

  std::vector<Tint> tints_;
  std::set<std::string> change_res_dics;        ///< The changes that have been applied.
  std::map<std::string, int32_t> wantedRanks_;  ///< By tag; a change that arrives for another is late.
  Handle<DelayToInvoke> delayTo;
  bool IsLock = false;  ///< A flash is running.
  int32_t lastpetId = kNoPet;
  uint32_t petRequests_ = 0;
};
