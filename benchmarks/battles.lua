-- Drives the sample game's own pages and battles for the benchmarks.
local Battle = require "Battle/Battle"
local Control = require "Battle/Control"
local Purse = require "Logic/Purse"
local Ui = require "Logic/Ui"
local Units = require "Battle/Units"

Battles = {Coins = Purse.Coins}

function Battles.LiveBytes()
  collectgarbage()
  return collectgarbage("count") * 1024
end

-- Garbage and all, without a collection.
function Battles.HeapBytes() return collectgarbage("count") * 1024 end

function Battles.IsFighting() return Control.state == "FIGHT" end

-- `mode` is "idle", "story" or "defence".
function Battles.Enter(mode)
  Control.state = nil
  if mode == "idle" then Ui.OpenScreen("HomePage") else BattlePage.Open(mode) end
end

function Battles.CastSkillsAutomatically() Battle.SetAuto(true) end

local FOES = {"goblin", "brute", "slime", "goblin", "shaman"}

-- Nobody falls, so that every measured frame has all its units.
local function Tough(unit)
  unit.param1, unit.param2 = 1000 * unit.param1, 1000 * unit.param2
  return unit
end

-- Enters a story battle in the arena with copies of the sample's team, and twice as many monsters.
function Battles.EnterLongFight(teams)
  local heroes, monsters = {}, {}
  for _ = 1, teams do
    for _, hero in ipairs(Units.Team()) do
      hero.guid, hero.mapIndex = Units.HeroGuid(#heroes + 1), #heroes
      table.insert(heroes, Tough(hero))
    end
  end
  for i = 1, 2 * #heroes do monsters[i] = Tough(Units.Make(FOES[i % #FOES + 1], i - 1)) end

  StoryCtrl.sceneName = "arena"
  function StoryCtrl.StartFight()
    StoryCtrl.Fight {
      AtkFightUnitInfos = heroes,
      DefFightUnitInfos = {{normal = monsters, before = {}, middle = {}}},
    }
  end
  Battles.Enter("story")
end
