#include "UiLoading.h"

#include "BackgroundArt.h"
#include "BottlePose.h"
#include "Dice.h"
#include "DistanceField.h"
#include "Emblems.h"
#include "Resample.h"
#include "Sdf.h"
#include "UiPaint.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace art::ui {
namespace {

constexpr float kDegree = std::numbers::pi_v<float> / 180.f;

// One letter of the logo: its distance field, where its grid sits, how it is turned and coloured.
struct Letter {
  std::unique_ptr<DistanceField> field;
  Vec origin;       // the grid's top-left in the logo
  Vec pivot;        // the letter's centre in the logo
  float degrees = 0;  // counter-clockwise
  float top = 0, bottom = 0;  // rows of the upright letter's ink, in the logo
  Tone tone;

  Vec ToGrid(Vec p) const {
    const float a = degrees * kDegree, cs = std::cos(a), sn = std::sin(a);
    const float dx = p.x - pivot.x, dy = p.y - pivot.y;
    return {pivot.x + dx * cs - dy * sn - origin.x, pivot.y + dx * sn + dy * cs - origin.y};
  }
  float Distance(Vec p) const { return field->At(ToGrid(p)); }
};

Tone Water(unsigned light, unsigned base, unsigned deep) { return {Hex(light), Hex(base), Hex(deep), Hex(deep)}; }

}  // namespace

UiPicture DrawLogo(engine::text::TextSystem& text) {
  // Drawn at twice the size and shrunk at the end, so that every edge is smooth.
  constexpr float kScale = 2, kFontSize = 300 * kScale, kPad = 60 * kScale;
  const char* const word[] = {"D", "e", "c", "a", "n", "t"};
  const Tone tones[] = {Water(0xFF7A70, 0xE8343F, 0xB01A2E), Water(0xFFC266, 0xFF8A1A, 0xE0600A),
                        Water(0xFFF6A0, 0xFFD93A, 0xF0A81A), Water(0x7CEB9A, 0x1FBF6A, 0x0A8A52),
                        Water(0x9AB8FF, 0x5C7CFF, 0x3A4CD8), Water(0xC39BFF, 0x8A4DF5, 0x5A1FC8)};
  engine::text::TextStyle style;
  style.size = kFontSize;
  style.bold = true;
  style.wrap = false;
  std::vector<Letter> letters;
  float cursor = kPad;
  for (std::size_t i = 0; i < std::size(word); ++i) {
    auto label = text.Render(word[i], style);
    const auto& texture = label->image.texture;
    const engine::text::CharBox& box = label->layout.chars.at(0);
    const int pad = static_cast<int>(kPad);
    const int w = texture->Width() + 2 * pad, h = texture->Height() + 2 * pad;
    std::vector<float> coverage(static_cast<std::size_t>(w * h));
    float top = 1e9f, bottom = -1e9f;
    for (int y = 0; y < texture->Height(); ++y)
      for (int x = 0; x < texture->Width(); ++x) {
        const float a = texture->GetPixel(x, y).a;
        coverage[static_cast<std::size_t>((y + pad) * w + x + pad)] = a;
        if (a > 0.5f) top = std::min(top, static_cast<float>(y)), bottom = std::max(bottom, static_cast<float>(y));
      }
    Letter l;
    l.field = std::make_unique<DistanceField>(coverage, w, h);
    l.origin = {cursor - box.left + label->image.x - kPad, kPad + label->image.y - kPad};
    l.top = l.origin.y + kPad + top;
    l.bottom = l.origin.y + kPad + bottom;
    l.pivot = {cursor + (box.right - box.left) * 0.5f, (l.top + l.bottom) * 0.5f};
    l.tone = tones[i];
    letters.push_back(std::move(l));
    cursor += box.right - box.left - 0.01f * kFontSize;
  }
  // An arch: the middle letters raised, each turned along it, with a little play.
  const float mid = (kPad + cursor) * 0.5f, halfSpan = (cursor - kPad) * 0.5f;
  const float play[] = {2, -1.5f, 1.5f, -2, 1, -1.5f};
  for (std::size_t i = 0; i < letters.size(); ++i) {
    Letter& l = letters[i];
    const float u = (l.pivot.x - mid) / halfSpan;
    const float lift = 30 * kScale * (1 - u * u);
    l.origin.y -= lift, l.pivot.y -= lift, l.top -= lift, l.bottom -= lift;
    l.degrees = -u * 7 + play[i];
  }
  float inkTop = 1e9f, inkBottom = -1e9f;
  for (const Letter& l : letters) inkTop = std::min(inkTop, l.top), inkBottom = std::max(inkBottom, l.bottom);
  const float shift = kPad - inkTop + 10 * kScale;
  for (Letter& l : letters) l.origin.y += shift, l.pivot.y += shift, l.top += shift, l.bottom += shift;
  const int width = static_cast<int>(std::ceil(cursor + kPad * 1.1f)), height = static_cast<int>(std::ceil(inkBottom + shift + kPad * 1.35f));
  Canvas c(width + width % 2, height + height % 2);

  const Shape all = [&letters](Vec p) {
    float d = 1e9f;
    for (const Letter& l : letters) d = std::min(d, l.Distance(p));
    return d;
  };
  const float outer = 26 * kScale, white = 18 * kScale;
  const float y0 = kPad * 0.5f, y1 = static_cast<float>(c.Height()) - kPad * 0.5f;
  Shadow(c, Grown(all, outer), 12 * kScale, 16 * kScale, 0.45f);
  Paint(c, Grown(all, outer), Vertical({{y0, Hex(0x2A4C94)}, {y1, Hex(0x0F1D4A)}}));
  Paint(c, Grown(all, white), Vertical({{y0, Hex(0xFFFFFF)}, {(y0 + y1) * 0.5f, Hex(0xF2FBFF)}, {y1, Hex(0xBFE6F8)}}));
  for (const Letter& l : letters) {
    // Grown a little: rounder, chunkier letters than the face's own.
    const Shape ink = [&l](Vec p) { return l.Distance(p) - 3 * kScale; };
    const float h = l.bottom - l.top;
    // A thin white rim of its own keeps a letter apart from the one it overlaps.
    Paint(c, Grown(ink, 5 * kScale), Hex(0xFFFFFF));
    Paint(c, ink, Vertical({{l.top, l.tone.light}, {l.top + h * 0.45f, l.tone.base}, {l.bottom, l.tone.deep}}));
    // Bevel: edges that face up catch the light, edges that face down are shaded.
    c.Fill([&](Vec p) { return Edge(ink(p)) * Smoothstep(-7 * kScale, -1 * kScale, ink(p)); },
           [&](Vec p) {
             const float ny = (ink({p.x, p.y + 1}) - ink({p.x, p.y - 1})) * 0.5f;
             return ny < 0 ? Rgba{1, 1, 1, std::min(-ny * 0.55f, 0.55f)} : WithAlpha(l.tone.deep, std::min(ny * 0.6f, 0.6f));
           });
    const float glossLine = l.top + h * 0.42f;
    Paint(c, Intersect(Grown(ink, -7 * kScale), [glossLine](Vec p) { return p.y - glossLine; }),
          Vertical({{l.top, Rgba{1, 1, 1, 0.7f}}, {glossLine, Rgba{1, 1, 1, 0.18f}}}));
  }
  return {"UI_Logo", Scaled(c, c.Width() / 2, c.Height() / 2)};
}

namespace {

// Where a bottle stands: its picture placed so that the outside of its bottom rests on `floor`.
struct Placed {
  PosedBottle bottle;
  Vec at;  // the picture's top-left
};

Placed Stand(const BottleShape& s, float ppu, float x, float floor, const std::vector<Rgba>& bands) {
  PosedBottle b = PoseBottle(s, ppu, 0, bands);
  const float half = static_cast<float>(b.picture.Width()) * 0.5f;
  const float bottom = half - (s.BottomY() - s.wall) * ppu;
  return {std::move(b), {x - half, floor - bottom}};
}

Vec Bezier(Vec a, Vec b, Vec c, float t) {
  const float u = 1 - t;
  return {u * u * a.x + 2 * u * t * b.x + t * t * c.x, u * u * a.y + 2 * u * t * b.y + t * t * c.y};
}

}  // namespace

UiPicture DrawSplash() {
  Canvas c(1080, 1000);
  const Rgba red = Hex(0xE0303A), blue = Hex(0x6673FF), yellow = Hex(0xFFE666), green = Hex(0x00A673);
  const Rgba cyan = Hex(0x00D9FF), pink = Hex(0xFFA6B3), orange = Hex(0xFF8000);
  // A soft pool of light behind the scene.
  PaintSoft(c, [](Vec p) { return SdEllipse(p, {540, 620}, 470, 300); }, Hex(0xCFF6FF, 0.22f), 320);
  // The glass shelf the bottles stand on.
  const float floor = 936;
  const Shape shelf = RoundBox(70, floor - 4, 1010, floor + 34, 19);
  Shadow(c, shelf, 12, 36, 0.35f);
  Paint(c, shelf, Hex(0x1E5C8C, 0.85f));
  const Shape shelfGlass = Grown(shelf, -3);
  Paint(c, shelfGlass, Vertical({{floor - 1, Hex(0xF4FDFF, 0.95f)}, {floor + 31, Hex(0x7CC5E8, 0.95f)}}));
  EdgeBand(c, shelfGlass, 5, 4, Rgba{1, 1, 1, 0.9f}, true);

  const std::vector<BottleShape> shapes = AllBottleShapes();
  const BottleShape &tube = shapes[0], &flask = shapes[1], &vial = shapes[2];
  const float ppu = 100;
  Dice dice(7);
  for (int i = 0; i < 26; ++i) {
    const bool left = i % 2 == 0;
    const Vec o{left ? dice.Range(30, 300) : dice.Range(700, 1050), dice.Range(30, 860)};
    Bubble(c, o, dice.Range(6, 22), dice.Range(0.35f, 0.7f));
  }
  for (float x : {220.f, 560.f, 860.f}) PaintSoft(c, [x, floor](Vec p) { return SdEllipse(p, {x, floor + 2}, 92, 14); }, WithAlpha(kInk, 0.35f), 18);
  Placed receiving = Stand(flask, ppu, 560, floor, {red, blue, yellow});
  Placed full = Stand(vial, ppu, 860, floor, {cyan, pink, orange, orange});
  Placed waiting = Stand(vial, ppu, 220, floor, {Hex(0x591AF2), green});
  // The pouring bottle, tilted right just past the angle at which its two units reach the lip.
  const float tilt = -(tube.FlowAngle(2) + 4);
  PosedBottle pouring = PoseBottle(tube, ppu, tilt, {green, yellow});
  const Vec lip{470, 300};
  const Vec pourAt{lip.x - pouring.rightLip.x, lip.y - pouring.rightLip.y};
  // The stream: out over the lip and down into the flask, a lighter line along its middle.
  const Vec mouth{receiving.at.x + receiving.bottle.picture.Width() * 0.5f, receiving.at.y + receiving.bottle.leftLip.y};
  std::vector<Vec> path;
  for (int i = 0; i <= 40; ++i) path.push_back(Bezier({lip.x - 4, lip.y + 4}, {mouth.x - 10, lip.y - 6}, {mouth.x + 2, mouth.y + 170}, i / 40.f));
  Paint(c, [&path](Vec p) { return Polyline(p, path, 9); }, yellow);
  Paint(c, [&path](Vec p) { return Polyline({p.x + 3, p.y}, path, 2.5f); }, Rgba{1, 1, 1, 0.55f});
  DrawOver(c, waiting.bottle.picture, waiting.at.x, waiting.at.y);
  DrawOver(c, receiving.bottle.picture, receiving.at.x, receiving.at.y);
  DrawOver(c, full.bottle.picture, full.at.x, full.at.y);
  DrawOver(c, pouring.picture, pourAt.x, pourAt.y);
  // Drops thrown up where the stream meets the water.
  const Vec splash{mouth.x + 2, mouth.y - 14};
  const Vec drops[] = {{-34, -18}, {-18, -40}, {22, -34}, {38, -12}, {6, -56}};
  const float sizes[] = {6, 4.5f, 5.5f, 4, 3.5f};
  for (std::size_t i = 0; i < std::size(drops); ++i) {
    const Vec d{splash.x + drops[i].x, splash.y + drops[i].y};
    Paint(c, [d, r = sizes[i]](Vec p) { return SdCircle(p, d, r); }, yellow);
    Paint(c, [d, r = sizes[i]](Vec p) { return SdCircle(p, {d.x - r * 0.3f, d.y - r * 0.3f}, r * 0.35f); }, Rgba{1, 1, 1, 0.7f});
  }
  return {"UI_Splash", std::move(c)};
}

// The loading screen's backdrop, small and soft: it is stretched over the whole screen.
UiPicture DrawLoadBackground() {
  constexpr int kWidth = 360, kHeight = 640;
  Canvas c(kWidth, kHeight);
  c.Fill([](Vec) { return 1.f; }, Vertical({{0, Hex(0x1AAFD0)}, {250, Hex(0x0C77A6)}, {520, Hex(0x08477A)}, {640, Hex(0x062F57)}}));
  Dice dice(3);
  for (int i = 0; i < 5; ++i) {
    const float x0 = dice.Range(30, kWidth - 30), spread = dice.Range(0.1f, 0.2f), tilt = dice.Range(-0.25f, 0.1f);
    const float alpha = dice.Range(0.06f, 0.11f);
    c.Fill([=](Vec p) {
             const float half = 8 + spread * p.y;
             const float across = 1 - Smoothstep(half * 0.3f, half, std::fabs(p.x - (x0 + tilt * p.y)));
             return across * (1 - Smoothstep(0, kHeight * 0.8f, p.y));
           },
           [alpha](Vec) { return Rgba{0.8f, 0.98f, 1.0f, alpha}; });
  }
  PaintSoft(c, [](Vec p) { return SdEllipse(p, {180, 150}, 150, 90); }, Hex(0xDFF9FF, 0.4f), 220);
  for (int i = 0; i < 14; ++i) {
    const float r = dice.Range(10, 34);
    const Vec o{dice.Range(0, kWidth), dice.Range(0, kHeight)};
    PaintSoft(c, [o, r](Vec p) { return SdCircle(p, o, r); }, Rgba{0.85f, 1, 1, dice.Range(0.04f, 0.09f)}, 6);
  }
  return {"UI_LoadBg", std::move(c), {}, true};
}

}  // namespace art::ui
