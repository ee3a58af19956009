/*
 * Reads, compares and writes version lists: a first line with the version, then one line for each
 * file as path|digest|size|version, with a separate header text beside it. The shared manager
 * holds a list each for package, cache and server, which the tests fill with emplace before they
 * ask about them. Entries are matched by file name, whatever their folder. Reading a header that
 * contains an address also changes the global web address.
 */
#include "platform/core/files.h"
#include "resources/settings/app_const.h"
#include "resources/settings/util_paths.h"
#include "resources/versions/version_file_manager.h"
#include "support/platform/engine_test.h"

using namespace platform;
using testing::ElementsAre;

namespace {

class VersionLists : public EngineTest {
 protected:
  VersionFileManager& lists = VersionFileManager::Instance();
  const std::string data = Corvane::Util::DataPath();
};

TEST_F(VersionLists, AnAbsentNumberIsLowerThanZero) {
  EXPECT_LT(Version::Parse("1.2"), Version::Parse("1.2.0"));
  EXPECT_LT(Version::Parse("1.9.9.9"), Version::Parse("1.10"));
  VersionFile list("1.2.3.4");
  list.AddVersionMinor();
  // The second number rises from 2 to 3, the third stays and the fourth is dropped.
  EXPECT_EQ(list.version->ToString(), "1.3.3");
}

TEST_F(VersionLists, ReadsUpToAnEmptyLineAndWritesOneLineForEachName) {
  const VersionFile list("1.0.1\r\na/x.ab|AA|1\rb/y.ab|BB|2|1.0.0|more\nb/x.ab|CC|3\n\nz.ab|DD|4");
  EXPECT_EQ(list.filelist().size(), 3u);
  // Of the two x.ab entries the later one is written. It has no version and gets the list's,
  // 1.0.1, while y.ab keeps its own 1.0.0 and loses the surplus field.
  EXPECT_EQ(list.All_Save_Str(), "1.0.1\nb/x.ab|CC|3|1.0.1\nb/y.ab|BB|2|1.0.0\n");
  EXPECT_TRUE(list.IsMd5Right({"elsewhere/x.ab", "CC"}));
  EXPECT_FALSE(list.IsMd5Right({"b/x.ab", "cc"}));
  EXPECT_FALSE(VersionFile::IsCheckFileMd5(list, list));
  EXPECT_TRUE(VersionFile::IsCheckFileMd5(VersionFile("1.0\na/x|A|1"), VersionFile("1.0\nb/x|A|1")));
}

TEST_F(VersionLists, DroppingAFileNameDropsEveryEntryOfIt) {
  VersionFile list("1.0\na/x.ab|AA|1\nlua/lua.ab|BB|2\nb/x.ab|CC|3\nz.ab|DD|4");
  list.RemoveVerInfo("elsewhere/x.ab");
  list.RemoveVerInfo("lua/lua.ab");
  EXPECT_EQ(list.All_Save_Str(), "1.0\nz.ab|DD|4|1.0\n");
  EXPECT_EQ(list.filelist().size(), 1u);
  EXPECT_TRUE(list.LuaPaths().empty());
  // z.ab was the fourth entry and is now the first, so the lookup has to follow the move.
  EXPECT_EQ(list.Find("z.ab")->md5, "DD");
}

TEST_F(VersionLists, AByteOrderMarkIsNoPartOfTheText) {
  const VersionFile list("\uFEFF1.2\na.ab|AA|1", "\uFEFFM|1|1.0");
  EXPECT_EQ(list.version->ToString(), "1.2");
  EXPECT_EQ(list.md5_Str, "M");
}

TEST_F(VersionLists, RejectsMalformedTexts) {
  for (const char* text : {"1", "1.2.3.4.5", "1.-2", "\n1.0", "1.0\na|B", "1.0\na|B|big", "1.0\na|B|1|new"}) {
    EXPECT_THROW(VersionFile{text}, FormatError) << text;
  }
  const std::string store = AppConst::WebUrl;
  for (const char* header : {"", "M|1", "M|x|1.0", "M|1|1.0|soon||||http://127.0.0.1/"}) {
    EXPECT_THROW(VersionFile("", header), FormatError) << header;
  }
  // The last header is wrong only in its fourth field, soon. Its address must not take effect
  // unless the whole header can be read.
  EXPECT_EQ(AppConst::WebUrl, store);
}

TEST_F(VersionLists, TheHeaderBringsTheStoreVersionsAndTheAddress) {
  EXPECT_EQ(AppConst::packageVersion(), "1.0.0");
  EXPECT_TRUE(lists.IsAppStoreInReView());
  const auto& server =
      lists.serverVersion.emplace("", "M|9|2.0.0|1.5.0|1.1.0||x|http://127.0.0.1/r/\ndevice");
  EXPECT_EQ(server.appstore_min_version, Version::Parse("1.1.0"));
  EXPECT_FALSE(server.ios_Appid);
  EXPECT_EQ(AppConst::WebUrl, "http://127.0.0.1/r/");
  EXPECT_FALSE(lists.IsAppStoreInReView());
  lists.packageVersion.emplace("1.5.0", "M|9|1.0.0");
  EXPECT_EQ(AppConst::packageVersion(), "1.5.0");
  // The package now has the version in the server header's fourth field, 1.5.0. It comes from the
  // package list's first line, not from the 1.0.0 in its header.
  EXPECT_TRUE(lists.IsAppStoreInReView());
}

TEST_F(VersionLists, TheCacheRule) {
  EXPECT_FALSE(lists.CheckIsLoadFormCache(data + "a.ab"));
  Files::Replace(data + "a.ab", "");
  EXPECT_TRUE(lists.CheckIsLoadFormCache(data + "a.ab")) << "without any lists";

  // A listed copy in the cache is used if its digest equals the package's or its version is not
  // lower. The last case fails both ways: C is not P, and the entry's own 1.0.2 counts against
  // 1.0.3, not the 1.0.9 of its list. An entry that only the package has rules the cache out.
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"1.0.3", "1.0.3", true},
      {"1.0.3\na.ab|P|1", "1.0.3", false},
      {"1.0.3\na.ab|P|1", "1.0.3\na.ab|C|1", true},
      {"1.0.3\na.ab|P|1", "1.0.2\na.ab|P|1", true},
      {"1.0.3\na.ab|P|1", "1.0.9\na.ab|C|1|1.0.2", false}};
  for (const auto& [package, cache, allowed] : cases) {
    lists.packageVersion.emplace(package);
    lists.cacheVersion.emplace(cache);
    EXPECT_EQ(lists.CheckIsLoadFormCache(data + "a.ab"), allowed) << package << " against " << cache;
  }
}

TEST_F(VersionLists, TheNextStartCanReadAnAppendedEntry) {
  lists.packageVersion.emplace("1.0.3\npb/a.pb|P|1");
  lists.cacheVersion.emplace();
  lists.addOneCacheVerInfoAndSaveTxt("unknown.ab");
  EXPECT_FALSE(Files::Read(data + "files.txt"));
  lists.addOneCacheVerInfoAndSaveTxt("a.pb");
  EXPECT_EQ(Files::Read(data + "files.txt"), "1.0.3\npb/a.pb|P|1|1.0.3\n");
  EXPECT_TRUE(lists.cacheVersion->Find("a.pb"));

  // Reading stops at an empty line, so the new entry must directly follow the last one, however
  // the file ends. The first line stays at 1.0.1, which is why the entry carries its own 1.0.3.
  for (const char* ending : {"", "\n", "\r\n\r\n"}) {
    Files::Replace(data + "files.txt", std::string("1.0.1\nb|B|2") + ending);
    lists.addOneCacheVerInfoAndSaveTxt("a.pb");
    EXPECT_EQ(Files::Read(data + "files.txt"), "1.0.1\nb|B|2\npb/a.pb|P|1|1.0.3\n");
  }
}

TEST_F(VersionLists, ScriptBundlesAreMergedAndChecked) {
  lists.packageVersion.emplace("1.0\nlua/lua.ab|A|1\ncfg/x.ab|A|1");
  lists.cacheVersion.emplace("1.0\nlua/lua_new.ab|A|1\nlua/lua.ab|A|1\n../lua/lua_out.ab|A|1");
  // lua.ab is in both lists but comes once, and lua_out.ab is left out because its path leads
  // outside.
  EXPECT_THAT(lists.LuaPaths(), ElementsAre("lua/lua.ab", "lua/lua_new.ab"));
}

TEST_F(VersionLists, SizesAndDigests) {
  // KB are cut to whole numbers, so 1536 gives 1KB. M are rounded to two places, 1.125 to 1.13,
  // and remain the unit even for 5 GiB.
  const std::pair<int64_t, const char*> cases[] = {
      {1023, "1023B"},    {1536, "1KB"},      {1048575, "1023KB"}, {1 << 20, "1M"},
      {3 << 19, "1.50M"}, {9 << 17, "1.13M"}, {5ll << 30, "5120M"}};
  for (const auto& [size, text] : cases) EXPECT_EQ(VersionFileManager::ParseSize(size), text);
  EXPECT_EQ(VersionFileManager::GetFileTotalSize({{"a", "", INT32_MAX}, {"b", "", 2}}), INT32_MAX + 2ll);

  int64_t size = 0;
  EXPECT_THROW(VersionFileManager::GetFileMD5(data + "a", size), std::runtime_error);
  Files::Replace(data + "a", "abc");
  EXPECT_EQ(VersionFileManager::GetFileMD5(data + "a", size), "900150983CD24FB0D6963F7D28E17F72");
  EXPECT_EQ(size, 3);
}

}  // namespace
