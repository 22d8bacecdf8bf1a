/*
 * Answers the interfaces of three packages from one lazily made object, so that package code
 * reaches the game without naming its classes. Most calls are forwarded to a singleton that owns
 * the data: balances and level live in GamePrefs, texts in the two language tables, views in
 * UIMgr. The ad calls do more, since they also write each request and its answer to AdRecord. Init
 * has to run before package code calls through the holders.
 */
#include "game/mgr/AppFaceMgr.h"

#include "engine/core/LazyInstance.h"
#include "engine/render/Texture.h"
#include "game/core/AF_Earn.h"
#include "game/core/AdRecord.h"
#include "game/core/GameModel.h"
#include "game/core/GamePrefs.h"
#include "game/core/ServerMgr.h"
#include "game/ui/UINotice.h"
#include "packages/common/model/AppFace.h"
#include "packages/common/audio/AudioMgr.h"
#include "packages/common/language/TBL_Language.h"
#include "packages/common/util/TextFormat.h"
#include "packages/exchange/AppFace.h"
#include "packages/exchange/TBL_Exchange_Language.h"
#include "packages/exchange/Utils_Exchange.h"
#include "packages/platform/AdMgr.h"
#include "packages/platform/AppFace.h"
#include "packages/platform/GameToPlatform.h"
#include "packages/resframe/ResMgr.h"
#include "packages/resframe/UIMgr.h"

using MarlResFrame::Mgr::ResMgr;
using MarlResFrame::UI::UIMgr;

AppFaceMgr& AppFaceMgr::Instance() {
  return engine::LazyInstance<AppFaceMgr>::Get([] { return new AppFaceMgr(); });
}

// GameMgr::Init calls this ahead of loading the tables and setting up the interstitials, so the
// holders are already filled when that work runs.
void AppFaceMgr::Init() {
  Common::AppFace::Self().iFace = this;
  MarlPlatform::AppFace::Self().iFace = this;
  Exchange::AppFace::Self().iFace = this;
}

float AppFaceMgr::GoodsValue() { return GamePrefs::Instance().Goods(); }
void AppFaceMgr::SetGoodsValue(float value) { GamePrefs::Instance().SetGoods(value); }
float AppFaceMgr::CashValue() { return GamePrefs::Instance().Cash(); }
void AppFaceMgr::SetCashValue(float value) { GamePrefs::Instance().SetCash(value); }
float AppFaceMgr::CardValue() { return GamePrefs::Instance().Card(); }
void AppFaceMgr::SetCardValue(float value) { GamePrefs::Instance().SetCard(value); }
// The task progress is the stored level itself, not a copy: setting it moves the level that
// PlayInterstitialAd reports to AdMgr.
std::int32_t AppFaceMgr::TaskValue() { return GamePrefs::Instance().CurLevel(); }
void AppFaceMgr::SetTaskValue(std::int32_t value) { GamePrefs::Instance().SetCurLevel(value); }

std::string AppFaceMgr::GetLanguage(const std::string& key) {
  return Common::Table::TBL_Language::Instance().GetLanguage(key);
}

std::string AppFaceMgr::GetLanguage(const std::string& key, const std::vector<std::string>& args) {
  // The key is looked up first and the arguments are put into the resulting text, so placeholders
  // belong in the table's texts, not in the key.
  return Common::TextFormat::Format(GetLanguage(key), args);
}

std::string AppFaceMgr::GetLanguage_Exchange(const std::string& key) {
  // Exchange texts come from their own table, which holds its language separately; a language
  // change has to set both tables.
  return Exchange::Table::TBL_Exchange_Language::Instance().GetLanguage(key);
}

std::string AppFaceMgr::GetLanguage_Exchange(const std::string& key, const std::vector<std::string>& args) {
  return Common::TextFormat::Format(GetLanguage_Exchange(key), args);
}

// The number comes from the Common table alone; the exchange table's language is not consulted.
std::int32_t AppFaceMgr::GetLanguageKey() { return Common::Table::TBL_Language::Instance().languageKey; }

// Both packages' language changes re-label every view the manager holds.
void AppFaceMgr::RefreshLanguage() {
  // With no view manager yet there is nothing to re-label, and Peek's null ends the call there.
  if (UIMgr* views = UIMgr::Peek()) views->RefreshLanguage();
}

void AppFaceMgr::PlayClickAuio(std::int32_t audioId) { Common::AudioMgr::PlaySound(audioId); }
void AppFaceMgr::PlayAuio(std::int32_t id) { PlayClickAuio(id); }

void AppFaceMgr::Vibrate(std::int32_t l) { MarlPlatform::GameToPlatform::Instance().Vibrate(l); }

std::shared_ptr<void> AppFaceMgr::LoadAbOfKind(std::string_view resPathObj, std::string_view abName,
                                               const engine::resources::ResourceKind& kind) {
  // The result is untyped; the LoadAb template casts it statically to T, which holds only because
  // it passes the kind that belongs to T.
  return ResMgr::LoadAb(resPathObj, abName, kind);
}

engine::render::SpritePtr AppFaceMgr::LoadAb_Sprite(std::string_view aBType, std::string_view abName) {
  return ResMgr::LoadAb_Sprite(aBType, abName);
}

engine::render::SpritePtr AppFaceMgr::LoadAbGooods_Sprite(std::string_view aBType, std::string_view abName) {
  return LoadAb_Sprite(aBType, abName);
}

bool AppFaceMgr::PlayInterstitialAd(const Common::EnumValue& adInterstitialType) {
  // The entry is added before AdMgr is asked, so there is an index to write the answer to. For an
  // interstitial the answer is AdMgr's immediate return value.
  const std::size_t entry = AdRecord::Instance().Add("Interstitial", adInterstitialType.name);
  const bool answer =
      MarlPlatform::AdMgr::Instance().PlayInterstitialAd(adInterstitialType, GamePrefs::Instance().CurLevel());
  AdRecord::Instance().Answer(entry, answer);
  return answer;
}

// Two results leave this method: the return value is AdMgr's reply to the request, while the
// reward is decided by the bool given to the callback. The record takes the callback's value, so
// the entry gets no answer from here until the callback runs.
bool AppFaceMgr::PlayRewardedAd(const Common::EnumValue& adRewardedType, std::function<void(bool)> action) {
  const std::size_t entry = AdRecord::Instance().Add("Rewarded", adRewardedType.name);
  // The index and the caller's action are captured by value because the callback may run after
  // this method has returned.
  auto answered = [entry, action = std::move(action)](bool granted) {
    AdRecord::Instance().Answer(entry, granted);
    // Callers may pass an empty function; calling one would throw std::bad_function_call. The
    // record is written first, so it is already up to date when the action runs.
    if (action) action(granted);
  };
  return MarlPlatform::AdMgr::Instance().PlayRewardedAd(adRewardedType, std::move(answered));
}

void AppFaceMgr::Notice(const std::string& str) { MarlResFrame::UI::UIMgr::GetUI<GameUI::UINotice>().Open(str); }
void AppFaceMgr::NoticeMsg(const std::string& str) { MarlResFrame::UI::UIMgr::GetUI<GameUI::UINotice>().OpenMsg(str); }

// The model is updated first, so that a listener of event 101 reads the new state.
void AppFaceMgr::UserType(bool isNotOrganic) {
  AF_Earn::Instance().SetEarn(isNotOrganic);
  GameModel::Instance().DataUpdate(GameModelEvent::AF_Msg);
}

// Joins the pair into a single event name: key "level" with value "3" is sent as "level_3".
void AppFaceMgr::Log_Upload(const std::string& key, const std::string& value) { Log_Upload(key + "_" + value); }
void AppFaceMgr::Log_Upload(const std::string& key) { MarlPlatform::GameToPlatform::Instance().Log_Upload(key); }
void AppFaceMgr::LogOnly_Upload(const std::string& key) {
  MarlPlatform::GameToPlatform::Instance().LogOnly_Upload(key);
}

std::shared_ptr<Common::Promise<bool, std::string>> AppFaceMgr::GetWeb(const std::string& url) {
  // No limit is passed, so the reply is bounded by WebClient's default size; GetAB instead uses
  // ServerMgr's 4 << 20, which is 4194304 bytes.
  return ServerMgr::Instance().WebGet(url);
}

std::shared_ptr<Common::Promise<bool, std::string>> AppFaceMgr::GetAB(const std::string& abName) {
  return ServerMgr::Instance().GetAB(abName);
}

std::string AppFaceMgr::GetCountryCode() { return MarlPlatform::GameToPlatform::Instance().GetCountryCode(); }

std::string AppFaceMgr::GetCurrencyValue(float value) { return Exchange::Utils_Exchange::ToCurrencyValue(value); }

void AppFaceMgr::RefreshCashTask() { GameModel::Instance().DataUpdate(GameModelEvent::RefreshCashTask); }
