-- What every page needs.
local Ui = {}

local function Manager() return LuaHelper.GetUIManager() end

local function Open(name, form, mode, mask, show)
  Manager():OpenUI("Pages/" .. name, form, mode, mask, show, UI3dCameraShowType.None)
end

-- A screen replaces every other page, but only when it calls Reveal: its scene has to load first.
function Ui.OpenScreen(name)
  Open(name, UIFormType.Normal, UIFormShowMode.DestoryOther, UIFormLucenyType.Pentrate, UIFormShowType.LuaNotiShow)
end

function Ui.Reveal(page) page:GetComponent(PageBehaviour):OnShow() end

-- A dialog lies over the other pages, which are shaded.
function Ui.OpenDialog(name)
  Open(name, UIFormType.PopUp, UIFormShowMode.ReverseChange, UIFormLucenyType.ImPenetrable, UIFormShowType.AutoShow)
end

function Ui.CloseDialog() Manager():CloseUI() end

function Ui.Toast(text) Manager():showToast(text) end

-- The nodes of a tree by their names.
function Ui.Parts(top)
  local parts = {}
  for _, node in ipairs(top:Tree(true)) do parts[node.name] = node end
  return parts
end

function Ui.SetText(node, text) node:GetComponentInChildren(Label, true).text = text end

-- `kind` is "head" or "skill".
function Ui.SetIcon(node, kind, name)
  local texture = LuaHelper.GetResManager():GetSharedSmallIcon("common_icon_" .. kind, name)
  node:GetComponentInChildren(Picture, true).mainTexture = texture
end

function Ui.PlaySound(name) AudioManager.Instance:PlayOneShotMusic("UI/" .. name, "ui") end

-- What the back key does on each page, by the page's name. On a page without, it asks to leave the game.
Ui.backs = {}

function Ui.OnBack(page, action) Ui.backs[page.name] = action end

-- The back key acts on the page on top, and not while a page or a scene is on its way.
function Ui.Back()
  local manager = Manager()
  if manager.UILockCount > 0 then return end
  local open = manager.Open_UI_Name_List
  local top = open[#open]
  local back = top and Ui.backs[top:match("[^/]+$")]
  if back then back() else Ui.OpenDialog("QuitPage") end
end

-- What each button does, as "Page.Button", so that the tour can press it.
Ui.actions = {}

function Ui.OnClick(button, action)
  Ui.actions[button:GetComponentInParents(PageBehaviour).name .. "." .. button.name] = action
  EventListener.Get(button).onClick = function()
    Ui.PlaySound("dianji")
    action()
  end
end

return Ui
