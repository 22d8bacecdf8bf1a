/*
 * Measures how well colours can be told apart and proposes palettes from that measure. A colour
 * goes through SimulateVision, then ToLab, and DeltaE2000 compares two results. Separations
 * reports the closest pair for each vision, while ChoosePalette judges a pair by its smallest
 * difference over all four, first to pick colours and then to adjust them.
 */
#include "Palette.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art {

namespace {


float ToLinear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
// The clamp is needed because the vision matrices have negative entries: pure red seen by Deutan
// gives a blue of -0.012, which becomes 0.
float ToSrgb(float c) {
  c = std::clamp(c, 0.f, 1.f);
  return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1 / 2.4f) - 0.055f;
}

struct Lab {
  float l, a, b;
};

// Each of x, y and z is relative to the white point, so white gives l = 100 with a and b near 0,
// and greys stay near 0 in both.
Lab ToLab(Rgba srgb) {
  float r = ToLinear(srgb.r), g = ToLinear(srgb.g), b = ToLinear(srgb.b);
  float x = (0.4124564f * r + 0.3575761f * g + 0.1804375f * b) / 0.95047f;
  float y = 0.2126729f * r + 0.7151522f * g + 0.0721750f * b;
  float z = (0.0193339f * r + 0.1191920f * g + 0.9503041f * b) / 1.08883f;
  auto f = [](float t) { return t > 216.f / 24389.f ? std::cbrt(t) : (24389.f / 27.f * t + 16) / 116; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

float Degrees(float rad) { return rad * 180 / std::numbers::pi_v<float>; }
float Radians(float deg) { return deg * std::numbers::pi_v<float> / 180; }

float DeltaE2000Lab(Lab x, Lab y) {
  float c1 = std::hypot(x.a, x.b), c2 = std::hypot(y.a, y.b);
  float cMean = (c1 + c2) / 2;
  float c7 = std::pow(cMean, 7.f);
  // Near 0.5 for greyish pairs and near 0 for strong colours, so it stretches the a axis where
  // chroma is low.
  float g = 0.5f * (1 - std::sqrt(c7 / (c7 + std::pow(25.f, 7.f))));
  float a1 = (1 + g) * x.a, a2 = (1 + g) * y.a;
  float cp1 = std::hypot(a1, x.b), cp2 = std::hypot(a2, y.b);
  auto hue = [](float b, float a) {
    // A grey has no hue; 0 stands in for it, and the code below leaves its hue out by testing the
    // product of the chromas.
    if (a == 0 && b == 0) return 0.f;
    float h = Degrees(std::atan2(b, a));
    return h < 0 ? h + 360 : h;
  };
  float h1 = hue(x.b, a1), h2 = hue(y.b, a2);
  float dL = y.l - x.l, dC = cp2 - cp1;
  float dh = 0;
  if (cp1 * cp2 != 0) {
    dh = h2 - h1;
    // Takes the short way round the circle: from 350 to 10 the raw difference of -340 becomes 20.
    if (dh > 180) dh -= 360;
    if (dh < -180) dh += 360;
  }
  float dH = 2 * std::sqrt(cp1 * cp2) * std::sin(Radians(dh / 2));
  float lMean = (x.l + y.l) / 2, cpMean = (cp1 + cp2) / 2;
  // With a grey in the pair this sum is simply the other colour's hue. Otherwise the mean also
  // goes the short way round: 350 and 10 average to 0, not 180.
  float hMean = h1 + h2;
  if (cp1 * cp2 != 0) {
    if (std::fabs(h1 - h2) <= 180) hMean = (h1 + h2) / 2;
    else hMean = (h1 + h2 < 360) ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
  }
  float t = 1 - 0.17f * std::cos(Radians(hMean - 30)) + 0.24f * std::cos(Radians(2 * hMean)) +
            0.32f * std::cos(Radians(3 * hMean + 6)) - 0.20f * std::cos(Radians(4 * hMean - 63));
  float dTheta = 30 * std::exp(-std::pow((hMean - 275) / 25, 2.f));
  float cp7 = std::pow(cpMean, 7.f);
  float rc = 2 * std::sqrt(cp7 / (cp7 + std::pow(25.f, 7.f)));
  float l50 = (lMean - 50) * (lMean - 50);
  // Lightness differences count in full at a mean of 50 and less towards black and white: a mean
  // of 100 divides them by about 1.75.
  float sl = 1 + 0.015f * l50 / std::sqrt(20 + l50);
  float sc = 1 + 0.045f * cpMean;
  float sh = 1 + 0.015f * cpMean * t;
  // Couples chroma and hue differences for blues; dTheta peaks at a mean hue of 275 and fades
  // quickly on both sides.
  float rt = -std::sin(Radians(2 * dTheta)) * rc;
  float tl = dL / sl, tc = dC / sc, th = dH / sh;
  return std::sqrt(tl * tl + tc * tc + th * th + rt * tc * th);
}

const Vision kVisions[] = {Vision::Normal, Vision::Protan, Vision::Deutan, Vision::Tritan};

// A pair is only as distinct as it looks to the vision that separates it least.
float WorstDelta(Rgba x, Rgba y) {
  float worst = 1e9f;
  for (Vision v : kVisions) worst = std::min(worst, DeltaE2000(SimulateVision(x, v), SimulateVision(y, v)));
  return worst;
}

}  // namespace

const char* VisionName(Vision v) {
  switch (v) {
    case Vision::Normal: return "normal";
    case Vision::Protan: return "protanopia";
    case Vision::Deutan: return "deuteranopia";
    case Vision::Tritan: return "tritanopia";
  }
  return "?";
}

Rgba SimulateVision(Rgba srgb, Vision v) {
  static const float kMatrices[3][9] = {
      {0.152286f, 1.052583f, -0.204868f, 0.114503f, 0.786281f, 0.099216f, -0.003882f, -0.048116f, 1.051998f},
      {0.367322f, 0.860646f, -0.227968f, 0.280085f, 0.672501f, 0.047413f, -0.011820f, 0.042940f, 0.968881f},
      {1.255528f, -0.076749f, -0.178779f, -0.078411f, 0.930809f, 0.147602f, 0.004733f, 0.691367f, 0.303900f},
  };
  if (v == Vision::Normal) return srgb;
  // Normal has returned already, so Protan, Deutan and Tritan map to rows 0 to 2; the enum and the
  // table must keep the same order. Each matrix row sums to about 1, which leaves greys unchanged.
  const float* m = kMatrices[static_cast<int>(v) - 1];
  float r = ToLinear(srgb.r), g = ToLinear(srgb.g), b = ToLinear(srgb.b);
  return {ToSrgb(m[0] * r + m[1] * g + m[2] * b), ToSrgb(m[3] * r + m[4] * g + m[5] * b),
          ToSrgb(m[6] * r + m[7] * g + m[8] * b), srgb.a};
}

float DeltaE2000(Rgba a, Rgba b) { return DeltaE2000Lab(ToLab(a), ToLab(b)); }

std::vector<Separation> Separations(const std::vector<Rgba>& colours) {
  std::vector<Separation> out;
  for (Vision v : kVisions) {
    // With fewer than two colours these values stay: a huge distance and no pair.
    Separation s{v, 1e9f, -1, -1};
    for (size_t i = 0; i < colours.size(); ++i) {
      for (size_t j = i + 1; j < colours.size(); ++j) {
        float d = DeltaE2000(SimulateVision(colours[i], v), SimulateVision(colours[j], v));
        if (d < s.minDelta) s = {v, d, static_cast<int>(i), static_cast<int>(j)};
      }
    }
    out.push_back(s);
  }
  return out;
}

// Returns the larger of `count` and the seed's size, as seeds are never dropped. They may still be
// moved by the adjusting rounds.
std::vector<Rgba> ChoosePalette(int count, const std::vector<Rgba>& seed) {
  std::vector<Rgba> candidates;
  const int steps = 20;
  for (int r = 0; r <= steps; ++r) {
    for (int g = 0; g <= steps; ++g) {
      for (int b = 0; b <= steps; ++b) {
        Rgba c{r / float(steps), g / float(steps), b / float(steps), 1};
        Lab lab = ToLab(c);
        // Water should glow: no near-black, no washed-out near-white.
        if (lab.l < 28 || lab.l > 93) continue;
        candidates.push_back(c);
      }
    }
  }
  std::vector<Rgba> chosen(seed.begin(), seed.end());
  // Each turn adds the candidate whose nearest chosen colour is farthest away. With an empty seed
  // all candidates tie, and the strict comparison keeps the first.
  while (static_cast<int>(chosen.size()) < count) {
    float best = -1;
    Rgba pick{};
    for (const Rgba& c : candidates) {
      float nearest = 1e9f;
      for (const Rgba& k : chosen) nearest = std::min(nearest, WorstDelta(c, k));
      if (nearest > best) best = nearest, pick = c;
    }
    chosen.push_back(pick);
  }
  // Then nudge each colour, within a small distance of where it started so that it keeps its
  // name (red stays red), towards whatever widens its closest gap.
  const std::vector<Rgba> start = chosen;
  // Repeated because each move changes the gaps the other colours see.
  for (int round = 0; round < 6; ++round) {
    for (size_t i = 0; i < chosen.size(); ++i) {
      auto nearestTo = [&](const Rgba& c) {
        float nearest = 1e9f;
        for (size_t j = 0; j < chosen.size(); ++j) {
          if (j != i) nearest = std::min(nearest, WorstDelta(c, chosen[j]));
        }
        return nearest;
      };
      float best = nearestTo(chosen[i]);
      Lab origin = ToLab(start[i]);
      // A colour with chroma above 20 must keep 80% of it, so 60 may fall to 48 but not to grey.
      bool vivid = std::hypot(origin.a, origin.b) > 20;
      for (const Rgba& c : candidates) {
        // Measured from the starting colour, not the current one, so the rounds cannot add up to a
        // long drift.
        if (DeltaE2000(c, start[i]) > 11) continue;
        Lab lab = ToLab(c);
        if (vivid && std::hypot(lab.a, lab.b) < std::hypot(origin.a, origin.b) * 0.8f) continue;
        float d = nearestTo(c);
        // Moves only for a strictly wider gap, so the palette's smallest gap never shrinks.
        if (d > best) best = d, chosen[i] = c;
      }
    }
  }
  return chosen;
}

}  // namespace art
