/*
 * Checks what the three application facades answer while no application is plugged in, and how
 * their loaders treat present and missing resources. Each test runs inside its own engine over a
 * fixture folder of assets, and reaches the facades through their Instance() accessors. Resource
 * tests first write a file under the folder's resources directory and then ask a facade for it by
 * folder and name, without the extension.
 */
#include "engine/boot/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/render/ImageCodec.h"
#include "engine/resources/TextAsset.h"
#include "packages/common/model/AppFace.h"
#include "packages/exchange/AppFace.h"
#include "packages/platform/AdInterstitialType.h"
#include "packages/platform/AdRewardedType.h"
#include "packages/platform/AppFace.h"
#include "tests/support/TableAssets.h"

#include <gtest/gtest.h>

namespace {

class AppFaceDefaults : public ::testing::Test {
 protected:
  // Declared before the engine because the engine's options take assets.Root(); members are built
  // in this order and destroyed in reverse.
  testsupport::TableAssets assets;
  engine::Engine engine{engine::EngineOptions{{}, assets.Root()}};
};

TEST_F(AppFaceDefaults, WithNoApplicationPluggedInAdsAreGrantedAndTextsEmpty) {
  Common::IAppFace& common = Common::AppFace::Instance();
  EXPECT_EQ(&common, &Common::AppFace::Self());
  int heard = 0;
  bool granted = false;
  // The callback must have run by the time the call returns: heard is checked straight away, with
  // no frame stepped in between.
  EXPECT_TRUE(common.PlayRewardedAd(Common::ToEnumValue(MarlPlatform::AdRewardedType::Win), [&](bool ok) {
    ++heard;
    granted = ok;
  }));
  EXPECT_EQ(heard, 1);
  EXPECT_TRUE(granted);
  // A null callback is accepted, and the ad still counts as played.
  EXPECT_TRUE(common.PlayRewardedAd(Common::ToEnumValue(MarlPlatform::AdRewardedType::Withdraw), nullptr));
  EXPECT_TRUE(common.PlayInterstitialAd(Common::ToEnumValue(MarlPlatform::AdInterstitialType::Restart)));
  EXPECT_EQ(common.GetLanguage("Win_1"), "");
  EXPECT_EQ(common.GetLanguageKey(), 0);
  EXPECT_EQ(MarlPlatform::AppFace::Instance().GetLanguage("Notice_1"), "");

  Exchange::IAppFace& exchange = Exchange::AppFace::Instance();
  EXPECT_EQ(exchange.GetCountryCode(), "US");
  EXPECT_EQ(exchange.CashValue(), 0.f);
  EXPECT_EQ(exchange.GoodsValue(), 0.f);
  EXPECT_EQ(exchange.CardValue(), 0.f);
  EXPECT_EQ(exchange.TaskValue(), 0);
  exchange.SetCashValue(12.5f);
  EXPECT_EQ(exchange.CashValue(), 12.5f);
  // Two decimals, rounded, with no thousands separator: 1234.567 becomes 1234.57.
  EXPECT_EQ(exchange.GetCurrencyValue(1234.567f), "1234.57");
}

TEST_F(AppFaceDefaults, ThePlacementsTurnIntoTheirNames) {
  using namespace MarlPlatform;
  EXPECT_EQ(Common::ToEnumValue(AdInterstitialType::Restart).name, "Restart");
  EXPECT_EQ(Common::ToEnumValue(AdInterstitialType::Restart).value, 3);
  EXPECT_EQ(Common::ToEnumValue(AdInterstitialType::WinNo).name, "WinNo");
  EXPECT_EQ(Common::ToEnumValue(AdRewardedType::Withdraw).name, "Withdraw");
  EXPECT_EQ(Common::ToEnumValue(AdRewardedType::Win).value, 1);
  EXPECT_EQ(Common::ToEnumValue(AdRewardedType::Hint).name, "Hint");
  EXPECT_EQ(Common::ToEnumValue(AdRewardedType::Hint).value, 3);
}

TEST_F(AppFaceDefaults, BuiltInResourcesLoadAndAMissingOneRaisesTheResourceError) {
  assets.Raw("resources/Table/TBL_X.txt", "text");
  auto text = Common::AppFace::Instance().LoadAb<engine::resources::TextAsset>("Table", "TBL_X");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->text, "text");
  // The unary plus turns each captureless lambda into a plain function pointer, giving the braced
  // list one element type to loop over.
  for (auto* load : {+[] { Common::AppFace::Instance().LoadAb<engine::resources::TextAsset>("Table", "Nope"); },
                     +[] { MarlPlatform::AppFace::Instance().LoadAb<engine::resources::TextAsset>("Table", "Nope"); }}) {
    // Caught by hand so that the message can be compared as well as the type; it names the folder
    // and the resource as Table/Nope.
    try {
      load();
      ADD_FAILURE() << "a missing built-in resource was answered";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "内部资源为空！ Table/Nope");
    }
  }
}

TEST_F(AppFaceDefaults, TheExchangesPictureIsAWholeTextureWithItsPivotAtTheCentre) {
  engine::render::Texture picture(6, 4);
  std::string error;
  std::filesystem::create_directories(assets.Root() / "resources/ExchangeImg");
  ASSERT_TRUE(engine::render::SavePng(picture, assets.Root() / "resources/ExchangeImg/CsIcon.png", error)) << error;
  auto sprite = Exchange::AppFace::Instance().LoadAbGooods_Sprite("ExchangeImg", "CsIcon");
  ASSERT_TRUE(sprite);
  // The 6 by 4 texture gives a rectangle from 0,0 of that full size, while the pivot is a fraction
  // of it: 0.5, not 3 and 2 pixels.
  EXPECT_EQ(sprite->rect, (engine::render::PixelRect{0, 0, 6, 4}));
  EXPECT_EQ(sprite->pivot.x, 0.5f);
  EXPECT_EQ(sprite->pivot.y, 0.5f);
  engine::LogCapture log;
  // A missing picture comes back as an empty sprite here, where LoadAb throws.
  EXPECT_FALSE(Exchange::AppFace::Instance().LoadAbGooods_Sprite("ExchangeImg", "Missing"));
}

}  // namespace
