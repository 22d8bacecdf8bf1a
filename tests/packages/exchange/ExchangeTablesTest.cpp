/*
 * Checks the lookups on the exchange's tables and the money texts made from them. Each test writes
 * small JSON records, then asks the table singletons and compares the answers. The country code
 * from the host's facade picks a currency row, whose symbol and ratio ToCurrencyValue turns into
 * text. Prize lookups combine the table with saved progress, so the same call can answer
 * differently once a prize is claimed. Records are written before the first lookup, and cases that
 * need a table read afresh build another engine first.
 */
#include "engine/boot/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/crypto/Base64.h"
#include "engine/render/ImageCodec.h"
#include "packages/exchange/AppFace.h"
#include "packages/exchange/ExchangeGamePrefs.h"
#include "packages/exchange/ExchangeStateType.h"
#include "packages/exchange/TBL_CardRes.h"
#include "packages/exchange/TBL_ExchangeCard.h"
#include "packages/exchange/TBL_ExchangeCurrency.h"
#include "packages/exchange/TBL_ExchangeOrder.h"
#include "packages/exchange/Utils_Exchange.h"
#include "tests/support/TableAssets.h"

#include <gtest/gtest.h>

using namespace Exchange;
using namespace Exchange::Table;

namespace {

// The host's country, as the exchange hears it.
class Country : public Exchange::AppFace {
 public:
  // The default has no row of its own in kCurrencies, so with those records it would get the first
  // row.
  std::string code = "US";
  std::string GetCountryCode() override { return code; }
};

// Provides an engine on a temporary set of tables, with Country installed as the facade. assets is
// declared before engine because the engine's options take its root.
class ExchangeTablesTest : public ::testing::Test {
 protected:
  testsupport::TableAssets assets;
  engine::Engine engine{engine::EngineOptions{{}, assets.Root()}};
  Country country;

  void SetUp() override { Exchange::AppFace::Self().AssembleAppFace(&country); }
  void Prizes(const std::string& records) { assets.Table("TBL_ExchangeCard", records); }
  void Currencies(const std::string& records) { assets.Table("TBL_ExchangeCurrency", records); }
};

constexpr const char* kCurrencies = R"([
  {"id": 1, "country_code": "", "symbol": "$", "ratio": 1, "cards": [1, 2]},
  {"id": 2, "country_code": "DE", "symbol": "€", "ratio": 0.5, "cards": [3]},
  {"id": 3, "country_code": "JP", "symbol": "¥", "ratio": 1.5, "cards": [1]}
])";

// Trailing zeros are dropped along with digits past the second: 3 becomes "$3", not "$3.00", and
// 1.234 becomes "$1.23".
TEST_F(ExchangeTablesTest, AmountsAreTheSymbolThenTheConvertedValueInAtMostTwoDecimals) {
  Currencies(kCurrencies);
  country.code = "XX";
  EXPECT_EQ(Utils_Exchange::ToCurrencyValue(2.5f), "$2.5");
  EXPECT_EQ(Utils_Exchange::ToCurrencyValue(3.f), "$3");
  EXPECT_EQ(Utils_Exchange::ToCurrencyValue(1.234f), "$1.23");
  // The explicit type picks the integer overload; both overloads apply the same ratio.
  EXPECT_EQ(Utils_Exchange::ToCurrencyValue(std::int32_t{300}), "$300");
  EXPECT_EQ(Utils_Exchange::GetCurrencyValue(4.f), 4.f);
}

TEST_F(ExchangeTablesTest, TheCountrysRowIsChosenExactlyAndAnyOtherCodeFallsBackToTheFirstRow) {
  struct Case {
    std::string code, symbol, amount;
  };
  // "de" must not match "DE": the comparison is case-sensitive, and the lower-case code ends in
  // the first row like an unlisted country.
  const std::vector<Case> cases = {
      {"DE", "€", "€150"}, {"JP", "¥", "¥450"}, {"de", "$", "$300"}, {"FR", "$", "$300"}, {"", "$", "$300"},
  };
  for (const Case& c : cases) {
    // Each case gets its own engine and facade, set up before the first lookup, so the row chosen
    // for the previous country is not kept.
    engine::Engine fresh{engine::EngineOptions{{}, assets.Root()}};
    Country here;
    here.code = c.code;
    Exchange::AppFace::Self().AssembleAppFace(&here);
    Currencies(kCurrencies);
    EXPECT_EQ(TBL_ExchangeCurrency::Instance().countryCode, c.code);
    EXPECT_EQ(TBL_ExchangeCurrency::Instance().GetSymbol(), c.symbol) << c.code;
    EXPECT_EQ(Utils_Exchange::ToCurrencyValue(std::int32_t{300}), c.amount) << c.code;
  }
}

TEST_F(ExchangeTablesTest, AnEmptyCurrencyTableShowsUsDollarsAndSaysSo) {
  engine::LogCapture log;
  Currencies("[]");
  // Without rows the built-in fallback is a dollar sign and a ratio of 0.01, 150 giving "$1.5",
  // with card 1 as the only card.
  EXPECT_EQ(Utils_Exchange::ToCurrencyValue(std::int32_t{150}), "$1.5");
  EXPECT_EQ(TBL_ExchangeCurrency::Instance().GetCards(), (std::vector<std::int32_t>{1}));
  EXPECT_TRUE(log.Contains("TBL_ExchangeCurrency has no rows", engine::LogLevel::Error));
}

// A packaged table the content tool did not check reaches the HUD only with a usable ratio.
TEST_F(ExchangeTablesTest, ADamagedRatioFallsBackToTheFirstRowOrUsDollarsWithOneError) {
  // The amount shows how far the fallback went: "$300" comes from the first row with ratio 1, and
  // "$3" from the built-in 0.01 when the first row is damaged too.
  struct Case {
    std::string code, ratio, amount;
  };
  // 1e308 and 1e-50 are ordinary numbers as doubles, but in a 32-bit float they become infinity
  // and 0. A check made before the narrowing would let both through.
  for (const Case& c : std::vector<Case>{{"DE", "-1", "$300"},
                                         {"DE", "1e308", "$300"},
                                         {"DE", "0", "$300"},
                                         {"DE", "1e-50", "$300"},
                                         {"US", "-1", "$3"}}) {
    engine::Engine fresh{engine::EngineOptions{{}, assets.Root()}};
    Country here;
    here.code = c.code;
    Exchange::AppFace::Self().AssembleAppFace(&here);
    const bool firstDamaged = c.code == "US";
    // For US the first row takes the damaged ratio as well, which leaves no usable row; for DE it
    // keeps 1 and serves as the fallback.
    Currencies(R"([{"id": 1, "country_code": "US", "symbol": "$", "ratio": )" + (firstDamaged ? c.ratio : "1") +
               R"(, "cards": [1]}, {"id": 2, "country_code": "DE", "symbol": "€", "ratio": )" + c.ratio +
               R"(, "cards": [3]}])");
    engine::LogCapture log;
    EXPECT_EQ(Utils_Exchange::ToCurrencyValue(std::int32_t{300}), c.amount) << c.code << " " << c.ratio;
    EXPECT_EQ(log.ErrorCount(), 1) << c.ratio;
    EXPECT_TRUE(log.Contains("not a finite number above 0", engine::LogLevel::Error)) << c.ratio;
    // The second conversion must give the same amount without logging again, since money texts are
    // made over and over.
    EXPECT_EQ(Utils_Exchange::ToCurrencyValue(std::int32_t{300}), c.amount) << "and said once";
    EXPECT_EQ(log.ErrorCount(), 1);
  }
}

TEST_F(ExchangeTablesTest, TheTopPrizeIsTheHighestPriceAndTheEarlierOnATie) {
  // The tie at 500 goes to id 2, the earlier row. The second set has no price above 0 and still
  // yields id 7, so the search cannot start from a best price of 0 and require more.
  const std::vector<std::pair<std::string, std::int32_t>> cases = {
      {R"([{"id": 1, "price": 100}, {"id": 2, "price": 500}, {"id": 3, "price": 500}, {"id": 4, "price": 50}])", 2},
      {R"([{"id": 7, "price": 0}, {"id": 8, "price": -5}])", 7},
      {R"([{"id": 3, "price": 10}])", 3},
  };
  for (const auto& [records, top] : cases) {
    engine::Engine fresh{engine::EngineOptions{{}, assets.Root()}};
    Prizes(records);
    ASSERT_TRUE(TBL_ExchangeCard::Instance().GetMaxData()) << records;
    EXPECT_EQ(TBL_ExchangeCard::Instance().GetMaxData()->id, top) << records;
  }
  // An empty table gives null from both lookups, so callers have to check before using the result.
  engine::Engine empty{engine::EngineOptions{{}, assets.Root()}};
  Prizes("[]");
  EXPECT_EQ(TBL_ExchangeCard::Instance().GetMaxData(), nullptr);
  EXPECT_EQ(TBL_ExchangeCard::Instance().GetRandomData(), nullptr);
}

TEST_F(ExchangeTablesTest, LargestNeedsAndTaskLookupsFollowTheSavedProgress) {
  Prizes(R"([
    {"id": 1, "moneyType": 2, "price": 1000, "need": 1000, "taskNeed": 5, "taskTimeLimit": 60},
    {"id": 2, "moneyType": 2, "price": 5000, "need": 5000, "taskNeed": 20, "taskTimeLimit": 60},
    {"id": 3, "moneyType": 3, "price": 2500, "need": 30, "taskNeed": 30, "taskTimeLimit": 60},
    {"id": 4, "moneyType": 1, "price": 500, "need": 9999, "taskNeed": 10, "taskTimeLimit": 60}
  ])");
  const TBL_ExchangeCard& prizes = TBL_ExchangeCard::Instance();
  // Each maximum looks at one money type only: the need of 9999 belongs to type 1 and shows in
  // neither.
  EXPECT_EQ(prizes.MaxCashNeed(), 5000);
  EXPECT_EQ(prizes.MaxCardNeed(), 30);
  // Without a money type only claimed prizes count. With one, unclaimed prizes count too, by the
  // taskNeed in the table: level 6 is past prize 1's 5, so prize 2 with 20 is next.
  EXPECT_EQ(prizes.GetMinTaskData(12), nullptr) << "nothing claimed yet";
  EXPECT_EQ(prizes.GetMinTaskData(3, Exchange_MoneyType::Cash)->id, 1) << "taskNeed 5 is above 3";
  EXPECT_EQ(prizes.GetMinTaskData(6, Exchange_MoneyType::Cash)->id, 2);

  ExchangeGamePrefs& prefs = ExchangeGamePrefs::Instance();
  // Prize 2 is saved as claimed at level 12, giving the target 12 + 20 = 32; prize 1 is saved as
  // finished.
  prefs.ExchangeStateType("2", true, static_cast<std::int32_t>(ExchangeStateType::Task));
  prefs.ExchangeTaskTarget("2", true, 32);
  prefs.ExchangeStateType("1", true, static_cast<std::int32_t>(ExchangeStateType::Complete));
  EXPECT_EQ(prizes.GetData(2)->TaskNeed(), 32) << "the saved target once claimed";
  EXPECT_EQ(prizes.GetData(1)->TaskNeed(), 5);
  EXPECT_EQ(prizes.GetMinTaskData(12)->id, 2);
  // The target must be strictly above the level, so at 32 prize 2 no longer counts.
  EXPECT_EQ(prizes.GetMinTaskData(32), nullptr) << "the target is reached";
  // Prize 1's taskNeed of 5 would be the smallest above level 0, so prize 2 is the answer only
  // because finished prizes are left out.
  EXPECT_EQ(prizes.GetMinTaskData(0, Exchange_MoneyType::Cash)->id, 2) << "a Complete prize is skipped";

  EXPECT_EQ(prizes.GetCardNum("2"), 1) << "no card saved yet";
  prefs.ExchangeCardKey("2", true, 4);
  EXPECT_EQ(prizes.GetCardNum("2"), 4);
  // Pins the exact key in the save store: class name, field name, then prize id. Renaming any part
  // would leave existing players' saved cards unread.
  EXPECT_EQ(engine.GetApp().Service<engine::SaveStore>().GetInt("ExchangeGamePrefsExchangeCardKey2", 0), 4);
}

TEST_F(ExchangeTablesTest, TheQueueRowIsTheFirstAtOrBelowThePositionElseTheLast) {
  assets.Table("TBL_ExchangeOrder", R"([
    {"id": 1, "stage": 500, "time": 60, "deliveryNumMin": 5, "deliveryNumMax": 9},
    {"id": 2, "stage": 100, "time": 120, "deliveryNumMin": 2, "deliveryNumMax": 4},
    {"id": 3, "stage": 10, "time": 600, "deliveryNumMin": 1, "deliveryNumMax": 1}
  ])");
  // Rows run from the highest stage to the lowest, and a search from the top stops at the first
  // one not above the position: 499 passes over 500 and stops at 100.
  const TBL_ExchangeOrder& order = TBL_ExchangeOrder::Instance();
  EXPECT_EQ(order.GetMax()->id, 1);
  // Covers each boundary and the place just below it. Positions under the lowest stage, 9 and -4,
  // still get the last row, so the lookup has an answer for them too.
  const std::vector<std::pair<std::int32_t, std::int32_t>> cases = {
      {5000, 1}, {500, 1}, {499, 2}, {100, 2}, {99, 3}, {10, 3}, {9, 3}, {-4, 3}};
  for (const auto& [stage, id] : cases) EXPECT_EQ(order.GetOrderData(stage)->id, id) << stage;
}

TEST_F(ExchangeTablesTest, ACardPictureIsDecodedOnceAndAnUnknownNumberHasNone) {
  // Unequal sides make a swapped width and height show up in the sprite's rectangle.
  engine::render::Texture picture(5, 3);
  picture.Fill({0, 0.5f, 1, 1});
  std::vector<std::uint8_t> png;
  std::string error;
  ASSERT_TRUE(engine::render::EncodePng(picture, png, error)) << error;
  assets.Table("TBL_CardRes", R"([{"key": 1, "data": ")" + engine::crypto::Base64Encode(png) + R"("}])");
  auto first = TBL_CardRes::Instance().LoadCard(1);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->rect, (engine::render::PixelRect{0, 0, 5, 3}));
  EXPECT_EQ(first->pivot.x, 0.5f);
  // Equality of the two results means the same sprite object, so the second call did not decode
  // the picture again.
  EXPECT_EQ(TBL_CardRes::Instance().LoadCard(1), first);
  EXPECT_EQ(TBL_CardRes::Instance().LoadCard(7), nullptr);
}

}  // namespace
