/*
 * Checks how requests become bundle file names and folder paths, and how the dependency table is
 * read from its text and binary forms. The table answers with the list of bundles needed for one
 * bundle, and has to cope with cycles, names without an entry and damaged input. The pool of
 * reusable lists is covered at the end.
 */
#include "pack/dependency_file.h"
#include "resources/bundles/asset_bundle_path_resolver.h"
#include "resources/bundles/hash_util.h"
#include "resources/bundles/pools.h"
#include "resources/versions/version.h"
#include "support/platform/engine_test.h"

using namespace Wexmar::Quorbel;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::EndsWith;

namespace {

using DependencyTable = EngineTest;

AssetBundleData Record(const std::string& name, std::vector<std::string> dependencies) {
  // The debug name makes the reader get past a string of 200 characters, where the handwritten
  // tables below have short ones.
  return {.debugName = std::string(200, 'x'), .fullName = name, .dependencies = std::move(dependencies)};
}

TEST_F(DependencyTable, BundleNamesIgnoreCaseAndTheKindOfSlash) {
  EXPECT_EQ(BundleFileName(RequestKey("Assets\\GameRes/A.x")), HashUtil::Get("assets.gameres.a.x") + ".ab");
  // The well-known SHA-1 test value for abc, which ties file names to the standard digest.
  EXPECT_EQ(HashUtil::Get("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
}

TEST_F(DependencyTable, PathsStayInsideTheirFolders) {
  auto& paths = AssetBundlePathResolver::instance();
  EXPECT_EQ(paths.GetBundleCacheFile("cfg/a.ab", true), folder / "data/velquorin/cfg/a.ab");
  EXPECT_EQ(paths.GetBundleCacheFile("a.ab", false), folder / "data/velquorin/AssetBundles/a.ab");
  EXPECT_THAT(paths.GetBundleSourceFile("a.ab", true, false), EndsWith("!/assets/AssetBundles/a.ab"));
  EXPECT_THAT(paths.GetBundleSourceFile("a.ab", false, true), EndsWith("!assets/a.ab"));
  // A step to the parent and an absolute path are refused. The third name has no such step as it
  // stands, but taking AssetBundles/ out of it leaves ../a.ab, so it has to be refused too.
  for (const char* name : {"../a.ab", "/a.ab", "..AssetBundles//a.ab"}) {
    EXPECT_THROW(paths.GetBundleCacheFile(name, true), std::invalid_argument) << name;
  }
}

TEST_F(DependencyTable, ReadsTheTextForm) {
  // The two entries use different line ends, and the second stops early, which leaves it without
  // dependencies. Both carry the same short name, and the first one keeps it.
  const auto table = AssetBundleDataReader::FromFile(
      "ABDT\r\nfirst\r\na.ab\r\nshort\r\nh\r\n2\r\n2\r\nb.ab\r\nc.ab\r\n<--->\r\nsecond\nb.ab\nshort\nh\n4");
  EXPECT_EQ(table->GetFullName("short"), "a.ab");
  EXPECT_EQ(table->GetAssetBundleInfo("b.ab")->compositeType, AssetBundleExportType::Standalone);
  EXPECT_THAT(table->GetAllDepList("a.ab"), ElementsAre("a.ab", "b.ab", "c.ab"));
  table->Analyze();
  // c.ab has no entry of its own: it appears in the list of names but cannot be linked here.
  EXPECT_THAT(table->GetAssetBundleInfo("a.ab")->dependList, ElementsAre(table->GetAssetBundleInfo("b.ab")));
}

TEST_F(DependencyTable, ReadsTheBinaryForm) {
  // The s suffix is needed because the text contains zero bytes; as a plain literal it would end
  // at the first one.
  const auto table = AssetBundleDataReader::FromFile(
      "ABDB\2\0\0\0\1a\1b"
      "\1d\1\0\0\0\1s\1h\2\0\0\0\1\0\0\0\0\0\0\0"s);
  const auto entry = table->GetAssetBundleInfoByShortName("s");
  EXPECT_EQ(entry->fullName, "b");
  EXPECT_EQ(entry->compositeType, AssetBundleExportType::Root);
  EXPECT_THAT(entry->dependencies, ElementsAre("a"));
}

TEST_F(DependencyTable, CyclesAreCutAndRepeatsKept) {
  const auto table = AssetBundleDataReader::FromFile(
      pack::WriteDependencyFile({Record("a", {"b", "a", "c"}), Record("b", {"c"}), Record("c", {"a"})}));
  // From a the walk finds b, then c through b, and then c again directly, which is kept. The links
  // from a to itself and from c back to a are cut, and each is reported once.
  EXPECT_THAT(table->GetAllDepList("a"), ElementsAre("a", "b", "c", "c"));
  EXPECT_EQ(Logged("closes a cycle"), 2);
}

TEST_F(DependencyTable, TellsForeignFilesFromFaultyOnes) {
  EXPECT_FALSE(AssetBundleDataReader::FromFile("ABDB"));
  EXPECT_FALSE(AssetBundleDataReader::FromFile("<html>"));
  EXPECT_TRUE(AssetBundleDataReader::FromFile("ABDX-----"));
  // These start with a known mark but do not hold what they announce, such as 2000000000
  // dependencies followed by one name, or a word in place of a number. They throw, whereas a
  // foreign file just gives null.
  for (const std::string& file :
       {"ABDB\xFF\xFF\xFF\x7F"s, "ABDB\1\0\0\0\xFF\xFF\xFF\xFF\xFF\xFF"s, "ABDB\0\0\0\0\0\5\0\0\0"s,
        "ABDT\r\nd\na\ns\nh\n1\n2000000000\nb"s, "ABDT\r\nd\na\ns\nh\nroot\n"s}) {
    EXPECT_THROW(AssetBundleDataReader::FromFile(file), FormatError) << file;
  }
}

TEST_F(DependencyTable, APooledListComesBackEmptyAndOnlyOnce) {
  const auto list = ListPool<int>::Get();
  list->push_back(1);
  ListPool<int>::Release(list);
  // If the second release were accepted, the pool would hold the list twice and the last two calls
  // of Get would hand it to two users.
  ListPool<int>::Release(list);
  EXPECT_EQ(Logged("already released to pool"), 1);
  EXPECT_EQ(ListPool<int>::Get(), list);
  EXPECT_TRUE(list->empty());
  EXPECT_NE(ListPool<int>::Get(), list);
}

}  // namespace
