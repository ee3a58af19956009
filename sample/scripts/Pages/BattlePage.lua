-- The screen of a story or defence battle.
local Battle = require "Battle/Battle"
local Ui = require "Logic/Ui"

BattlePage = {}

local MODES = {
  story = {title = "The Autumn Road", status = "Stage %d of %d", reward = 1000},
  defence = {title = "The Snow Pass", status = "Hold the pass", reward = 600},
}
local SLOTS = {
  {hero = "knight", skill = "thunder"},
  {hero = "berserker", skill = "flame"},
  {hero = "mage", skill = "meteor"},
  {hero = "archer", skill = "golem"},
  {hero = "priest", skill = "rain"},
}
local AIMING = 1
local LIT, UNLIT = Color.FromHex("3fbf7f"), Color.FromHex("4a5a96")

local parts, slots, mode, speed, auto, fighting, fallen
local view = {}

function BattlePage.Open(name)
  mode = name
  Ui.OpenScreen("BattlePage")
end

local function SetSpeed(rate)
  speed = rate
  Battle.SetSpeed(rate)
  Ui.SetText(parts.Speed, "×" .. rate)
end

local function SetAuto(on)
  auto = on
  Battle.SetAuto(on)
  parts.Auto:GetComponent(Sprite).color = on and LIT or UNLIT
  Ui.SetText(parts.Hint, on and "The skills cast themselves" or "Drag a skill onto the field")
end

local function SetUpSlot(number)
  local slot = Ui.Parts(parts["Slot" .. number])
  slot.Skill.name = "Skill" .. number -- the battle tells the icons apart by this
  slot.drag, slot.cooldown = slot.Skill:GetComponent(SkillUIDragItem), slot.Cooldown:GetComponent(Sprite)
  Ui.SetIcon(slot.Skill, "skill", SLOTS[number].skill)
  Ui.SetIcon(slot.Hero, "head", SLOTS[number].hero)
  Ui.SetText(slot.Name, Battle.skills[number].name)
  return slot
end

-- An item can be used once in each battle.
local function SetUpItem(button)
  Ui.SetIcon(button, "skill", button.name)
  Ui.OnClick(button, function()
    Battle.UseItem(button.name)
    button:SetActive(false)
  end)
end

local function UpdateSlots()
  for number, slot in ipairs(slots) do
    local charge = Battle.Charge(number)
    local ready = charge == 1 and fighting and not auto
    slot.cooldown.fillAmount = 1 - charge
    slot.Ready:SetActive(ready)
    if not ready then slot.drag:RoundOverDragEnd() end
    slot.drag.interactable = ready
    local scale = slot.drag.state == AIMING and 0.5 or 1 -- so that the target shows
    -- Only on a change: each vector made here is garbage for the collector.
    if scale ~= slot.scale then
      slot.scale = scale
      slot.Skill.localScale = Vec3.one * scale
    end
  end
end

function BattlePage.Awake(page)
  parts, slots = Ui.Parts(page), {}
  for number in ipairs(SLOTS) do slots[number] = SetUpSlot(number) end
  for _, button in ipairs(parts.Items:Children()) do SetUpItem(button) end
  Ui.SetIcon(parts.BossFace, "head", "boss")
  local function Leave() Ui.OpenDialog("PausePage") end
  Ui.OnClick(parts.Leave, Leave)
  Ui.OnBack(page, Leave)
  Ui.OnClick(parts.Speed, function() SetSpeed(speed % 3 + 1) end)
  Ui.OnClick(parts.Auto, function() SetAuto(not auto) end)
end

function BattlePage.OnPreShow() Battle.Enter(mode, view) end

function BattlePage.OnShow()
  fighting, fallen = false, 0
  SetSpeed(1)
  SetAuto(false)
  Ui.SetText(parts.Title, MODES[mode].title)
  view.OnNode(1, 1)
  parts.Boss:SetActive(false)
  parts.Warning:SetActive(false)
  for _, button in ipairs(parts.Items:Children()) do button:SetActive(mode == "defence") end
  for number in ipairs(slots) do slots[number].Hero:GetComponent(Picture).alpha = 1 end
  UpdateBeat:Add(UpdateSlots)
end

function BattlePage.Close() UpdateBeat:Remove(UpdateSlots) end

function view.OnStart() Ui.Reveal(parts.BattlePage) end

function view.OnState(name) fighting = name == "FIGHT" end

function view.OnNode(number, count) Ui.SetText(parts.Status, MODES[mode].status:format(number, count)) end

function view.OnBossWarning(shown) parts.Warning:SetActive(shown) end

function view.OnBossHp(fill) parts.BossHp:GetComponent(Slider).value = fill end

function view.OnBossBar(shown)
  parts.Boss:SetActive(shown)
  view.OnBossHp(1)
end

function view.OnHero(number, alive)
  fallen = fallen + (alive and -1 or 1)
  slots[number].Hero:GetComponent(Picture).alpha = alive and 1 or 0.3
end

function view.OnEnd(won) ResultPage.Open(won and math.max(1, 3 - fallen) or 0, MODES[mode].reward) end
