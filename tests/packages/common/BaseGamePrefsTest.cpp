/*
 * Checks a typed preference store that writes each value to the save store under its prefix
 * followed by the name. The test classes expose the protected getters and setters and choose their
 * prefix by overriding Init, which the first Instance() call runs. An App with an in-memory save
 * store must exist before that call, and the store instances go away with it. Several tests write
 * through the preferences and read the save store directly, or the other way of typing, to pin the
 * stored form.
 */
#include "engine/core/App.h"
#include "engine/core/LogCapture.h"
#include "engine/storage/SaveStore.h"
#include "packages/common/model/BaseGamePrefs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

// Two stores opening up the protected operations, with their own prefixes.
template <typename Self>
class OpenPrefs : public Common::BaseGamePrefs<Self> {
 public:
  using Base = Common::BaseGamePrefs<Self>;
  using Base::GetBool;
  using Base::GetFloat;
  using Base::GetInt;
  using Base::GetLong;
  using Base::GetObj;
  using Base::GetString;
  using Base::SetBool;
  using Base::SetFloat;
  using Base::SetInt;
  using Base::SetLong;
  using Base::SetObj;
  using Base::SetString;
  const std::string& Prefix() const { return this->key; }
};

class PrefsA : public OpenPrefs<PrefsA> {
 public:
  std::vector<std::string> initArgs;

 protected:
  // Notes the prefix it was given and then passes its own to the base, so a test can tell the two
  // apart.
  void Init(const std::string& prefix) override {
    initArgs.push_back(prefix);
    Base::Init("A");
  }
};

class PrefsB : public OpenPrefs<PrefsB> {
 protected:
  void Init(const std::string&) override { Base::Init("B"); }
};

// Keeps the base's Init: the prefix stays the empty text.
class PlainPrefs : public OpenPrefs<PlainPrefs> {};

struct Reward {
  int amount = 0;
  std::string kind;
};
// Found by the JSON library through argument-dependent lookup when SetObj serialises a Reward.
void to_json(nlohmann::json& j, const Reward& r) { j = nlohmann::json{{"amount", r.amount}, {"kind", r.kind}}; }

class BaseGamePrefsTest : public ::testing::Test {
 protected:
  // Must stay before store, whose initialiser installs the save store into this app.
  engine::App app;
  engine::SaveStore& store = engine::SaveStore::InstallInMemory(app);
};

TEST_F(BaseGamePrefsTest, InstanceIsCreatedOnceAndInitialisedThroughTheOverride) {
  PrefsA& a = PrefsA::Instance();
  EXPECT_EQ(&a, &PrefsA::Instance());
  // One entry means Init ran once, and its empty text shows that the prefix A came from the
  // override and not from the caller.
  EXPECT_EQ(a.initArgs, std::vector<std::string>{""});
  EXPECT_EQ(a.Prefix(), "A");
  EXPECT_EQ(PlainPrefs::Instance().Prefix(), "");
}

TEST(BaseGamePrefs, IsTornDownWithItsApp) {
  // A second round with a new App would find the text pushed at the end of the first if the
  // instance had survived.
  for (int round = 0; round < 2; ++round) {
    engine::App app;
    engine::SaveStore::InstallInMemory(app);
    PrefsA& a = PrefsA::Instance();
    EXPECT_EQ(a.initArgs, std::vector<std::string>{""});
    a.initArgs.push_back("seen by this App only");
  }
  // Peek looks without creating; Instance() here would not show whether the old one is gone.
  EXPECT_EQ(engine::LazyInstance<PrefsA>::Peek(), nullptr);
}

TEST_F(BaseGamePrefsTest, NeverWrittenNamesReadTheCallersDefault) {
  PrefsA& p = PrefsA::Instance();
  EXPECT_EQ(p.GetInt("n", -4), -4);
  EXPECT_EQ(p.GetFloat("n", 1.5f), 1.5f);
  EXPECT_EQ(p.GetString("n", "def"), "def");
  EXPECT_TRUE(p.GetBool("n", true));
  EXPECT_FALSE(p.GetBool("n", false));
  EXPECT_EQ(p.GetObj("n"), "");
  // The defaults include one beyond 32 bits and the lowest 64-bit value, so a default narrowed or
  // passed through a smaller type would show.
  for (std::int64_t def : {std::int64_t{0}, std::int64_t{-7}, std::int64_t{1} << 40,
                           std::numeric_limits<std::int64_t>::min()}) {
    EXPECT_EQ(p.GetLong("n", def), def);
  }
}

TEST_F(BaseGamePrefsTest, StoredKeyIsThePrefixFollowedByTheName) {
  PrefsA::Instance().SetInt("Level", 3);
  EXPECT_EQ(store.GetInt("ALevel", 0), 3);
  EXPECT_FALSE(store.HasKey("Level"));
  EXPECT_FALSE(store.HasKey("A_Level"));
}

TEST_F(BaseGamePrefsTest, StoresWithDifferentPrefixesDoNotSeeEachOther) {
  PrefsA::Instance().SetInt("Same", 1);
  PrefsB::Instance().SetInt("Same", 2);
  EXPECT_EQ(PrefsA::Instance().GetInt("Same", 0), 1);
  EXPECT_EQ(PrefsB::Instance().GetInt("Same", 0), 2);
  // With an empty prefix this looks for the bare key Same, which neither ASame nor BSame
  // satisfies.
  EXPECT_EQ(PlainPrefs::Instance().GetInt("Same", 0), 0);
}

TEST_F(BaseGamePrefsTest, BoolIsTrueOnlyForAStoredOne) {
  PrefsA& p = PrefsA::Instance();
  p.SetBool("b", false);
  EXPECT_FALSE(p.GetBool("b", true));
  EXPECT_EQ(store.GetInt("Ab", -1), 0);
  p.SetBool("b", true);
  EXPECT_EQ(store.GetInt("Ab", -1), 1);
  // The integer and boolean setters share one stored entry, so other numbers can be planted this
  // way. The default of true shows that the false comes from the stored number.
  for (int stored : {2, -1, 0}) {
    p.SetInt("b", stored);
    EXPECT_FALSE(p.GetBool("b", true)) << stored;
  }
}

TEST_F(BaseGamePrefsTest, LongKeepsTheFull64BitRangeAsDecimalText) {
  PrefsA& p = PrefsA::Instance();
  for (std::int64_t v : {std::numeric_limits<std::int64_t>::min(), std::int64_t{-1}, std::int64_t{1} << 33,
                         std::numeric_limits<std::int64_t>::max()}) {
    p.SetLong("l", v);
    // Kept as text so that values such as 1 << 33, too large for 32 bits, survive unchanged.
    EXPECT_EQ(store.GetString("Al", ""), std::to_string(v));
    EXPECT_EQ(p.GetLong("l", 0), v);
  }
}

TEST_F(BaseGamePrefsTest, LongThatIsNotADecimalNumberReadsTheDefaultWithAnError) {
  PrefsA& p = PrefsA::Instance();
  // An empty text, trailing letters, a fraction, and twenty nines, which exceed the 64-bit maximum
  // of about 9.2e18. The whole text must be a number in range; 12x is not read as 12.
  for (const char* bad : {"", "12x", "1.5", "99999999999999999999"}) {
    p.SetString("l", bad);
    engine::LogCapture log;
    EXPECT_EQ(p.GetLong("l", 42), 42) << bad;
    EXPECT_EQ(log.ErrorCount(), 1) << bad;
  }
}

TEST_F(BaseGamePrefsTest, ObjIsStoredAsItsJsonText) {
  PrefsA& p = PrefsA::Instance();
  p.SetObj("o", Reward{150, "Cash"});
  // Parsed before comparing, so the order of the members and the spacing of the text do not
  // matter.
  EXPECT_EQ(nlohmann::json::parse(p.GetObj("o")), (nlohmann::json{{"amount", 150}, {"kind", "Cash"}}));
}

}  // namespace
