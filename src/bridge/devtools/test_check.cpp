#include "bridge/devtools/test_check.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

#include "bridge/devtools/file_manager.h"
#include "bridge/util/script_calls.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/scene/fields.h"
#include "platform/text/strings.h"
#include "platform/text/utf8.h"

using platform::Json;
using ResInfo = TestCheck::ResInfo;

namespace {

constexpr size_t kPrefixCharacters = 24;

/// Visits the record's fields in the order of its JSON text.
template <class Record, class Visit>
void ForEachField(Record& record, Visit visit) {
  visit("log_type", record.log_type);
  visit("server_id", record.server_id);
  visit("user_id", record.user_id);
  visit("name", record.name);
  visit("time", record.time);
  visit("entry", record.entry);
  visit("res_type", record.res_type);
  visit("res_id", record.res_id);
  visit("res_num", record.res_num);
  visit("total_num", record.total_num);
}

/// Servers write ids as texts or as numbers, so each is taken for the other.
template <class T>
void ReadValue(T& field, const Json& value) {
  const std::string text = value.IsText() ? value.AsText() : value.Dump();
  if constexpr (std::same_as<T, std::string>) {
    field = text;
  } else if (const auto number = platform::ParseNumber<T>(text)) {
    field = *number;
  } else {
    value.Reject("a whole number");
  }
}

ResInfo ParseLine(std::string_view line) {
  size_t start = 0;
  for (size_t i = 0; i < kPrefixCharacters; ++i) {
    if (start == line.size()) throw platform::JsonError("the line is shorter than its prefix");
    platform::Utf8::Next(line, start);
  }
  const Json json = Json::Parse(line.substr(start));
  ResInfo record;
  ForEachField(record, [&json](const char* name, auto& field) {
    if (const Json* value = json.Find(name); value && !value->IsNull()) ReadValue(field, *value);
  });
  return record;
}

std::string JsonLine(const ResInfo& record) {
  Json::Record members;
  ForEachField(record,
               [&members](const char* name, const auto& field) { members.emplace_back(name, field); });
  return Json(members).Dump() + "\n";
}

std::string JsonLine(const TestCheck::ResCountInfo& summary) {
  const Json::Record members{{"CheckText", summary.CheckText},
                             {"user_id", summary.user_id},
                             {"name", summary.name},
                             {"total_num", summary.total_num},
                             {"count", summary.count}};
  return Json(members).Dump() + "\n";
}

std::string FirstOfEach(const std::vector<std::vector<ResInfo>>& groups) {
  std::string lines;
  for (const auto& group : groups) lines += JsonLine(group.front());
  return lines;
}

}  // namespace

void TestCheck::DeclareFields(Fields& fields) {
  fields("getType", getType)("IsGet", IsGet)("IsAll", IsAll)("IsTotalSort", IsTotalSort);
  fields("CheckText", CheckText)("DirPath", DirPath)("guid", guid);
}

bool TestCheck::OnMessage(const platform::Message& message) {
  const auto* text = std::get_if<std::string>(&message.argument);
  if (message.name == "Test") {
    Test();
  } else if (message.name == "Test1") {
    Test1();
  } else if (message.name == "Test2") {
    Test2();
  } else if (text && message.name == "SendGM") {
    SendGM(*text);
  } else {
    return false;
  }
  return true;
}

void TestCheck::SendGM(std::string_view cmdstr) { CmdSb.append(cmdstr) += '\n'; }

void TestCheck::Test() {
  ReadLogs();
  const Selection selection = Select();
  WriteResult("_check_result.txt", selection.lines);
  WriteResult("_check_result_ok.txt", FirstOfEach(selection.groups));
  platform::Log::Info("==完成===");
}

void TestCheck::RunAsGameMaster(std::string_view function) {
  ReadLogs();
  const Selection selection = Select();
  CmdSb.clear();
  std::string totals;
  for (const Records& group : selection.groups) {
    ResInfo total = group.back();
    total.res_num = 0;
    for (const ResInfo& record : group) total.res_num = platform::WrapAdd(total.res_num, record.res_num);
    totals += JsonLine(total);

    const int64_t before = platform::WrapSubtract(group.front().total_num, group.front().res_num);
    try {
      Corvane::Util::CallMethod("HouTaiCtrl", function, total.res_id, std::to_string(before),
                                std::to_string(total.res_num));
    } catch (const std::exception& error) {
      platform::Log::Error(error.what());
    }
  }
  WriteResult("_check_result.txt", selection.lines);
  WriteResult("_check_result_ok.txt", FirstOfEach(selection.groups));
  WriteResult("_check_result_total_ok.txt", totals);
  WriteResult("_check_result_cmdgmstr.txt", CmdSb);
  platform::Log::Info("==完成===");
}

void TestCheck::ReadLogs() {
  namespace FileManager = EditorTools::FileManager;
  dics.Clear();
  for (const std::string& file : FileManager::ListFolder(DirPath).files) {
    if (file.find("check_result") != std::string::npos) continue;
    const std::vector<std::string> lines = FileManager::ReadAllLines(file).value();
    for (size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].empty()) continue;
      ResInfo record;
      platform::ReadAt(fmt::format("{}, line {}", file, i + 1), [&] { record = ParseLine(lines[i]); });
      if (!IsAll && record.log_type != (IsGet ? "6" : "5")) continue;
      if (!dics.ContainsKey(record.user_id)) dics.Add(record.user_id, {});
      dics.Item(record.user_id).push_back(record);
    }
  }
}

TestCheck::Selection TestCheck::Select() const {
  if (getType == EnumType::途径) return RecordsOfSources();
  return {getType == EnumType::记录 ? RecordsOfPlayers() : Summaries()};
}

std::string TestCheck::Summaries() const {
  std::string lines;
  for (const Records& records : dics.Values()) {
    ResCountInfo summary{.user_id = records.front().user_id, .name = records.front().name};
    if (getType == EnumType::条数) {
      summary.count = std::ssize(records);
    } else {
      summary.CheckText = CheckText;
      for (const ResInfo& record : records) {
        if (std::to_string(record.res_id) != CheckText) continue;
        summary.total_num = std::max(summary.total_num, record.total_num);
        summary.count = platform::WrapAdd(summary.count, record.res_num);
      }
    }
    lines += JsonLine(summary);
  }
  return lines;
}

std::string TestCheck::RecordsOfPlayers() const {
  std::string lines;
  for (const Records& records : dics.Values()) {
    if (guid.find(records.front().user_id) == std::string::npos) continue;
    for (const ResInfo& record : records) {
      if (CheckText.empty() || std::to_string(record.res_id) == CheckText) lines += JsonLine(record);
    }
  }
  return lines;
}

TestCheck::Selection TestCheck::RecordsOfSources() const {
  const std::vector<std::string_view> sources = platform::Split(CheckText, ',');
  Records selected;
  for (const Records& records : dics.Values()) {
    std::ranges::copy_if(records, std::back_inserter(selected), [&](const ResInfo& record) {
      return (guid.empty() || guid == record.user_id) &&
             (CheckText.empty() || std::ranges::count(sources, std::to_string(record.entry)) > 0);
    });
  }
  std::ranges::stable_sort(selected, [this](const ResInfo& a, const ResInfo& b) {
    return IsTotalSort ? std::tie(a.res_id, a.total_num) < std::tie(b.res_id, b.total_num)
                       : a.res_id > b.res_id;
  });

  Selection selection;
  for (const ResInfo& record : selected) {
    selection.lines += JsonLine(record);
    auto& groups = selection.groups;
    if (groups.empty() || groups.back().front().res_id != record.res_id) groups.emplace_back();
    groups.back().push_back(record);
  }
  return selection;
}

void TestCheck::WriteResult(std::string_view suffix, std::string_view text) const {
  platform::Files::Replace(fmt::format("{}/{}_{}{}", DirPath, platform::EnumName(getType), CheckText, suffix),
                           text);
}
