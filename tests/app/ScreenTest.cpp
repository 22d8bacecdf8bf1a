// The screen: `resize` headless and in a window, and each choice of renderer for the window (on
// SDL's dummy video driver under CTest).
#include "DecantFixture.h"

namespace {

// The PNG header has a fixed layout: eight signature bytes, then the length and type of the IHDR
// chunk, so the width starts at byte 16 and the height at byte 20. A missing file, or one shorter
// than 24 bytes, gives {0, 0}, which matches no size expected here.
std::array<int, 2> PngSize(const fs::path& png) {
  std::ifstream in(png, std::ios::binary);
  std::array<unsigned char, 24> head{};
  in.read(reinterpret_cast<char*>(head.data()), head.size());
  if (!in) return {0, 0};
  // PNG integers are big-endian: 270 is stored as 00 00 01 0E and comes back as 1 << 8 | 14.
  auto be32 = [&](int at) { return head[at] << 24 | head[at + 1] << 16 | head[at + 2] << 8 | head[at + 3]; };
  return {be32(16), be32(20)};
}

TEST_F(DecantTest, ResizeChangesTheScreenAndRefitsTheCamera) {
  const fs::path narrow = dir / "narrow.png", wide = dir / "wide.png";
  Outcome run = Decant("frames 320\ndump\nresize 270 960\nframes 1\ndump\nscreenshot " + narrow.string() +
                       "\nresize 960 540\nframes 1\ndump\nscreenshot " + wide.string() + "\n");
  ASSERT_EQ(run.status, 0) << run.err;
  auto dumps = Dumps(run.out);
  ASSERT_EQ(dumps.size(), 3u) << run.out;
  const float width = dumps[0]["camera"]["boundsWidth"];
  // The box's width decides on a portrait screen: half of it shows across.
  EXPECT_NEAR(dumps[0]["camera"]["orthoSize"].get<float>(), width / 2 * 960 / 540, 1e-3f);
  // At half the width and the same height the view has to be twice as tall to keep the box's width
  // in sight: 960/270 against 960/540.
  EXPECT_NEAR(dumps[1]["camera"]["orthoSize"].get<float>(), width / 2 * 960 / 270, 1e-3f);
  EXPECT_LT(dumps[2]["camera"]["orthoSize"].get<float>(), dumps[0]["camera"]["orthoSize"].get<float>());
  EXPECT_EQ(PngSize(narrow), (std::array<int, 2>{270, 960}));
  EXPECT_EQ(PngSize(wide), (std::array<int, 2>{960, 540}));
}

TEST_F(DecantTest, ResizeToNoSizeIsABadLine) {
  // A zero width, a missing height and a height of 16385 all end the run with status 2 and the
  // offending line quoted in the error output.
  for (const std::string line : {"resize 0 960", "resize 540", "resize 540 16385"}) {
    Outcome run = Decant(line + "\n");
    EXPECT_EQ(run.status, 2) << line;
    EXPECT_NE(run.err.find(line), std::string::npos) << run.err;
  }
}

TEST_F(DecantTest, EveryRendererDrawsTheWindowAndAResizedWindowRefits) {
  const fs::path shot = dir / "window.png";
  for (const std::string renderer : {"auto", "software", "accelerated"}) {
    Outcome run = Decant("frames 4\ndump\nresize 300 600\nframes 2\nscreenshot " + shot.string() + "\nquit\n",
                         "--renderer " + renderer, false);
    ASSERT_EQ(run.status, 0) << renderer << ": " << run.err;
    ASSERT_EQ(Dumps(run.out).size(), 1u) << run.out;
    EXPECT_EQ(PngSize(shot), (std::array<int, 2>{300, 600})) << renderer;
  }
  // The wait carries the run into the Game scene, which is asserted before the cameras are
  // compared. Going from 540 to 270 across at the same height doubles orthoSize.
  Outcome run = Decant("wait 5.5\ndump\nresize 270 960\nframes 2\ndump\n", "", false);
  ASSERT_EQ(run.status, 0) << run.err;
  auto dumps = Dumps(run.out);
  ASSERT_EQ(dumps.size(), 2u) << run.out;
  ASSERT_EQ(dumps[0]["scene"], "Game");
  EXPECT_NEAR(dumps[1]["camera"]["orthoSize"].get<float>(), dumps[0]["camera"]["orthoSize"].get<float>() * 2, 1e-3f);
}

TEST_F(DecantTest, AnUnknownRendererIsABadCommandLine) {
  Outcome run = Decant("quit\n", "--renderer fast", false);
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("--renderer"), std::string::npos) << run.err;
}

}  // namespace
