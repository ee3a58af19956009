-- The question that the back key asks.
local Ui = require "Logic/Ui"

QuitPage = {}

function QuitPage.Awake(page)
  local parts = Ui.Parts(page)
  Ui.OnClick(parts.Stay, Ui.CloseDialog)
  Ui.OnClick(parts.Quit, function() Corvane.Util.SendNotification("p_quit_game") end)
  Ui.OnBack(page, Ui.CloseDialog)
end
