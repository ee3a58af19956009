/*
 * Offers Lua the string helpers, the log and the base classes of the managers. The string helpers
 * take string views, which cannot hold nil, so most of them go through NilAsEmpty, which turns a
 * missing text into an empty one. The formatting functions fetch their values by a callback that
 * counts from 1, and the log functions join a message and any further values into one line before
 * they pass it on.
 */
#include "bindings/bindings.h"
#include "bridge/script/script_logging.h"
#include "foundation/base.h"
#include "foundation/debugger.h"
#include "foundation/hub/app_facade.h"
#include "foundation/string_tools.h"
#include "platform/lua/binder.h"
#include "platform/text/utf8.h"

namespace {

/// Lets a helper that counts an absent text as an empty one take nil for each of its texts.
template <auto helper>
struct NilAsEmpty;

// Matches a plain function pointer and takes the result type R and the parameter types A from it,
// so naming the helper is enough to get a wrapper with the right signature.
template <class R, class... A, R (*helper)(A...)>
struct NilAsEmpty<helper> {
  // Only string_view changes, to an optional; other types stay as they are. A helper that takes
  // (string_view, int32_t) gets a Call that takes (optional<string_view>, int32_t), and Call(nil,
  // 3) runs the helper with an empty text and 3.
  template <class T>
  using Parameter = std::conditional_t<std::is_same_v<T, std::string_view>, std::optional<T>, T>;

  // Text and int32_t are the two kinds of argument that Pass knows; a helper with another kind of
  // parameter needs an overload of its own.
  static std::string_view Pass(std::optional<std::string_view> text) { return text.value_or(""); }
  static int32_t Pass(int32_t number) { return number; }
  static R Call(Parameter<A>... arguments) { return helper(Pass(arguments)...); }
};

using Text = std::optional<std::string_view>;

/// `number` counts from 1.
std::string PlaceholderText(const LuaValue& value, int32_t number) {
  // Placeholders count from 0 and `number` from 1, hence the subtraction: a nil first value is
  // reported as the value for {0}. Throwing here names the culprit instead of printing a nil into
  // the text.
  if (value.IsNil()) throw std::invalid_argument(fmt::format("the value for {{{}}} is nil", number - 1));
  return value.ToString();
}

// The callback's index starts at 1 and the vector's at 0. With two values the count is 2, and
// index 2 reads values[1].
std::string Format(std::string_view str, const lua::Rest& args) {
  return StringTools::FormatTable(str, static_cast<int32_t>(args.values.size()),
                                  [&](int32_t i) { return PlaceholderText(args.values[i - 1], i); });
}

// Takes the values in one table instead of separate arguments. Lua tables count from 1 as the
// callback does, so the index needs no shift.
std::string FormatTable(std::string_view str, const LuaTable& args) {
  return StringTools::FormatTable(str, args.Length(),
                                  [&](int32_t i) { return PlaceholderText(args.Get(i), i); });
}

// Serves scripts that give the separator as a text; the other SplitStr overload takes a character
// code.
StringTools::Texts SplitAtText(Text str, std::string_view character) {
  const std::u16string units = platform::Utf8::ToUtf16(character);
  // One character means one UTF-16 unit. A comma gives one and passes; an empty text gives none,
  // and a character outside the basic plane gives two, so both throw. The test comes before `str`
  // is looked at, so it applies to a nil text as well.
  if (units.size() != 1) throw std::invalid_argument("the separator must be one character");
  return StringTools::SplitStr(str.value_or(""), units[0]);
}

// The leading :: on Text, Format and FormatTable picks this file's own versions; StringTools has a
// FormatTable too, and its using directive would make the bare name ambiguous. SplitStr is
// registered twice, for a separator given as text or as a code.
void BindStringTools(lua::State& lua) {
  using namespace StringTools;
  lua.Namespace("StringTools")
      .Function("GetFirstMatch", &NilAsEmpty<GetFirstMatch>::Call)
      .Function("GetAllMatchs", &NilAsEmpty<GetAllMatchs>::Call)
      .Function("GetAllMatchs2", &NilAsEmpty<GetAllMatchs2>::Call)
      .Function("Split", &NilAsEmpty<Split>::Call)
      .Function("Split2", &NilAsEmpty<Split2>::Call)
      .Function("SplitStr", &SplitAtText)
      .Function("SplitStr", [](::Text str, char16_t code) { return SplitStr(str.value_or(""), code); })
      .Function("RemoveReturn", &NilAsEmpty<RemoveReturn>::Call)
      .Function("Replace", &NilAsEmpty<Replace>::Call)
      .Function("ReplaceStr", &NilAsEmpty<ReplaceStr>::Call)
      .Function("Format", &::Format)
      .Function("FormatTable", &::FormatTable)
      .Function("isNeedUpdata", &NilAsEmpty<isNeedUpdata>::Call)
      .Function("GetExName", &NilAsEmpty<GetExName>::Call)
      .Function("RemoveExName", &NilAsEmpty<RemoveExName>::Call)
      .Function("ChangePathFormat", &NilAsEmpty<ChangePathFormat>::Call)
      .Function("String2Unicode", &NilAsEmpty<String2Unicode>::Call)
      .Function("String2Unicodes", &NilAsEmpty<String2Unicodes>::Call)
      .Function("IsNumber", &NilAsEmpty<IsNumber>::Call)
      .Function("IndexOf", &NilAsEmpty<IndexOf>::Call)
      .Function("Sub", &NilAsEmpty<Sub>::Call)
      .Function("Lenght", &NilAsEmpty<Lenght>::Call);
}

// useLog and IsWriteFile are read with load() and set by assignment inside lambdas, so scripts
// work with plain booleans and never with the variables themselves.
void BindDebugger(lua::State& lua) {
  using namespace Debugger;
  using ScriptLogging::Line;
  lua.Enum<platform::LogKind>("LogKind");
  lua.Namespace("Debugger")
      .StaticProperty(
          "useLog", [] { return useLog.load(); }, [](bool on) { useLog = on; })
      .StaticProperty(
          "IsWriteFile", [] { return IsWriteFile.load(); }, [](bool on) { IsWriteFile = on; })
      .StaticProperty("logger", &ScriptLogging::Logger, &ScriptLogging::SetLogger)
      .StaticProperty("DataPath", &DataPath)
      .Variable("threadStack", &threadStack)
      .Function("Log", [](LuaValue message, lua::Rest values) { Log(Line(message, values)); })
      .Function("LogWarning", [](LuaValue message, lua::Rest values) { LogWarning(Line(message, values)); })
      .Function("LogError", [](LuaValue message, lua::Rest values) { LogError(Line(message, values)); })
      .Function("LogException", &ScriptLogging::LogException)
      .Function("GetLogFormat", &GetLogFormat)
      .Function("createORwriteConfigFile", &createORwriteConfigFile);
}

}  // namespace

void BindFoundation(lua::State& lua) {
  BindStringTools(lua);
  BindDebugger(lua);

  // The managers have getters only: scripts can reach them through any Base object but cannot
  // replace them.
  lua.Class<Base>("Base")
      .Property("facade", &Base::facade)
      .Property("LuaManager", &Base::GetLuaManager)
      .Property("uiManager", &Base::uiManager)
      .Property("ResManager", &Base::ResManager)
      .Property("NetManager", &Base::NetManager)
      .Property("TimerManager", &Base::GetTimerManager)
      .Property("ThreadManager", &Base::GetThreadManager);
  // Adds no members; it lets classes that derive from Manager carry the properties of Base.
  lua.Class<Manager, Base>("Manager");
  // Scripts only pass the hub around; they send notes through Corvane.Util.
  lua.Class<AppFacade>("AppFacade");
}
