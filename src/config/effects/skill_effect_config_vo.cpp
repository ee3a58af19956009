/*
 * Builds the effect configuration of one skill from the effect path in its row. The part of the
 * path after "@" gives the animation state, and the text found under the path gives key and value
 * lines. Each line goes through a table that maps its key to a member, and the member's type
 * decides how the value is read. The row's values are set first, so that the text can override
 * them, and the flags derived from the lists come last.
 */
#include "config/effects/skill_effect_config_vo.h"

#include "config/records/skill_base_static_vo.h"
#include "config/text_fields.h"
#include "foundation/debugger.h"
#include "platform/core/numbers.h"

namespace {

using Config = SkillEffectConfigVo;

template <class Entry>
std::vector<Entry> ParseMutiInfo(std::string_view strs) {
  return ReadList(strs, ';', "entry", [](std::string_view text) { return Entry(text); });
}

// The overloads of Read tie each member type to its text format.
void Read(bool& field, std::string_view value) { field = ReadBool(value); }
void Read(float& field, std::string_view value) { field = ReadFloat(value); }
void Read(EffectPos& field, std::string_view value) { field = static_cast<EffectPos>(ReadInt(value)); }
void Read(std::optional<MutiInfo>& field, std::string_view value) { field.emplace(value); }
void Read(std::vector<MutiInfo>& field, std::string_view value) { field = ParseMutiInfo<MutiInfo>(value); }
void Read(std::vector<MoveInfo>& field, std::string_view value) { field = ParseMutiInfo<MoveInfo>(value); }
void Read(std::vector<CameraToolInfo>& field, std::string_view value) {
  // Steps are joined by "#" because ";" already separates the fields inside a step.
  field = ReadList(value, '#', "camera step", CameraToolInfo::InstanceCameraInfo);
}

// Gives every member a function of the same signature, so that one table can hold them all. The
// type of `config.*field` selects the overload of Read; a member of a new type needs its own
// overload above this template.
template <auto field>
void Into(Config& config, std::string_view value) {
  Read(config.*field, value);
}

constexpr struct {
  std::string_view key;
  void (*read)(Config&, std::string_view);
} kKeys[] = {
    {"是否是天命技能", Into<&Config::isGodSkill>},
    {"是否是读条技能", Into<&Config::isSpellsKill>},
    {"是否是直线飞行", Into<&Config::isStraightFly>},
    {"读条信息实例", Into<&Config::spell_mutiInfo>},
    {"读条音效实例", Into<&Config::spell_audio_mutiInfo>},
    {"起手特效集合", Into<&Config::cast_delayed_list>},
    {"飞行特效信息", Into<&Config::shoot_delayed_list>},
    {"目标特效信息", Into<&Config::target_delayed_list>},
    {"受击特效信息", Into<&Config::hurt_delayed_list>},
    {"摄像机特效集合", Into<&Config::camera_effect_list>},
    {"音效集合", Into<&Config::audio_delayed_list>},
    {"显示隐藏信息", Into<&Config::hideshow_delay_list>},
    {"移动延时时间", Into<&Config::moveinfo_list>},
    {"回合结束关键帧延迟", Into<&Config::roundendkey_delay>},
    {"回合结束总延时", Into<&Config::roundendall_delay>},
    {"当前技能目标位置", Into<&Config::effectPos>},
};

}  // namespace

std::shared_ptr<const SkillEffectConfigVo> SkillEffectConfigVo::ParseSkillEffectConfig(
    const SkillBaseStaticVO& localVo, bool isAuto, const ConfigTexts& texts) {
  const std::string& path = isAuto ? localVo.effectPathAuto : localVo.effectPath;
  if (path.empty()) return nullptr;

  auto config = std::make_shared<SkillEffectConfigVo>();
  config->skillId = localVo.skillId;
  // This is the default that a target position in the text replaces, so it has to be set before
  // the text is read.
  config->effectPos = localVo.effectPos;
  ReadingAt(fmt::format("column \"{}\": {}", isAuto ? "effectPathAuto" : "effectPath", path), [&] {
    config->ParseCastState(path);
    config->ParseConfigParams(path, texts);
  });
  return config;
}

std::string SkillEffectConfigVo::CheckEvoModelName(std::string_view modelPath) {
  // The size check keeps a path that is nothing but the ending: "hero_1" becomes "hero", while
  // "_1" stays "_1".
  if (modelPath.size() > 2 && (modelPath.ends_with("_1") || modelPath.ends_with("_2")))
    modelPath.remove_suffix(2);
  return std::string(modelPath);
}

void SkillEffectConfigVo::ParseCastState(const std::string& effectPath) {
  // The first "@" counts. Without one, or with nothing behind it, the error is logged, `castState`
  // stays `none` and the caller still goes on to read the text.
  const size_t at = effectPath.find('@');
  if (at == effectPath.npos || at + 1 == effectPath.size()) {
    return Debugger::LogError("特效路径[{0}|{1}]命名错误！", effectPath, skillId);
  }
  const std::string name = effectPath.substr(at + 1);
  // A name of the enum is tried before a number, so "fx@3" gives the state with the value 3. Text
  // that is neither throws.
  if (const auto state = platform::EnumFromName<UnitStateEnum>(name)) {
    castState = *state;
  } else if (const auto number = platform::ParseNumber<int32_t>(name)) {
    castState = static_cast<UnitStateEnum>(*number);
  } else {
    throw ConfigError(Quoted(name) + " is not an animation state");
  }
}

void SkillEffectConfigVo::ParseConfigParams(const std::string& effectPath, const ConfigTexts& texts) {
  const auto text = texts(effectPath + ".txt");
  if (!text) return Debugger::LogError("技能配置文件[{0}],路径有误,请检查配置表", skillId);

  ReadKeyValueLines(*text, [this](std::string_view key, std::string_view value) { ReadValue(key, value); });
  // Both flags are derived after the last line, since the lists may come in any order.
  isFlySkill = !shoot_delayed_list.empty();
  isTargetSkill = !target_delayed_list.empty();
}

// A skipped value leaves the member as it was. For the target position, "0" thus keeps the row's
// value instead of choosing the enumerator 0.
void SkillEffectConfigVo::ReadValue(std::string_view key, std::string_view value) {
  // The authoring tool writes "0" for every key that is not used.
  if (value.empty() || value == "0") return;
  // A key outside the table matches no entry and changes nothing. A repeated key replaces the
  // earlier value, lists included, because the readers assign and do not append.
  for (const auto& entry : kKeys) {
    if (entry.key == key) entry.read(*this, value);
  }
}
