-- The two sound switches. The sound service stores them.
local Ui = require "Logic/Ui"

SettingsPage = {}

local function Bind(node, setting)
  local toggle = node:GetComponent(Toggle)
  toggle.value = AudioManager.Instance[setting]
  toggle.onChange = function(on) AudioManager.Instance[setting] = on end
end

function SettingsPage.Awake(page)
  local parts = Ui.Parts(page)
  Bind(parts.Music, "isPlayBGM")
  Bind(parts.Effects, "isPlayEffectSound")
  Ui.SetText(parts.Version, "Version " .. AppConst.packageVersion)
  Ui.OnClick(parts.Done, Ui.CloseDialog)
  Ui.OnBack(page, Ui.CloseDialog)
end
