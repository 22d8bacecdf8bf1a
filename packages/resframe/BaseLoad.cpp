/*
 * Compares the server's version list with the local one, fetches the bundles that differ and loads
 * the next scene on a tap. UpdateIE leads: it runs the two list readers, builds the work list,
 * runs DownloadIE and settles on Failed or Ready. The routines start requests and wait, while
 * Update follows the running download frame by frame and handles taps. They meet in shared
 * members, chiefly download_, which DownloadIE fills and OnComplete empties. isFail is never
 * cleared here, so a failed file lets the remaining ones proceed but still ends the run as Failed.
 */
#include "packages/resframe/BaseLoad.h"

#include "engine/core/App.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/net/WebClient.h"
#include "engine/resources/ResourceBundle.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "packages/common/language/BuiltInLanguage.h"
#include "packages/resframe/VersionList.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

namespace MarlResFrame {
namespace fs = std::filesystem;
namespace {

// Awake overwrites this, while OnDestroy and the destructor clear it only if it is still their own
// object. An old component destroyed after a new one has awoken thus leaves the new one in place.
BaseLoad* current = nullptr;

// With 0.1 seconds between tries, ReadClientIE gives up after 99 waits, about ten seconds.
constexpr int kListAttempts = 100;

// A name as it can be logged: quoted, with control characters (a NUL) escaped.
std::string Quoted(const std::string& name) {
  // The replace handler matters: by default dump throws on invalid UTF-8, and these names come
  // from a server.
  return nlohmann::json(name).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Adds the entry unless the list has the name already (the first occurrence counts).
bool AddFirst(PathHelper::VersionDic& list, const VersionList::Entry& entry) {
  if (list.find(entry.name) != list.end()) return false;
  list[entry.name] = entry.value;
  engine::Log::Debug("{0}:{1}", entry.name, entry.value);
  return true;
}

std::string Megabytes(double value) { return fmt::format("{:.2f}", value); }

// The local list's text; nothing when it cannot be opened. A file too large to be a list of ours
// is damaged: it reads as empty, so every bundle is fetched again.
std::optional<std::string> ReadLocalList(const fs::path& path) {
  if (path.empty()) return std::nullopt;
  std::unique_ptr<std::istream> in = PathHelper::GetSr(path);
  if (!in) return std::nullopt;
  std::error_code ec;
  // With an error code, file_size reports failure as the largest possible value, so a file whose
  // size cannot be read takes this branch too.
  if (!fs::is_regular_file(path, ec) || fs::file_size(path, ec) > VersionList::kMaxBytes) {
    engine::Log::Error("the version list {0} is not a list of up to {1} bytes; it reads as empty", path.string(),
                       VersionList::kMaxBytes);
    return std::string();
  }
  return std::string(std::istreambuf_iterator<char>(*in), std::istreambuf_iterator<char>());
}

}  // namespace

BaseLoad::~BaseLoad() {
  if (current == this) current = nullptr;
}

BaseLoad* BaseLoad::Current() { return current; }

void BaseLoad::Awake() { current = this; }

void BaseLoad::OnDestroy() {
  if (current == this) current = nullptr;
  download_.reset();  // a download nobody waits for is cancelled and leaves nothing behind
}

// The label's colour must be saved before UpdateIE starts, because its first SetState already
// paints the label with statusColor_.
void BaseLoad::Start() {
  if (text) statusColor_ = text->color;
  SetWantsUpdate(true);
  StartRoutine(UpdateIE());
}

// Each part gets a leading zero when it has one digit; 35999 is 09:59:59, the last value with
// one-digit hours. 3725 gives h 1, m 2, s 5 and so "01:02:05". Negative input counts as 0.
std::string BaseLoad::FormatTime(std::int64_t seconds) {
  const std::int64_t t = std::max<std::int64_t>(seconds, 0);
  const std::int64_t h = t / 3600;
  const std::int64_t m = (t - 3600 * h) / 60;
  const std::int64_t s = t - 3600 * h - 60 * m;
  return fmt::format("{0}{1}:{2}{3}:{4}{5}", t <= 35999 ? "0" : "", h, t - 3600 * h < 600 ? "0" : "", m,
                     s <= 9 ? "0" : "", s);
}

// The negated comparisons also catch NaN, which fails every ordered comparison. The cap of 1e9
// seconds keeps the cast within the integer's range. 50 megabytes at 2 a second give 25, shown as
// "00:00:25".
std::string BaseLoad::TimeLeft(double megabytesLeft, double megabytesPerSecond) {
  if (!(megabytesPerSecond > 0) || !(megabytesLeft >= 0) || !std::isfinite(megabytesLeft / megabytesPerSecond))
    return "--:--:--";
  return FormatTime(static_cast<std::int64_t>(std::min(megabytesLeft / megabytesPerSecond, 1e9)));
}

const char* BaseLoad::StateName(State state) {
  switch (state) {
    case State::Checking:
      return "checking";
    case State::Downloading:
      return "downloading";
    case State::Version:
      return "version";
    case State::Failed:
      return "failed";
    case State::Ready:
      return "ready";
  }
  return "checking";
}

nlohmann::ordered_json BaseLoad::Describe() const {
  return {{"state", StateName(state_)},
          {"file", file_},
          {"index", index_},
          {"count", downloadFileList.size()},
          {"received", received_},
          {"total", total_}};
}

void BaseLoad::SetText(const std::string& status) {
  if (text) text->SetText(status);
}

void BaseLoad::SetState(State state, const std::string& status) {
  state_ = state;
  SetText(status);
  const bool stopped = state == State::Failed || state == State::Version;
  if (text) text->color = stopped && alertColor ? *alertColor : statusColor_;
}

void BaseLoad::Fail() { SetState(State::Failed, Common::BuiltInLanguage::Text(kFailedKey)); }

void BaseLoad::EnterGame() {
  SetState(State::Ready, Common::BuiltInLanguage::Text(kReadyKey));
  enterGame = true;
}

// The flag is cleared first, so that a further tap does not ask for the scene again.
void BaseLoad::EnterGameIng() {
  enterGame = false;
  engine::SceneManager::Current().LoadScene(nextScene);
}

void BaseLoad::UpDateGame() { SetState(State::Version, Common::BuiltInLanguage::Text(kVersionKey)); }

// With a=1, b=2 on the server and a=1, b=1, c=5 here, only b is returned. Values are compared for
// equality, not for which is newer, and names known only locally are ignored.
std::vector<std::string> BaseLoad::GetUpdateFileName_AB() const {
  std::vector<std::string> names;
  std::string listed;
  for (const auto& [name, value] : serverUpdateDic) {
    auto local = clientUpdateDic.find(name);
    if (local != clientUpdateDic.end() && local->second == value) continue;
    names.push_back(name);
    listed += name + "  ";
  }
  engine::Log::Debug("要更新的文件有 {0}", listed);
  return names;
}

engine::Routine BaseLoad::UpdateIE() {
  if (progressPercentageText) progressPercentageText->SetText("");
  SetState(State::Checking, Common::BuiltInLanguage::Text(kCheckingKey));
  co_await engine::WaitForRoutine{StartRoutine(ReadClientIE())};
  co_await engine::WaitForRoutine{StartRoutine(ReadServerIE())};
  // Must come before the loop: a version mismatch leaves serverOk false without setting isFail, so
  // the loop could poll for ever.
  if (UpGame) {
    UpDateGame();
    co_return;
  }
  for (;;) {
    // Tested before the two ok flags because a list with a refused name sets both isFail and
    // serverOk; the failure has to win, so that nothing is downloaded.
    if (isFail) {
      Fail();
      co_return;
    }
    if (serverOk && clientOk) break;
    co_await engine::WaitForSeconds{0.1};
  }
  downloadFileList = GetUpdateFileName_AB();
  co_await engine::WaitForSeconds{1};
  if (downloadFileList.empty()) {
    if (fill) fill->fillAmount = 1;
  } else {
    co_await engine::WaitForRoutine{StartRoutine(DownloadIE())};
  }
  // Asked again because DownloadIE runs through the whole list even when some files fail.
  if (isFail)
    Fail();
  else
    EnterGame();
}

engine::Routine BaseLoad::ReadClientIE() {
  const fs::path path = PathHelper::ResExternalPath_Version();
  std::optional<std::string> content;
  // Only an absent result is retried. An empty text ends the loop and leaves clientUpdateDic
  // empty, so every file on the server's list counts as changed.
  for (int attempt = 1; !(content = ReadLocalList(path)); ++attempt) {
    if (attempt == kListAttempts) {
      engine::Log::Error("the version list {0} cannot be opened", path.string());
      isFail = true;
      co_return;
    }
    co_await engine::WaitForSeconds{0.1};
  }
  for (const VersionList::Entry& entry : VersionList::Parse(*content)) {
    if (entry.name != VersionList::kVersionEntry) AddFirst(clientUpdateDic, entry);
  }
  clientOk = true;
}

engine::Routine BaseLoad::ReadServerIE() {
  const std::string url = PathHelper::ResServerUrl_Version();
  engine::Log::Debug("{0}", url);
  const auto request = engine::net::WebClient::Instance().Get(url, VersionList::kMaxBytes);
  co_await engine::WaitFor{request};
  if (!request->Succeeded()) {
    engine::Log::Error("Marl_ WebDic Error {0}", url);
    engine::Log::Error("the content server's version list was not read: {0}", request->Error());
    isFail = true;
    co_return;
  }
  if (TakeServerList(request->Text())) serverOk = true;
}

bool BaseLoad::TakeServerList(const std::string& body) {
  bool versionSeen = false;
  for (const VersionList::Entry& entry : VersionList::Parse(body)) {
    if (entry.name == VersionList::kVersionEntry) {
      // Only the first version entry is compared; later ones are skipped.
      if (versionSeen) continue;
      versionSeen = true;
      const std::string app = engine::Application::Version();
      engine::Log::Debug("版本 |{0}| |{1}|", entry.value, app);
      if (entry.value != app) {
        engine::Log::Error("版本不一致 |版本 |{0}| |{1}|", entry.value, app);
        // Entries read before this point stay in serverUpdateDic, but UpdateIE stops on UpGame
        // before it uses them.
        UpGame = true;
        return false;
      }
      continue;
    }
    // A name that could reach outside the resource folder is never fetched nor written.
    if (!VersionList::IsFileName(entry.name)) {
      engine::Log::Error("the content server's version list names {0}, which is no file of the resource folder; refused",
                         Quoted(entry.name));
      // Reading goes on so that each refused name is logged; the flag alone keeps UpdateIE from
      // downloading.
      isFail = true;
      continue;
    }
    AddFirst(serverUpdateDic, entry);
  }
  return true;
}

engine::Routine BaseLoad::DownloadIE() {
  engine::Log::Debug("Update ResExternalPath_Version = {0}", PathHelper::ResExternalPath_Version().string());
  const fs::path folder = PathHelper::ResExternalPath();
  for (std::size_t i = 0; i < downloadFileList.size(); ++i) {
    file_ = downloadFileList[i];
    index_ = i + 1;
    // The figures start over for each file, or the first speed would be measured against the
    // previous file's megabytes.
    lastReceive = curReceive = 0;
    upSpeed = 0;
    UpAssetStart = true;
    // Starting at 1 lets the next Update take a speed sample at once instead of a second later.
    f_Time = 1;
    received_ = total_ = 0;
    if (folder.empty()) {
      engine::Log::Error("false 下载失败{0}", file_);
      engine::Log::Error("there is no data folder to download into");
      isFail = true;
      continue;
    }
    // Through "<name>.part": the bundle in use is replaced only by a whole, readable one.
    engine::net::WebClient::DownloadRules rules;
    rules.maxBytes = static_cast<std::int64_t>(engine::resources::ResourceBundle::kMaxEntrySize);
    rules.vet = &engine::resources::ResourceBundle::Verify;
    download_ = engine::net::WebClient::Instance().Download(PathHelper::ResServerUrl_Bundle(file_), folder / file_,
                                                            std::move(rules));
    // Names the new file at once, however recently the status line was written.
    OnProgress(true);
    while (download_) co_await engine::WaitForSeconds{1};  // OnComplete takes it
  }
  UpAssetStart = false;
  SetText(Common::BuiltInLanguage::Text(kDoneKey));
}

void BaseLoad::OnProgress(bool restate) {
  received_ = download_->ReceivedBytes();
  // A negative expected size becomes 0, the value Describe gives for an unknown total.
  total_ = std::max<std::int64_t>(download_->ExpectedBytes(), 0);
  curReceive = static_cast<double>(received_) / 1024 / 1024;
  // A finished, successful download counts as full whatever Progress says. The percentage below is
  // rounded down, so 0.567 shows as "56%".
  const double fraction = download_->IsDone() && download_->Succeeded() ? 1 : download_->Progress();
  if (progressPercentageText)
    progressPercentageText->SetText(std::to_string(static_cast<int>(std::floor(fraction * 100))) + "%");
  if (fill) fill->fillAmount = static_cast<float>(fraction);
  // The bar moves every frame; the figures are restated a few times a second, as often as they
  // can be read (and laid out again).
  const double now = engine::App::Current().GetTime().UnscaledTime();
  // With the line last written at 10.0, a call at 10.2 returns here and one at 10.25 writes it
  // again. The bar and percentage above are already updated by then.
  if (!restate && now - statedAt_ < kStatusInterval) return;
  statedAt_ = now;
  const double total = static_cast<double>(total_) / 1024 / 1024;
  SetState(State::Downloading,
           Common::BuiltInLanguage::Text(kDownloadingKey, {file_, std::to_string(index_),
                                                           std::to_string(downloadFileList.size()), Megabytes(curReceive),
                                                           Megabytes(total), Megabytes(upSpeed),
                                                           TimeLeft(total - curReceive, upSpeed)}));
}

void BaseLoad::OnComplete() {
  // Emptying download_ is the signal DownloadIE's loop waits for before it takes the next file;
  // the local pointer keeps the request alive for the log lines below.
  const std::shared_ptr<engine::net::WebRequest> request = std::move(download_);
  UpAssetStart = false;
  if (!request->Succeeded()) {
    engine::Log::Error("false 下载失败{0}", file_);
    engine::Log::Error("{0}: {1}", request->Url(), request->Error());
    isFail = true;
    return;
  }
  engine::Log::Debug("true 下载成功{0}", file_);
  PathHelper::AddUp(file_, clientUpdateDic, serverUpdateDic);
  // Written after every file rather than at the end, so a run broken off later keeps the record of
  // what is already in place.
  WriteClientList();
}

// The text goes to a temporary file that is then renamed over the list, so a failed write leaves
// the previous list as it was.
void BaseLoad::WriteClientList() {
  const fs::path path = PathHelper::ResExternalPath_Version();
  fs::path temporary = path;
  temporary += ".tmp";
  std::error_code ec;
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << VersionList::Format(clientUpdateDic) << "\n";
    // Closing flushes the buffer, so a late write error shows in the stream's state before the
    // rename is decided.
    out.close();
    if (out) fs::rename(temporary, path, ec);
    if (!out || ec) {
      engine::Log::Error("the version list {0} cannot be written{1}", path.string(), ec ? ": " + ec.message() : "");
      fs::remove(temporary, ec);
      isFail = true;
    }
  }
}

void BaseLoad::Update() {
  if (download_) {
    // Progress comes before OnComplete, which empties the download_ that OnProgress dereferences.
    if (download_->ReceivedBytes() != received_ || download_->IsDone()) OnProgress(download_->IsDone());
    if (download_->IsDone()) OnComplete();
  }
  if (UpAssetStart) {
    f_Time += engine::App::Current().GetTime().UnscaledDeltaTime();
    if (f_Time >= 1) {
      f_Time = 0;
      // The speed is the megabytes gained since the last sample, taken about a second apart: from
      // 3.0 to 4.5 shows 1.5.
      upSpeed = curReceive - lastReceive;
      lastReceive = curReceive;
      if (download_) OnProgress(true);  // the speed and the time left move on while no byte comes
    }
  }
  const bool tapped = engine::Input::Current().PointerUp();
  // Taps made before EnterGame has set the flag do nothing and are not remembered.
  if (enterGame && tapped) EnterGameIng();
  if (UpGame && tapped) engine::Application::Quit();
}

}  // namespace MarlResFrame
