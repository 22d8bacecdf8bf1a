#include "ViewFixture.h"

#include "engine/ui/Image.h"

#include <algorithm>

using namespace viewtest;
using namespace MarlResFrame::UI;

namespace {

float OutQuad(float x) {
  x = std::clamp(x, 0.f, 1.f);
  return x * (2 - x);
}

// The popup's scale t seconds into its scale-in: 0 to 1.1 in 0.2 s, then to 1 in 0.05 s, each
// step eased out and the whole sequence eased out on top.
float ScaleIn(float t) {
  const float at = OutQuad(t / 0.25f) * 0.25f;
  if (at <= 0.2f) return 1.1f * OutQuad(at / 0.2f);
  return 1.1f - 0.1f * OutQuad((at - 0.2f) / 0.05f);
}
float ScaleOut(float t) { return 1 - OutQuad(OutQuad(t / 0.2f)); }

class PopupTest : public ViewTest {
 protected:
  float Scale() const { return popup->ViewNode()->Find("Root")->LocalScale().x; }
  float BgAlpha() const { return popup->ViewNode()->Find("BG")->GetComponent<engine::ui::Image>()->Alpha(); }
  UIPopup* popup = &UIMgr::GetUI<UIPopup>();
};

TEST_F(PopupTest, ScalesInOnThePartsCurveAndFadesItsBackgroundIn) {
  popup->Open();
  EXPECT_EQ(popup->ViewNode()->Parent(), &Layer(UILayer::Top));
  EXPECT_EQ(Scale(), 0);
  EXPECT_EQ(BgAlpha(), 0);
  for (int frame = 1; frame <= 18; ++frame) {
    engine.Frame();
    EXPECT_NEAR(Scale(), ScaleIn(frame / 60.f), 2e-3f) << "frame " << frame;
  }
  EXPECT_FLOAT_EQ(Scale(), 1);
  EXPECT_NEAR(BgAlpha(), 1, 1e-6f);
  // Opened again while shown: no scale-in, but OnShow again.
  popup->Open();
  EXPECT_FLOAT_EQ(Scale(), 1);
  EXPECT_EQ(popup->counts.show, 2);
}

TEST_F(PopupTest, ClosingScalesOutAndHidesWhenTheAnimationEnds) {
  popup->Open();
  engine.Frames(20);
  popup->Close();
  EXPECT_FALSE(popup->IsShow());  // at once
  EXPECT_TRUE(popup->ViewNode()->ActiveSelf());
  for (int frame = 1; frame <= 11; ++frame) {
    engine.Frame();
    EXPECT_NEAR(Scale(), ScaleOut(frame / 60.f), 2e-3f) << "frame " << frame;
    EXPECT_EQ(popup->counts.close, 0);
  }
  engine.Frame();  // 0.2 s
  EXPECT_EQ(popup->counts.close, 1);
  EXPECT_FALSE(popup->ViewNode()->ActiveSelf());
  EXPECT_NEAR(BgAlpha(), 0, 1e-6f);
}

TEST_F(PopupTest, OpeningAgainWhileItClosesCancelsTheCloseAndScalesInFromNothing) {
  popup->Open();
  engine.Frames(20);
  popup->Close();
  engine.Frames(6);
  popup->Open();
  EXPECT_EQ(Scale(), 0);
  EXPECT_TRUE(popup->IsShow());
  engine.Frames(30);
  EXPECT_EQ(popup->counts.close, 0);
  EXPECT_TRUE(popup->ViewNode()->ActiveSelf());
  EXPECT_FLOAT_EQ(Scale(), 1);
  EXPECT_EQ(popup->counts.show, 2);
}

// The view is released on the next frame: a close left running would reach a freed view (and the
// sanitizers would say so).
TEST_F(PopupTest, DestroyedWhileClosingItNeverFinishesTheClose) {
  popup->Open();
  engine.Frames(20);
  popup->Close();
  engine.Frames(3);
  popup->Destroy();
  EXPECT_EQ(popup->counts.close, 0);
  EXPECT_EQ(popup->counts.destroy, 1);
  engine.Frames(30);
  EXPECT_EQ(Layer(UILayer::Top).ChildCount(), 0u);
}

}  // namespace
