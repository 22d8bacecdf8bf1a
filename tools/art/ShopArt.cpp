#include "ShopArt.h"

#include "Dice.h"
#include "Sdf.h"
#include "UiFrames.h"
#include "UiPaint.h"

#include <cmath>

namespace art::ui {
namespace {

// Deep indigo at the top, where a warm glow sits behind the top prize, to navy at the bottom,
// with a few slanted light streaks and soft sparkles.
UiPicture ShopBackground() {
  constexpr int kWidth = 360, kHeight = 640;
  Canvas c(kWidth, kHeight);
  c.Fill([](Vec) { return 1.f; }, Vertical({{0, Hex(0x3B2A8C)}, {200, Hex(0x24307E)}, {440, Hex(0x13265E)}, {640, Hex(0x0A1A44)}}));
  PaintSoft(c, [](Vec p) { return SdEllipse(p, {180, 95}, 120, 70); }, Hex(0xFFD36B, 0.32f), 200);
  Dice dice(7);
  for (int i = 0; i < 6; ++i) {
    const float x0 = dice.Range(-40, kWidth + 40), half = dice.Range(6, 16), alpha = dice.Range(0.03f, 0.06f);
    c.Fill([=](Vec p) { return 1 - Smoothstep(half * 0.3f, half, std::fabs(p.x - (x0 - 0.45f * p.y))); },
           [alpha](Vec) { return Rgba{0.85f, 0.85f, 1.f, alpha}; });
  }
  for (int i = 0; i < 26; ++i) {
    const Vec o{dice.Range(0, kWidth), dice.Range(0, kHeight)};
    const float r = dice.Range(1.5f, 4.5f);
    PaintSoft(c, [o, r](Vec p) { return SdCircle(p, o, r); }, Hex(0xFFF0C0, dice.Range(0.08f, 0.3f)), r * 1.6f);
  }
  return {"UI_ShopBg", std::move(c), {}, true};
}

// A prize row: dark glass over the backdrop, a thin light outline, light along the top edge and
// a soft shadow; its middle rows are flat so that it stretches evenly.
UiPicture Row() {
  Canvas c(140, 152);
  const Shape face = RoundBox(8, 4, 132, 140, 36);
  Shadow(c, face, 6, 16, 0.35f);
  Paint(c, face, Vertical({{4, Hex(0x2B4C8F, 0.92f)}, {60, Hex(0x1C3772, 0.92f)}, {92, Hex(0x1C3772, 0.92f)}, {140, Hex(0x142A5C, 0.94f)}}));
  Paint(c, Outline(face, 2.5f), Rgba{1, 1, 1, 0.2f});
  EdgeBand(c, Grown(face, -2.5f), 6, 6, Rgba{1, 1, 1, 0.12f}, true, 66);
  EdgeBand(c, Grown(face, -2.5f), 5, 5, Rgba{0, 0, 0, 0.18f}, false, 86);
  return {"UI_ShopRow", std::move(c), {64, 74, 64, 70}};
}

// The frame of a row that can be claimed: a gold rim with a soft glow outside it.
UiPicture RowReady() {
  Canvas c(140, 152);
  const Shape face = RoundBox(8, 4, 132, 140, 36);
  PaintSoft(c, Outline(Grown(face, 3), 3), Hex(0xFFD45A, 0.55f), 12);
  Paint(c, Outline(face, 4), kGold.base);
  Paint(c, Outline(face, 1.5f), kGold.light);
  return {"UI_ShopRowReady", std::move(c), {64, 74, 64, 70}};
}

// A state tag: a small flat pill with a little lip, in the tone of its state.
UiPicture Tag(const std::string& name, const Tone& tone) {
  Canvas c(72, 64);
  Raised r{RoundBox(6, 4, 66, 48, 20), tone};
  r.top = 4, r.flatFrom = 22, r.flatTo = 30, r.bottom = 48, r.glossBottom = 20, r.lip = 4, r.glossInset = 4;
  PaintRaised(c, r);
  return {name, std::move(c), {32, 36, 32, 26}};
}

// The selected card's highlight: a glowing gold frame around the card, open in the middle.
UiPicture CardSelect() {
  Canvas c(100, 100);
  const Shape frame = RoundBox(16, 16, 84, 84, 16);
  PaintSoft(c, Outline(Grown(frame, 6), 4), Hex(0xFFE27A, 0.6f), 12);
  Paint(c, Outline(frame, 7), kGold.rim);
  Paint(c, Outline(Grown(frame, -1), 5), kGold.base);
  Paint(c, Outline(Grown(frame, -2), 2), kGold.light);
  return {"UI_CardSelect", std::move(c), {40, 40, 40, 40}};
}

}  // namespace

std::vector<UiPicture> DrawShopPictures() {
  std::vector<UiPicture> out;
  out.push_back(ShopBackground());
  out.push_back(Row());
  out.push_back(RowReady());
  out.push_back(Tag("UI_TagGrey", kGrey));
  out.push_back(Tag("UI_TagGreen", kGreen));
  out.push_back(Tag("UI_TagOrange", kOrange));
  out.push_back(Tag("UI_TagBlue", kBlue));
  out.push_back(CardSelect());
  out.push_back(BarFill("UI_RowFillGreen", 422, 30, kGreen));
  out.push_back(BarFill("UI_RowFillGold", 422, 30, kGold));
  return out;
}

}  // namespace art::ui
