/*
 * Checks a preference store that keeps its values encrypted under hashed names, from the exact
 * stored text up to typed reads. Two store classes share one prefix but not their caches, so what
 * one writes the other must fetch from the save store and decrypt. Each test makes its own App
 * with an in-memory store and registered settings, which must be in place before a store's first
 * Instance() call, because the cipher is built from them. Other tests damage the stored text or
 * the settings and check that the log names the digest, kind or setting but never the content.
 */
#include "engine/core/App.h"
#include "engine/core/LogCapture.h"
#include "engine/storage/SaveStore.h"
#include "packages/common/model/BaseGamePrefsSecret.h"
#include "packages/common/util/CommonSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Stores opening up the protected operations.
template <typename Self>
class OpenSecret : public Common::BaseGamePrefsSecret<Self> {
 public:
  using Base = Common::BaseGamePrefsSecret<Self>;
  using Base::GetBool;
  using Base::GetDouble;
  using Base::GetFloat;
  using Base::GetInt;
  using Base::GetLong;
  using Base::GetObj;
  using Base::GetString;
  using Base::SetBool;
  using Base::SetDouble;
  using Base::SetFloat;
  using Base::SetInt;
  using Base::SetLong;
  using Base::SetObj;
  using Base::SetString;
  // Collects every prefix handed to Init, so a test can see both that it ran once and what it was
  // given.
  std::vector<std::string> initArgs;
  const std::string& Prefix() const { return this->key; }

 protected:
  // Ignores the prefix passed in and sets Vault for both derived stores, which is why they arrive
  // at the same store keys.
  void Init(const std::string& prefix) override {
    initArgs.push_back(prefix);
    Base::Init("Vault");
  }
};

class Vault : public OpenSecret<Vault> {};
// The same prefix with a cache of its own: it reads what Vault wrote from the save store.
class VaultReader : public OpenSecret<VaultReader> {};

struct Reward {
  int amount = 0;
};
// Found by the JSON library through argument-dependent lookup; SetObj needs it to turn a Reward
// into text.
void to_json(nlohmann::json& j, const Reward& r) { j = nlohmann::json{{"amount", r.amount}}; }

// Held here as plain text only to search the captured log lines for them.
constexpr const char* kDefaultKey = "5d4f043dad38b3a4c4a07f92e48c5554";
constexpr const char* kDefaultIv = "fWg4JT9GMv6w87Nu4C0tlY==";

// A fresh App with an in-memory save store and the package's settings; the stores made in it go
// with it.
struct SecretApp {
  // The app comes first because the store is installed into it and the reference points at an
  // object tied to it. The constructor body then registers the settings, before any test can ask
  // for a store.
  engine::App app;
  engine::SaveStore& store = engine::SaveStore::InstallInMemory(app);
  SecretApp() { Common::RegisterCommonSettings(app.GetSettings()); }
};

class SecretPrefsTest : public ::testing::Test {
 protected:
  SecretApp run;
  engine::SaveStore& store = run.store;
};

// The stored form pinned by an independent tool: each stored text was made once with OpenSSL's
// command line from the default key and IV (the key as the hex of its 32 ASCII bytes, the IV
// decoded), PAD being the zero bytes up to the next multiple of 16 (one command line):
//   { printf '%s' "$TEXT"; head -c $PAD /dev/zero; } | openssl enc -aes-256-cbc -nopad
//     -K 3564613838383233306164333365396531316564333237386530323734373834
//     -iv 7d6afb38edc859fe61e3c1a1f15f6f7c | base64 -w0
// and the store key with: printf '%s' VaultText | openssl md5
TEST(SecretPrefsFormat, StoresTheKnownAnswersUnderTheDigestAndReadsThemBack) {
  // The digest of VaultText: the prefix Vault followed by the name Text used below.
  constexpr const char* kDigest = "8e565cb01c184139c8b2f311096fb5e4";
  const std::pair<std::string, std::string> vectors[] = {
      {"", ""},
      {"7", "+fWqemblUbDQ9UAhqeHCJw=="},
      {"sixteen byte txt", "jyvPTMCDS3Dr0hLbUSEb2g=="},                      // one block: 24 characters
      {"seventeen bytes!!", "7ooNp5IWUf4pmJ35PsitqOvpDuT8qqJVrb9WZmYtGO0="},  // two blocks
      {"金币 Münze", "UQiT1pvTmAZppWqW9JknvQ=="},
  };
  // Each vector gets a new App and with it a new Vault, so no cached value from the round before
  // can answer the read.
  for (const auto& [plain, stored] : vectors) {
    SecretApp run;
    run.store.SetString(kDigest, stored);
    Vault& vault = Vault::Instance();
    EXPECT_EQ(vault.GetString("Text", "absent"), plain) << stored;
    // Removing the text first proves that the setter writes it again, even though the cache
    // already holds the same value from the read above.
    run.store.DeleteKey(kDigest);
    vault.SetString("Text", plain);
    EXPECT_EQ(run.store.GetString(kDigest, "absent"), stored) << plain;
    EXPECT_FALSE(run.store.HasKey("VaultText"));
    EXPECT_EQ(vault.initArgs, std::vector<std::string>{""});
    EXPECT_EQ(vault.Prefix(), "Vault");
    EXPECT_EQ(&vault, &Vault::Instance());
  }
}

TEST_F(SecretPrefsTest, StoreKeysAreTheDigestOfPrefixAndNameWhateverTheirLength) {
  // printf '%s' "Vault$NAME" | openssl md5
  const std::pair<std::string, const char*> names[] = {
      {"", "5b70a213f150f01f0776fa9481ef2ddf"},
      {"Coins", "c4535399977ea843d743acc878361cad"},
      {std::string(300, 'n'), "a759ad347d4d668f3872b9cdd0939c69"},
      {"名前", "9ec684a9c8203e22ae8ae8b4d944bad4"},
  };
  // The empty name hashes the prefix alone, and the 300-character name still gives a key of 32
  // characters. The plain key must not appear beside the digest.
  for (const auto& [name, digest] : names) {
    Vault::Instance().SetInt(name, 1);
    EXPECT_TRUE(store.HasKey(digest)) << name;
    EXPECT_FALSE(store.HasKey("Vault" + name)) << name;
  }
}

TEST_F(SecretPrefsTest, TheFirstReadFixesAKeyUntilASetterWritesItAndTheStoreIsNotReread) {
  Vault& vault = Vault::Instance();
  // The first read of an absent name caches its default, so the second read gets 5 although it
  // offers 7.
  EXPECT_EQ(vault.GetInt("n", 5), 5);
  EXPECT_EQ(vault.GetInt("n", 7), 5);
  // The cache holds text and not typed values: the 5 cached by an integer read comes back as the
  // string 5.
  EXPECT_EQ(vault.GetString("n", "other"), "5");
  EXPECT_FALSE(store.HasKey("f1b27ea21cacd5194a6ccddd17ef6518")) << "a read writes nothing";
  vault.SetInt("n", 9);
  EXPECT_EQ(vault.GetInt("n", 7), 9);
  VaultReader::Instance().SetInt("n", 11);  // the same store key, behind vault's back
  EXPECT_EQ(vault.GetInt("n", 0), 9);
  EXPECT_EQ(VaultReader::Instance().GetInt("n", 0), 11);
}

TEST_F(SecretPrefsTest, EveryKindReadsBackFromTheStore) {
  // Written through one store and read through the other, whose cache is still empty, so each
  // value really passes through encryption, the save store and parsing.
  Vault& w = Vault::Instance();
  w.SetInt("i", std::numeric_limits<std::int32_t>::min());
  w.SetLong("l", -(std::int64_t{1} << 40));
  // Compared below for exact equality, so the text written must carry enough digits to give back
  // the same float.
  w.SetFloat("f", 0.1f);
  w.SetFloat("big", -3.5e20f);
  w.SetFloat("inf", std::numeric_limits<float>::infinity());
  w.SetDouble("d", 0.1);
  w.SetBool("no", false);
  w.SetBool("yes", true);
  w.SetObj("o", Reward{150});
  w.SetString("s", "水 ü");
  // The explicit length keeps the two trailing zero bytes in the string. Reading strips the zeros
  // that fill the last block and cannot tell these two from them.
  w.SetString("nul", std::string("ab\0\0", 4));
  VaultReader& r = VaultReader::Instance();
  EXPECT_EQ(r.GetInt("i", 0), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(r.GetLong("l", 0), -(std::int64_t{1} << 40));
  EXPECT_EQ(r.GetFloat("f", 0), 0.1f);
  EXPECT_EQ(r.GetFloat("big", 0), -3.5e20f);
  EXPECT_EQ(r.GetFloat("inf", 0), std::numeric_limits<float>::infinity());
  EXPECT_EQ(r.GetDouble("d", 0), 0.1);
  EXPECT_FALSE(r.GetBool("no", true));
  EXPECT_TRUE(r.GetBool("yes", false));
  EXPECT_EQ(nlohmann::json::parse(r.GetObj("o")), (nlohmann::json{{"amount", 150}}));
  EXPECT_EQ(r.GetString("s", ""), "水 ü");
  EXPECT_EQ(r.GetString("nul", ""), "ab") << "zero padding cannot keep trailing NULs";
  EXPECT_EQ(r.GetObj("never"), "");
  EXPECT_EQ(r.GetLong("neverLong", std::int64_t{1} << 40), std::int64_t{1} << 40);
  // NaN is unequal to itself, hence isnan in place of a comparison.
  EXPECT_TRUE(std::isnan(r.GetDouble("neverNaN", std::nan(""))));
}

TEST_F(SecretPrefsTest, FloatsWrittenWithADecimalCommaReadBack) {
  Vault::Instance().SetString("f", "1,5");
  // Besides the comma, this covers surrounding blanks, a sign and an exponent: -2.25 times 1000 is
  // -2250.
  Vault::Instance().SetString("d", " -2,25e3 ");
  engine::LogCapture log;
  EXPECT_EQ(VaultReader::Instance().GetFloat("f", 0), 1.5f);
  EXPECT_EQ(VaultReader::Instance().GetDouble("d", 0), -2250.0);
  EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(SecretPrefsTest, AStoredTextThatIsNotANumberGivesTheDefaultAndNamesTheKindNotTheText) {
  // Holds a number in the middle, so a parser that picked digits out of the text would not return
  // the default.
  constexpr const char* kText = "hidden 12,5 text";
  Vault::Instance().SetString("x", kText);
  VaultReader& r = VaultReader::Instance();
  const std::pair<const char*, std::function<bool()>> kinds[] = {
      {"[int] x", [&] { return r.GetInt("x", 4) == 4; }},
      {"[long] x", [&] { return r.GetLong("x", -4) == -4; }},
      {"[float] x", [&] { return r.GetFloat("x", 0.5f) == 0.5f; }},
      {"[double] x", [&] { return r.GetDouble("x", 2.5) == 2.5; }},
  };
  // The four reads use one name and one store. Each logs its own error and returns its own
  // default, so a failed parse does not replace the cached text with a default.
  for (const auto& [tag, read] : kinds) {
    engine::LogCapture log;
    EXPECT_TRUE(read()) << tag;
    ASSERT_EQ(log.ErrorCount(), 1) << tag;
    EXPECT_TRUE(log.Contains(tag, engine::LogLevel::Error)) << log.Lines()[0].text;
    EXPECT_FALSE(log.Contains("hidden")) << log.Lines()[0].text;
  }
}

TEST_F(SecretPrefsTest, DamagedStoredValuesReadAsAbsentOnceLoggedByDigestAndStayAsStored) {
  // Digests of VaultBad, VaultCut and VaultJunk; the junk is 16 bytes of 0xff..0xf0 encrypted
  // with the default key and IV (not UTF-8 once decrypted), the cut one a 17-byte text's 32
  // bytes of ciphertext cut to 20.
  const std::pair<const char*, const char*> damaged[] = {
      {"9bd409099a2f3d0461023897a1baf12f", "not Base64!"},
      {"b8fb25f8ede2a56d5c08290bc41b49cd", "7ooNp5IWUf4pmJ35PsitqOvpDuQ="},
      {"a639c2b65ab33f041298dd1d9026d92d", "VO7R7K/6wIRPVQ+oPTWBew=="},
  };
  const char* names[] = {"Bad", "Cut", "Junk"};
  // Put into the store directly, past the encryption, and before the vault's first read of these
  // names.
  for (const auto& [digest, stored] : damaged) store.SetString(digest, stored);
  store.SetString("8e565cb01c184139c8b2f311096fb5e4", "+fWqemblUbDQ9UAhqeHCJw==");  // "7" under VaultText
  Vault& vault = Vault::Instance();
  for (int i = 0; i < 3; ++i) {
    const auto& [digest, stored] = damaged[i];
    engine::LogCapture log;
    EXPECT_EQ(vault.GetInt(names[i], 3), 3) << names[i];
    // The first default is now fixed, as for an absent name: the second read returns 3, not 8, and
    // logs nothing further.
    EXPECT_EQ(vault.GetInt(names[i], 8), 3) << names[i];
    ASSERT_EQ(log.ErrorCount(), 1) << names[i];
    EXPECT_TRUE(log.Contains(digest, engine::LogLevel::Error)) << log.Lines()[0].text;
    EXPECT_FALSE(log.Contains(stored)) << log.Lines()[0].text;
    EXPECT_EQ(store.GetString(digest, ""), stored) << names[i];
  }
  // The undamaged neighbour still reads correctly after the three failures.
  EXPECT_EQ(vault.GetInt("Text", 0), 7);
}

TEST(SecretPrefsSettings, AKeyOrIvOfTheWrongFormIsRefusedNamingTheSettingNeverTheValue) {
  // The first two keys are one character shorter and one longer than the 32 required. The IV cases
  // cover broken padding, a wrong decoded length and a character outside the Base64 alphabet.
  const std::pair<const char*, std::string> cases[] = {
      {Common::kSecretPrefsKeySetting, "5d4f043dad38b3a4c4a07f92e48c555"},
      {Common::kSecretPrefsKeySetting, "5d51f6a99d95dd9bce4c0438c4eea9f70"},
      {Common::kSecretPrefsKeySetting, "éééééééééééééééé"},  // 32 bytes, not ASCII
      {Common::kSecretPrefsKeySetting, ""},
      {Common::kSecretPrefsIvSetting, "fWg4JT9GMv6w87Nu4C0tlY="},
      {Common::kSecretPrefsIvSetting, "fWb4TF6YXy8r64Ge1Z1vnDR="},  // 17 bytes
      {Common::kSecretPrefsIvSetting, "fWr7OO3IWf5h48Gh8V9vf!=="},
  };
  for (const auto& [setting, value] : cases) {
    SecretApp run;
    run.app.GetSettings().Set(setting, value);
    std::string error;
    // FromSettings reports through a null result and the error text, while Instance() returns a
    // reference and so has to throw.
    EXPECT_EQ(Common::SecretCipher::FromSettings(run.app.GetSettings(), error), nullptr) << value;
    EXPECT_NE(error.find(setting), std::string::npos) << error;
    // Searching for an empty text succeeds in any string, so the check has meaning only for a
    // value with content.
    if (!value.empty()) {
      EXPECT_EQ(error.find(value), std::string::npos) << error;
    }
    EXPECT_THROW(Vault::Instance(), std::invalid_argument) << value;
  }
  SecretApp run;
  std::string error;
  EXPECT_NE(Common::SecretCipher::FromSettings(run.app.GetSettings(), error), nullptr) << error;
}

TEST_F(SecretPrefsTest, NoLogLineOfARunWithSecretValuesHoldsTheKeyTheIvOrAValue) {
  const std::vector<std::string> values = {"VALUE-alpha", "1234567", "VALUE-gamma not a number"};
  store.SetString("9bd409099a2f3d0461023897a1baf12f", "not Base64!");
  // Captures from the Debug level up, so chatty lines are searched too and not just errors.
  engine::LogCapture log(engine::LogLevel::Debug);
  Vault& w = Vault::Instance();
  w.SetString("a", values[0]);
  w.SetInt("b", 1234567);
  w.SetString("c", values[2]);
  VaultReader& r = VaultReader::Instance();
  EXPECT_EQ(r.GetString("a", ""), values[0]);
  EXPECT_EQ(r.GetInt("b", 0), 1234567);
  EXPECT_EQ(r.GetInt("c", 0), 0);
  EXPECT_EQ(r.GetString("Bad", "def"), "def");
  // Two reads above must fail, one on text that is not a number and one on text that is not
  // Base64. Without this check the search below could pass on an empty log.
  EXPECT_GE(log.ErrorCount(), 2);
  for (const auto& line : log.Lines()) {
    for (const std::string& secret : values) EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
    for (const char* secret : {kDefaultKey, kDefaultIv}) EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
  }
}

}  // namespace
