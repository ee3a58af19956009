-- The defence battle: the team and its crystal hold a pass against wave after wave.
local Control = require "Battle/Control"
local Units = require "Battle/Units"

local Defence = Control.New("DefenceCtrl", 3, "snow_pass")

local TRIGGER_TYPE, CRYSTAL_PLACE = 10, 7

-- Behaviour 1 puts the rows of config/client_buff.xml on the team, and 0 on the monsters.
local items = {
  heal = {behaviorType = 1, buffIds = {40}},
  frost = {behaviorType = 0, buffIds = {41}},
}

function Defence.StartFight()
  local team = Units.Team()
  table.insert(team, Units.Make("crystal", CRYSTAL_PLACE))
  Defence.Fight {
    TriggerType = TRIGGER_TYPE,
    AtkFightUnitInfos = team,
    DefFightUnitInfos = {
      Units.Node {
        standing = {[0] = "goblin", "goblin", "goblin"},
        middle = {
          {"goblin", "slime", "goblin", "slime"},
          {"slime", "shaman", "slime", "shaman"},
          {"brute", "brute", "brute"},
        },
      },
    },
  }
end

function Defence.UseItem(name) Corvane.Util.SendNotification("use_defence_item", items[name]) end

return Defence
