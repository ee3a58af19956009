-- The story battle: three nodes along a road, and the boss at the last.
local Control = require "Battle/Control"
local Units = require "Battle/Units"

local Story = Control.New("StoryCtrl", 2, "autumn_road")

function Story.StartFight()
  Story.Fight {
    AtkFightUnitInfos = Units.Team(),
    DefFightUnitInfos = {
      Units.Node {standing = {[0] = "goblin", "slime", "goblin", [4] = "shaman"}},
      Units.Node {standing = {[0] = "brute", [2] = "brute", [4] = "shaman"}, before = {{"goblin", "goblin"}}},
      Units.Node {standing = {[1] = "demon", [3] = "shaman", [5] = "shaman"}, middle = {{"slime", "slime"}}},
    },
  }
end

return Story
