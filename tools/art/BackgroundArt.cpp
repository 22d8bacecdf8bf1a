/*
 * Paints four background pictures in code and returns them with their names. Each scene fills a
 * canvas from back to front: a vertical gradient, then lights and shapes, and in three of them
 * ridges over the bottom. Shapes go through Canvas::Fill, which takes a function for coverage at a
 * point, one for the colour there and, for small shapes, a box that limits the work. Each scene
 * has its own Dice with a fixed seed, so a change to one leaves the others alone, but an extra
 * draw shifts the values of everything drawn after it in that scene.
 */
#include "BackgroundArt.h"

#include "Dice.h"
#include "Sdf.h"

#include <cmath>
#include <numbers>

namespace art {

namespace {

// Positions in the scenes are in these units, with y growing downwards, and many are given as
// fractions of the size.
constexpr int kWidth = 720;
constexpr int kHeight = 1280;

// Coverage of 1 at every point, for fills that take in the whole canvas.
float Full(Vec) { return 1; }

// Stops need rising positions from 0 to 1, and at least one must be given; two equal positions
// would divide by zero. In Lagoon, y = 288 gives t = 0.225, halfway between the stops 0 and 0.45,
// so the two colours mix equally.
void VerticalGradient(Canvas& c, const std::vector<std::pair<float, Rgba>>& stops) {
  c.Fill(Full, [&](Vec p) {
    float t = p.y / kHeight;
    for (size_t i = 1; i < stops.size(); ++i) {
      if (t <= stops[i].first) {
        float u = (t - stops[i - 1].first) / (stops[i].first - stops[i - 1].first);
        return Mix(stops[i - 1].second, stops[i].second, Smoothstep(0, 1, u));
      }
    }
    return stops.back().second;
  });
}

// Strongest at the centre and fading smoothly to nothing at the radius. The extra 1 on the far
// sides makes up for the cast, which drops the fraction.
void Glow(Canvas& c, Vec centre, float radius, Rgba colour) {
  c.Fill([=](Vec p) { return 1 - Smoothstep(0, radius, std::hypot(p.x - centre.x, p.y - centre.y)); },
         [=](Vec) { return colour; }, static_cast<int>(centre.x - radius), static_cast<int>(centre.y - radius),
         static_cast<int>(centre.x + radius + 1), static_cast<int>(centre.y + radius + 1));
}

void Disc(Canvas& c, Vec centre, float radius, float softness, Rgba colour) {
  // The soft edge reaches past the radius, so the box must grow with it or the fade would be cut
  // off square. The sun, with radius 78 and softness 2, gets a box reaching 82 from its centre.
  float r = radius + softness;
  c.Fill([=](Vec p) { return Soft(SdCircle(p, centre, radius), softness * 2 + 1); }, [=](Vec) { return colour; },
         static_cast<int>(centre.x - r - 2), static_cast<int>(centre.y - r - 2), static_cast<int>(centre.x + r + 2),
         static_cast<int>(centre.y + r + 2));
}

// A ridge line of summed sines; everything below it is filled.
void Ridge(Canvas& c, float baseY, float amplitude, float seed, Rgba top, Rgba bottom) {
  c.Fill(
      [=](Vec p) {
        float x = p.x / kWidth;
        // The three weights add up to 1, so the line stays within `amplitude` of baseY. The seed
        // shifts each wave by a different amount, which gives every ridge its own outline.
        float h = baseY - amplitude * (0.55f * std::sin(x * 5.1f + seed) + 0.3f * std::sin(x * 11.3f + seed * 2.1f) +
                                       0.15f * std::sin(x * 23.7f + seed * 3.7f));
        return Edge(h - p.y);
      },
      [=](Vec p) { return Mix(top, bottom, std::clamp((p.y - (baseY - amplitude)) / (kHeight - baseY + amplitude), 0.f, 1.f)); });
}

Canvas Lagoon() {
  Canvas c(kWidth, kHeight);
  VerticalGradient(c, {{0.f, Hex(0x0d6f8c)}, {0.45f, Hex(0x0a4f72)}, {1.f, Hex(0x06243f)}});
  // Light falling through the water from above.
  Dice dice(11);
  for (int i = 0; i < 6; ++i) {
    float x0 = dice.Range(40, kWidth - 40), spread = dice.Range(0.08f, 0.16f), tilt = dice.Range(-0.25f, 0.05f);
    float alpha = dice.Range(0.05f, 0.10f);
    c.Fill([=](Vec p) {
             // A shaft leans and widens with depth: with spread 0.1 its half width grows from 20
             // at the surface to 70 at y = 500. It has faded out completely by y = 1088.
             float cx = x0 + tilt * p.y;
             float half = 20 + spread * p.y;
             float across = 1 - Smoothstep(half * 0.3f, half, std::fabs(p.x - cx));
             return across * (1 - Smoothstep(0, kHeight * 0.85f, p.y));
           },
           [=](Vec) { return Rgba{0.75f, 0.98f, 1.0f, alpha}; });
  }
  // The centre lies above the canvas, so just the lower part of the glow shows, down to y = 460.
  Glow(c, {kWidth * 0.5f, -60}, 520, Rgba{0.6f, 0.95f, 1.0f, 0.22f});
  // Weed rooted in the sand at the bottom.
  for (int i = 0; i < 9; ++i) {
    float x = dice.Range(0, kWidth), h = dice.Range(110, 260), sway = dice.Range(-30, 30);
    float base = kHeight * 0.97f;
    c.Fill([=](Vec p) {
             // t runs from 0 at the root to 1 at the tip. The bend grows with its square, which
             // keeps the root in place, while the half width shrinks from 10.5 to 1.5. Sway, wave
             // and width together stay under 47, inside the box of 60 to each side.
             float t = std::clamp((base - p.y) / h, 0.f, 1.f);
             float cx = x + sway * t * t + 6 * std::sin(t * 7 + x);
             float half = 9 * (1 - t) + 1.5f;
             return p.y <= base && p.y >= base - h ? Edge(std::fabs(p.x - cx) - half) : 0.f;
           },
           [=](Vec) { return Rgba{0.04f, 0.30f, 0.30f, 0.85f}; }, static_cast<int>(x - 60), static_cast<int>(base - h - 2),
           static_cast<int>(x + 60), static_cast<int>(base + 2));
  }
  // Drawn after the weed so that the sand covers the roots. They end at about y = 1242, while the
  // ridge line is no lower than about 1216.
  Ridge(c, kHeight * 0.93f, 26, 1.3f, Hex(0x0b3a4a), Hex(0x05202c));
  for (int i = 0; i < 34; ++i) {
    // Bubble centres stay in two side bands, x from 15 to 150 and from 570 to 705.
    bool side = dice.Next() < 0.5f;
    float x = side ? dice.Range(15, 150) : dice.Range(kWidth - 150, kWidth - 15);
    Bubble(c, {x, dice.Range(60, kHeight * 0.85f)}, dice.Range(4, 17), dice.Range(0.25f, 0.5f));
  }
  return c;
}

Canvas Sunset() {
  Canvas c(kWidth, kHeight);
  VerticalGradient(c, {{0.f, Hex(0x2b1b4f)}, {0.38f, Hex(0x6b2f6b)}, {0.62f, Hex(0xc8516a)}, {0.8f, Hex(0xf2a25c)},
                       {1.f, Hex(0xf7c873)}});
  Glow(c, {kWidth * 0.62f, kHeight * 0.78f}, 420, Rgba{1.0f, 0.86f, 0.55f, 0.55f});
  Disc(c, {kWidth * 0.62f, kHeight * 0.78f}, 78, 2, Rgba{1.0f, 0.93f, 0.72f, 0.95f});
  Dice dice(23);
  for (int i = 0; i < 60; ++i) {
    Disc(c, {dice.Range(0, kWidth), dice.Range(0, kHeight * 0.3f)}, dice.Range(0.6f, 1.6f), 0.6f,
         Rgba{1, 0.95f, 0.9f, dice.Range(0.25f, 0.7f)});
  }
  // Long clouds lit from below: soft ellipses strung along a line, brighter underneath.
  for (int i = 0; i < 5; ++i) {
    float y = dice.Range(kHeight * 0.42f, kHeight * 0.7f), x = dice.Range(-120, kWidth - 100);
    float len = dice.Range(220, 420);
    int puffs = 6;
    for (int k = 0; k < puffs; ++k) {
      // Puts the six puffs at t = 1/12, 3/12 and so on to 11/12. Each reaches at least 0.14 of the
      // length to both sides and the centres are about 0.17 apart, so neighbours overlap. The
      // height factor falls from 0.92 near the middle to 0.58 at the ends, which tapers the cloud.
      float t = (k + 0.5f) / puffs;
      float rx = len * dice.Range(0.14f, 0.22f), ry = dice.Range(7, 15) * (1 - std::fabs(t - 0.5f));
      Vec centre{x + len * t, y + dice.Range(-4, 4)};
      c.Fill([=](Vec p) { return Soft(SdEllipse(p, centre, rx, ry), 10); },
             [=](Vec p) {
               float under = std::clamp((p.y - centre.y + ry) / (2 * ry), 0.f, 1.f);
               return Mix(Rgba{0.85f, 0.45f, 0.62f, 0.30f}, Rgba{1.0f, 0.78f, 0.60f, 0.42f}, under);
             },
             static_cast<int>(centre.x - rx - 12), static_cast<int>(centre.y - ry - 12),
             static_cast<int>(centre.x + rx + 12), static_cast<int>(centre.y + ry + 12));
    }
  }
  // From far to near, each ridge is lower and darker than the last. Another order would let a far
  // ridge cover a nearer one.
  Ridge(c, kHeight * 0.83f, 60, 0.7f, Hex(0x7a3a66), Hex(0x5a2a55));
  Ridge(c, kHeight * 0.88f, 45, 2.9f, Hex(0x4a2250), Hex(0x361a40));
  Ridge(c, kHeight * 0.94f, 25, 5.3f, Hex(0x26122e), Hex(0x1a0c22));
  return c;
}

Canvas Night() {
  Canvas c(kWidth, kHeight);
  VerticalGradient(c, {{0.f, Hex(0x050a1f)}, {0.55f, Hex(0x101d4a)}, {1.f, Hex(0x1d2f6b)}});
  // An aurora: a wavy ribbon of soft green and violet.
  c.Fill([](Vec p) {
           float centre = kHeight * 0.27f + 70 * std::sin(p.x / kWidth * 2 * std::numbers::pi_v<float> * 0.9f + 0.6f);
           // Negative above the ribbon's centre line. The light fades over 170 units upwards but
           // over just 35 downwards, which gives the aurora a sharp lower edge.
           float d = p.y - centre;
           return d < 0 ? 1 - Smoothstep(0, 170, -d) : 1 - Smoothstep(0, 35, d);
         },
         [](Vec p) {
           float t = p.x / kWidth;
           return Mix(Rgba{0.25f, 1.0f, 0.72f, 0.20f}, Rgba{0.62f, 0.45f, 1.0f, 0.18f}, t);
         });
  Dice dice(37);
  for (int i = 0; i < 170; ++i) {
    float r = dice.Range(0.5f, 1.7f);
    Vec p{dice.Range(0, kWidth), dice.Range(0, kHeight * 0.9f)};
    Disc(c, p, r, 0.6f, Rgba{0.9f, 0.94f, 1, dice.Range(0.35f, 0.95f)});
    // Just the largest stars get a halo, seven times their radius: 11.2 for a star of 1.6.
    if (r > 1.4f) Glow(c, p, r * 7, Rgba{0.7f, 0.8f, 1.0f, 0.18f});
  }
  // A crescent moon: a disc with a darker disc cut out of it.
  Vec moon{kWidth * 0.78f, kHeight * 0.12f};
  Glow(c, moon, 180, Rgba{0.8f, 0.85f, 1.0f, 0.25f});
  c.Fill([=](Vec p) {
           float lit = SdCircle(p, moon, 46);
           float cut = SdCircle(p, {moon.x + 20, moon.y - 12}, 42);
           // Taking the larger of the two distances keeps points inside the moon and outside the
           // cut. At the moon's centre the values are -46 and about 18.7, so it stays unpainted;
           // 40 to the left they are -6 and about -19, so it is painted.
           return Edge(std::max(lit, -cut));
         },
         [](Vec) { return Rgba{0.98f, 0.96f, 0.86f, 1}; });
  Ridge(c, kHeight * 0.95f, 22, 4.1f, Hex(0x0a1233), Hex(0x050a1c));
  return c;
}

Canvas Meadow() {
  Canvas c(kWidth, kHeight);
  VerticalGradient(c, {{0.f, Hex(0xcfeee0)}, {0.5f, Hex(0x8fd0b4)}, {1.f, Hex(0x3f8f7a)}});
  Glow(c, {kWidth * 0.2f, kHeight * 0.1f}, 600, Rgba{1.0f, 0.98f, 0.85f, 0.45f});
  // Out-of-focus lights of several sizes.
  Dice dice(53);
  for (int i = 0; i < 40; ++i) {
    float r = dice.Range(14, 70);
    Vec p{dice.Range(-20, kWidth + 20), dice.Range(0, kHeight)};
    Rgba tint = dice.Next() < 0.5f ? Rgba{1.0f, 1.0f, 0.9f, dice.Range(0.06f, 0.16f)}
                                   : Rgba{0.85f, 1.0f, 0.9f, dice.Range(0.05f, 0.13f)};
    Disc(c, p, r, 3, tint);
    // Adds a thin white rim 1.5 inside the disc's edge, at 0.8 of the disc's own alpha. The
    // absolute distance turns the circle into a ring.
    c.Fill([=](Vec q) { return Soft(std::fabs(SdCircle(q, p, r - 1.5f)) - 0.8f, 2.5f); },
           [=](Vec) { return Rgba{1, 1, 1, tint.a * 0.8f}; }, static_cast<int>(p.x - r - 4),
           static_cast<int>(p.y - r - 4), static_cast<int>(p.x + r + 4), static_cast<int>(p.y + r + 4));
  }
  // Grass in two layers at the bottom.
  for (int layer = 0; layer < 2; ++layer) {
    Rgba colour = layer == 0 ? Hex(0x2f7a5c, 0.75f) : Hex(0x1f5a44, 0.95f);
    // The roots lie 4 below the canvas, so their ends cannot be seen. That is why the coverage
    // test below checks the tip alone. The nearer layer is shorter, darker and drawn second.
    float base = kHeight + 4, height = layer == 0 ? 170.f : 120.f;
    for (int i = 0; i < 70; ++i) {
      float x = dice.Range(-10, kWidth + 10), h = dice.Range(height * 0.4f, height), bend = dice.Range(-40, 40);
      c.Fill([=](Vec p) {
               // The same shape as the weed without the wave. A blade bends by at most 40 and is
               // at most 5.9 to each side of its middle, so the box of 50 to each side holds it.
               float t = std::clamp((base - p.y) / h, 0.f, 1.f);
               float cx = x + bend * t * t;
               float half = 5.5f * (1 - t) + 0.4f;
               return p.y >= base - h ? Edge(std::fabs(p.x - cx) - half) : 0.f;
             },
             [=](Vec) { return colour; }, static_cast<int>(x - 50), static_cast<int>(base - h - 2), static_cast<int>(x + 50),
             kHeight);
    }
  }
  return c;
}

}  // namespace

// Paints a clear ball with a bright rim and a small highlight up and to the left. The radius must
// not be 0, since the colour divides by it. With alpha 0.4 the inside has 0.06 out to 0.55 of the
// radius and rises to 0.4 at the rim. The highlight uses 1.4 times alpha, so values up to about
// 0.7 keep it within 1.
void Bubble(Canvas& c, Vec centre, float r, float alpha) {
  c.Fill([=](Vec p) { return Edge(SdCircle(p, centre, r)); },
         [=](Vec p) {
           float d = std::hypot(p.x - centre.x, p.y - centre.y) / r;
           return Rgba{0.85f, 0.97f, 1.0f, alpha * (0.15f + 0.85f * Smoothstep(0.55f, 1.0f, d))};
         },
         static_cast<int>(centre.x - r - 2), static_cast<int>(centre.y - r - 2), static_cast<int>(centre.x + r + 2),
         static_cast<int>(centre.y + r + 2));
  Disc(c, {centre.x - r * 0.38f, centre.y - r * 0.38f}, r * 0.18f, r * 0.08f, Rgba{1, 1, 1, alpha * 1.4f});
}

// Draws all four scenes anew on each call and hands the canvases to the caller in this order.
std::vector<Background> DrawBackgrounds() {
  std::vector<Background> out;
  out.push_back({"Lagoon", Lagoon()});
  out.push_back({"Sunset", Sunset()});
  out.push_back({"Night", Night()});
  out.push_back({"Meadow", Meadow()});
  return out;
}

}  // namespace art
