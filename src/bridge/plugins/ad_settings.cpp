/*
 * Copies ad settings from script tables into plain structs and renders them as JSON for log lines.
 * Each Parse has a script function fill the table, then reads it field by field through helpers
 * that throw an error naming the bad field. Parse catches and logs that error, so its caller is
 * not told and goes on with what the struct holds.
 */
#include "bridge/plugins/ad_settings.h"

#include "bridge/script/lua_manager.h"
#include "bridge/util/script_calls.h"
#include "foundation/debugger.h"
#include "platform/core/numbers.h"
#include "platform/text/json.h"

using platform::Json;

namespace {

LuaTable FreshTable(std::string_view filler, std::string_view name) {
  Corvane::Util::CallFuncNoRetNoArgs(filler);
  const lua::State* lua = Common::luaManager ? Common::luaManager->Lua() : nullptr;
  // Without a Lua state the table is empty, which ends in the same error as a table that is not
  // there.
  LuaTable table = lua ? lua->Find(name).AsTable() : LuaTable();
  if (!table) throw std::runtime_error(fmt::format("there is no table {}", name));
  return table;
}

std::string Text(const LuaTable& table, std::string_view key) {
  const LuaValue value = table.Get(key);
  if (value.IsNil()) throw std::runtime_error(fmt::format("{} is missing", key));
  return value.ToString();
}

int32_t Integer(const LuaTable& table, std::string_view key) {
  // Read as text first, so a script may store the string "2". For "abc" under ad_type the error
  // says: ad_type is "abc", not an integer.
  const std::string text = Text(table, key);
  const auto number = platform::ParseNumber<int32_t>(text);
  if (!number) throw std::runtime_error(fmt::format("{} is \"{}\", not an integer", key, text));
  return *number;
}

}  // namespace

void AdBannerInfo::Parse() {
  try {
    const LuaTable table = FreshTable("SDKManager.SetAdBannerInfo", "SDKManager.ad_banner");
    // The fields are assigned one by one. If ad_appid is missing, ad_type and ad_position are
    // already new, while both ids stay old.
    ad_type = Integer(table, "ad_type");
    ad_position = Integer(table, "ad_position");
    ad_appid = Text(table, "ad_appid");
    ad_codeid = Text(table, "ad_codeid");
  } catch (const std::exception& error) {
    Debugger::LogError("AdBannerInfo.Parse=={0}", error.what());
  }
}

std::string AdBannerInfo::ToJsonStr() const {
  const Json::Record fields{
      {"ad_type", ad_type}, {"ad_position", ad_position}, {"ad_appid", ad_appid}, {"ad_codeid", ad_codeid}};
  return Json(fields).Dump();
}

void AdRewardVideoInfo::Parse() {
  try {
    const LuaTable table = FreshTable("SDKManager.SetAdRewardInfo", "SDKManager.ad_reward");
    ad_type = Integer(table, "ad_type");
    ad_orientation = Integer(table, "ad_orientation");
    ad_appid = Text(table, "ad_appid");
    ad_codeid = Text(table, "ad_codeid");
  } catch (const std::exception& error) {
    Debugger::LogError("AdRewardVideoInfo.Parse=={0}", error.what());
  }
}

std::string AdRewardVideoInfo::ToJsonStr() const {
  const Json::Record fields{{"ad_type", ad_type},
                            {"ad_appid", ad_appid},
                            {"ad_codeid", ad_codeid},
                            {"ad_orientation", ad_orientation}};
  return Json(fields).Dump();
}
