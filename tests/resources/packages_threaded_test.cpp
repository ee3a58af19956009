/*
 * Packs files into .lzma packages, unpacks them and checks what lies on disk afterwards. Several
 * files are first joined into one plain container, a header followed by the contents, which is
 * then compressed as a single stream; unpacking reverses both steps. The xz tool has to be
 * installed, since it serves as the second opinion on the format. The last test loads the package
 * table instead, through a shared instance whose lists a new load replaces.
 */
#include <fstream>

#include "platform/assets/lzma.h"
#include "platform/core/files.h"
#include "resources/packages/ab_config_util.h"
#include "resources/packages/lzma_file.h"
#include "resources/packages/un_compress_manager.h"
#include "support/platform/engine_test.h"

namespace {

namespace fs = std::filesystem;
namespace Files = platform::Files;
using namespace Brenvo::Compression::LZMA;
using namespace Brenvo::Compression::Tools;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct ResourcePackages : EngineTest {
  std::string Put(const std::string& name, std::string_view bytes) {
    Files::Replace(folder / name, bytes);
    return folder / name;
  }
  bool Xz(const std::string& arguments) {
    return std::system(("cd " + folder.Path().string() + " && xz --format=lzma " + arguments).c_str()) == 0;
  }
};

TEST_F(ResourcePackages, TheStreamsAreThoseOfXz) {
  const std::vector files{Put("in/a.txt", std::string(10, 'a')), Put("in/bc.txt", std::string(20, 'b'))};
  ASSERT_TRUE(LZMAFile::ComPressManyFiles(files, folder / "ours", nullptr, true));
  // Two entries take 36 header bytes plus their names: 36 + 5 for a.txt + 6 for bc.txt = 47, where
  // the first content starts. The contents add 10 + 20, which makes 77.
  EXPECT_EQ(LZMAFile::GetComFileOutSize(folder / "ours"), 77);
  EXPECT_EQ(LZMAFile::GetPatchFiles(folder / "merge/ours").at(0).startPos, 47);
  ASSERT_TRUE(Xz("-dc ours > plain"));
  EXPECT_EQ(Files::Read(folder / "plain"), Files::Read(folder / "merge/ours"));

  ASSERT_TRUE(Xz("-c plain > theirs"));
  // xz leaves the size in its header at -1, for unknown, so unpacking has to find the end in the
  // stream itself.
  EXPECT_EQ(LZMAFile::GetComFileOutSize(folder / "theirs"), -1);
  for (const std::string name : {"ours", "theirs"}) {
    LZMAFile::UnComPressManyFiles(folder / name, folder / "out" / name, nullptr);
    EXPECT_EQ(Files::Read(folder / "out" / name / "bc.txt"), std::string(20, 'b'));
  }

  ASSERT_TRUE(LZMAFile::ComPressOneFile(files[0], folder / "one", nullptr));
  LZMAFile::UnComPressManyFiles(std::ifstream(folder / "one/a.cls"), folder / "back/a", nullptr);
  EXPECT_EQ(Files::Read(folder / "back/a"), std::string(10, 'a'));
}

TEST_F(ResourcePackages, AFailedPackingSaysSoAndLeavesNothing) {
  const std::string file = Put("a", "x");
  EXPECT_FALSE(LZMAFile::ComPressManyFiles({file, folder / "missing"}, folder / "zip", nullptr, false));
  EXPECT_FALSE(LZMAFile::ComPressManyFiles({file, Put("b/a", "y")}, folder / "zip", nullptr, false));
  EXPECT_FALSE(LZMAFile::ComPressManyFiles({file}, folder / "a/zip", nullptr, false));
  EXPECT_FALSE(fs::exists(folder / "zip"));
  EXPECT_EQ(Logged("读取文件失败 ： "), 1);
  EXPECT_EQ(Logged("打包完成"), 0);
}

TEST_F(ResourcePackages, ADamagedPackageWritesNothing) {
  const auto pack = [](const std::string& plain) { return platform::Lzma::Compress(plain, {}); };
  const auto named = [](std::string name) {
    // The valid entry comes first: code that wrote entries while still checking later ones would
    // leave out/good behind.
    return BuildContainer({{.path = "good"}, {.path = name, .data = "xy"}});
  };
  const std::string good = named("b");
  // A .lzma file opens with 5 property bytes and 8 size bytes. Four bytes do not fill the first
  // part and six leave the second unfinished, hence two messages. Offset 9 is the fifth size byte,
  // worth 2^32.
  const std::pair<std::string, const char*> cases[] = {
      {"1234", "input .lzma is too short"},
      {"123456", "Can't Read 1"},
      {pack(good).substr(0, 20), "ends too early"},
      {pack(good).replace(9, 1, "\x01"), "damaged"},  // Claims 4 GiB more than it has.
      {pack(named("../b")), "not a plain file name"},
      {pack(named("a\\b")), "not a plain file name"},
      {pack(good.substr(0, good.size() - 1)), "outside the container"},
      {pack("\xFF\xFF\xFF\x7F" + good.substr(4)), "past the end"},
  };
  for (const auto& [bytes, message] : cases) {
    const fs::path package = Put("zip", bytes);
    EXPECT_THAT([&] { LZMAFile::UnComPressManyFiles(package, folder / "out", nullptr); },
                ThrowsMessage<std::exception>(HasSubstr(message)));
    EXPECT_FALSE(fs::exists(folder / "out"));
  }
}

TEST_F(ResourcePackages, TheManagerFinishesEveryPackageAndReportsTheBadOne) {
  std::vector<fs::path> packages;
  for (char name = 'a'; name <= 'h'; ++name) {
    const std::string container =
        BuildContainer({{.path = {name}}, {.path = "shared", .data = std::string(300000, name)}});
    packages.push_back(Put({name}, platform::Lzma::Compress(container, {})));
  }
  UnCompressManager manager;
  std::pair<int64_t, int64_t> last;
  manager.progressDelegate = [&last](int64_t total, int64_t done) { last = {total, done}; };
  manager.InitUnCompressPartFile(packages, folder / "out");
  manager.StartUnCompress();
  EXPECT_TRUE(manager.Wait().empty());
  // Progress counts unpacked bytes over all eight packages. One container has 36 header bytes, 1 +
  // 6 for its two names and 300000 of data.
  EXPECT_EQ(last, (std::pair<int64_t, int64_t>(8 * 300043, 8 * 300043)));
  EXPECT_TRUE(fs::exists(folder / "out/h"));
  // Eight packages write this file, and the result must be one package's copy as a whole. Two
  // different letters in it would mean mixed writes.
  const std::string shared = Files::Read(folder / "out/shared").value();
  EXPECT_TRUE(shared == std::string(300000, shared.at(0)));

  // Thirty bytes still include the 13-byte header, so the total is known although the stream
  // breaks off.
  manager.InitUnCompressPartFile({Put("cut", Files::Read(packages[0])->substr(0, 30))}, folder / "out");
  manager.StartUnCompress();
  EXPECT_THAT(manager.Wait(), testing::ElementsAre(HasSubstr("cut")));
  EXPECT_LT(last.second, last.first);
}

TEST_F(ResourcePackages, TheTableReadsInBothFormsOrNotAtAll) {
  const std::string lines[] = {"lua/a.ab|M|4000000000|h|7|3|1|p1|47",
                               std::string(200, 'b') + "|M|1|h|2|3|4||0"};
  // The length 8 is given because the literal contains zero bytes and would otherwise end at the
  // first. The count, 2, follows the mark with its low byte first.
  std::string binary("ABDB\2\0\0\0", 8);
  for (const std::string& line : lines) ABConfInfo(line).Write(binary);
  const std::string text = "ABDT\r\n2\r\n" + lines[0] + "\r\n" + lines[1];

  ABConfigUtil& table = ABConfigUtil::Instance();
  for (const std::string& form : {binary, text}) {
    table.LoadABConfigFile(std::ifstream(Put("table", form)));
    EXPECT_EQ(table.abConfDics.at("a.ab").GetSaveStr(), lines[0]);
    EXPECT_EQ(table.compress_file_list.at(0).GetSaveStr(), lines[1]);
    // Two bytes less damage only the last entry; the text form loses its ninth field. The entry
    // before it is whole, yet it must not stay either.
    table.LoadABConfigFile(std::ifstream(Put("table", form.substr(0, form.size() - 2))));
    EXPECT_TRUE(table.abConfDics.empty() && table.lua_file_list.empty());
  }
  EXPECT_EQ(Logged("The package table cannot be read"), 2);
}

}  // namespace
