#pragma once
// The start-up component that brings the downloaded resource bundles up to date before the game
// starts. It reads the local version list and the content server's, downloads every bundle file
// whose entry differs, one after another (its bar and status line show the file, the megabytes,
// the speed and the time left), records each file in the local list once it is in place, and
// then waits for a tap to load the next scene. A server whose content is for another application
// version stops the player there: a tap quits. It owns its bar and labels (set on the scene's
// data), not a view. The status texts come from the packaged language table, since nothing may
// have been downloaded yet; the log lines keep their own texts.
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/Component.h"
#include "packages/resframe/PathHelper.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace MarlResFrame {

class BaseLoad : public engine::Component {
 public:
  enum class State { Checking, Downloading, Version, Failed, Ready };

  // The status line's language keys.
  static constexpr const char* kCheckingKey = "Update_1";
  static constexpr const char* kVersionKey = "Update_2";
  static constexpr const char* kFailedKey = "Update_3";
  static constexpr const char* kReadyKey = "Update_4";
  static constexpr const char* kDoneKey = "Update_5";
  // "{0}" the file, "{1}/{2}" its number and the count, "{3}/{4}" megabytes received and in all,
  // "{5}" megabytes a second, "{6}" the time left.
  static constexpr const char* kDownloadingKey = "Update_6";

  // Set on the scene's data.
  engine::ui::Image* fill = nullptr;
  engine::ui::Text* text = nullptr;
  engine::ui::Text* progressPercentageText = nullptr;
  // The scene a tap loads once the bundles are up to date.
  std::string nextScene = "Main";
  // The status line's colour while the player is stopped (failed, another version needed);
  // unset: the label's own colour throughout.
  std::optional<engine::Color> alertColor;

  PathHelper::VersionDic serverUpdateDic;
  PathHelper::VersionDic clientUpdateDic;
  bool serverOk = false;
  bool clientOk = false;
  bool isFail = false;
  bool UpGame = false;
  bool UpAssetStart = false;
  bool enterGame = false;
  std::vector<std::string> downloadFileList;
  float f_Time = 1;
  double lastReceive = 0;
  double curReceive = 0;
  double upSpeed = 0;

  ~BaseLoad() override;

  // The component of the scene that runs now, or null.
  static BaseLoad* Current();

  // "hh:mm:ss" of whole seconds (hours may take more digits).
  static std::string FormatTime(std::int64_t seconds);
  // The time left at `megabytesPerSecond`, or "--:--:--" while the speed is not known (zero).
  static std::string TimeLeft(double megabytesLeft, double megabytesPerSecond);

  void Fail();
  void EnterGame();
  void EnterGameIng();
  void UpDateGame();
  void SetText(const std::string& status);
  // The server's names whose local entry is missing or differs, in the server's order.
  std::vector<std::string> GetUpdateFileName_AB() const;

  State GetState() const { return state_; }
  static const char* StateName(State state);
  // {state, file, index, count, received, total}: the file being (or last) downloaded, its number
  // from 1 of count, and its bytes received and announced (0 while unknown).
  nlohmann::ordered_json Describe() const;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Routine UpdateIE();
  engine::Routine ReadClientIE();
  engine::Routine ReadServerIE();
  engine::Routine DownloadIE();
  // Reads the server list's text into serverUpdateDic; false when it names another version.
  bool TakeServerList(const std::string& body);
  // `restate`: the status line now, not only when it was last written a while ago.
  void OnProgress(bool restate = false);
  void OnComplete();
  void WriteClientList();
  void SetState(State state, const std::string& status);

  State state_ = State::Checking;
  engine::Color statusColor_;
  std::shared_ptr<engine::net::WebRequest> download_;
  std::string file_;
  std::size_t index_ = 0;
  std::int64_t received_ = 0;
  std::int64_t total_ = 0;
  double statedAt_ = 0;  // real time the status line was last written
  static constexpr double kStatusInterval = 0.25;
};

}  // namespace MarlResFrame
