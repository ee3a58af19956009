/*
 * Sets the model's initial state and answers look-ups by key. The getters pass on what FindRecord
 * gives, so a missing row is a null that the caller has to test for, logged or not.
 */
#include "config/static_data_model.h"

#include "config/records/world_records.h"
#include "foundation/debugger.h"

// An empty record stands in until the load replaces it, which keeps the pointer from being null
// before then.
StaticDataModel::StaticDataModel() : randomNameBaseStaticVO(std::make_shared<RandomNameBaseStaticVO>()) {}

std::shared_ptr<const HeroBaseStaticVO> StaticDataModel::GetHeroVo(int32_t heroId) const {
  auto vo = FindRecord(roleInfoDic, heroId);
  if (!vo) Debugger::LogError("主角表中查找不到数据:{0}", heroId);
  return vo;
}

std::shared_ptr<const HeroBaseStaticVO> StaticDataModel::GetMonsterVo(int32_t monsterId) const {
  auto vo = FindRecord(monsterInfoDic, monsterId);
  if (!vo) Debugger::LogError("怪物表中查找不到数据:{0}", monsterId);
  return vo;
}

std::shared_ptr<const PetStaticVo> StaticDataModel::GetPetVo(int32_t id) const {
  return FindRecord(petDic, id);
}

std::shared_ptr<const PetPositionStaticVO> StaticDataModel::GetPetPosVo(const std::string& hero,
                                                                        const std::string& pet) const {
  // The key is joined just as the loader joins it.
  auto vo = FindRecord(petPosDic, hero + pet);
  if (!vo) Debugger::LogError("宠物位置表中查找不到数据:{0}/{1}", hero, pet);
  return vo;
}
