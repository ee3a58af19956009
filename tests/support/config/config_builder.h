#pragma once

#include <fmt/core.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/battle_enums.h"
#include "config/static_data_model.h"
#include "platform/core/math.h"

/// Writes a whole configuration from the few columns that a test cares about, and reads it with the
/// real loader. A column that is not given has a plain default (see config_builder.cpp).
///
///     ConfigBuilder config;
///     config.Hero(1, {{"normalSkill", 10}})
///         .Skill(10, {{"effectPath", "hit@patk011"}, {"impactIds", 100}})
///         .Effect("hit@patk011", "受击特效信息=spark,0.2,10,2,0")
///         .Buff(100, {{"buffSubType", BuffSubType::DAMAGE}, {"attribute", "1000,0,0,0"}})
///         .Scene(1, "arena", ConfigBuilder::Map(births, {ConfigBuilder::Wave(attackers, defenders)}));
///     const auto model = config.Install();
class ConfigBuilder {
 public:
  /// A column's value: a text, a number, an enumeration, or std::nullopt to leave the column out.
  struct Cell {
    Cell(std::nullopt_t) {}
    Cell(const char* value) : text(value) {}
    Cell(std::string value) : text(std::move(value)) {}
    template <class T>
    requires std::is_arithmetic_v<T> Cell(T value) : text(fmt::format("{}", +value)) {}
    template <platform::NamedEnum E>
    Cell(E value) : Cell(static_cast<int32_t>(value)) {}

    std::optional<std::string> text;
  };
  using Columns = std::map<std::string, Cell>;
  using Points = std::vector<platform::Vec3>;

  // A row with the id of an earlier one replaces it.

  ConfigBuilder& Hero(int32_t id, Columns columns = {});
  ConfigBuilder& Monster(int32_t id, Columns columns = {});
  ConfigBuilder& Skill(int32_t id, Columns columns = {});
  ConfigBuilder& Buff(int32_t id, Columns columns = {});
  ConfigBuilder& Trigger(int32_t skillId, Columns columns = {});
  ConfigBuilder& Pet(int32_t id, Columns columns = {});
  ConfigBuilder& PetPosition(int32_t id, Columns columns = {});
  ConfigBuilder& CountryRole(int32_t id, Columns columns = {});
  /// A battle scene with its map; `name` is both its "sceneName" and the map's name.
  ConfigBuilder& Scene(int32_t id, const std::string& name, std::string map, Columns columns = {});
  /// The effect text that a skill's "effectPath" names.
  ConfigBuilder& Effect(const std::string& effectPath, std::string lines);
  /// Any text as it stands, in place of the one that would be written; none removes it.
  ConfigBuilder& Text(const std::string& key, std::optional<std::string> text);

  /// Every text by its key, as the bundle would hold them.
  std::map<std::string, std::string> Texts() const;
  ConfigTexts Source() const;
  std::shared_ptr<StaticDataModel> Load() const;
  /// Loads into the model of the hub in Common::facade, which is set up first when there is none.
  std::shared_ptr<StaticDataModel> Install() const;

  /// The "skilltype" column for these kinds.
  static int32_t Kinds(std::initializer_list<SkillType> kinds);

  // Pieces of a map's text. Points have scale 1 and speed 5, and every group has both camera presets.

  static std::string Group(const Points& points);
  static std::string Wave(const Points& attackers, const Points& defenders, const std::string& hideJump = "",
                          const Points& chargeIn = {});
  static std::string Map(const Points& births, const std::vector<std::string>& waves);

 private:
  ConfigBuilder& Row(const std::string& table, const char* keyColumn, int32_t id, Columns columns,
                     Columns defaults);

  std::map<std::string, std::map<int32_t, Columns>> tables_;
  std::map<std::string, std::optional<std::string>> texts_;
};
