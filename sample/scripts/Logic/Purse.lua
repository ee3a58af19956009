-- The player's coins, which are kept from one run to the next.
local Purse = {}

function Purse.Coins() return Corvane.Util.GetInt("coins", 0) end

function Purse.Add(amount) Corvane.Util.SetInt("coins", Purse.Coins() + amount) end

return Purse
