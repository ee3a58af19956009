/*
 * Checks the Lua protobuf module against the real protoc compiler, which must be on the search
 * path. The fixture writes two schemas into a temporary folder, has protoc turn them into
 * descriptors, and loads those into Lua along with a sample hero. The same hero exists as protoc's
 * text form and as a Lua table, so encoding and decoding can each be compared with an independent
 * result. The two must be changed together.
 */
#include <cstdlib>

#include "platform/core/files.h"
#include "support/platform/engine_test.h"
#include "support/platform/lua_errors.h"

using namespace platform;
using testing::HasSubstr;

namespace {

constexpr std::string_view kOldSyntax = R"(
  syntax = "proto2";
  package game;
  enum Job { WARRIOR = 1; MAGE = 2; }
  message Hero {
    required int32 id = 1;
    optional string name = 2;
    optional int64 hp = 3;
    optional uint64 guid = 4;
    optional sint64 debt = 5;
    optional fixed32 flags = 6;
    optional float speed = 7;
    optional double rate = 8;
    optional bool alive = 9;
    optional bytes blob = 10;
    optional Job job = 11;
    repeated int32 attrs = 12 [packed = true];
    repeated Hero pets = 13;
    map<string, int32> items = 14;
    oneof target { int32 slot = 15; string tag = 16; }
  })";

// Imports the first schema, so one message mixes both syntaxes. Team has no package, which is why
// scripts call it plain "Team" but the hero "game.Hero".
constexpr std::string_view kNewSyntax = R"(
  syntax = "proto3";
  import "old.proto";
  message Team { int32 size = 1; string motto = 2; game.Hero leader = 3; repeated int64 ids = 4; })";

// Matches protoc's output to the letter: fields by number, map entries by key. Several values sit
// at the edge of their type, such as 2^64 - 1 in guid and 2^32 - 1 in flags. The false in alive is
// printed because an optional proto2 field remembers that it was set.
constexpr std::string_view kHeroText = R"(id: -7
name: "hero"
hp: 9007199254740992
guid: 18446744073709551615
debt: -9223372036854775807
flags: 4294967295
speed: 1.5
rate: 0.1
alive: false
blob: "\000\377"
job: MAGE
attrs: 1
attrs: 300
pets {
  id: 2
}
items {
  key: "axe"
  value: 1
}
items {
  key: "bow"
  value: 2
}
tag: "boss"
)";

class LuaProtobuf : public testing::Test {
 public:
  LuaProtobuf() {
    Files::Replace(folder / "old.proto", kOldSyntax);
    Files::Replace(folder / "new.proto", kNewSyntax);
    state.OpenProtobuf();
    // The imports are included because Team refers to a type from the other file.
    state.Globals().Set("descriptors", Protoc("--include_imports --descriptor_set_out=output", ""));
    // Integers that a double cannot hold exactly are given as strings. The inner pet lists its
    // empty attrs, pets and items because decoding creates those tables, and "same" compares keys
    // in both directions, so an extra one on either side counts.
    state.DoString(R"(
      pb = require 'pb'
      pb.load(descriptors)
      hero = {id = -7, name = 'hero', hp = 2^53, guid = '18446744073709551615', debt = '-9223372036854775807',
              flags = 4294967295, speed = 1.5, rate = 0.1, alive = false, blob = '\0\255', job = 2,
              attrs = {1, 300}, pets = {{id = 2, attrs = {}, pets = {}, items = {}}},
              items = {bow = 2, axe = 1}, tag = 'boss'}
      function same(a, b)
        if type(a) ~= 'table' or type(b) ~= 'table' then return a == b end
        for key in pairs(a) do if not same(a[key], b[key]) then return false end end
        for key in pairs(b) do if a[key] == nil then return false end end
        return true
      end)");
  }

  // Runs protoc inside the folder, where it finds the import by its bare name, and feeds it the
  // input as standard input. The options must direct the result to "output", the file read back
  // here.
  std::string Protoc(const std::string& options, std::string_view input) {
    Files::Replace(folder / "input", input);
    const std::string command = "cd '" + folder.Path().string() + "' && protoc new.proto <input " + options;
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return Files::Read(folder / "output").value_or("");
  }

  TempFolder folder;
  lua::State state;
};

TEST_F(LuaProtobuf, AgreesWithProtocBothWays) {
  const std::string encoded = state.DoString("return pb.encode('game.Hero', hero)").AsText();
  EXPECT_EQ(Protoc("--decode=game.Hero >output", encoded), kHeroText);

  // Map entries have no fixed order on the wire; the deterministic option sorts them, which makes
  // a comparison byte by byte possible.
  const std::string reference = Protoc("--encode=game.Hero --deterministic_output >output", kHeroText);
  EXPECT_EQ(encoded, reference);
  state.Globals().Set("bytes", reference);
  EXPECT_TRUE(state.DoString("return same(pb.decode('game.Hero', bytes), hero)").AsBool());
}

TEST_F(LuaProtobuf, FillsOnlyTheDefaultsThatTheWireLeavesOut) {
  // No bytes at all still yield the scalar defaults and an empty list, but no leader: an absent
  // message stays absent.
  EXPECT_TRUE(
      state.DoString("return same(pb.decode('Team', ''), {size = 0, motto = '', ids = {}})").AsBool());
  // Encoding accepts the name of an enumeration value, while decoding gives its number.
  EXPECT_EQ(
      state.DoString("return pb.decode('game.Hero', pb.encode('game.Hero', {id = 1, job = 'MAGE'})).job"),
      lua::Value(2));
}

TEST_F(LuaProtobuf, BadInputIsAScriptError) {
  // In the bytes 18, 5, "ab", 18 is 2 * 8 + 2: field 2, with a length to follow. The length says
  // 5, but two bytes remain. The hero that becomes its own pet would nest forever, so the encoder
  // must stop at a limit; it stays changed afterwards, and the later rows do not use it.
  const std::pair<const char*, const char*> cases[] = {
      {"pb.load('\\255')", "pb.load: not a descriptor set"},
      {"pb.encode('Nobody', {})", "unknown message type Nobody"},
      {"pb.encode('Team')", "pb.encode: argument 2: expected a table"},
      {"pb.encode('Team', {sise = 1})", "entry sise: Team has no such field"},
      {"pb.encode('Team', {leader = {id = 2^31}})", "entry leader: entry id: expected a number in"},
      {"pb.encode('Team', {leader = {}})", "lacks the required leader.id"},
      {"pb.encode('game.Hero', {id = 1, job = 3})", "expected a value of game.Job"},
      {"pb.encode('game.Hero', {id = 1, slot = 1, tag = 'x'})", "more than one field of game.Hero.target"},
      {"hero.pets[1] = hero pb.encode('game.Hero', hero)", "nested too deeply"},
      {"pb.decode('Team', '\\18\\5ab')", "pb.decode: the bytes are not a Team"},
      {"pb.decode('game.Hero', '')", "lacks the required id"},
  };
  for (const auto& [source, message] : cases) EXPECT_THAT(ScriptErrorOf(state, source), HasSubstr(message));
}

}  // namespace
