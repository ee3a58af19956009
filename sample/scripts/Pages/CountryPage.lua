-- The screen of the country city battle.
local Battle = require "Battle/Battle"
local Ui = require "Logic/Ui"

CountryPage = {}

local REWARD = 800
local parts
local view = {}

local function ShowGate(left, status)
  parts.TowerHp:GetComponent(Slider).value = left
  Ui.SetText(parts.Status, status)
end

function CountryPage.Awake(page)
  parts = Ui.Parts(page)
  local function Leave() Ui.OpenScreen("HomePage") end
  Ui.OnClick(parts.Leave, Leave)
  Ui.OnBack(page, Leave)
  Ui.OnClick(parts.Attack, function() Battle.Attack(false) end)
  Ui.OnClick(parts.AttackTen, function() Battle.Attack(true) end)
end

function CountryPage.OnPreShow() Battle.Enter("country", view) end

function CountryPage.OnShow()
  ShowGate(1, "Bring the tower down")
  AudioManager.Instance:PlayBackgroundMusic("bgm_stage", "music", 1)
end

function view.OnStart() Ui.Reveal(parts.CountryPage) end

function view.OnCountryAttack(damage, left) ShowGate(left, ("You dealt %d damage"):format(damage)) end

function view.OnEnd() ResultPage.Open(3, REWARD) end
