-- The idle battle: the same wave jumps in for ever.
local Control = require "Battle/Control"
local Units = require "Battle/Units"
local Send = Corvane.Util.SendNotification

local Idle = Control.New("ExploreCtrl", 1, "arena")

local COINS_PER_WAVE, WAVES_PER_BOX = 120, 3
local waves, boxShown

function Idle.StartFight()
  waves, boxShown = 0, false
  Idle.Fight {
    IsHook = true,
    AtkFightUnitInfos = Units.Team(),
    DefFightUnitInfos = {Units.Node {standing = {}, middle = {{"slime", "goblin", "slime", "shaman"}}}},
  }
end

local function ShowBox()
  if boxShown then return end
  boxShown = true
  Send("hook_battle_idle_box_show", true)
end

local UpdateGameState = Idle.UpdateGameState

function Idle.UpdateGameState(name)
  UpdateGameState(name)
  if name ~= "HOOKJUMPREPEAT" then return end
  Send("p_fight_init_hook_update", {AtkFightUnitInfos = Units.Team()}) -- heals and revives the team
  Control.Tell("OnCoins", COINS_PER_WAVE)
  if waves % WAVES_PER_BOX == 0 then ShowBox() end
  waves = waves + 1
end

IdleEventDataParse = {}

function IdleEventDataParse.IdleBoxOperFormBattle()
  boxShown = false
  Control.Tell("OnBoxOpened")
end

return Idle
