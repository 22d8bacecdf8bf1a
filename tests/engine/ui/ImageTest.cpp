#include "UiFixture.h"

#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"

using namespace engine;
using namespace engine::ui;

namespace {

constexpr Color kBlack{0, 0, 0}, kRed{1, 0, 0}, kBlue{0, 0, 1}, kWhite{1, 1, 1};

class ImageTest : public UiTest {
 protected:
  ImageTest() : UiTest(Offscreen()) {}

  // A 400 x 400 white image at (200, 200).
  Image& Square() {
    auto& image = AddRect("image", {200, 200}, {400, 400}).AddComponent<Image>();
    image.color = kWhite;
    return image;
  }
  // Which of four points, a quarter in from each corner, are painted: lower-left, lower-right,
  // upper-left, upper-right.
  std::string Quarters() {
    Capture();
    std::string out;
    for (Vec2 p : {Vec2{300, 300}, Vec2{500, 300}, Vec2{300, 500}, Vec2{500, 500}})
      out += Near(At(p), kBlack) ? '.' : '#';
    return out;
  }
};

TEST_F(ImageTest, FilledImagesShowTheirFillFromTheirOrigin) {
  Image& image = Square();
  image.type = Image::Type::Filled;
  struct Case {
    Image::FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    const char* painted;
  };
  const Case cases[] = {
      {Image::FillMethod::Horizontal, 0, true, 0.5f, "#.#."},
      {Image::FillMethod::Horizontal, 1, true, 0.5f, ".#.#"},
      {Image::FillMethod::Vertical, 0, true, 0.5f, "##.."},
      {Image::FillMethod::Vertical, 1, true, 0.5f, "..##"},
      {Image::FillMethod::Radial360, 0, true, 0.25f, "#..."},   // from six o'clock to nine
      {Image::FillMethod::Radial360, 0, false, 0.25f, ".#.."},  // from six o'clock to three
      {Image::FillMethod::Radial360, 2, true, 0.5f, ".#.#"},    // twelve to six o'clock: the right half
      {Image::FillMethod::Radial360, 3, true, 0.75f, ".###"},   // from nine round the top to six
      {Image::FillMethod::Radial360, 0, true, 0, "...."},
      {Image::FillMethod::Radial360, 0, true, 1, "####"},
  };
  for (const Case& c : cases) {
    image.fillMethod = c.method;
    image.fillOrigin = c.origin;
    image.fillClockwise = c.clockwise;
    image.fillAmount = c.amount;
    EXPECT_EQ(Quarters(), c.painted) << "method " << static_cast<int>(c.method) << " origin " << c.origin
                                     << " amount " << c.amount;
  }
}

TEST_F(ImageTest, SlicedImageKeepsItsCornersAndStretchesItsCentre) {
  // 30 x 30 texels: a red ring 10 texels wide round a blue centre.
  auto texture = render::Texture::Create(30, 30);
  texture->Fill(kRed);
  for (int y = 10; y < 20; ++y)
    for (int x = 10; x < 20; ++x) texture->SetPixel(x, y, kBlue);
  auto sprite = render::Sprite::FromTexture(texture);
  sprite->border = {10, 10, 10, 10};
  Image& image = Square();
  image.sprite = sprite;
  image.type = Image::Type::Sliced;
  Capture();
  // The border is 10 canvas units (5 pixels) on every side, whatever the size.
  EXPECT_TRUE(Near(At({204, 300}), kRed));
  EXPECT_TRUE(Near(At({300, 595}), kRed));
  EXPECT_TRUE(Near(At({216, 300}), kBlue));
  EXPECT_TRUE(Near(At({400, 400}), kBlue));
  image.fillCenter = false;
  Capture();
  EXPECT_TRUE(Near(At({400, 400}), kBlack));
  EXPECT_TRUE(Near(At({204, 300}), kRed));
  image.type = Image::Type::Simple;  // stretched: the ring is a third of the size
  image.fillCenter = true;
  Capture();
  EXPECT_TRUE(Near(At({300, 300}), kRed));
  EXPECT_TRUE(Near(At({400, 400}), kBlue));
}

TEST_F(ImageTest, GroupsFadeAndMasksClip) {
  Image& image = Square();
  Node& node = image.GetNode();
  auto& group = node.AddComponent<CanvasGroup>();
  group.alpha = 0.5f;
  Capture();
  EXPECT_TRUE(Near(At({400, 400}), {0.5f, 0.5f, 0.5f}));
  group.alpha = 0;
  Capture();
  EXPECT_TRUE(Near(At({400, 400}), kBlack));
  group.alpha = 1;
  // A mask above that covers only the image's left half.
  Node& viewport = AddRect("viewport", {0, 0}, {400, 1000});
  viewport.AddComponent<RectMask2D>();
  node.SetParent(&viewport);
  Capture();
  EXPECT_TRUE(Near(At({300, 400}), kWhite));
  EXPECT_TRUE(Near(At({500, 400}), kBlack));
}

TEST_F(ImageTest, PreserveAspectFitsTheSpriteInsideTheRectangle) {
  Image& image = Square();
  auto wide = render::Texture::Create(200, 100);
  wide->Fill(kWhite);
  image.sprite = render::Sprite::FromTexture(wide);
  image.preserveAspect = true;
  Capture();
  EXPECT_TRUE(Near(At({400, 280}), kBlack));  // below and above the 400 x 200 picture
  EXPECT_TRUE(Near(At({400, 520}), kBlack));
  EXPECT_TRUE(Near(At({210, 320}), kWhite));
  EXPECT_TRUE(Near(At({590, 480}), kWhite));
}

}  // namespace
