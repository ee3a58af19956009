-- All that the pages need of the battles.
--
-- A page hands Enter a `view`, a table with any of these functions:
--   OnStart()                  the scene is there
--   OnState(name)              the battle has entered a game state
--   OnNode(number, count)      the heroes set out for a node, counted from 1
--   OnBossWarning(shown), OnBossBar(shown), OnBossHp(fill)
--   OnHero(slot, alive)
--   OnEnd(won)
--   OnCoins(amount), OnBoxOpened()      in the idle battle
--   OnCountryAttack(damage, gateLeft)   in the country city battle; gateLeft falls from 1 to 0
local Commander = require "Battle/Commander"
local Control = require "Battle/Control"
local Send = Corvane.Util.SendNotification

local modes = {
  idle = require "Battle/ExploreCtrl",
  story = require "Battle/StoryCtrl",
  defence = require "Battle/DefenceCtrl",
  country = require "Battle/CountryCityBattleCtrl",
}

local Battle = {
  skills = Commander.skills,
  Charge = Commander.Charge,
  UseItem = modes.defence.UseItem,
  Attack = modes.country.Attack,
}

local running, speed, paused

-- Leaves the running battle for one of `modes`.
function Battle.Enter(name, view)
  local mode = modes[name]
  running, Control.view = nil, {}
  LuaHelper.GetPageManager():EnterFightScene(mode.sceneId, mode.sceneName, function()
    running, speed, paused = mode, 1, false
    Control.view, Control.state = view, nil
    Commander.Reset()
    mode.Begin()
    Control.Tell("OnStart")
  end)
end

function Battle.Pause(pause)
  paused = pause
  Send(pause and "battle_pause" or "battle_resume")
end

function Battle.SetSpeed(rate)
  speed = rate
  Send("battle_change_game_speed", rate)
end

-- In automatic mode each commander skill is cast as soon as it is ready.
function Battle.SetAuto(auto)
  Commander.StopAiming()
  Commander.auto = auto
  Send("battle_skill_isauto", auto)
end

function Battle.GiveUp() Send("battle_time_over") end

UpdateBeat:Add(function(seconds)
  if running and running ~= modes.idle and Control.state == "FIGHT" and not paused then
    Commander.Update(seconds * speed)
  end
end)

return Battle
