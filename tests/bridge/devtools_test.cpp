/*
 * Tests the tools that work on files and text. The `Audit` fixture writes two small server logs,
 * runs `TestCheck` on them in its different modes and compares the result files it leaves beside
 * them. The remaining tests write Lua tables from data values and load them back, list and move
 * files, and fill in placeholders.
 */
#include <fmt/core.h>

#include "bridge/devtools/file_manager.h"
#include "bridge/devtools/obj2lua.h"
#include "bridge/devtools/str_tools.h"
#include "bridge/devtools/test_check.h"
#include "platform/core/files.h"
#include "support/bridge/script_test.h"

namespace {

namespace Files = platform::Files;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

// The records are members with initialisers, so they exist before the constructor body writes them
// to the logs.
struct Audit : ScriptTest {
  // Gives one record exactly as the tool writes it, line break included, so expected files can be
  // put together from records.
  static std::string Record(std::string_view user, int entry, int resource, int64_t amount, int64_t total) {
    return fmt::format(R"({{"log_type":"5","server_id":"","user_id":"{0}","name":"名{0}","time":"",)"
                       R"("entry":{1},"res_type":0,"res_id":{2},"res_num":{3},"total_num":{4}}})"
                       "\n",
                       user, entry, resource, amount, total);
  }

  Audit() {
    const std::string prefix = "2026-01-01 10:00:00,000 ";
    // `rich` already ends in a line break, so this log also holds an empty line, and its last line
    // has none. The record of type 6 must not show up in a result.
    Files::Replace(folder / "logs/1.log",
                   prefix + rich + "\n" + prefix + other + prefix + R"({"log_type":"6"})");
    Files::Replace(folder / "logs/2.log", prefix + poor + prefix + unwanted);
    audit.DirPath = folder / "logs";
  }

  std::string Result(const std::string& name) { return Files::Read(folder / "logs" / name).value(); }

  // The totals of resource 7 differ by a multiple of 2^32, and its amounts add up to more than 2^31.
  const std::string rich = Record("a", 1, 7, 2000000000, 6294967296),
                    poor = Record("b", 2, 7, 1500000000, 2000000000);
  const std::string other = Record("a", 2, 9, 5, 8), unwanted = Record("b", 3, 7, 1, 1);
  TestCheck& audit = Node::Create("audit").Add<TestCheck>();
};

TEST_F(Audit, TheGameMasterRunSortsGroupsAndGathersCommands) {
  // Stands in for the way back from the script: each command returns to the node as a "SendGM"
  // message and is gathered there.
  const std::function<void(std::string)> send = [this](std::string command) {
    audit.GetNode().Send({"SendGM", std::move(command)});
  };
  Lua().Globals().Set("SendGM", send);
  Lua().DoString(R"(HouTaiCtrl = {HouDangGM = function(id, before, sum)
    SendGM(id .. " " .. before .. " " .. sum)
    assert(id ~= 7, "refused")
  end})");
  audit.getType = EnumType::途径;
  // Selects by the entry field: `unwanted` has entry 3 and drops out.
  audit.CheckText = "1,2";
  audit.IsTotalSort = true;
  // The second run has to replace the files of the first, not add to them.
  for (int run = 0; run < 2; ++run) audit.GetNode().Send({"Test1"});

  // Sorted by resource, then by total: both records of 7 come before that of 9, and `poor` with
  // the smaller total comes first.
  EXPECT_EQ(Result("途径_1,2_check_result.txt"), poor + rich + other);
  // One record remains for each resource, the one with the smallest total.
  EXPECT_EQ(Result("途径_1,2_check_result_ok.txt"), poor + other);
  // Here the last record of each resource stays and carries the sum of the amounts: 1500000000 +
  // 2000000000 = 3500000000.
  EXPECT_EQ(Result("途径_1,2_check_result_total_ok.txt"), Record("a", 1, 7, 3500000000, 6294967296) + other);
  // Each line has the resource, the amount held before its first record and the sum. For 7 that is
  // 2000000000 - 1500000000 = 500000000, for 9 it is 8 - 5 = 3.
  EXPECT_EQ(Result("途径_1,2_check_result_cmdgmstr.txt"), "7 500000000 3500000000\n9 3 5\n");
  // The script fails for resource 7 once in each run, and the command for 9 is sent all the same.
  EXPECT_EQ(Logged("refused"), 2);
}

TEST_F(Audit, TheOtherModesWriteTheMainFile) {
  audit.CheckText = "7";
  audit.guid = "x,b";
  for (const EnumType mode : {EnumType::条数, EnumType::资源, EnumType::记录}) {
    audit.getType = mode;
    audit.Test();
  }
  // User a has two records, of resources 7 and 9, and both are counted.
  EXPECT_THAT(Result("条数_7_check_result.txt"),
              HasSubstr(R"("user_id":"a","name":"名a","total_num":0,"count":2})"));
  // For user b the amounts of resource 7 add up to 1500000000 + 1 = 1500000001.
  EXPECT_THAT(Result("资源_7_check_result.txt"),
              EndsWith("\"total_num\":2000000000,\"count\":1500000001}\n"));
  // `guid` is a list of users: b matches two records and x none.
  EXPECT_EQ(Result("记录_7_check_result.txt"), poor + unwanted);
}

TEST_F(Audit, ABadLineIsNamedAndNothingIsWritten) {
  Files::Append(folder / "logs/2.log", "too short");
  EXPECT_THAT([&] { audit.Test(); }, testing::ThrowsMessage<std::exception>(HasSubstr("2.log, line 3")));
  EXPECT_EQ(EditorTools::FileManager::ListFolder(folder / "logs").files.size(), 2u);
}

using EditorToolsTest = ScriptTest;

TEST_F(EditorToolsTest, WrittenTablesLoadBackToTheSameValues) {
  // Holds what could break out of a quoted Lua string, and a placeholder that must not be filled
  // in. The length is given because of the zero byte, and the digit after that byte would spoil a
  // short numeric escape.
  const std::string nasty("\"}) os.exit() --\\\n\0001字{2}", 26);
  const DataValue::Record small{{{"a", {int64_t{1}}}, {"b", {std::string("x")}}}};
  const DataValue tree{DataValue::Record{{
      {"list", {DataValue::List{{{small}, {}, {0.1}}}}},
      {"end", {DataValue::Array{{{true}, {2.5f}}}}},
      {"map", {DataValue::Map{{{{nasty}, {nasty}}, {{int64_t{-3}}, {false}}, {{std::string("gone")}, {}}}}}},
  }}};
  const Obj2Lua& writer = Obj2Lua::Instance();
  EXPECT_EQ(writer.GetField({small}, 1), "{\r\n    a=1,\r\n    b=\"x\"\r\n}");
  // There is no template file yet, so writing has to fail.
  EXPECT_THROW(writer.ToLua("Data", tree), std::runtime_error);

  Files::Replace(folder / "package/GameScripts/Editor/Mould/Map2Lua/luaMould.txt", "{0} = {1} return {0}");
  Lua().DoString(writer.ToLua("Data", tree));
  Lua().Globals().Set("nasty", nasty);
  // The empty list element must keep its place, or 0.1 would move to index 2. "end" is a reserved
  // word in Lua and needs the bracket form as a key.
  Lua().DoString(R"(
    assert(Data.list[1].b == "x" and Data.list[2] == nil and Data.list[3] == 0.1)
    assert(Data["end"][1] == true and Data["end"][2] == 2.5)
    assert(Data.map[nasty] == nasty and Data.map[-3] == false and Data.map.gone == nil))");
}

TEST_F(EditorToolsTest, ListingsDifferInDepthAndLetterCase) {
  using namespace EditorTools::FileManager;
  const Path top = folder / "top";
  for (const char* name : {"a.d/deep.txt", "b.TXT", "c.txt", "plain"}) SaveLine(top / name, "x");
  // Goes into subfolders and ignores letter case. A folder's own files come before those of its
  // subfolders, so "deep.txt" is last.
  EXPECT_THAT(*GetAllFiles(top, "txt"),
              ElementsAre(EndsWith("b.TXT"), EndsWith("c.txt"), EndsWith("deep.txt")));
  // Stays in the top folder and compares the extension exactly, so "b.TXT" is left out.
  EXPECT_THAT(GetSubFiles(top, "txt"), ElementsAre(EndsWith("c.txt")));
  // Excluding one extension is exact about case, while excluding a list is not, so only the second
  // call drops "b.TXT".
  EXPECT_THAT(GetAllFilesExcept(top, "txt"), ElementsAre(EndsWith("b.TXT"), EndsWith("plain")));
  EXPECT_THAT(GetAllFilesExceptList(top, {"Txt"}), ElementsAre(EndsWith("plain")));
  EXPECT_FALSE(GetAllFiles(folder / "missing", ""));
  // A move onto an existing file is refused; "plain" still has its text at the end.
  EXPECT_THROW(MoveFile(top / "c.txt", top / "plain"), std::runtime_error);
  MoveFolder(top, folder / "new/place");
  EXPECT_EQ(ReadAllLines(folder / "new/place/plain"), Texts{"x"});
}

TEST_F(EditorToolsTest, APlaceholderWithoutATextStays) {
  EXPECT_EQ(EditorTools::StrTools::Format("{0} and {1}", {"x"}), "x and {1}");
}

}  // namespace
