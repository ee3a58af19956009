-- What the game calls when start-up is over, and on the back key.
local Ui = require "Logic/Ui"

-- A page's module is a global that is named like its template.
require "Pages/BattlePage"
require "Pages/ChroniclePage"
require "Pages/CountryPage"
require "Pages/HomePage"
require "Pages/PausePage"
require "Pages/QuitPage"
require "Pages/ResultPage"
require "Pages/SettingsPage"

GameManager = {}

PageViewToFixedUI = {} -- the sample has no fixed page for others to share

function GameManager.OnInitOK()
  Corvane.Util.SendNotification("p_cancle_quit_game") -- a back key pressed during start-up has had no answer
  if AppConst.UserId == "tour" then Routine.Start(require "Logic/Tour") end
  LuaHelper.GetResManager():LoadCommonRes(function() Ui.OpenScreen("HomePage") end)
end

-- The back key. It is silent after each press until this note, so it is armed again at once.
function GameManager.QuitGame()
  Corvane.Util.SendNotification("p_cancle_quit_game")
  Ui.Back()
end
