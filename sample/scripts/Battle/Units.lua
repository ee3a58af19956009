-- The unit tables and fight tables that a game would get from its server.
local Units = {}

local HERO, MONSTER, BOSS, TOWER = 1, 4, 5, 6
local ANYWHERE = 9999999 -- the map index of a unit that jumps in from a hiding place

-- `id` is a row of config/client_role.xml or client_monster.xml, and `place` a point of the map.
Units.heroes = {
  {id = 101, type = HERO, place = 0, hp = 6000, attack = 150, defence = 60, skills = {1, 11, 21}, pet = 1, petSkill = 31},
  {id = 102, type = HERO, place = 2, hp = 4500, attack = 210, defence = 40, skills = {1, 12}, pet = 2, petSkill = 32},
  {id = 103, type = HERO, place = 3, hp = 3000, attack = 260, defence = 20, skills = {3, 14}, pet = 3, petSkill = 33},
  {id = 104, type = HERO, place = 5, hp = 3000, attack = 200, defence = 20, skills = {2, 15}, pet = 4, petSkill = 34},
  {id = 105, type = HERO, place = 4, hp = 3200, attack = 160, defence = 20, skills = {4, 16, 22}, pet = 5, petSkill = 35},
}

local kinds = {
  goblin = {id = 201, type = MONSTER, hp = 1500, attack = 170, defence = 20, skills = {1}},
  shaman = {id = 202, type = MONSTER, hp = 1200, attack = 170, defence = 10, skills = {5}},
  slime = {id = 203, type = MONSTER, hp = 800, attack = 120, defence = 0, skills = {1}},
  brute = {id = 204, type = MONSTER, hp = 3200, attack = 260, defence = 50, skills = {1}},
  demon = {id = 301, type = BOSS, hp = 15000, attack = 420, defence = 50, skills = {6, 17}},
  crystal = {id = 501, type = TOWER, hp = 8000, attack = 200, defence = 60, skills = {4}},
}

local function UnitTable(kind, guid, place)
  local attrs, skills = {}, {}
  for i = 1, 31 do attrs[i] = 0 end
  attrs[3], attrs[4], attrs[5] = kind.attack, kind.defence, kind.defence
  attrs[6], attrs[7], attrs[8] = 1000, 30, 150 -- hit, dodge and critical, per mille
  for i, id in ipairs(kind.skills) do skills[2 * i - 1], skills[2 * i] = id, 1 end
  return {
    guid = guid, unitType = kind.type, id = kind.id, level = 1, mapIndex = place,
    param1 = kind.hp, param2 = kind.hp, attrs = attrs, skills = skills,
    petId = kind.pet, petLevel = 1, petSkill = {id = kind.petSkill, level = 1},
  }
end

function Units.HeroGuid(slot) return "1_" .. slot end

function Units.HeroSlot(guid) return tonumber(guid:match("^1_(%d+)$")) end

function Units.Team()
  local team = {}
  for slot, hero in ipairs(Units.heroes) do team[slot] = UnitTable(hero, Units.HeroGuid(slot), hero.place) end
  return team
end

local serial = 0

-- A unit that is no hero. Without a place it hides.
function Units.Make(name, place)
  serial = serial + 1
  return UnitTable(kinds[name], "2_" .. serial, place or ANYWHERE)
end

local function Waves(waves)
  local result = {}
  for i, names in ipairs(waves or {}) do
    result[i] = {}
    for j, name in ipairs(names) do result[i][j] = Units.Make(name) end
  end
  return result
end

-- A battle node. `standing` names the monster on each point of the map. The waves `before` jump in while
-- the heroes walk up, and the waves `middle` during the fight.
function Units.Node(node)
  local normal = {}
  for place = 0, 8 do
    if node.standing[place] then table.insert(normal, Units.Make(node.standing[place], place)) end
  end
  return {normal = normal, before = Waves(node.before), middle = Waves(node.middle)}
end

return Units
