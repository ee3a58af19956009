/*
 * Exposes the widget system to Lua: the root, elements and panels, sprites and pictures with their
 * atlas, labels, and a namespace of tree and bounds helpers. BindWidgets runs three local helpers
 * and then adds the namespace. Entries bound as properties run a getter or setter on each access,
 * while fields are written directly into the object. Several script names lead to the same C++
 * functions, so a change to one of those functions affects more than one name.
 */
#include "bindings/bindings.h"
#include "platform/lua/binder.h"
#include "platform/render/font.h"
#include "platform/render/material.h"
#include "platform/widgets/atlas.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/root.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget_tools.h"

using namespace platform;

namespace {

void BindElements(lua::State& lua) {
  lua.Enum<RootFit>("RootFit");
  // The manual sizes and the fit mode are direct inputs, while viewSize and pixelSizeAdjustment
  // are computed by the root and can't be assigned.
  lua.Class<Root>("Root")
      .Field("manualWidth", &Root::manualWidth)
      .Field("manualHeight", &Root::manualHeight)
      .Field("fit", &Root::fit)
      .Property("viewSize", &Root::ViewSize)
      .Property("pixelSizeAdjustment", &Root::PixelSizeAdjustment);

  // Scripts set alpha, but finalAlpha has no setter and is only read. SetAnchor is narrowed by
  // Overload to the form with a target node and four integers; other forms can't be reached from
  // Lua.
  lua.Class<Element>("Element")
      .Property("alpha", &Element::Alpha, &Element::SetAlpha)
      .Property("finalAlpha", &Element::FinalAlpha)
      .Property("localRect", &Element::LocalRect)
      .Property("worldCorners",
                [](Element& element) {
                  // The result is kept in a local because begin and end must come from the same
                  // container; two separate calls could give iterators into different temporaries.
                  const Corners corners = element.WorldCorners();
                  // Round brackets pick the constructor that copies a range. Braces would deduce a
                  // vector holding the two iterators instead of the corners.
                  return std::vector(corners.begin(), corners.end());
                })
      .Method("BoundsIn", &Element::BoundsIn)
      .Method("SetAnchor",
              lua::Overload<Handle<Node>, int32_t, int32_t, int32_t, int32_t>(&Element::SetAnchor))
      .Method("UpdateAnchors", &Element::UpdateAnchors);

  lua.Enum<Pivot>("Pivot");
  // Both pivot names read through GetPivot but write through different setters, so they differ
  // only on assignment. The names color and colorNew are full synonyms with the same getter and
  // setter. Here renderQueue is read-only, unlike the panel's entry of that name.
  lua.Class<Widget, Element>("Widget")
      .Property("width", &Widget::Width, &Widget::SetWidth)
      .Property("height", &Widget::Height, &Widget::SetHeight)
      .Method("SetSize", &Widget::SetSize)
      .Property("pivot", &Widget::GetPivot, &Widget::SetPivot)
      .Property("rawPivot", &Widget::GetPivot, &Widget::SetRawPivot)
      .Property("depth", &Widget::Depth, &Widget::SetDepth)
      .Property("color", &Widget::GetColor, &Widget::SetColor)
      .Property("colorNew", &Widget::GetColor, &Widget::SetColor)
      .Field("fitsCollider", &Widget::fitsCollider)
      .Method("FitCollider", &Widget::FitCollider)
      .Property("panel", &Widget::GetPanel)
      .Property("renderQueue", &Widget::RenderQueue);

  lua.Enum<QueueMode>("QueueMode");
  // Clip size, centre and offset go through setters, while queueMode and renderQueue are plain
  // fields. The onClipMove entry is bound as an event rather than a field.
  lua.Class<Panel, Element>("Panel")
      .Property("depth", &Panel::Depth, &Panel::SetDepth)
      .Property("clipSize", &Panel::ClipSize, &Panel::SetClipSize)
      .Property("clipCenter", &Panel::ClipCenter, &Panel::SetClipCenter)
      .Property("clipOffset", &Panel::ClipOffset, &Panel::SetClipOffset)
      .Method("ScrollTo", &Panel::ScrollTo)
      .Method("Shows", &Panel::Shows)
      .Event("onClipMove", &Panel::onClipMove)
      .Field("queueMode", &Panel::queueMode)
      .Field("renderQueue", &Panel::renderQueue)
      .Property("drawCallCount", &Panel::DrawCallCount)
      .Property("container", &Panel::Container)
      .Method("addUISort", &Panel::addUISort)
      .Method("removeUISort", &Panel::removeUISort)
      .Method("updateUISort", &Panel::updateUISort);
}

void BindPictures(lua::State& lua) {
  // Both sprite materials are obtained through getters and can't be assigned, but graymaterial,
  // texture and pixelSize are open fields.
  lua.Class<Atlas>("Atlas")
      .Field("texture", &Atlas::texture)
      .Field("pixelSize", &Atlas::pixelSize)
      .Field("graymaterial", &Atlas::graymaterial)
      .Property("spriteMaterial", &Atlas::SpriteMaterial)
      .Property("graySpriteMaterial", &Atlas::GraySpriteMaterial)
      .Method("SetReplacement", &Atlas::SetReplacement)
      .Method("SpriteNames", &Atlas::SpriteNames);

  lua.Enum<SpriteType>("SpriteType");
  lua.Enum<FillDirection>("FillDirection");
  // The names fillAmount and fillAmountNew share one getter and one setter, so either can be used
  // with the same effect. Type, fill direction and inversion are written straight into the sprite,
  // while atlas, sprite name, fill amount and the grey state pass through setters.
  lua.Class<Sprite, Widget>("Sprite")
      .Property("atlas", &Sprite::GetAtlas, &Sprite::SetAtlas)
      .Property("spriteName", &Sprite::SpriteName, &Sprite::SetSpriteName)
      .Property("material", &Sprite::GetMaterial)
      .Field("type", &Sprite::type)
      .Field("fillDirection", &Sprite::fillDirection)
      .Field("invertFill", &Sprite::invertFill)
      .Property("fillAmount", &Sprite::FillAmount, &Sprite::SetFillAmount)
      .Property("fillAmountNew", &Sprite::FillAmount, &Sprite::SetFillAmount)
      .Property("IsGray", &Sprite::IsGray, &Sprite::SetIsGray)
      .Method("MakePixelPerfect", &Sprite::MakePixelPerfect)
      .Method("MakePixelPerfectOnlySize", &Sprite::MakePixelPerfectOnlySize);

  // A picture's material is an assignable field, unlike the sprite's, which has a getter only.
  lua.Class<Picture, Widget>("Picture")
      .Property("mainTexture", &Picture::MainTexture, &Picture::SetMainTexture)
      .Field("material", &Picture::material)
      .Field("uvRect", &Picture::uvRect);
}

void BindLabel(lua::State& lua) {
  lua.Enum<Overflow>("Overflow");
  lua.Enum<TextAlignment>("TextAlignment");
  lua.Enum<TextEffect>("TextEffect");
  // Reading text or ext_text returns the same Text value, but assigning them calls SetText or
  // SetExtText, so the two are not interchangeable for writing. Alignment, gradient and effect
  // settings are fields; font, size, spacing, overflow and line count go through setters.
  // PrepareMeasuring is wrapped so that it takes nothing from the script and returns nothing to
  // it.
  lua.Class<Label, Widget>("Label")
      .Property("text", &Label::Text, &Label::SetText)
      .Property("ext_text", &Label::Text, &Label::SetExtText)
      .Property("ext_lbl", &Label::Rewriter)
      .Property("isFind", &Label::HasSoughtRewriter)
      .Method("findUILabelExtension", &Label::findUILabelExtension)
      .Property("font", &Label::GetFont, &Label::SetFont)
      .Property("fontSize", &Label::FontSize, &Label::SetFontSize)
      .Property("spacing", &Label::Spacing, &Label::SetSpacing)
      .Property("overflow", &Label::GetOverflow, &Label::SetOverflow)
      .Property("maxLineCount", &Label::MaxLineCount, &Label::SetMaxLineCount)
      .Property("readsTags", &Label::ReadsTags, &Label::SetReadsTags)
      .Field("alignment", &Label::alignment)
      .Field("gradientTop", &Label::gradientTop)
      .Field("gradientBottom", &Label::gradientBottom)
      .Field("effect", &Label::effect)
      .Field("effectColor", &Label::effectColor)
      .Field("effectDistance", &Label::effectDistance)
      .Property("printedSize", &Label::PrintedSize)
      .Method("PrepareMeasuring", [](Label& label) { label.PrepareMeasuring(); })
      .Method("UrlAt", &Label::UrlAt);
}

}  // namespace

void BindWidgets(lua::State& lua) {
  BindElements(lua);
  BindPictures(lua);
  BindLabel(lua);

  // AddChild accepts either a node or a string as its second argument, and the type given decides
  // which C++ version runs. WidgetBounds likewise takes one node or two. Each overload is named
  // explicitly because the address of an overloaded function is ambiguous by itself.
  lua.Namespace("WidgetTools")
      .Function("AddChild", lua::Overload<Node&, const Node&>(&WidgetTools::AddChild))
      .Function("AddChild", lua::Overload<Node&, std::string>(&WidgetTools::AddChild))
      .Function("AddChildNotInstantiate", &WidgetTools::AddChildNotInstantiate)
      .Function("WidgetBounds", lua::Overload<const Node&>(&WidgetTools::WidgetBounds))
      .Function("WidgetBounds", lua::Overload<const Node&, const Node&>(&WidgetTools::WidgetBounds))
      .Function("UpdateWidgetCollider", &WidgetTools::UpdateWidgetCollider);
}
