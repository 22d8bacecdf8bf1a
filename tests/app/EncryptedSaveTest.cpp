// The encrypted preferences through the real program: a save holding damaged encrypted entries
// starts and plays, and a key or IV setting of the wrong form stops it at start.
#include "DecantFixture.h"

#include "engine/core/App.h"
#include "engine/core/LogCapture.h"
#include "engine/storage/SaveStore.h"
#include "packages/common/model/BaseGamePrefsSecret.h"
#include "packages/common/util/CommonSettings.h"

namespace {

class SavedVault : public Common::BaseGamePrefsSecret<SavedVault> {
 public:
  using BaseGamePrefsSecret::GetInt;
  using BaseGamePrefsSecret::GetString;
  using BaseGamePrefsSecret::SetInt;
  using BaseGamePrefsSecret::SetString;

 protected:
  void Init(const std::string&) override { BaseGamePrefsSecret::Init("Vault"); }
};

// An App on the save file, with the package's settings.
struct SaveFileApp {
  engine::App app;
  engine::SaveStore* store;
  explicit SaveFileApp(const fs::path& data) {
    std::string error;
    auto opened = engine::SaveStore::OpenFile(data / engine::SaveStore::kFileName, error);
    if (!opened) throw std::runtime_error(error);
    store = &app.AddService(std::move(opened));
    Common::RegisterCommonSettings(app.GetSettings());
  }
};

// The store keys of VaultBad, VaultCut and VaultJunk with what they hold: text that is not
// Base64, ciphertext cut short of a whole block, and a block that does not decrypt to UTF-8.
const std::pair<const char*, const char*> kDamaged[] = {
    {"9bd409099a2f3d0461023897a1baf12f", "not Base64!"},
    {"b8fb25f8ede2a56d5c08290bc41b49cd", "7ooNp5IWUf4pmJ35PsitqOvpDuQ="},
    {"a639c2b65ab33f041298dd1d9026d92d", "VO7R7K/6wIRPVQ+oPTWBew=="},
};

TEST_F(DecantTest, ASaveWithDamagedEncryptedEntriesStartsAndPlaysAndOnlyThoseReadAsAbsent) {
  const fs::path data = dir / "data";
  fs::create_directories(data);
  {
    SaveFileApp save(data);
    SavedVault::Instance().SetString("Name", "Ada");
    SavedVault::Instance().SetInt("Coins", 250);
    for (const auto& [digest, stored] : kDamaged) save.store->SetString(digest, stored);
  }
  Outcome won = Decant("frames 320\ntap-bottle 1\ntap-bottle 2\nwait 2.5\ntap-bottle 0\ntap-bottle 1\nwait 2.5\n"
                       "tap-bottle 0\ntap-bottle 2\nwait 4\ndump\n");
  ASSERT_EQ(won.status, 0) << won.err;
  EXPECT_EQ(Dumps(won.out).at(0)["level"], 2);

  SaveFileApp save(data);
  engine::LogCapture log;
  SavedVault& vault = SavedVault::Instance();
  EXPECT_EQ(vault.GetString("Name", ""), "Ada");
  EXPECT_EQ(vault.GetInt("Coins", 0), 250);
  for (const char* name : {"Bad", "Cut", "Junk"}) EXPECT_EQ(vault.GetString(name, "absent"), "absent") << name;
  EXPECT_EQ(log.ErrorCount(), 3);
  for (const auto& [digest, stored] : kDamaged) EXPECT_EQ(save.store->GetString(digest, ""), stored) << digest;
}

TEST_F(DecantTest, AKeyOrIvSettingOfTheWrongFormStopsAtStartWithStatusTwoNamingItNotItsValue) {
  const std::pair<const char*, const char*> cases[] = {
      {Common::kSecretPrefsKeySetting, "sEcReT-but-31-characters-long!!"},
      {Common::kSecretPrefsIvSetting, "c0VjUmVULWJ1dC0xNS1i"},
  };
  fs::create_directories(dir / "data");
  for (const auto& [setting, value] : cases) {
    std::ofstream(dir / "data" / "settings.json") << nlohmann::json{{setting, value}}.dump();
    Outcome run = Decant("dump\n");
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_TRUE(run.out.empty()) << run.out;
    EXPECT_NE(run.err.find(setting), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find(value), std::string::npos) << run.err;
  }
}

}  // namespace
