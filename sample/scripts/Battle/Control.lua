-- What the control modules have in common. The battle calls a module's functions by name, and they pass
-- the news on to `Control.view`, the page that shows the battle.
local Commander = require "Battle/Commander"
local Units = require "Battle/Units"

local Control = {view = {}, state = nil}

local DEFENDERS = 2

function Control.Tell(event, ...)
  if Control.view[event] then Control.view[event](...) end
end

local shared = {}

function shared.UpdateGameState(name)
  Control.state = name
  if name ~= "FIGHT" then Commander.StopAiming() end
  Control.Tell("OnState", name)
end

function shared.UpdateBattleNode(index, count) Control.Tell("OnNode", index + 1, count) end
function shared.BossWarnShow() Control.Tell("OnBossWarning", true) end
function shared.CloseBossWarnShow() Control.Tell("OnBossWarning", false) end
function shared.ToggleBossHpBar(shown) Control.Tell("OnBossBar", shown) end
function shared.UpdateBossHp(fill) Control.Tell("OnBossHp", fill) end
function shared.EndRoundFight(loser) Control.Tell("OnEnd", loser == DEFENDERS) end

local function SetHeroAlive(guid, alive)
  Commander.SetAlive(Units.HeroSlot(guid), alive)
  Control.Tell("OnHero", Units.HeroSlot(guid), alive)
end

function shared.UpdateSkillUnitDeath(guid) SetHeroAlive(guid, false) end
function shared.UpdateSkillUnitRevive(guid) SetHeroAlive(guid, true) end

-- The name of a skill icon's node ends in its slot.
local function SlotOf(icon) return tonumber(icon.name:match("%d+$")) end

function shared.OnDragDropMove(icon, aims)
  if aims and Control.state == "FIGHT" then Commander.Select(SlotOf(icon)) else Commander.StopAiming() end
end

function shared.OnDragDropRelease(icon, aims)
  if aims then Commander.Cast(SlotOf(icon)) end
  Commander.StopAiming()
end

-- Makes the global control module `name` for a row of config/client_scene_resource.xml.
function Control.New(name, sceneId, sceneName)
  local module = {sceneId = sceneId, sceneName = sceneName}
  for key, value in pairs(shared) do module[key] = value end

  function module.Begin() Corvane.Util.SendNotification("p_fight_init", name) end

  -- Answers StartFight with a fight table, after adding the keys that are the same in every battle.
  function module.Fight(fight)
    fight.CtrlModule, fight.SceneId, fight.IsAuto = name, sceneId, Commander.auto
    fight.IdleMinInterval, fight.HookCameraEnable = 0.5, true
    Corvane.Util.SendNotification("p_fight_start_fsm", fight)
  end

  _G[name] = module
  return module
end

-- A game sends the battle report to its server, batch by batch. The sample has none.
BattleDataParser = {FightEvents = {}}

function BattleDataParser.SendFightEventsRequst(report) end

return Control
