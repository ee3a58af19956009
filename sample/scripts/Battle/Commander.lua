-- The five commander skills. The battle aims and plays them; their cooldowns are the scripts' business.
local Units = require "Battle/Units"
local Send = Corvane.Util.SendNotification

local Commander = {auto = false}

-- By hero slot. The rows are the heroes' `petSkill` in Units.lua.
Commander.skills = {
  {name = "Thunder", cooldown = 10}, -- aimed at one unit
  {name = "Flame wave", cooldown = 12}, -- aimed at a line
  {name = "Meteor", cooldown = 14}, -- aimed at an area
  {name = "Call golem", cooldown = 20}, -- aimed at a place to summon at
  {name = "Spring rain", cooldown = 18}, -- aimed at the whole team
}

local charge, fallen, aiming = {}, {}, nil

function Commander.Reset()
  fallen, aiming = {}, nil
  for slot in ipairs(Commander.skills) do charge[slot] = 0.7 end
end

-- From 0 to 1, which is ready.
function Commander.Charge(slot) return not fallen[slot] and charge[slot] or 0 end

function Commander.SetAlive(slot, alive)
  fallen[slot] = not alive
  if not alive then Commander.Cancel(slot) end
end

function Commander.Select(slot)
  if aiming or Commander.auto or Commander.Charge(slot) < 1 then return end
  aiming = slot
  Send("battle_god_skill_select", Units.HeroGuid(slot))
end

function Commander.Cancel(slot)
  if not aiming or aiming ~= slot then return end
  aiming = nil
  Send("battle_god_skill_cancel", Units.HeroGuid(slot))
end

function Commander.StopAiming() Commander.Cancel(aiming) end

local function Fire(note, slot)
  aiming, charge[slot] = nil, 0
  Send(note, Units.HeroGuid(slot))
  Corvane.Util.PlayPetSkillAnim(slot - 1)
end

function Commander.Cast(slot)
  if aiming == slot then Fire("battle_god_skill_cast", slot) end
end

-- Passes `seconds` of the fight.
function Commander.Update(seconds)
  for slot, skill in ipairs(Commander.skills) do
    charge[slot] = math.min(1, charge[slot] + seconds / skill.cooldown)
    if Commander.auto and Commander.Charge(slot) == 1 then Fire("battle_god_skill_auto_cast_atk", slot) end
  end
end

return Commander
