/*
 * Composes finished pictures into full mock screens, so that the set can be judged in place.
 * MockScreens builds one Mock, which finds pictures by name and cuts the goods atlas into separate
 * canvases, and passes it to a function per screen. Those functions place whole pictures,
 * stretched frames and text from back to front, so call order is layer order. Win and Popup begin
 * with a complete Hud and dim it, and Settings and NetError begin with Popup.
 */
#include "UiPreview.h"

#include "BackgroundArt.h"
#include "BottlePose.h"
#include "DistanceField.h"
#include "GoodsArt.h"
#include "Resample.h"
#include "Sdf.h"
#include "UiPaint.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>

namespace art::ui {
namespace {

// The screens place their pieces at literal pixel positions in this frame; a change here rescales
// the backgrounds but leaves those pieces where they are.
constexpr int kWidth = 1080, kHeight = 1920;

// Where a border's texel lands when an axis of `srcSize` texels is stretched to `size` pixels,
// borders shrunk alike when they do not fit (as the engine does).
float SliceAxis(float d, float size, float srcSize, float lead, float trail) {
  // Borders of 50 and 50 on a 60-pixel axis give k = 0.6: each takes 30 pixels and no middle is
  // left. Dividing by k below leads back to source texels.
  const float k = lead + trail > size ? size / (lead + trail) : 1;
  const float a = lead * k, b = trail * k;
  if (d < a) return d / k;
  if (d > size - b) return srcSize - (size - d) / k;
  const float middle = size - a - b;
  // The middle maps linearly onto the texels between the borders. For 100 texels with borders of
  // 20 drawn 300 wide, pixel 150 is halfway through the 260-pixel middle and reads texel 20 + 0.5
  // * 60 = 50.
  return lead + (middle > 0 ? (d - a) / middle : 0) * (srcSize - lead - trail);
}

// Undoes premultiplied alpha: {0.25, 0, 0, 0.5} becomes {0.5, 0, 0, 0.5}. Nearly transparent
// samples return the default colour instead of being divided by almost nothing.
Rgba Straight(Rgba p) { return p.a > 1e-6f ? Rgba{p.r / p.a, p.g / p.a, p.b / p.a, p.a} : Rgba{}; }

class Mock {
 public:
  Mock(const std::vector<UiPicture>& set, engine::text::TextSystem& text) : text_(text) {
    for (const UiPicture& p : set) pictures_.emplace(p.name, &p);
    Atlas goods = DrawGoodsAtlas();
    for (const auto& frame : goods.frames) {
      const auto& r = frame["rect"];
      Canvas cut(r[2].get<int>(), r[3].get<int>());
      // rect holds x, y, width and height. Drawing the whole atlas at minus x and y brings the
      // frame's corner to the origin, and its neighbours fall outside the cut canvas.
      DrawOver(cut, goods.picture, -r[0].get<float>(), -r[1].get<float>());
      goods_.emplace(frame["name"].get<std::string>(), std::move(cut));
    }
  }

  const UiPicture& Get(const std::string& name) const {
    auto it = pictures_.find(name);
    if (it == pictures_.end()) throw std::runtime_error("no picture " + name);
    return *it->second;
  }
  // A name the atlas lacks makes at() throw std::out_of_range, so a misspelt name stops the
  // preview just as it does in Get.
  const Canvas& Goods(const std::string& name) const { return goods_.at(name); }

  // A picture drawn whole, centred on `at`.
  static void Put(Canvas& dst, const Canvas& pic, Vec at, float scale = 1, float opacity = 1) {
    // At scale 1 the picture is drawn without resampling. Both paths round the top-left corner to
    // whole pixels, because centring an odd size would otherwise land on a half: 113 wide at 540
    // starts at 483.5, rounded to 484.
    if (scale == 1) {
      DrawOver(dst, pic, std::round(at.x - pic.Width() * 0.5f), std::round(at.y - pic.Height() * 0.5f), opacity);
      return;
    }
    // At least one pixel each way, so that a tiny scale does not ask for an empty canvas.
    const int w = std::max(1, static_cast<int>(std::lround(pic.Width() * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(pic.Height() * scale)));
    DrawOver(dst, Scaled(pic, w, h), std::round(at.x - w * 0.5f), std::round(at.y - h * 0.5f), opacity);
  }
  void Put(Canvas& dst, const std::string& name, Vec at, float scale = 1, float opacity = 1) const {
    Put(dst, Get(name).picture, at, scale, opacity);
  }

  // A nine-sliced frame stretched over the rectangle.
  Canvas Slice(const std::string& name, int w, int h) const {
    const UiPicture& p = Get(name);
    const Canvas& src = p.picture;
    // The border is stored as left, bottom, right, top. Rows run downwards, so the vertical axis
    // below takes top as its leading border and bottom as its trailing one.
    const auto [left, bottom, right, top] = p.border;
    Canvas out(w, h);
    out.Fill([](Vec) { return 1.f; }, [&](Vec q) {
      const Vec at{SliceAxis(q.x, static_cast<float>(w), static_cast<float>(src.Width()), static_cast<float>(left), static_cast<float>(right)),
                   SliceAxis(q.y, static_cast<float>(h), static_cast<float>(src.Height()), static_cast<float>(top), static_cast<float>(bottom))};
      return Straight(SamplePremultiplied(src, at));
    });
    return out;
  }
  void Frame(Canvas& dst, const std::string& name, float x0, float y0, float x1, float y1, float opacity = 1) const {
    DrawOver(dst, Slice(name, static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)), x0, y0, opacity);
  }

  // Text as the game would draw it: bold, an optional dark outline and a soft shadow.
  void Label(Canvas& dst, const std::string& text, Vec at, float size, Rgba colour, Rgba outline = {}, float outlineWidth = 0,
             float anchor = 0.5f, float boxWidth = 0) const {
    // `at` is the text's vertical middle, and `anchor` is the share of its width lying left of
    // at.x: 0.5 centres it, 0 starts it there. A boxWidth above zero turns on wrapping, and the
    // anchor then applies to the box rather than the ink.
    engine::text::TextStyle style;
    style.size = size;
    style.bold = true;
    style.color = {colour.r, colour.g, colour.b, colour.a};
    style.align = engine::text::HAlign::Center;
    if (boxWidth > 0) style.box = {boxWidth, 0};
    style.wrap = boxWidth > 0;
    auto label = text_.Render(text, style, engine::text::Markup::Rich);
    const auto& tex = label->image.texture;
    if (!tex) return;
    // Room on every side for the outline and the shadow's spill: an outline of 3 gives 11 pixels.
    // The same pad is taken off again when the label is placed.
    const int pad = static_cast<int>(std::ceil(outlineWidth)) + 8;
    Canvas glyphs(tex->Width() + 2 * pad, tex->Height() + 2 * pad);
    std::vector<float> coverage(static_cast<std::size_t>(glyphs.Width() * glyphs.Height()));
    // One pass does two jobs: it copies the glyphs and records their alpha in `coverage`. It must
    // run before the distance field is built from that array; pixels in the padding return early
    // and keep coverage 0.
    glyphs.Fill([](Vec) { return 1.f; }, [&](Vec p) {
      const int x = static_cast<int>(p.x) - pad, y = static_cast<int>(p.y) - pad;
      if (x < 0 || y < 0 || x >= tex->Width() || y >= tex->Height()) return Rgba{};
      const engine::Color c = tex->GetPixel(x, y);
      coverage[static_cast<std::size_t>((y + pad) * glyphs.Width() + x + pad)] = c.a;
      return Rgba{c.r, c.g, c.b, c.a};
    });
    Canvas out(glyphs.Width(), glyphs.Height());
    const DistanceField field(coverage, glyphs.Width(), glyphs.Height());
    const Shape ink = [&field](Vec p) { return field.At(p); };
    Shadow(out, Grown(ink, outlineWidth), std::max(2.f, size * 0.06f), std::max(3.f, size * 0.08f), 0.35f);
    // The outline is a grown, filled copy of the letters. Drawing the glyphs over it afterwards
    // leaves just the part beyond their edges visible and keeps the colours set by rich text tags.
    if (outlineWidth > 0) Paint(out, Grown(ink, outlineWidth), outline);
    DrawOver(out, glyphs, 0, 0);
    const float width = boxWidth > 0 ? boxWidth : static_cast<float>(tex->Width());
    const float left = at.x - width * anchor + (boxWidth > 0 ? label->image.x : 0) - pad;
    // The block's height is taken as the first line's height times the number of lines, so two
    // lines of 50 start 50 pixels above at.y. Lines of differing heights would sit off centre.
    const float topRow = at.y - label->layout.lines.front().height * static_cast<float>(label->layout.lines.size()) * 0.5f + label->image.y - pad;
    DrawOver(dst, out, std::round(left), std::round(topRow));
  }

  // Only `amount` of a picture, from its left edge (a horizontally filled image).
  static Canvas FilledLeft(const Canvas& pic, float amount) {
    // The result keeps the full picture's size, so centring it on its track lines up at any
    // amount. The cut is a ramp one pixel wide: 500 pixels at 0.6 fade out around column 300.
    Canvas out(pic.Width(), pic.Height());
    const float edge = pic.Width() * amount;
    out.Fill([edge](Vec p) { return std::clamp(edge - p.x + 0.5f, 0.f, 1.f); }, [&](Vec p) { return pic.At(static_cast<int>(p.x), static_cast<int>(p.y)); });
    return out;
  }
  // Only `amount` of a picture, clockwise from the top about its centre (a radially filled image).
  static Canvas FilledRadial(const Canvas& pic, float amount) {
    Canvas out(pic.Width(), pic.Height());
    const Vec o{pic.Width() * 0.5f, pic.Height() * 0.5f};
    out.Fill([&](Vec p) {
               // Passing x first and y upwards makes the angle 0 at the top and growing clockwise.
               // The left half comes out negative and is wrapped by a full turn: straight left is
               // -90 degrees, then 270, so it appears from amount 0.75.
               float a = std::atan2(p.x - o.x, o.y - p.y);
               if (a < 0) a += 2 * std::numbers::pi_v<float>;
               return a <= amount * 2 * std::numbers::pi_v<float> ? 1.f : 0.f;
             },
             [&](Vec p) { return pic.At(static_cast<int>(p.x), static_cast<int>(p.y)); });
    return out;
  }

 private:
  engine::text::TextSystem& text_;
  // These point into the vector given to the constructor, which must outlive this object and not
  // be resized meanwhile. If a name occurs twice, emplace keeps the first.
  std::map<std::string, const UiPicture*> pictures_;
  std::map<std::string, Canvas> goods_;
};

const Rgba kWhite{1, 1, 1, 1};
const Rgba kTextDark = Hex(0x1F4A78);
const Rgba kOutlineDark = Hex(0x0E2340, 0.9f);

// A few bottles of a level on the board, so that the HUD is judged over a real scene.
void Board(Canvas& c) {
  const std::vector<BottleShape> shapes = AllBottleShapes();
  const std::vector<std::vector<unsigned>> fills = {{0xE0303A, 0x6673FF, 0xFFE666, 0x00A673}, {0xFF8000, 0xE0303A, 0x00D9FF},
                                                    {0x591AF2, 0xFFA6B3, 0xFF8000, 0x6673FF}, {0x00A673, 0xFFE666},
                                                    {0xFFA6B3, 0x00D9FF, 0x591AF2, 0xE0303A}, {0x6673FF, 0xFF8000, 0x00A673},
                                                    {0xFFE666, 0x591AF2, 0x00D9FF, 0xFFA6B3}, {}};
  for (int i = 0; i < 8; ++i) {
    std::vector<Rgba> bands;
    for (unsigned rgb : fills[static_cast<std::size_t>(i)]) bands.push_back(Hex(rgb));
    PosedBottle b = PoseBottle(shapes[1], 82, 0, bands);
    // Two rows of four, 240 pixels apart: bottle 5 stands at x = 180 + 240 = 420 on row 1590. The
    // last fill list is empty, which gives an empty bottle.
    const float x = 180.f + 240.f * static_cast<float>(i % 4), floor = i < 4 ? 1130.f : 1590.f;
    const float half = b.picture.Width() * 0.5f;
    // The rows from the picture's top to the outside of the bottle's bottom, at 82 pixels per
    // unit. Half the width also serves as the vertical centre, so the shape's origin must lie that
    // far below the top.
    const float bottom = half - (shapes[1].BottomY() - shapes[1].wall) * 82;
    DrawOver(c, b.picture, std::round(x - half), std::round(floor - bottom));
  }
}

// What varies between HUD screens. `step` and `task` are fill amounts from 0 to 1. `locked` takes
// precedence over `undos`, and zero undos puts the ad badge on the undo button.
struct HudState {
  bool hint = false, toast = false, locked = false;
  float step = 0.6f, task = 0.35f;
  int undos = 5;
};

Canvas Hud(const Mock& m, const Canvas& background, const HudState& s) {
  Canvas c = Scaled(background, kWidth, kHeight);
  Board(c);
  // Top: the cash balance (with the exchange button), the level, the settings.
  m.Frame(c, "UI_HudPill", 60, 58, 370, 154);
  Mock::Put(c, m.Goods("Cs1"), {80, 106}, 0.95f);
  m.Label(c, "$12.50", {228, 106}, 50, kWhite, kOutlineDark, 3);
  m.Put(c, "UI_RoundGreen", {364, 106}, 0.6f);
  // Icons sit slightly above their button's centre, about 8 pixels at full size and less in
  // proportion: 4.5 here at 0.6, 6.5 at 0.82.
  m.Put(c, "UI_IconPlus", {364, 101.5f}, 0.5f);
  m.Frame(c, "UI_HudPill", 420, 58, 660, 154);
  m.Label(c, "Level 12", {540, 106}, 48, kWhite, kOutlineDark, 3);
  m.Put(c, "UI_RoundBlue", {990, 110}, 0.82f);
  m.Put(c, "UI_IconSettings", {990, 103.5f}, 0.82f);
  // The step meter and its reward.
  m.Frame(c, "UI_BarTrack", 280, 222, 780, 282);
  // The fill's centre must match the track's: (280 + 780) / 2 = 530 and (222 + 282) / 2 = 252.
  Mock::Put(c, Mock::FilledLeft(m.Get("UI_StepFill").picture, s.step), {530, 252});
  m.Put(c, "UI_Glow", {808, 250}, 0.62f);
  Mock::Put(c, m.Goods("Cs1"), {808, 250}, 0.9f);
  // The cash task.
  m.Put(c, "UI_RingTrack", {120, 420}, 0.92f);
  Mock::Put(c, Mock::FilledRadial(m.Get("UI_RingFill").picture, s.task), {120, 420}, 0.92f);
  Mock::Put(c, m.Goods("Cs1"), {120, 420}, 0.82f);
  m.Label(c, "Cash 7/20", {120, 522}, 34, kWhite, kOutlineDark, 3);
  if (s.hint) {
    m.Frame(c, "UI_Bubble", 60, 556, 780, 690);
    m.Label(c, "Reach <color=#FF9500>Level 20</color> to cash out <color=#FF9500>$100</color>!", {424, 638}, 38, kTextDark, {}, 0, 0.5f, 660);
  }
  // The toast shares rows with the hint bubble, 580 to 700 against 556 to 690, and would cover
  // part of it, so the screens set one or the other.
  if (s.toast) {
    m.Frame(c, "UI_Toast", 150, 580, 930, 700);
    m.Label(c, "No video available, try again later", {540, 632}, 40, kWhite);
  }
  // Bottom: extra bottle (an ad), restart, undo.
  m.Put(c, "UI_RoundOrange", {290, 1770});
  m.Put(c, "UI_IconAddBottle", {290, 1762});
  m.Put(c, "UI_AdBadge", {348, 1708}, 0.8f);
  m.Put(c, "UI_RoundBlue", {540, 1770});
  m.Put(c, "UI_IconRestart", {540, 1762});
  m.Put(c, s.locked ? "UI_RoundGrey" : "UI_RoundBlue", {790, 1770});
  m.Put(c, "UI_IconUndo", {790, 1762});
  if (s.locked) {
    m.Put(c, "UI_Lock", {840, 1810}, 0.75f);
  } else if (s.undos > 0) {
    m.Put(c, "UI_Badge", {850, 1712});
    m.Label(c, std::to_string(s.undos), {850, 1712}, 38, kWhite, Hex(0x7A1018, 0.8f), 2);
  } else {
    m.Put(c, "UI_AdBadge", {848, 1708}, 0.8f);
  }
  return c;
}

void Dim(Canvas& c, float alpha) {
  c.Fill([](Vec) { return 1.f; }, [alpha](Vec) { return Rgba{0.01f, 0.03f, 0.08f, alpha}; });
}

Canvas Win(const Mock& m, const Canvas& background) {
  Canvas c = Hud(m, background, {});
  Dim(c, 0.62f);
  // The rays go down before the panel, which hides their lower part; the ribbon comes after it
  // because it straddles the panel's top edge at row 560.
  m.Put(c, "UI_Rays", {540, 600}, 1.45f);
  m.Frame(c, "UI_Panel", 72, 560, 1008, 1420);
  m.Put(c, "UI_Glow", {540, 850}, 1.4f, 0.9f);
  Mock::Put(c, m.Goods("Cs2"), {540, 850}, 1.3f);
  m.Put(c, "UI_Sparkle", {370, 730});
  m.Put(c, "UI_Sparkle", {720, 980}, 0.7f);
  m.Put(c, "UI_Sparkle", {700, 700}, 0.55f);
  m.Frame(c, "UI_Ribbon", 150, 510, 930, 678);
  m.Label(c, "Level Complete!", {540, 572}, 66, kWhite, Hex(0x8A3208, 0.95f), 4);
  m.Frame(c, "UI_Inset", 330, 1038, 750, 1138);
  m.Label(c, "$1.50", {540, 1088}, 60, Hex(0x1E8A3A));
  m.Frame(c, "UI_BtnGreen", 250, 1176, 830, 1360);
  m.Label(c, "Claim $3.00", {540, 1256}, 62, kWhite, Hex(0x0F5A22, 0.95f), 4);
  m.Put(c, "UI_AdBadge", {808, 1184});
  m.Label(c, "No, thanks", {540, 1500}, 46, Rgba{1, 1, 1, 0.85f}, kOutlineDark, 3);
  return c;
}

// A calm popup over the dimmed HUD: the panel and its blue title plate, centred across the top.
Canvas Popup(const Mock& m, const Canvas& background, float top, float bottom, float margin, float plate, const std::string& title) {
  // `plate` is the title plate's width. The plate reaches 50 pixels above the panel's top and 98
  // below it, so a top of 520 puts it on rows 470 to 618.
  Canvas c = Hud(m, background, {});
  Dim(c, 0.62f);
  m.Frame(c, "UI_Panel", margin, top, kWidth - margin, bottom);
  m.Frame(c, "UI_Header", 540 - plate * 0.5f, top - 50, 540 + plate * 0.5f, top + 98);
  m.Label(c, title, {540, top + 16}, 60, kWhite, Hex(0x0D3D82, 0.95f), 4);
  return c;
}

Canvas Settings(const Mock& m, const Canvas& background) {
  Canvas c = Popup(m, background, 520, 1420, 92, 520, "Settings");
  m.Put(c, "UI_CloseBtn", {944, 566});
  const char* names[] = {"Music", "Sound", "Vibration"};
  const char* icons[] = {"UI_IconMusic", "UI_IconSound", "UI_IconVibrate"};
  const bool on[] = {true, true, false};
  for (int i = 0; i < 3; ++i) {
    // Rows centre on 720, 890 and 1060. Each plate is 140 tall, leaving gaps of 30, and the last
    // ends at 1130, above the button at 1188.
    const float y = 720 + 170.f * i;
    m.Frame(c, "UI_Inset", 160, y - 70, 920, y + 70);
    m.Put(c, "UI_RoundBlue", {250, y + 4}, 0.68f);
    m.Put(c, icons[i], {250, y - 1.5f}, 0.7f);
    m.Label(c, names[i], {330, y}, 52, kTextDark, {}, 0, 0);
    m.Put(c, on[i] ? "UI_ToggleOn" : "UI_ToggleOff", {820, y + 2});
  }
  m.Frame(c, "UI_BtnBlue", 250, 1188, 830, 1348);
  m.Put(c, "UI_IconPrivacy", {352, 1256}, 0.72f);
  m.Label(c, "Privacy Policy", {574, 1258}, 52, kWhite, Hex(0x0D3D82, 0.95f), 3);
  return c;
}

Canvas NetError(const Mock& m, const Canvas& background) {
  Canvas c = Popup(m, background, 620, 1360, 132, 580, "No Connection");
  m.Put(c, "UI_NoWifi", {540, 860});
  // The 640-pixel box lets the message wrap inside the panel, while the block stays centred on row
  // 1040 however many lines it takes.
  m.Label(c, "Please check your network and try again.", {540, 1040}, 44, kTextDark, {}, 0, 0.5f, 640);
  m.Frame(c, "UI_BtnGreen", 300, 1150, 780, 1310);
  m.Put(c, "UI_IconRestart", {412, 1220}, 0.72f);
  m.Label(c, "Retry", {570, 1222}, 60, kWhite, Hex(0x0F5A22, 0.95f), 4);
  return c;
}

Canvas Loading(const Mock& m) {
  // The 360 x 640 backdrop grows exactly three times each way, so its proportions hold.
  Canvas c = Scaled(m.Get("UI_LoadBg").picture, kWidth, kHeight);
  m.Put(c, "UI_Splash", {540, 1180});
  m.Put(c, "UI_Logo", {540, 430});
  m.Frame(c, "UI_BarTrack", 140, 1722, 940, 1782);
  // The fill amount and the "62%" text are written separately and have to be changed together.
  Mock::Put(c, Mock::FilledLeft(m.Get("UI_LoadFill").picture, 0.62f), {540, 1752});
  m.Label(c, "62%", {540, 1752}, 40, kWhite, kOutlineDark, 3);
  return c;
}

// Every small picture at its own size, packed in rows over a background.
Canvas Sheet(const Mock& m, const std::vector<UiPicture>& set, const Canvas& background) {
  Canvas c = Scaled(background, kWidth, kHeight);
  float x = 30, y = 40, row = 0;
  for (const UiPicture& p : set) {
    const Canvas& pic = p.picture;
    if (pic.Width() > 800 || pic.Height() > 400) continue;
    const bool wide = pic.Width() > 300;
    // Sliced frames are shown at least 120 tall and, unless already wider than 300, at least 200
    // wide, so that their stretching shows: a 128 x 128 frame appears as 200 x 128.
    const Canvas shown = p.Sliced() ? m.Slice(p.name, std::max(pic.Width(), wide ? 0 : 200), std::max(pic.Height(), 120)) : pic;
    // `row` is the tallest picture so far in the current row. A picture 200 wide at x = 900 would
    // pass column 1050, so it starts a new row 24 pixels below that height.
    if (x + shown.Width() > kWidth - 30) x = 30, y += row + 24, row = 0;
    DrawOver(c, shown, x, y);
    x += shown.Width() + 24;
    row = std::max(row, static_cast<float>(shown.Height()));
  }
  return c;
}

}  // namespace

std::vector<Canvas> MockScreens(const std::vector<UiPicture>& set, engine::text::TextSystem& text) {
  const Mock m(set, text);
  // Indices 0 to 3 are used unchecked below, so at least four backgrounds are needed. HudState
  // fields not named in a call keep their defaults.
  std::vector<Background> bgs = DrawBackgrounds();
  std::vector<Canvas> screens;
  screens.push_back(Hud(m, bgs[0].picture, {.hint = true}));
  screens.push_back(Hud(m, bgs[1].picture, {.toast = true, .step = 0.9f, .task = 0.8f, .undos = 0}));
  screens.push_back(Hud(m, bgs[2].picture, {.locked = true, .step = 0.2f, .task = 0.1f}));
  screens.push_back(Hud(m, bgs[3].picture, {.hint = true, .step = 0.4f, .undos = 3}));
  screens.push_back(Win(m, bgs[0].picture));
  screens.push_back(Settings(m, bgs[3].picture));
  screens.push_back(NetError(m, bgs[2].picture));
  screens.push_back(Loading(m));
  screens.push_back(Sheet(m, set, bgs[0].picture));
  screens.push_back(Sheet(m, set, bgs[3].picture));
  return screens;
}

}  // namespace art::ui
