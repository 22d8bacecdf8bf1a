/*
 * Ties the component names used in editor data to C++ types and to the functions that fill their
 * fields. RegisterUiComponents gives the registry a type, its name and, where there are fields to
 * read, a reader that receives the component and a FieldReader. Fields common to several types go
 * through ReadGraphic, ReadText, ReadSelectable and ReadLayoutGroup, and enums go through
 * ReadChoice. The key strings are the data format: if one is renamed here, data written with the
 * old key no longer reaches its member.
 */
#include "engine/ui/UiComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/WorldText.h"

#include <vector>

namespace engine::ui {
namespace {

// Named rather than written as a lambda like most readers below; it is handed to the registry
// under "Image".
void ReadImage(Image& c, FieldReader& f) {
  ReadGraphic(c, f);
  f.Asset("sprite", c.sprite);
  // Names match exactly, case included: "Sliced" sets Type::Sliced, while "sliced" is reported
  // with the list "Simple, Sliced, Filled" and leaves c.type as it was. A new enum value can't be
  // chosen from data until it has a row here and the array size is raised.
  static constexpr std::array<std::pair<std::string_view, Image::Type>, 3> kTypes{
      {{"Simple", Image::Type::Simple}, {"Sliced", Image::Type::Sliced}, {"Filled", Image::Type::Filled}}};
  ReadChoice(f, "imageType", c.type, kTypes);
  static constexpr std::array<std::pair<std::string_view, Image::FillMethod>, 3> kMethods{
      {{"Horizontal", Image::FillMethod::Horizontal},
       {"Vertical", Image::FillMethod::Vertical},
       {"Radial360", Image::FillMethod::Radial360}}};
  ReadChoice(f, "fillMethod", c.fillMethod, kMethods);
  f.Read("fillOrigin", c.fillOrigin);
  f.Read("fillAmount", c.fillAmount);
  f.Read("fillClockwise", c.fillClockwise);
  f.Read("fillCenter", c.fillCenter);
  f.Read("preserveAspect", c.preserveAspect);
  f.Read("pixelsPerUnitMultiplier", c.pixelsPerUnitMultiplier);
  f.Read("mirrorPicture", c.mirrorPicture);
}

// "padding" as [left, right, top, bottom], and "spacing".
void ReadLayoutGroup(LayoutGroup& c, FieldReader& f) {
  // Read into a local list first, so that a list of the wrong length leaves c.padding untouched.
  // [8, 8, 4, 2] gives left 8, right 8, top 4, bottom 2; [8, 8] is only reported.
  std::vector<float> padding;
  if (f.Read("padding", padding)) {
    if (padding.size() == 4)
      c.padding = {padding[0], padding[1], padding[2], padding[3]};
    else
      f.Bad("padding", "wants [left, right, top, bottom]");
  }
  f.Read("spacing", c.spacing);
}

}  // namespace

// The registry is the only thing changed here; the lambdas capture nothing, so they hold no
// reference to this call's state.
void RegisterUiComponents(ComponentRegistry& registry) {
  registry.Register<Canvas>("Canvas", [](Canvas& c, FieldReader& f) {
    f.Read("sortingOrder", c.sortingOrder);
    f.Read("referenceResolution", c.referenceResolution);
    static constexpr std::array<std::pair<std::string_view, Canvas::ScreenMatchMode>, 3> kModes{
        {{"MatchWidthOrHeight", Canvas::ScreenMatchMode::MatchWidthOrHeight},
         {"Expand", Canvas::ScreenMatchMode::Expand},
         {"Shrink", Canvas::ScreenMatchMode::Shrink}}};
    ReadChoice(f, "screenMatchMode", c.screenMatchMode, kModes);
    f.Read("matchWidthOrHeight", c.matchWidthOrHeight);
  });
  // Registered by name alone, with no reader: no field of it is filled from data here. RectMask2D
  // below is the same.
  registry.Register<GraphicRaycaster>("GraphicRaycaster");
  registry.Register<RectTransform>("RectTransform", [](RectTransform& c, FieldReader& f) {
    f.Read("anchorMin", c.anchorMin);
    f.Read("anchorMax", c.anchorMax);
    f.Read("pivot", c.pivot);
    f.Read("anchoredPosition", c.anchoredPosition);
    f.Read("sizeDelta", c.sizeDelta);
    f.Read("mirror", c.mirror);
  });
  registry.Register<CanvasGroup>("CanvasGroup", [](CanvasGroup& c, FieldReader& f) {
    f.Read("alpha", c.alpha);
    f.Read("interactable", c.interactable);
    f.Read("blocksRaycasts", c.blocksRaycasts);
    f.Read("ignoreParentGroups", c.ignoreParentGroups);
  });
  registry.Register<RectMask2D>("RectMask2D");
  // ReadLayoutGroup takes the base LayoutGroup, so the vertical and horizontal groups accept the
  // same "padding" and "spacing"; only the fields that differ are read in each lambda.
  registry.Register<VerticalLayoutGroup>("VerticalLayoutGroup", [](VerticalLayoutGroup& c, FieldReader& f) {
    ReadLayoutGroup(c, f);
    f.Read("childControlWidth", c.childControlWidth);
    f.Read("fitHeight", c.fitHeight);
  });
  registry.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup", [](HorizontalLayoutGroup& c, FieldReader& f) {
    ReadLayoutGroup(c, f);
    f.Read("childControlHeight", c.childControlHeight);
    static constexpr std::array<std::pair<std::string_view, HorizontalLayoutGroup::Alignment>, 3> kAlignments{
        {{"Start", HorizontalLayoutGroup::Alignment::Start},
         {"Center", HorizontalLayoutGroup::Alignment::Center},
         {"End", HorizontalLayoutGroup::Alignment::End}}};
    ReadChoice(f, "childAlignment", c.childAlignment, kAlignments);
  });
  registry.Register<Image>("Image", ReadImage);
  registry.Register<Text>("Text", ReadText);
  // ReadText takes the base Text, so a RichText accepts exactly the keys of a Text and adds none.
  registry.Register<RichText>("RichText", [](RichText& c, FieldReader& f) { ReadText(c, f); });
  registry.Register<Button>("Button", [](Button& c, FieldReader& f) { ReadSelectable(c, f); });
  registry.Register<InputField>("InputField", [](InputField& c, FieldReader& f) {
    ReadSelectable(c, f);
    // These two name other components instead of holding plain values, so they are read with
    // ComponentRef; so are the content and viewport of a ScrollRect.
    f.ComponentRef("textComponent", c.textComponent);
    f.ComponentRef("placeholder", c.placeholder);
    f.Read("characterLimit", c.characterLimit);
    f.Read("caretColor", c.caretColor);
    f.Read("caretWidth", c.caretWidth);
    f.Read("caretBlinkRate", c.caretBlinkRate);
    f.Read("privateText", c.privateText);
    std::string text;
    // The text is set through SetText, not by writing a member, and only when the read succeeds,
    // so data without "text" never calls it. It comes after the limit and caret fields, so they
    // already hold their values when SetText runs.
    if (f.Read("text", text)) c.SetText(text);
  });
  registry.Register<ScrollRect>("ScrollRect", [](ScrollRect& c, FieldReader& f) {
    f.ComponentRef("content", c.content);
    f.ComponentRef("viewport", c.viewport);
    f.Read("inertia", c.inertia);
    f.Read("decelerationRate", c.decelerationRate);
    f.Read("scrollSensitivity", c.scrollSensitivity);
  });
  registry.Register<WorldText>("WorldText", [](WorldText& c, FieldReader& f) {
    std::string text;
    if (f.Read("text", text)) c.SetText(std::move(text));
    f.Read("fontSize", c.fontSize);
    f.Read("color", c.color);
    f.Read("box", c.box);
    // The local string `text` doesn't hide the namespace here: a name before :: is looked up only
    // among namespaces, types and templates, so text::HAlign still means the enum.
    static constexpr std::array<std::pair<std::string_view, text::HAlign>, 4> kAligns{
        {{"Start", text::HAlign::Start}, {"Left", text::HAlign::Left}, {"Center", text::HAlign::Center}, {"Right", text::HAlign::Right}}};
    ReadChoice(f, "align", c.align, kAligns);
    static constexpr std::array<std::pair<std::string_view, text::VAlign>, 3> kVAligns{
        {{"Top", text::VAlign::Top}, {"Middle", text::VAlign::Middle}, {"Bottom", text::VAlign::Bottom}}};
    ReadChoice(f, "valign", c.valign, kVAligns);
    f.Read("wrap", c.wrap);
    f.Read("sortingOrder", c.sortingOrder);
    f.Read("language", c.language);
  });
}

}  // namespace engine::ui
