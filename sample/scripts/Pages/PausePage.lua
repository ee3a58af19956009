-- Battle time stands still while this dialog is open.
local Battle = require "Battle/Battle"
local Ui = require "Logic/Ui"

PausePage = {}

function PausePage.Awake(page)
  local parts = Ui.Parts(page)
  Ui.OnClick(parts.Resume, Ui.CloseDialog)
  Ui.OnBack(page, Ui.CloseDialog)
  Ui.OnClick(parts.Retreat, function()
    Ui.CloseDialog()
    Battle.GiveUp()
  end)
end

function PausePage.OnShow() Battle.Pause(true) end

function PausePage.Close() Battle.Pause(false) end
