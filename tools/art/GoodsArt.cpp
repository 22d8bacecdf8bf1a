/*
 * Paints coins, banknotes, gift cards and a prize box as stacks of signed-distance shapes, back to
 * front, so the order of the fills decides what covers what. Coin, Banknote and GiftCard draw onto
 * a given canvas at a given Place, which lets a single icon and a larger scene share them. Shapes,
 * offsets and gradients are in local units, while feathers are in pixels. DrawGoodsAtlas packs
 * finished icons into one picture and records where they went; DrawExchangeIcons and DrawCards
 * return separate pictures. No drawing state is kept between calls.
 */
#include "GoodsArt.h"

#include "Emblems.h"
#include "Sdf.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

const Rgba kWhite{1, 1, 1, 1};

// A gold coin with a star struck into it, one unit in radius.
void Coin(Canvas& c, const Place& at) {
  auto disc = [](Vec p) { return SdCircle(p, {0, 0}, 1); };
  // The feather is in pixels, so it is multiplied by the scale to keep the same softness at every
  // icon size: a 128-pixel coin has a scale of about 54.5 and a blur of about 6.5 pixels.
  DropShadow(c, at, 1.1f, disc, {0.04f, 0.1f}, at.scale * 0.12f, 0.35f);
  FillShape(c, at, 1, disc, Linear(Hex(0xFFE27A), Hex(0xC47F0E), {-0.7f, -0.7f}, {0.7f, 0.7f}));
  // This gradient runs dark to light, against the disc below it, so the face looks sunk inside a
  // raised rim. The next fill covers all of it but a ring from 0.74 to 0.8.
  FillShape(c, at, 1, [](Vec p) { return SdCircle(p, {0, 0}, 0.8f); },
            Linear(Hex(0xE39B1B), Hex(0xFFE58C), {-0.6f, -0.6f}, {0.6f, 0.6f}));
  FillShape(c, at, 1, [](Vec p) { return SdCircle(p, {0, 0}, 0.74f); }, Radial(Hex(0xFFE27A), Hex(0xF0AE2A), {-0.3f, -0.35f}, 1.0f));
  // Subtracting 0.03 from the distance grows the star by that much and rounds its points.
  auto star = [](Vec p) { return Star(p, {0, 0.03f}, 0.5f, 0.22f, 5) - 0.03f; };
  // Sampling at p minus an offset moves the shape by plus that offset, here right and down. Drawn
  // before the star, it shows as a dark edge beside it.
  FillShape(c, at, 0.7f, [&](Vec p) { return star({p.x - 0.035f, p.y - 0.05f}); }, Solid(Hex(0xB8740A, 0.8f)));
  FillShape(c, at, 0.7f, star, Linear(Hex(0xFFF6C8), Hex(0xF5C13D), {0, -0.5f}, {0, 0.5f}));
  FillShape(c, at, 1, [](Vec p) { return Turned(p, {-0.35f, -0.45f}, -35, [](Vec q) { return SdEllipse(q, {-0.35f, -0.45f}, 0.34f, 0.13f); }); },
            Solid(Rgba{1, 1, 1, 0.5f}), at.scale * 0.1f);
}

// A green banknote with a currency medallion, two units wide.
void Banknote(Canvas& c, const Place& at) {
  auto body = [](Vec p) { return SdBox(p, {0, 0}, {1, 0.56f}, 0.12f); };
  DropShadow(c, at, 1.2f, body, {0.03f, 0.09f}, at.scale * 0.1f, 0.3f);
  FillShape(c, at, 1.2f, body, Linear(Hex(0x5BDB8A), Hex(0x1C8E4B), {0, -0.56f}, {0, 0.56f}));
  // The absolute value of a distance, less 0.022, is negative just either side of the edge, which
  // turns the box into an outline 0.044 units wide.
  FillShape(c, at, 1.2f, [](Vec p) { return std::fabs(SdBox(p, {0, 0}, {0.88f, 0.44f}, 0.08f)) - 0.022f; },
            Solid(Hex(0xC8F7D8, 0.75f)));
  for (float x : {-0.68f, 0.68f})
    for (float y : {-0.26f, 0.26f})
      FillShape(c, at, 1.2f, [=](Vec p) { return SdCircle(p, {x, y}, 0.085f); }, Solid(Hex(0xB6F0CB, 0.8f)));
  FillShape(c, at, 0.5f, [](Vec p) { return SdCircle(p, {0, 0}, 0.36f); }, Radial(Hex(0xF0FFF5), Hex(0x9FE5BA), {-0.1f, -0.12f}, 0.4f));
  FillShape(c, at, 0.5f, [](Vec p) { return Ring(p, {0, 0}, 0.36f, 0.03f); }, Solid(Hex(0x168043)));
  // Dividing the point by 0.5 draws the sign at half size; the distance that comes back is in the
  // sign's own units, so it is multiplied by 0.5 again to keep the edge as sharp as on the other
  // shapes.
  FillShape(c, at, 0.5f, [](Vec p) { return CurrencySign({p.x / 0.5f, p.y / 0.5f}) * 0.5f; }, Solid(Hex(0x12703A)));
  // The larger of two distances is their intersection, so the slanted sheen stops at the note's
  // outline.
  FillShape(c, at, 1.2f, [&](Vec p) { return std::max(body(p), std::fabs(p.x + p.y * 0.8f + 0.35f) - 0.18f); },
            Solid(Rgba{1, 1, 1, 0.13f}));
}

// A gift card with a gold ribbon and bow, two units wide.
void GiftCard(Canvas& c, const Place& at, Rgba from, Rgba to) {
  auto body = [](Vec p) { return SdBox(p, {0, 0}, {1, 0.63f}, 0.14f); };
  DropShadow(c, at, 1.3f, body, {0.03f, 0.1f}, at.scale * 0.1f, 0.32f);
  FillShape(c, at, 1.3f, body, Linear(from, to, {-1, -0.63f}, {1, 0.63f}));
  const LocalPaint gold = Linear(Hex(0xFFE79A), Hex(0xEFA126), {0, -0.6f}, {0, 0.6f});
  FillShape(c, at, 1.3f, [&](Vec p) { return std::max(body(p), std::fabs(p.x - 0.42f) - 0.1f); }, gold);
  FillShape(c, at, 1.3f, [&](Vec p) { return std::max(body(p), std::fabs(p.y + 0.12f) - 0.1f); }, gold);
  // The bow is centred where the two ribbons cross, near (0.42, -0.16), and enlarged 1.3 times,
  // with its distance scaled back to card units.
  auto bow = [](Vec p) { return Bow({(p.x - 0.42f) / 1.3f, (p.y + 0.16f) / 1.3f}) * 1.3f; };
  FillShape(c, at, 1.3f, [&](Vec p) { return bow({p.x - 0.02f, p.y - 0.04f}); }, Solid(Hex(0x8A4A05, 0.45f)));
  FillShape(c, at, 1.3f, bow, Linear(Hex(0xFFF0B8), Hex(0xF2A52A), {0, -0.3f}, {0, 0.4f}));
  FillShape(c, at, 1.3f, [&](Vec p) { return std::max(body(p), std::fabs(p.x * 0.7f + p.y + 0.45f) - 0.16f); },
            Solid(Rgba{1, 1, 1, 0.14f}));
}

// Draws into a fresh square canvas of `size` pixels; the drawing spans about `span` units.
template <typename DrawFn>
Canvas Icon(int size, float span, float angle, DrawFn draw) {
  Canvas c(size, size);
  const float half = static_cast<float>(size) * 0.5f;
  // A larger span gives a smaller drawing with more margin. At 128 pixels and a span of 2.35, the
  // coin's two units take about 109 pixels, which leaves room for its shadow.
  draw(c, Place{{half, half}, static_cast<float>(size) / span, angle});
  return c;
}

Canvas CoinIcon(int size) { return Icon(size, 2.35f, 0, Coin); }
Canvas NoteIcon(int size) { return Icon(size, 2.5f, -12, Banknote); }
Canvas CardIcon(int size) {
  return Icon(size, 2.5f, -10, [](Canvas& c, const Place& at) { GiftCard(c, at, Hex(0x8C63FF), Hex(0x3A9BFF)); });
}

// A fan of three notes with a coin in front: the win screen's reward.
Canvas CashPile(int size) {
  Canvas c(size, size);
  const float s = static_cast<float>(size) / 3.2f, mid = static_cast<float>(size) * 0.5f;
  Banknote(c, Place{{mid - s * 0.28f, mid - s * 0.34f}, s, -22});
  Banknote(c, Place{{mid - s * 0.05f, mid - s * 0.12f}, s, -8});
  Banknote(c, Place{{mid + s * 0.12f, mid + s * 0.1f}, s, 7});
  Coin(c, Place{{mid + s * 0.78f, mid + s * 0.72f}, s * 0.5f, 0});
  return c;
}

// The exchange's top prize: a red gift box, its lid lifted by the fan of notes inside, with
// coins spilling in front.
Canvas TopPrize(int size) {
  Canvas c(size, size);
  const float s = static_cast<float>(size) / 3.4f, mid = static_cast<float>(size) * 0.5f;
  // The notes come first so that the box hides their lower ends. Taking 90 from the angle stands a
  // note on end, and the same angle shifts it sideways: -34 moves it 0.544 units left.
  for (float angle : {-34.f, -12.f, 12.f, 34.f})
    Banknote(c, Place{{mid + s * angle * 0.016f, mid - s * 0.55f}, s * 0.78f, angle - 90});
  const Place box{{mid, mid + s * 0.55f}, s, 0};
  auto body = [](Vec p) { return SdBox(p, {0, 0.12f}, {0.9f, 0.56f}, 0.08f); };
  auto lid = [](Vec p) { return SdBox(p, {0, -0.56f}, {1.02f, 0.2f}, 0.08f); };
  // One shadow of the joined body and lid; two separate ones would darken twice where they
  // overlap.
  DropShadow(c, box, 1.4f, [&](Vec p) { return Union(body(p), lid(p)); }, {0.03f, 0.1f}, s * 0.12f, 0.35f);
  FillShape(c, box, 1.4f, body, Linear(Hex(0xFF5A6A), Hex(0xB01438), {0, -0.44f}, {0, 0.68f}));
  FillShape(c, box, 1.4f, [&](Vec p) { return std::max(body(p), -0.38f - p.y + 0.1f); }, Solid(Rgba{0, 0, 0, 0.18f}));
  FillShape(c, box, 1.4f, lid, Linear(Hex(0xFF7A86), Hex(0xD0224A), {0, -0.76f}, {0, -0.36f}));
  const LocalPaint gold = Linear(Hex(0xFFE79A), Hex(0xEFA126), {0, -0.7f}, {0, 0.7f});
  FillShape(c, box, 1.4f, [&](Vec p) { return std::max(Union(body(p), lid(p)), std::fabs(p.x) - 0.17f); }, gold);
  FillShape(c, box, 1.4f, [&](Vec p) { return std::max(lid(p), std::fabs(p.y + 0.72f) - 0.035f); }, Solid(Rgba{1, 1, 1, 0.35f}));
  Coin(c, Place{{mid - s * 0.95f, mid + s * 1.15f}, s * 0.42f, 0});
  Coin(c, Place{{mid + s * 1.0f, mid + s * 1.05f}, s * 0.5f, 0});
  // The lowest coin reaches 1.32 + 0.34 = 1.66 units below the middle, just inside the canvas's
  // 1.7.
  Coin(c, Place{{mid - s * 0.55f, mid + s * 1.32f}, s * 0.34f, 0});
  return c;
}

struct Frame {
  std::string name;
  Canvas picture;
};

}  // namespace

Atlas DrawGoodsAtlas() {
  std::vector<Frame> frames;
  frames.push_back({"Cs2", CashPile(256)});
  frames.push_back({"Cs1", NoteIcon(128)});
  frames.push_back({"Card1", CardIcon(128)});
  frames.push_back({"Goods1", CoinIcon(128)});
  frames.push_back({"CashIcon", NoteIcon(96)});
  frames.push_back({"CardIcon", CardIcon(96)});
  // Shelf packing in rows, 2 pixels apart so that filtering never bleeds one frame into another.
  const int width = 512, gap = 2;
  int x = 0, y = 0, row = 0;
  std::vector<std::pair<int, int>> at;
  for (const Frame& f : frames) {
    // A frame that ends exactly at the width still fits. Wrapping cannot help a frame wider than
    // 512, so frames must stay within that. Here the third frame would end at 388 + 128 = 516, so
    // it starts a new row at y = 258.
    if (x + f.picture.Width() > width) {
      x = 0;
      y += row + gap;
      row = 0;
    }
    at.emplace_back(x, y);
    x += f.picture.Width() + gap;
    row = std::max(row, f.picture.Height());
  }
  // The height is known only once the layout is done, hence the stored positions and a second loop
  // to draw. With these frames it is 258 + 128 = 386.
  Atlas atlas{Canvas(width, y + row), nlohmann::json::array()};
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const Canvas& p = frames[i].picture;
    atlas.picture.Blit(p, at[i].first, at[i].second);
    atlas.frames.push_back({{"name", frames[i].name},
                            {"rect", {at[i].first, at[i].second, p.Width(), p.Height()}},
                            {"pivot", {0.5, 0.5}}});
  }
  return atlas;
}

std::vector<NamedPicture> DrawExchangeIcons() {
  std::vector<NamedPicture> icons;
  icons.push_back({"GoodsIcon", CoinIcon(128)});
  icons.push_back({"CsIcon", NoteIcon(128)});
  icons.push_back({"CardIcon", CardIcon(128)});
  icons.push_back({"TopPrize", TopPrize(320)});
  return icons;
}

namespace {

struct CardLook {
  Rgba from, to;  // the body's gradient, top-left to bottom-right
  LocalDistance emblem;
};

constexpr int kCardWidth = 256;
constexpr int kCardHeight = 160;

// One card picture: the body, a soft pattern of rings, a chip, a row of number dots and the
// emblem in white; the whole picture is the card, so its corners are transparent.
Canvas CardPicture(const CardLook& look) {
  Canvas c(kCardWidth, kCardHeight);
  // One unit is 128 pixels, so the canvas spans -1 to 1 across and -0.625 to 0.625 down. The body
  // stops 0.005 short of that, about 0.64 pixels, to leave room for its smooth edge.
  const Place at{{kCardWidth * 0.5f, kCardHeight * 0.5f}, kCardWidth * 0.5f, 0};
  auto body = [](Vec p) { return SdBox(p, {0, 0}, {0.995f, 0.62f}, 0.1f); };
  // Both gradient points have x = 0, so the colour changes straight down the card.
  FillShape(c, at, 1.2f, body, Linear(look.from, look.to, {0, -0.62f}, {0, 0.62f}));
  for (int i = 0; i < 4; ++i) {
    const float r = 0.35f + 0.22f * i;
    FillShape(c, at, 1.2f, [&](Vec p) { return std::max(body(p), Ring(p, {0.78f, -0.5f}, r, 0.05f)); },
              Solid(Rgba{1, 1, 1, 0.07f}));
  }
  // Darkens the body below a wavy line that swings around y = 0.36 by 0.12 either way.
  FillShape(c, at, 1.2f, [&](Vec p) { return std::max(body(p), p.y - 0.62f + 0.26f + 0.12f * std::sin(p.x * 3.1f)); },
            Solid(Rgba{0, 0, 0, 0.1f}));
  // The chip.
  FillShape(c, at, 1.2f, [](Vec p) { return SdBox(p, {-0.66f, -0.16f}, {0.15f, 0.11f}, 0.035f); },
            Linear(Hex(0xFFF1B8), Hex(0xD9A13A), {-0.8f, -0.27f}, {-0.5f, -0.05f}));
  FillShape(c, at, 1.2f,
            [](Vec p) {
              // Negating the union of two thin bars keeps what lies outside them, so the tint
              // covers the chip's four quarters and leaves a light cross.
              return std::max(SdBox(p, {-0.66f, -0.16f}, {0.15f, 0.11f}, 0.035f),
                              -Union(std::fabs(p.y + 0.16f) - 0.012f, std::fabs(p.x + 0.66f) - 0.012f));
            },
            Solid(Hex(0xB67F1E, 0.55f)));
  FillShape(c, at, 1.2f, [](Vec p) { return std::fabs(SdBox(p, {-0.66f, -0.16f}, {0.15f, 0.11f}, 0.035f)) - 0.008f; },
            Solid(Hex(0x7A4E0C, 0.6f)));
  // Four groups of number dots.
  for (int group = 0; group < 4; ++group)
    for (int k = 0; k < 4; ++k) {
      // Dots are 0.065 apart and groups start 0.34 apart, so the gap between groups is 0.145; the
      // last dot sits at x = 0.415.
      const float x = -0.8f + group * 0.34f + k * 0.065f;
      FillShape(c, at, 1.2f, [=](Vec p) { return SdCircle(p, {x, 0.3f}, 0.022f); }, Solid(Rgba{1, 1, 1, 0.8f}));
    }
  const Place emblem{{kCardWidth * 0.73f, kCardHeight * 0.43f}, kCardHeight * 0.52f, 0};
  DropShadow(c, emblem, 0.8f, look.emblem, {0.02f, 0.05f}, 3, 0.28f);
  FillShape(c, emblem, 0.8f, look.emblem, Linear(kWhite, Hex(0xEAF0FF), {0, -0.5f}, {0, 0.5f}));
  FillShape(c, at, 1.2f, [&](Vec p) { return std::max(body(p), std::fabs(p.x * 0.55f + p.y + 0.2f) - 0.22f); },
            Solid(Rgba{1, 1, 1, 0.08f}));
  return c;
}

}  // namespace

std::vector<Canvas> DrawCards() {
  // The order here sets the card numbers: the first look becomes card 1.
  const std::vector<CardLook> looks = {
      {Hex(0xFF6B7F), Hex(0xC2184B), Bow},
      {Hex(0x4C9BFF), Hex(0x1F45C2), Bag},
      {Hex(0x3FDC8A), Hex(0x0F8458), PlayButton},
      {Hex(0xD9995A), Hex(0x6B371A), Cup},
      {Hex(0xBE6BFF), Hex(0x5326C2), MusicNotes},
      {Hex(0xFFCF48), Hex(0xEE6E1A), [](Vec p) { return Star(p, {0, 0.04f}, 0.5f, 0.22f, 5) - 0.03f; }},
  };
  std::vector<Canvas> cards;
  for (const CardLook& look : looks) cards.push_back(CardPicture(look));
  return cards;
}

}  // namespace art
