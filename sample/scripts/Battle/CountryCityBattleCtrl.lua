-- The country city battle. The view is only a show; this module stands in for the server that counts.
local Control = require "Battle/Control"
local Send = Corvane.Util.SendNotification

local Country = {sceneId = 4, sceneName = "city_gate"}
CountryCityBattleCtrl = Country

local ATTACKERS, ONCE, TEN_TIMES = 1, 1, 2
local DAMAGE, GATE_HP, BLAST_SECONDS = 500, 12000, 9
local FALL_SECONDS = 1.2
local gateHp = 0

-- Both sides draw their looks from the same table, so the defenders get a red ring.
local function MarkDefenders()
  local pages, side = LuaHelper.GetPageManager(), nil
  Routine.Until(function()
    side = Scenes.FindNode("Defencer")
    return side and side.childCount > 0
  end)
  for _, unit in ipairs(side:Children()) do
    pages:LoadUIPrefabClone("Battle/effect_xuanzhong_difang", unit, function(ring) pages:addChildToParent(unit, ring) end)
  end
end

-- The towers of the gate topple to either side, its door and banner fall flat, and its shield goes out.
local function Fall()
  for _, node in ipairs(Scenes.FindNode("Country"):Tree()) do
    if node.name == "Dome" or node.name == "Rim" then node:SetActive(false) end
  end
  for _, part in ipairs(Scenes.FindNode("Gate"):Children()) do
    local at = part.localPosition
    if part.name == "tower" then
      RotationTween.Begin(part, FALL_SECONDS, Vec3(-20, 0, at.x < 0 and 80 or -80))
    elseif part.name == "Door" or part.name == "Banner" then
      RotationTween.Begin(part, FALL_SECONDS, Vec3(-90, 0, 0))
      PositionTween.Begin(part, FALL_SECONDS, Vec3(at.x, 0.1, at.z - at.y))
    end
  end
  Routine.WaitRealTime(FALL_SECONDS + 0.5)
end

function Country.Begin()
  gateHp = GATE_HP
  Send("country_p_fight_init", {
    [0] = Country.sceneId,
    [1] = {"You", "[C0E4FF]Ada[-]", "[C0E4FF]Bram[-]", "[C0E4FF]Cleo[-]", "[C0E4FF]Dirk[-]"},
    [2] = {"[FFC0B0]Guard[-]", "[FFC0B0]Guard[-]", "[FFC0B0]Captain[-]", "[FFC0B0]Warden[-]"},
    [3] = ATTACKERS,
    [4] = DAMAGE,
    [5] = BLAST_SECONDS,
  })
  Routine.Start(MarkDefenders)
end

function Country.Attack(tenTimes)
  if gateHp > 0 then Send("country_p_attack", tenTimes and TEN_TIMES or ONCE) end
end

function Country.CSAttackRequst(attackType)
  local damage = attackType == TEN_TIMES and 10 * DAMAGE or DAMAGE
  gateHp = math.max(0, gateHp - damage)
  Control.Tell("OnCountryAttack", damage, gateHp / GATE_HP)
  if gateHp > 0 then return end
  local view = Control.view
  Routine.Start(function()
    Fall()
    -- Unless the player has left meanwhile, or come back to a new gate.
    if Control.view == view and gateHp == 0 then Control.Tell("OnEnd", true) end
  end)
end

return Country
