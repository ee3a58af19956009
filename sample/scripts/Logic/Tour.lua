-- Plays every mode by itself and prints each outcome, for the user "tour": ./run --set UserId=tour
local Purse = require "Logic/Purse"
local Ui = require "Logic/Ui"

local PATIENCE = 120 -- seconds

local function Await(what, condition)
  local deadline = Clock.realTime + PATIENCE
  while not condition() do
    assert(Clock.realTime < deadline, "the tour waited in vain for " .. what)
    Routine.NextFrame()
  end
end

-- A node of a page that is on screen, or nil.
local function Find(pageName, name)
  local ui = LuaHelper.GetUIManager()
  local page = ui.Normal_Trans:Find(pageName) or ui.PopUp_Trans:Find(pageName)
  return page and page.activeSelf and Ui.Parts(page)[name] or nil
end

local function TextOf(pageName, name) return Find(pageName, name):GetComponent(Label).text end

-- Whether a finger could touch the node now.
local function CanTouch(node)
  local ui = LuaHelper.GetUIManager()
  return node and ui.UILockCount == 0 and EventCamera.Pick(ui.uiCamera:WorldToScreenPoint(node.position)) == node
end

local function Reach(pageName, name)
  Routine.WaitRealTime(0.5)
  Await(pageName .. "." .. name, function() return CanTouch(Find(pageName, name)) end)
  return Find(pageName, name)
end

local function Press(pageName, name)
  Reach(pageName, name)
  Ui.actions[pageName .. "." .. name]()
end

-- The back key, once the page on top takes input; GameManager.QuitGame is what the key calls.
local function Back(pageName, name)
  Reach(pageName, name)
  GameManager.QuitGame()
end

local function Result(mode, leave)
  Reach("ResultPage", "Continue")
  print(("%s: %s, %s coins"):format(mode, TextOf("ResultPage", "Title"), TextOf("ResultPage", "Reward")))
  leave = leave or Press
  leave("ResultPage", "Continue")
end

local function Idle()
  local before = Purse.Coins()
  Await("coins", function() return Purse.Coins() > before end)
  print(("idle: a wave beaten, +%d coins"):format(Purse.Coins() - before))
end

local function Story()
  Press("HomePage", "Story")
  Back("BattlePage", "Leave")
  Back("PausePage", "Resume")
  for _, button in ipairs {"Auto", "Speed", "Speed"} do Press("BattlePage", button) end
  Result("story")
end

local function Retreat()
  Press("HomePage", "Story")
  Press("BattlePage", "Leave")
  Press("PausePage", "Retreat")
  Result("retreat", Back)
end

local function Defence()
  Press("HomePage", "Defence")
  for _, button in ipairs {"Auto", "Speed", "Speed"} do Press("BattlePage", button) end
  Routine.WaitRealTime(2)
  for _, item in ipairs {"frost", "heal"} do Press("BattlePage", item) end
  Result("defence")
end

local function Country()
  Press("HomePage", "Country")
  Press("CountryPage", "Attack")
  Await("the tower's fall", function()
    if CanTouch(Find("CountryPage", "AttackTen")) then Ui.actions["CountryPage.AttackTen"]() end
    return Find("ResultPage", "Continue")
  end)
  for _, node in ipairs(Scenes.FindNode("Gate"):Tree()) do
    assert(node.name ~= "Roof" or node.position.y < 2, "the result shows over a standing tower")
  end
  Result("country")
end

local function Chronicle()
  Press("HomePage", "Chronicle")
  Reach("ChroniclePage", "Back")
  Find("ChroniclePage", "List"):GetComponent(ScrollView):ResetLastPosition()
  local rows, last = Find("ChroniclePage", "Rows"):Children(), 0
  for _, row in ipairs(rows) do last = math.max(last, tonumber(row.name)) end
  print(("chronicle: scrolled to day %d with %d rows"):format(last, #rows))
  Back("ChroniclePage", "Back")
end

local function Settings()
  Press("HomePage", "Settings")
  local heard = {}
  for i = 1, 2 do
    local toggle = Reach("SettingsPage", "Music"):GetComponent(Toggle)
    toggle.value = not toggle.value
    heard[i] = AudioManager.Instance.isPlayBGM and "on" or "off"
  end
  print("settings: music " .. table.concat(heard, ", then "))
  Press("SettingsPage", "Done")
end

local function Quit()
  Back("HomePage", "Story")
  Back("QuitPage", "Stay")
  Back("HomePage", "Story")
  Reach("QuitPage", "Quit")
  print(("quit: %d coins in the purse"):format(Purse.Coins()))
  Press("QuitPage", "Quit")
end

return function()
  for _, stop in ipairs {Idle, Story, Retreat, Defence, Country, Chronicle, Settings, Quit} do
    local ok, fault = pcall(stop)
    if not ok then
      Application.Quit() -- nobody else is there to end the run
      error(fault, 0)
    end
  end
end
