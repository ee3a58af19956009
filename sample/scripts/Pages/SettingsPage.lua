-- The two sound switches, which the sound service stores, and the version.
local Ui = require "Logic/Ui"

SettingsPage = {}

local parts

local function Bind(node, setting)
  local toggle = node:GetComponent(Toggle)
  toggle.value = AudioManager.Instance[setting]
  toggle.onChange = function(on) AudioManager.Instance[setting] = on end
end

-- The files that run are those of the data folder's list once start-up has extracted or updated any, and an
-- update raises its version above the package's.
local function RunningVersion()
  local found, list = pcall(Corvane.Util.GetFileText, Corvane.Util.DataPath .. "files.txt")
  return found and list:match("^[^\r\n|]+") or AppConst.packageVersion
end

function SettingsPage.Awake(page)
  parts = Ui.Parts(page)
  Bind(parts.Music, "isPlayBGM")
  Bind(parts.Effects, "isPlayEffectSound")
  Ui.OnClick(parts.Done, Ui.CloseDialog)
  Ui.OnBack(page, Ui.CloseDialog)
end

function SettingsPage.OnShow() Ui.SetText(parts.Version, "Version " .. RunningVersion()) end
