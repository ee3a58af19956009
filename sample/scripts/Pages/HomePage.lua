-- The home screen, over the idle battle.
local Battle = require "Battle/Battle"
local Purse = require "Logic/Purse"
local Ui = require "Logic/Ui"

HomePage = {}

local CHEST_COINS = 500
local parts
local view = {}

local function Earn(amount)
  Purse.Add(amount)
  Ui.SetText(parts.Coins, Purse.Coins())
end

function HomePage.Awake(page)
  parts = Ui.Parts(page)
  Ui.OnClick(parts.Story, function() BattlePage.Open("story") end)
  Ui.OnClick(parts.Defence, function() BattlePage.Open("defence") end)
  Ui.OnClick(parts.Country, function() Ui.OpenScreen("CountryPage") end)
  Ui.OnClick(parts.Chronicle, function() Ui.OpenDialog("ChroniclePage") end)
  Ui.OnClick(parts.Settings, function() Ui.OpenDialog("SettingsPage") end)
end

function HomePage.OnPreShow() Battle.Enter("idle", view) end

function HomePage.OnShow()
  Ui.SetText(parts.Coins, Purse.Coins())
  AudioManager.Instance:PlayBackgroundMusic("bgm_main", "music", 1)
end

function view.OnStart() Ui.Reveal(parts.HomePage) end

view.OnCoins = Earn

function view.OnBoxOpened()
  Earn(CHEST_COINS)
  Ui.Toast(("The chest held [ffc94d]%d coins[-]!"):format(CHEST_COINS))
end
