-- The first script. Start-up goes on in Logic/GameManager.lua.
function Main()
  print("Velquorin " .. AppConst.packageVersion)
end

-- Native code asks for its tables here.
function CreateNewTable() return {} end
