/*
 * Checks which outputs a log line reaches: the console, an installed logger while the console is
 * off, and a file. Static settings on Debugger choose between them, and Recorder keeps what the
 * logger receives so that kind, text and stack can be compared.
 */
#include "foundation/debugger.h"

#include "platform/core/files.h"
#include "support/platform/engine_test.h"

using platform::LogKind;
using testing::EndsWith;
using testing::MatchesRegex;

namespace {

struct Recorder : ILogger {
  void Log(const std::string& msg, const std::string& stack, LogKind type) override {
    lines.push_back({type, msg, stack});
  }
  std::vector<platform::LogMessage> lines;
};

using Logger = EngineTest;

}  // namespace

TEST_F(Logger, LinesGoToTheConsoleOrElseToTheInstalledLogger) {
  const auto recorder = std::make_shared<Recorder>();
  Debugger::logger = recorder;
  Debugger::LogWarning("{1} and {0}", 1, "two");
  Debugger::useLog = false;
  // Without arguments the text is not treated as a format, so its braces survive.
  Debugger::Log("{braces}");
  Debugger::LogException("while saving ", std::runtime_error("disk full"));

  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].kind, LogKind::Warning);
  // Four numbers without leading zeros precede the text: "9:5:3.7: two and 1" would match,
  // "09:5:3.7: two and 1" would not.
  EXPECT_THAT(log[0].text, MatchesRegex("((0|[1-9][0-9]*)[:.]){4} two and 1"));
  ASSERT_EQ(recorder->lines.size(), 2u);
  EXPECT_THAT(recorder->lines[0], testing::FieldsAre(LogKind::Log, EndsWith(": {braces}"), ""));
  EXPECT_THAT(recorder->lines[1], testing::FieldsAre(LogKind::Exception, EndsWith(": while saving disk full"),
                                                     Debugger::threadStack));
  // Were the stack empty, the comparison above would prove little.
  EXPECT_NE(Debugger::threadStack, "");
}

TEST_F(Logger, TheFileIsWrittenWhileTheConsoleIsOff) {
  const std::string file = Debugger::DataPath() + "log.txt";
  EXPECT_THAT(file, EndsWith("/Thalmeric/log.txt"));
  Debugger::useLog = false;
  Debugger::Log("dropped");
  Debugger::IsWriteFile = true;
  Debugger::Log("one");
  Debugger::LogError("two");
  EXPECT_TRUE(log.empty());
  EXPECT_THAT(platform::Files::Read(file).value(), MatchesRegex("[0-9:.]+ one\n[0-9:.]+ two\n"));

  // Passing false replaces the two lines instead of appending to them.
  Debugger::createORwriteConfigFile("anew", file, false);
  EXPECT_EQ(platform::Files::Read(file), "anew\n");
}

TEST_F(Logger, AFileThatCannotBeWrittenFailsNoCaller) {
  // A folder occupying the file's name makes each write fail.
  std::filesystem::create_directories(Debugger::DataPath() + "log.txt");
  Debugger::IsWriteFile = true;
  Debugger::Log("line");
  Debugger::Log("line");
  EXPECT_EQ(Logged(": line"), 2);
  // Two failed writes give one report, while both lines still reach the console.
  EXPECT_EQ(Logged("log.txt"), 1);
}
