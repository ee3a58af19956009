-- A year of entries in a recycled list. "#G" begins green, and "<name>" is a sprite of the atlas.
-- Rich text wraps at any character, so the entries break their own lines.
local Ui = require "Logic/Ui"

ChroniclePage = {}

local DAYS = 365
local ENTRIES = {
  {face = "knight", text = "The knight held the bridge alone.\n<star> #GNobody was hurt."},
  {face = "mage", text = "法师召来[ff9a4d]陨石[-]，山谷亮如白昼。<wow>\n三只哥布林落荒而逃。"},
  {face = "archer", text = "The archer won [ffc94d]120[-] <coin> at the fair\nand bought everyone supper."},
  {face = "priest", text = "A [7fe0ff]spring rain[-] fell on the camp.\n<heart> #GAll wounds are healed."},
  {face = "boss", text = "The [ff7a6b]demon[-] was seen on the road!\n魔王出现了，请勇士们小心。"},
  {face = "berserker", text = "The berserker broke another axe.\n铁匠说：[ffc94d]又是你！[-]<smile>"},
  {face = "knight", text = "[c9a6ff]千里之行，始于足下。[-]<star>\nA long road begins with one step."},
}

local parts

-- The grid names a row after its place in the list.
local function Fill(row)
  local day = tonumber(row.name)
  local entry = ENTRIES[(day - 1) % #ENTRIES + 1]
  Ui.SetIcon(row:Find("Face"), "head", entry.face)
  Ui.SetText(row:Find("Day"), "Day " .. day)
  Ui.SetText(row:Find("Text"), entry.text)
end

function ChroniclePage.Awake(page)
  parts = Ui.Parts(page)
  Ui.OnClick(parts.Back, Ui.CloseDialog)
  Ui.OnBack(page, Ui.CloseDialog)
end

function ChroniclePage.OnShow()
  parts.Rows:GetComponent(UIBetterGrid):InitGridView(parts.Row, Fill, DAYS, true, false)
end
