-- The end of a battle.
local Purse = require "Logic/Purse"
local Ui = require "Logic/Ui"

ResultPage = {}

local parts, stars, coins

-- No stars is a defeat, and three earn the whole reward.
function ResultPage.Open(starCount, reward)
  stars, coins = starCount, math.floor(reward * starCount / 3)
  Purse.Add(coins)
  Ui.OpenDialog("ResultPage")
end

function ResultPage.Awake(page)
  parts = Ui.Parts(page)
  local function Continue() Ui.OpenScreen("HomePage") end
  Ui.OnClick(parts.Continue, Continue)
  Ui.OnBack(page, Continue)
end

function ResultPage.OnShow()
  Ui.SetText(parts.Title, stars > 0 and "Victory" or "Defeat")
  Ui.SetText(parts.Reward, "+" .. coins)
  Ui.PlaySound(stars > 0 and "win" or "lose")
  for number, star in ipairs(parts.Stars:Children()) do
    local sprite = star:GetComponent(Sprite)
    sprite.IsGray, sprite.alpha = number > stars, number > stars and 0.3 or 1
    star.localScale = Vec3.zero
    ScaleTween.Begin(star, 0.2, Vec3.one).delay = 0.2 * number
  end
end
