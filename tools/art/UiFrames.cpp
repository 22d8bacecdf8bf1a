#include "UiFrames.h"

#include "Sdf.h"

#include <cmath>

namespace art::ui {
namespace {

// A raised button in a tone: the face is 100 x 128 with the lip under it; the middle 4 pixels
// each way stretch.
UiPicture Button(const std::string& name, const Tone& tone) {
  Canvas c(120, 160);
  Raised r{RoundBox(10, 6, 110, 134, kButtonRadius), tone};
  r.top = 6, r.flatFrom = 66, r.flatTo = 90, r.bottom = 134, r.glossBottom = 64;
  PaintRaised(c, r);
  return {name, std::move(c), {58, 80, 58, 76}};
}

// The round base of the HUD's buttons: a 132-pixel disc (its sides straight for 8 pixels, where
// it stretches) with its lip, stretchable into a pill.
UiPicture Round(const std::string& name, const Tone& tone) {
  Canvas c(152, 164);
  Raised r{RoundBox(10, 6, 142, 138, 62), tone};
  r.top = 6, r.flatFrom = 66, r.flatTo = 78, r.bottom = 138, r.glossBottom = 58;
  PaintRaised(c, r);
  return {name, std::move(c), {74, 90, 74, 70}};
}

// The popup panel: a light aqua glass rim around a pale plate, the plate sunk under the rim.
UiPicture Panel() {
  Canvas c(188, 204);
  const Shape face = RoundBox(28, 12, 160, 164, kPanelRadius);
  Shadow(c, face, 14, 48, 0.38f);
  Paint(c, face, Hex(0x1E5C8C, 0.9f));
  const Shape glass = Grown(face, -3);
  Paint(c, glass, Vertical({{15, Hex(0xF4FDFF)}, {80, Hex(0xBDEBFA)}, {120, Hex(0xBDEBFA)}, {161, Hex(0x86CBEB)}}));
  EdgeBand(c, glass, 5, 4, Rgba{1, 1, 1, 0.9f}, true, 92);
  EdgeBand(c, glass, 5, 5, Hex(0x3F8FBF, 0.35f), false, 96);
  const Shape plate = Grown(face, -18);
  Paint(c, plate, Hex(0x5DA9D3, 0.7f));
  const Shape inside = Grown(plate, -1.5f);
  Paint(c, inside, Vertical({{30, Hex(0xE3F4FC)}, {84, Hex(0xF1FAFE)}, {110, Hex(0xF1FAFE)}, {146, Hex(0xDCEFF9)}}));
  EdgeBand(c, inside, 12, 12, Hex(0x2F7FB2, 0.3f), true, 92);
  EdgeBand(c, inside, 3, 2, Rgba{1, 1, 1, 0.95f}, false, 96);
  return {"UI_Panel", std::move(c), {92, 108, 92, 92}};
}

// The win screen's title ribbon: an orange band with folded tails behind both ends; the tails'
// notches are straight where the ribbon stretches in height.
UiPicture Ribbon() {
  const int width = 264;
  Canvas c(width, 168);
  auto tail = [](bool left) {
    std::vector<Vec> poly = {{6, 40}, {112, 40}, {112, 150}, {6, 150}, {36, 106}, {36, 84}};
    if (!left)
      for (Vec& p : poly) p.x = width - p.x;
    return Shape([poly](Vec p) { return SdPolygon(p, poly) - 1; });
  };
  auto fold = [](bool left) {
    std::vector<Vec> poly = {{70, 120}, {112, 120}, {112, 150}};
    if (!left)
      for (Vec& p : poly) p.x = width - p.x;
    return Shape([poly](Vec p) { return SdPolygon(p, poly); });
  };
  const Shape band = RoundBox(70, 12, width - 70, 122, 14);
  const Shape tails = Join(tail(true), tail(false));
  Shadow(c, Join(band, tails), kShadowDrop, kShadowFeather, kShadowAlpha);
  Paint(c, tails, kOrange.rim);
  Paint(c, Grown(tails, -kRim), Vertical({{44, Mix(kOrange.base, kOrange.deep, 0.6f)}, {146, Mix(kOrange.deep, kOrange.rim, 0.35f)}}));
  EdgeBand(c, Grown(tails, -kRim), 4, 3, Rgba{1, 1, 1, 0.3f}, true, 93);
  Paint(c, Join(fold(true), fold(false)), Mix(kOrange.rim, kInk, 0.25f));
  Raised r{band, kOrange};
  r.top = 12, r.flatFrom = 60, r.flatTo = 100, r.bottom = 122, r.glossBottom = 54, r.lip = 0, r.shadow = false;
  PaintRaised(c, r);
  return {"UI_Ribbon", std::move(c), {130, 71, 130, 93}};
}

// The calm popups' title plate: blue, flatter than a button.
UiPicture Header() {
  Canvas c(108, 148);
  Raised r{RoundBox(10, 6, 98, 126, 36), kBlue};
  r.top = 6, r.flatFrom = 58, r.flatTo = 72, r.bottom = 126, r.glossBottom = 54, r.lip = 8;
  PaintRaised(c, r);
  return {"UI_Header", std::move(c), {52, 82, 52, 62}};
}

// Dark glass: the HUD's pill and the toast, a thin light outline and a faint light along the top.
void DarkGlass(Canvas& c, const Shape& face, const Canvas::PaintFn& fill, float outline, float light, float stop) {
  Paint(c, face, fill);
  Paint(c, Outline(face, outline), Rgba{1, 1, 1, light * 1.6f});
  EdgeBand(c, Grown(face, -outline), 4, 4, Rgba{1, 1, 1, light}, true, stop);
}

// The HUD's dark glass pill behind the balances and the level.
UiPicture HudPill() {
  Canvas c(100, 96);
  DarkGlass(c, RoundBox(2, 2, 98, 94, 42),
            Vertical({{2, WithAlpha(kNavy, 0.5f)}, {40, WithAlpha(kNavy, 0.56f)}, {56, WithAlpha(kNavy, 0.56f)}, {94, WithAlpha(kNavy, 0.66f)}}),
            3, 0.12f, 46);
  return {"UI_HudPill", std::move(c), {48, 46, 48, 46}};
}

UiPicture Toast() {
  Canvas c(108, 104);
  const Shape face = RoundBox(12, 6, 96, 86, 36);
  Shadow(c, face, 6, 20, 0.3f);
  DarkGlass(c, face, [](Vec) { return WithAlpha(kNavy, 0.84f); }, 2.5f, 0.09f, 44);
  return {"UI_Toast", std::move(c), {52, 56, 52, 44}};
}

// The hint bubble: white, its tail at the top left pointing up (tip 60 pixels from the left).
UiPicture Bubble() {
  Canvas c(154, 120);
  const Shape body = RoundBox(10, 28, 144, 104, 32);
  const std::vector<Vec> tip = {{45, 36}, {60, 8}, {79, 36}};
  const Shape shape = SmoothJoin(body, [tip](Vec p) { return SdPolygon(p, tip) - 3; }, 10);
  Shadow(c, shape, 5, 16, 0.28f);
  Paint(c, shape, Hex(0x4AA9DD));
  const Shape inside = Grown(shape, -3);
  Paint(c, inside, Vertical({{8, Hex(0xFFFFFF)}, {56, Hex(0xFFFFFF)}, {72, Hex(0xF6FBFE)}, {101, Hex(0xDDEFF9)}}));
  EdgeBand(c, inside, 3, 3, Rgba{1, 1, 1, 1}, true, 64);
  return {"UI_Bubble", std::move(c), {104, 52, 46, 64}};
}

// A recessed plate on a panel: the rows of the settings, the amount under a reward.
UiPicture Inset() {
  Canvas c(64, 80);
  const Shape face = RoundBox(0, 0, 64, 80, kPlateRadius);
  Paint(c, face, Hex(0xCBE6F5));
  EdgeBand(c, face, 9, 9, Hex(0x2E7FB3, 0.32f), true, 46);
  EdgeBand(c, face, 2.5f, 2, Rgba{1, 1, 1, 0.95f}, false, 50);
  return {"UI_Inset", std::move(c), {30, 30, 30, 46}};
}

// The groove of the loading bar and the step meter: a light rim around dark glass.
UiPicture BarTrack() {
  Canvas c(64, 60);
  const Shape face = RoundBox(2, 2, 62, 58, 24);
  Paint(c, face, Rgba{1, 1, 1, 0.5f});
  const Shape groove = Grown(face, -5);
  Paint(c, groove, WithAlpha(kNavy, 0.78f));
  EdgeBand(c, groove, 9, 9, Rgba{0, 0, 0, 0.35f}, true, 28);
  EdgeBand(c, groove, 3, 3, Rgba{1, 1, 1, 0.2f}, false, 32);
  return {"UI_BarTrack", std::move(c), {30, 28, 30, 28}};
}


// The cash task's ring: dark glass with a groove, and the gold ring that fills it radially.
UiPicture RingTrack() {
  Canvas c(168, 168);
  const Vec o{84, 84};
  const Shape disc = [o](Vec p) { return SdCircle(p, o, 82); };
  Paint(c, disc, WithAlpha(kNavy, 0.62f));
  Paint(c, Outline(disc, 3), Rgba{1, 1, 1, 0.22f});
  const Shape groove = [o](Vec p) { return std::fabs(SdCircle(p, o, 71)) - 8; };
  Paint(c, groove, Rgba{0, 0, 0, 0.32f});
  EdgeBand(c, [o](Vec p) { return SdCircle(p, o, 63); }, 6, 6, Rgba{1, 1, 1, 0.1f}, false);
  return {"UI_RingTrack", std::move(c)};
}

UiPicture RingFill() {
  Canvas c(168, 168);
  const Vec o{84, 84};
  const Shape ring = [o](Vec p) { return std::fabs(SdCircle(p, o, 71)) - 6.5f; };
  Paint(c, ring, kGold.rim);
  const Shape inner = Grown(ring, -1.8f);
  Paint(c, inner, Vertical({{10, kGold.light}, {84, kGold.base}, {160, kGold.deep}}));
  // Light on the outer half of the band, where it faces out and up.
  const Shape outerHalf = Intersect(inner, [o](Vec p) { return 71.5f - SdCircle(p, o, 0); });
  Paint(c, outerHalf, Rgba{1, 1, 1, 0.35f});
  return {"UI_RingFill", std::move(c)};
}

// A switch: a recessed track in green (on, knob right) or grey (off, knob left), with a mark on
// the empty side so that the state reads without colour too.
UiPicture Toggle(bool on) {
  Canvas c(180, 104);
  const Tone& tone = on ? kGreen : kGrey;
  const Shape track = RoundBox(6, 8, 174, 92, 42);
  Shadow(c, track, 3, 8, 0.22f);
  Paint(c, track, tone.rim);
  const Shape inner = Grown(track, -3.5f);
  Paint(c, inner, Vertical({{12, tone.deep}, {50, tone.base}, {88, Mix(tone.base, tone.light, 0.5f)}}));
  EdgeBand(c, inner, 10, 10, Rgba{0, 0, 0, 0.22f}, true);
  EdgeBand(c, inner, 3, 3, Rgba{1, 1, 1, 0.35f}, false);
  if (on) {
    Paint(c, RoundBox(57, 36, 65, 64, 4), Rgba{1, 1, 1, 0.9f});
  } else {
    Paint(c, [](Vec p) { return std::fabs(SdCircle(p, {128, 50}, 12)) - 3.5f; }, WithAlpha(kGrey.rim, 0.9f));
  }
  const Vec knob{on ? 132.f : 48.f, 50};
  const Shape disc = [knob](Vec p) { return SdCircle(p, knob, 37); };
  Shadow(c, disc, 4, 10, 0.35f);
  Paint(c, disc, Hex(0xB9C8D6));
  const Shape face = Grown(disc, -2);
  Paint(c, face, Vertical({{15, Hex(0xFFFFFF)}, {50, Hex(0xF3F7FB)}, {85, Hex(0xD6E1EC)}}));
  Paint(c, Intersect(Grown(face, -6), [](Vec p) { return p.y - 46; }), Vertical({{19, Rgba{1, 1, 1, 0.9f}}, {46, Rgba{1, 1, 1, 0.2f}}}));
  EdgeBand(c, face, 5, 5, Hex(0x8C9CAD, 0.3f), false);
  return {on ? "UI_ToggleOn" : "UI_ToggleOff", std::move(c)};
}

// The red count badge (free undos left), stretchable into a pill for longer numbers.
UiPicture Badge() {
  Canvas c(68, 68);
  const Shape face = RoundBox(6, 4, 62, 60, 26);
  Shadow(c, face, 3, 8, 0.35f);
  Paint(c, face, Rgba{1, 1, 1, 1});
  const Shape inner = Grown(face, -4);
  Paint(c, inner, Vertical({{8, kRed.light}, {28, kRed.base}, {36, kRed.base}, {56, kRed.deep}}));
  Paint(c, Intersect(Grown(inner, -3), [](Vec p) { return p.y - 25; }), Vertical({{11, Rgba{1, 1, 1, 0.55f}}, {25, Rgba{1, 1, 1, 0.1f}}}));
  return {"UI_Badge", std::move(c), {32, 34, 32, 30}};
}

}  // namespace

UiPicture BarFill(const std::string& name, int width, int height, const Tone& tone) {
  const float w = static_cast<float>(width), h = static_cast<float>(height), k = h / 42;
  Canvas c(width, height);
  const Shape face = RoundBox(0, 0, w, h, h / 2);
  Paint(c, face, tone.rim);
  const Shape inner = Grown(face, -2.5f);
  Paint(c, inner, Vertical({{2, tone.light}, {18 * k, tone.base}, {h - 2, tone.deep}}));
  // Soft diagonal stripes.
  const Shape stripes = [](Vec p) {
    const float u = std::fmod(p.x + p.y * 0.9f, 40.f);
    return (std::fabs(u - 20) - 8) * 0.74f;
  };
  Paint(c, Intersect(inner, stripes), Rgba{1, 1, 1, 0.16f});
  const float shine = 19 * k;
  Paint(c, Intersect(Grown(inner, -3), [shine](Vec p) { return p.y - shine; }),
        Vertical({{5 * k, Rgba{1, 1, 1, 0.6f}}, {shine, Rgba{1, 1, 1, 0.15f}}}));
  EdgeBand(c, inner, 3, 3, Rgba{1, 1, 1, 0.5f}, true);
  EdgeBand(c, inner, 5 * k, 4 * k, WithAlpha(tone.rim, 0.35f), false);
  return {name, std::move(c)};
}

std::vector<UiPicture> DrawFrames() {
  std::vector<UiPicture> out;
  out.push_back(Panel());
  out.push_back(Ribbon());
  out.push_back(Header());
  out.push_back(HudPill());
  out.push_back(Button("UI_BtnGreen", kGreen));
  out.push_back(Button("UI_BtnBlue", kBlue));
  out.push_back(Button("UI_BtnOrange", kOrange));
  out.push_back(Button("UI_BtnGrey", kGrey));
  out.push_back(Round("UI_RoundBlue", kBlue));
  out.push_back(Round("UI_RoundGreen", kGreen));
  out.push_back(Round("UI_RoundOrange", kOrange));
  out.push_back(Round("UI_RoundGrey", kGrey));
  out.push_back(Toast());
  out.push_back(Bubble());
  out.push_back(Inset());
  out.push_back(Badge());
  out.push_back(BarTrack());
  out.push_back(BarFill("UI_LoadFill", 782, 42, kGold));
  out.push_back(BarFill("UI_StepFill", 482, 42, kGreen));
  out.push_back(RingTrack());
  out.push_back(RingFill());
  out.push_back(Toggle(true));
  out.push_back(Toggle(false));
  return out;
}

}  // namespace art::ui
