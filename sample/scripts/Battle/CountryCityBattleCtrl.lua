-- The country city battle. The view is only a show; this module stands in for the server that counts.
local Control = require "Battle/Control"
local Send = Corvane.Util.SendNotification

local Country = {sceneId = 4, sceneName = "city_gate"}
CountryCityBattleCtrl = Country

local ATTACKERS, ONCE, TEN_TIMES = 1, 1, 2
local DAMAGE, GATE_HP, BLAST_SECONDS = 500, 12000, 9
local gateHp

function Country.Begin()
  gateHp = GATE_HP
  Send("country_p_fight_init", {
    [0] = Country.sceneId,
    [1] = {"You", "[90C8FF]Ada[-]", "[90C8FF]Bram[-]", "[90C8FF]Cleo[-]", "[90C8FF]Dirk[-]"},
    [2] = {"[FF9080]Guard[-]", "[FF9080]Guard[-]", "[FF9080]Captain[-]", "[FF9080]Warden[-]"},
    [3] = ATTACKERS,
    [4] = DAMAGE,
    [5] = BLAST_SECONDS,
  })
end

function Country.Attack(tenTimes)
  if gateHp > 0 then Send("country_p_attack", tenTimes and TEN_TIMES or ONCE) end
end

function Country.CSAttackRequst(attackType)
  local damage = attackType == TEN_TIMES and 10 * DAMAGE or DAMAGE
  gateHp = math.max(0, gateHp - damage)
  Control.Tell("OnCountryAttack", damage, gateHp / GATE_HP)
  if gateHp == 0 then Control.Tell("OnEnd", true) end
end

return Country
