// The software path draws every band exactly over its shape: the upright band, cut at its fill
// level, inside the bottle's mask, for every bottle look, every band height from 1 to 4 units and
// the tilts a pour passes through, at the smallest and the largest common portrait screen.
#include "PuzzleFixture.h"

#include "engine/render/Camera.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"
#include "packages/resframe/UIMgr.h"
#include "game/ui/UIGame.h"
#include "game/water/BottleColorItem.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <sstream>

using puzzle_test::PuzzleFixture;

namespace {

using engine::Vec2;
using engine::Vec3;

// A pixel whose centre lies within this many pixels of a band's outline may go either way: the
// accelerated renderer smooths that edge, the software one does not.
constexpr float kEdgeTolerance = 1;
// A covered pixel shows the band's colour times its picture's texels, within rounding.
constexpr int kChannelTolerance = 2;

// Every band height (1 to 4 units) at every height in the bottle: bottom first, one colour index a
// unit, neighbouring bands in different colours.
const std::vector<std::vector<int>> kBottles = {
    {0, 1, 2, 3},   // four bands of 1
    {4, 4, 5, 5},   // 2 + 2
    {6, 7, 7, 8},   // 1 + 2 + 1
    {9, 9, 9, 10},  // 3 + 1
    {11, 0, 0, 0},  // 1 + 3
    {1, 1, 1, 1},   // 4
};
constexpr std::size_t kBandCount = 14;

// The tilts of the pour clips, both ways, up to the steepest hold (97.5 degrees).
std::vector<float> PourTilts() {
  std::vector<float> tilts;
  for (float a = -97.5f; a <= 97.5f; a += 7.5f) tilts.push_back(a);
  return tilts;
}

std::unique_ptr<engine::render::RenderBackend> Offscreen() {
  std::string error;
  auto backend = engine::render::SdlBackend::OpenOffscreen(540, 960, error);
  EXPECT_TRUE(backend) << error;
  return backend;
}

using Intervals = std::vector<std::pair<float, float>>;

// One band's shape in screen pixels (from the top-left, y down): the upright rectangle it shows,
// inside any of the bottle's convex mask pieces.
struct BandShape {
  Vec2 min, max;  // the shown rectangle
  std::vector<std::vector<Vec2>> pieces;
  Vec2 spriteMin, spriteSize;  // the whole picture, which maps to its texels
  const engine::render::Texture* texture = nullptr;
  engine::Color color;
  int order = 0;

  // Where the row at height y crosses the shape, merged.
  Intervals Row(float y) const {
    Intervals row;
    if (y < min.y || y > max.y) return row;
    for (const auto& piece : pieces) {
      float lo = 1e9f, hi = -1e9f;
      for (std::size_t i = 0; i < piece.size(); ++i) {
        const Vec2 a = piece[i], b = piece[(i + 1) % piece.size()];
        if ((y < a.y && y < b.y) || (y > a.y && y > b.y)) continue;
        const float x = a.y == b.y ? a.x : a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
        lo = std::min({lo, x, a.y == b.y ? b.x : x});
        hi = std::max({hi, x, a.y == b.y ? b.x : x});
      }
      lo = std::max(lo, min.x);
      hi = std::min(hi, max.x);
      if (lo < hi) row.emplace_back(lo, hi);
    }
    std::sort(row.begin(), row.end());
    Intervals merged;
    for (const auto& span : row) {
      if (!merged.empty() && span.first <= merged.back().second + 1e-3f)
        merged.back().second = std::max(merged.back().second, span.second);
      else
        merged.push_back(span);
    }
    return merged;
  }

  // The lowest and highest texel (per channel, 0-255) the picture has within `reach` pixels of p.
  void Texels(Vec2 p, float reach, int lo[3], int hi[3]) const {
    const int tw = texture->Width(), th = texture->Height();
    const int x0 = std::clamp(static_cast<int>((p.x - reach - spriteMin.x) / spriteSize.x * tw), 0, tw - 1);
    const int x1 = std::clamp(static_cast<int>((p.x + reach - spriteMin.x) / spriteSize.x * tw), 0, tw - 1);
    const int y0 = std::clamp(static_cast<int>((p.y - reach - spriteMin.y) / spriteSize.y * th), 0, th - 1);
    const int y1 = std::clamp(static_cast<int>((p.y + reach - spriteMin.y) / spriteSize.y * th), 0, th - 1);
    const std::uint8_t* texels = texture->Pixels().data();
    for (int k = 0; k < 3; ++k) lo[k] = 255, hi[k] = 0;
    for (int ty = y0; ty <= y1; ++ty)
      for (int tx = x0; tx <= x1; ++tx)
        for (int k = 0; k < 3; ++k) {
          const int t = texels[(static_cast<std::size_t>(ty) * tw + tx) * 4 + k];
          lo[k] = std::min(lo[k], t);
          hi[k] = std::max(hi[k], t);
        }
  }
};

// Whether x lies in one of the intervals, each shrunk by `by` at both ends (negative: grown).
bool In(const Intervals& row, float x, float by) {
  for (const auto& [lo, hi] : row)
    if (x >= lo + by && x <= hi - by) return true;
  return false;
}

struct Screen {
  int width, height;
};
// The looks by the level that shows them: a level uses look (level - 1) mod 3.
const std::array<const char*, 3> kLooks{"Tube", "Flask", "Vial"};

constexpr int kBackground = -1;
constexpr int kEither = -2;

// Parameters: the screen, and the level whose bottle look is drawn.
class BandCoverageTest : public PuzzleFixture, public ::testing::WithParamInterface<std::tuple<Screen, int>> {
 protected:
  BandCoverageTest() : PuzzleFixture(Offscreen()) {}

  // The board of kBottles in the look of `level`, laid out 3 by 2 so that no tilt makes two
  // bottles overlap, with nothing drawn but the bands on black.
  void StartBareBoard(int level) {
    GamePrefs::Instance().SetCurLevel(level);
    StartBoard(kBottles);
    MarlResFrame::UI::UIMgr::CloseUI<GameUI::UIGame>();
    engine::render::Camera* camera = engine::render::Camera::Main();
    camera->backgroundColor = {0, 0, 0, 1};
    const auto& screen = engine_.Render();
    camera->orthographicSize = 9.5f * static_cast<float>(screen.Height()) / static_cast<float>(screen.Width());
    const Vec3 at = camera->Position();
    if (Board()->bgImg) Board()->bgImg->SetEnabled(false);
    for (std::size_t i = 0; i < Board()->bottleItems.size(); ++i) {
      Water::BottleItem& bottle = *Board()->bottleItems[i];
      const float column = static_cast<float>(i % 3), row = static_cast<float>(i / 3);
      bottle.GetNode().SetWorldPosition({at.x - 6 + 6 * column, at.y + 3.5f - 6.5f * row, 0});
      for (auto* picture : bottle.bottleImgTr->GetComponentsInChildren<engine::render::SpriteRenderer>())
        picture->SetEnabled(false);
    }
  }

  // Tilted as a pour tilts it: the picture and its mask turn, the bands stay upright on the
  // lowest point of the inside.
  void Tilt(float degrees) {
    for (Water::BottleItem* bottle : Board()->bottleItems) {
      bottle->bottleImgTr->SetLocalEulerAngles({0, 0, degrees});
      bottle->SetColorTrPos();
    }
  }

  Vec2 ToPixels(Vec2 world) {
    const Vec3 s = engine::render::Camera::Main()->WorldToScreenPoint({world.x, world.y, 0});
    return {s.x, static_cast<float>(engine_.Render().Height()) - s.y};
  }

  // In drawing order.
  std::vector<BandShape> Shapes() {
    std::vector<BandShape> shapes;
    for (Water::BottleItem* bottle : Board()->bottleItems) {
      std::vector<std::vector<Vec2>> pieces;
      const engine::Affine2D mask = bottle->spriteMask->GetNode().WorldMatrix();
      for (const auto& piece : bottle->spriteMask->pieces) {
        pieces.emplace_back();
        for (Vec2 p : piece) pieces.back().push_back(ToPixels(mask.Apply(p)));
      }
      for (Water::BottleColorItem* band : bottle->bottleColorItems) {
        const engine::render::SpriteRenderer& sprite = *band->colorSpr;
        const engine::render::WorldBounds box = sprite.Bounds();
        const float shown = 1 - std::clamp(band->FillValue(), 0.f, 1.f);
        const Vec2 topLeft = ToPixels({box.min.x, box.max.y}), bottomRight = ToPixels({box.max.x, box.min.y});
        const Vec2 shownTop = ToPixels({box.min.x, box.min.y + box.Size().y * shown});
        shapes.push_back({{topLeft.x, shownTop.y}, bottomRight, pieces, topLeft, bottomRight - topLeft,
                          sprite.sprite->texture.get(), sprite.color, sprite.sortingOrder});
      }
    }
    std::stable_sort(shapes.begin(), shapes.end(), [](const BandShape& a, const BandShape& b) { return a.order < b.order; });
    return shapes;
  }

  // What each pixel must show: the band drawn last whose shape holds the pixel's centre with a
  // pixel to spare, the background where no band comes within a pixel, either near an outline.
  std::vector<int> Expected(const std::vector<BandShape>& shapes) {
    const int w = engine_.Render().Width(), h = engine_.Render().Height();
    std::vector<int> expected(static_cast<std::size_t>(w) * h, kBackground);
    const float r = kEdgeTolerance;
    for (std::size_t s = 0; s < shapes.size(); ++s) {
      const BandShape& shape = shapes[s];
      const int y0 = std::max(0, static_cast<int>(shape.min.y - r - 1)), y1 = std::min(h, static_cast<int>(shape.max.y + r + 1));
      for (int y = y0; y < y1; ++y) {
        const float cy = static_cast<float>(y) + 0.5f;
        const Intervals above = shape.Row(cy - r), row = shape.Row(cy), below = shape.Row(cy + r);
        float left = 1e9f, right = -1e9f;  // what the three rows reach
        for (const Intervals* near : {&above, &row, &below})
          if (!near->empty()) left = std::min(left, near->front().first), right = std::max(right, near->back().second);
        for (int x = std::max(0, static_cast<int>(left - r - 1)); x < std::min(w, static_cast<int>(right + r + 1)); ++x) {
          const float cx = static_cast<float>(x) + 0.5f;
          int& e = expected[static_cast<std::size_t>(y) * w + x];
          if (In(above, cx, r) && In(row, cx, r) && In(below, cx, r))
            e = static_cast<int>(s);
          else if (In(above, cx, -r) || In(row, cx, -r) || In(below, cx, -r))
            e = kEither;
        }
      }
    }
    return expected;
  }

  // Checks the drawn frame against the shapes; a failing frame is kept as a picture.
  void Check(const std::string& what) {
    engine::render::Texture frame(0, 0);
    std::string error;
    ASSERT_TRUE(engine_.Render().CaptureFrame(frame, error)) << error;
    const std::vector<BandShape> shapes = Shapes();
    ASSERT_EQ(shapes.size(), kBandCount);
    const std::vector<int> expected = Expected(shapes);
    int uncovered = 0, stray = 0;
    std::ostringstream first;
    const auto note = [&](std::size_t i, const char* what) {
      if (uncovered + stray <= 3) first << " (" << i % frame.Width() << ", " << i / frame.Width() << ") " << what;
    };
    const std::uint8_t* pixels = frame.Pixels().data();
    for (std::size_t i = 0; i < expected.size(); ++i) {
      const int e = expected[i];
      const std::uint8_t* p = pixels + i * 4;
      if (e == kEither) continue;
      if (e == kBackground) {
        if (p[0] <= kChannelTolerance && p[1] <= kChannelTolerance && p[2] <= kChannelTolerance) continue;
        ++stray;
        note(i, "stray");
        continue;
      }
      const BandShape& shape = shapes[static_cast<std::size_t>(e)];
      int lo[3], hi[3];
      shape.Texels({static_cast<float>(i % frame.Width()) + 0.5f, static_cast<float>(i / frame.Width()) + 0.5f},
                   kEdgeTolerance, lo, hi);
      const float c[3] = {shape.color.r, shape.color.g, shape.color.b};
      bool same = true;
      for (int k = 0; k < 3; ++k)
        same = same && p[k] + kChannelTolerance >= std::floor(c[k] * static_cast<float>(lo[k])) &&
               p[k] <= std::ceil(c[k] * static_cast<float>(hi[k])) + kChannelTolerance;
      if (same) continue;
      ++uncovered;
      note(i, "uncovered");
    }
    if (uncovered + stray == 0) return;
    const auto picture = std::filesystem::temp_directory_path() / ("decant_band_" + what + ".png");
    engine::render::SavePng(frame, picture, error);
    ADD_FAILURE() << what << ": " << uncovered << " pixels of bands left uncovered, " << stray
                  << " painted outside them, first at" << first.str() << "; frame in " << picture;
  }
};

TEST_P(BandCoverageTest, EveryBandFillsItsShapeAtEveryTiltOfAPour) {
  const auto [screen, level] = GetParam();
  std::string error;
  ASSERT_TRUE(engine_.Render().SetScreenSize(screen.width, screen.height, error)) << error;
  const std::string look = kLooks[static_cast<std::size_t>(level - 1)];
  StartBareBoard(level);
  ASSERT_EQ(Board()->bottleTemplate->Name(), "Bottle_" + look);
  for (float tilt : PourTilts()) {
    Tilt(tilt);
    Check(std::to_string(screen.width) + "x" + std::to_string(screen.height) + "_" + look + "_" +
          std::to_string(std::lround(tilt * 10)));
  }
}

INSTANTIATE_TEST_SUITE_P(LooksAndScreens, BandCoverageTest,
                         ::testing::Combine(::testing::Values(Screen{540, 960}, Screen{1080, 1920}), ::testing::Values(1, 2, 3)),
                         [](const auto& info) {
                           const Screen screen = std::get<0>(info.param);
                           return kLooks[static_cast<std::size_t>(std::get<1>(info.param) - 1)] + std::string("_") +
                                  std::to_string(screen.width) + "x" + std::to_string(screen.height);
                         });

}  // namespace
