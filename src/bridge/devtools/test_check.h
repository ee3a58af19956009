#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/engine_types.h"
#include "foundation/super_dictionary.h"
#include "platform/core/enum_names.h"

/// What an audit selects. The names appear in its file names.
NAMED_ENUM(EnumType, 条数 = 1, 资源, 途径, 记录);

/// An operator's audit of the game server's resource logs. Fill in the settings, then start one of the
/// three runs; the results go into the logs' folder. A run throws, having written nothing, when the
/// folder is missing or a line is malformed.
class TestCheck : public Component {
 public:
  /// One movement of one resource.
  struct ResInfo {
    std::string log_type, server_id, user_id, name, time;
    int32_t entry = 0;  ///< The source code.
    int32_t res_type = 0;
    int32_t res_id = 0;
    int64_t res_num = 0;
    int64_t total_num = 0;  ///< The player's total after the movement.
  };

  /// One player's summary.
  struct ResCountInfo {
    std::string CheckText, user_id, name;
    int64_t total_num = 0;
    int64_t count = 0;
  };

  /// The plain run: the selected records, and the first of each resource.
  void Test();
  /// The game-master runs. They also write each resource's sum, call the script "HouTaiCtrl" for it, and
  /// write the commands that the script sends.
  void Test1() { RunAsGameMaster("HouDangGM"); }
  void Test2() { RunAsGameMaster("HouDangGMSend"); }
  void SendGM(std::string_view cmdstr);

  void DeclareFields(Fields& fields) override;
  /// The four operations above by name, which is how a button or a script reaches them.
  bool OnMessage(const platform::Message& message) override;

  EnumType getType = EnumType::条数;
  bool IsGet = false;  ///< Log type "6" instead of "5".
  bool IsAll = false;  ///< Every log type.
  bool IsTotalSort = false;
  std::string CheckText;  ///< A resource id, or source codes joined by ",".
  std::string DirPath;
  std::string guid;  ///< A player id, or a text that contains the wanted ids.

 private:
  using Records = std::vector<ResInfo>;

  struct Selection {
    std::string lines;
    std::vector<Records> groups;  ///< By resource.
  };

  void RunAsGameMaster(std::string_view function);
  void ReadLogs();
  Selection Select() const;
  std::string Summaries() const;
  std::string RecordsOfPlayers() const;
  Selection RecordsOfSources() const;
  void WriteResult(std::string_view suffix, std::string_view text) const;

  SuperDictionary<std::string, Records> dics;
  std::string CmdSb;
};
