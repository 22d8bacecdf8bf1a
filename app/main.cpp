// decant: the game in a portrait window, or headless driven by a script (see kUsage).
#include "HeadlessScreen.h"
#include "Options.h"
#include "WindowClock.h"

#include "engine/boot/Engine.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/SdlBackend.h"
#include "engine/scene/Assets.h"
#include "engine/scene/SceneManager.h"
#include "engine/script/ScriptRunner.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/DataDirLock.h"
#include "engine/storage/SaveStore.h"
#include "game/core/PlatformToGame.h"
#include "game/mgr/GameContent.h"
#include "game/mgr/GameSetup.h"
#include "game/mgr/StartScene.h"
#include "game/ui/UITest.h"
#include "packages/resframe/UIMgr.h"
#include "game/water/LevelLimits.h"
#include "game/water/LevelMgr.h"
#include "host/desktop/DesktopHost.h"
#include "host/desktop/DesktopHostScript.h"
#include "packages/common/model/SecretCipher.h"
#include "packages/platform/GameToPlatform.h"
#include "packages/resframe/ResMgr.h"

#include <malloc.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer build's leak check: the session bus library SDL opens for a window keeps one buffer
// for the life of the process on purpose; it is not ours to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

namespace {

constexpr int kUsageError = 2;
constexpr int kPlatformError = 1;

int Fail(int status, const std::string& message) {
  std::cerr << "decant: " << message << "\n";
  return status;
}

// A headless run rasterises only the frames it takes screenshots of.
class HeadlessRunner : public engine::ScriptRunner {
 public:
  HeadlessRunner(engine::Engine& engine, std::function<void()> step, HeadlessScreen* screen)
      : ScriptRunner(engine.GetApp(), std::move(step), std::cout), screen_(screen) {}

  // Turns rasterising on just for the base class's capture and off again whether or not the
  // picture was saved. The pointer is null in a windowed run, which has no HeadlessScreen to
  // switch.
  bool Screenshot(const std::filesystem::path& path, std::string& error) override {
    if (screen_) screen_->SetRasterising(true);
    const bool saved = ScriptRunner::Screenshot(path, error);
    if (screen_) screen_->SetRasterising(false);
    return saved;
  }

 private:
  HeadlessScreen* screen_;
};

}  // namespace

int main(int argc, char** argv) {
  // Big buffers (decoded pictures, scaled copies) go back to the system when freed instead of
  // staying resident: glibc would otherwise raise this threshold past them after the first frees.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
  std::string error;
  std::optional<Options> options = ParseOptions(argc, argv, error);
  if (!options) return Fail(kUsageError, error + "\n" + kUsage);
  if (options->help) {
    std::cout << kUsage;
    return 0;
  }
  if (options->version) {
    std::cout << "decant " << engine::Application::Version() << "\n";
    return 0;
  }
  if (options->headless && !options->script) return Fail(kUsageError, "--headless needs --script FILE");
  if (options->verbose) {
    engine::Log::SetLevel(engine::LogLevel::Debug);
    engine::Log::SetKeepDebug(true);
  }

  std::ifstream scriptFile;
  std::istream* script = nullptr;
  if (options->script) {
    if (*options->script == "-") {
      script = &std::cin;
    } else {
      std::error_code ec;
      if (std::filesystem::is_directory(*options->script, ec))
        return Fail(kUsageError, "the script " + options->script->string() + " is a folder, not a file");
      scriptFile.open(*options->script);
      if (!scriptFile) return Fail(kUsageError, "cannot open the script " + options->script->string());
      script = &scriptFile;
    }
  }

  const std::filesystem::path assets = options->assets.empty() ? engine::Assets::DefaultRoot() : options->assets;
  if (assets.empty()) return Fail(kUsageError, "cannot tell which folder the program is in to find its content: pass --assets DIR");
  std::error_code unreadable;
  if (!std::filesystem::is_directory(assets, unreadable))
    return Fail(kUsageError, unreadable && unreadable != std::errc::no_such_file_or_directory
                                 ? "cannot read the content folder " + assets.string() + ": " + unreadable.message()
                                 : "no content folder at " + assets.string() + " (pass --assets DIR)");
  if (auto missing = Game::FirstMissingContent(assets))
    return Fail(kUsageError, "the assets folder " + assets.string() + " is not the game's: " + missing->string() + " is missing");

  // The loading view's pictures decode on a worker while the save store and the window open.
  std::unique_ptr<engine::render::PicturePrefetch> pictures = Game::PrefetchLoadingView(assets);

  // The data folder, held for the whole run, and the save store, before any window: one that
  // cannot be used stops the program and is left as it was.
  const std::optional<std::filesystem::path> dataDir = engine::DataDir::Resolve(options->dataDir, error);
  const auto dataLock = dataDir ? engine::DataDirLock::Acquire(*dataDir, error) : nullptr;
  auto saves = dataLock ? engine::SaveStore::OpenFile(*dataDir / engine::SaveStore::kFileName, error) : nullptr;
  if (!saves) return Fail(kPlatformError, error);
  // A desktop host setting of the wrong kind is named before anything runs.
  if (auto fault = host::DesktopHostSettings::CheckFile(*dataDir / engine::Settings::kFileName))
    return Fail(kUsageError, *fault);

  // Headless runs need no display: the offscreen target uses the software renderer.
  if (options->headless) setenv("SDL_VIDEODRIVER", "dummy", 1);
  std::unique_ptr<engine::render::RenderBackend> backend =
      options->headless ? engine::render::SdlBackend::OpenOffscreen(options->width, options->height, error)
                        : engine::render::SdlBackend::OpenWindow("Decant", options->width, options->height, error,
                                                                 options->renderer);
  if (!backend) return Fail(kPlatformError, "cannot open the screen: " + error);
  HeadlessScreen* headlessScreen = nullptr;
  if (options->headless) {
    auto screen = std::make_unique<HeadlessScreen>(std::move(backend));
    headlessScreen = screen.get();
    backend = std::move(screen);
  }

  engine::EngineOptions engineOptions;
  engineOptions.app.headless = options->headless;
  engineOptions.app.seed = options->seed;
  engineOptions.app.dataDir = *dataDir;
  engineOptions.saves = std::move(saves);
  engineOptions.assets = assets;
  engineOptions.backend = std::move(backend);
  engineOptions.mute = options->mute;
  engineOptions.pictures = std::move(pictures);
  engine::Engine engine(std::move(engineOptions));
  if (!options->levels.empty()) {
    std::vector<Water::Level> levels;
    std::vector<std::string> faults;
    if (!Water::LevelMgr::ReadPlainFile(options->levels, Water::LevelLimits::kColorTableSize, levels, faults)) {
      for (const std::string& fault : faults) std::cerr << "decant: " << fault << "\n";
      return kUsageError;
    }
    engine.GetApp().GetSettings().Set(Water::LevelMgr::kPlainFileSetting, options->levels.string());
  }
  if (!options->loadMode.empty())
    engine.GetApp().GetSettings().Set(MarlResFrame::Mgr::ResMgr::kLoadModeSetting, options->loadMode);
  host::DesktopHost::Install(engine.GetApp(), MarlPlatform::GameToPlatform::kHostClass,
                             {.receiver = PlatformToGame::kReceiverName, .console = &std::cerr});
  Game::Setup(engine);
  host::DesktopHostScript::Add(engine.Scripts());
  // A key or IV of the encrypted preferences in the wrong form is named, never shown.
  if (!Common::SecretCipher::CheckSettings(engine.GetApp().GetSettings(), error)) return Fail(kUsageError, error);
  engine.Scenes().LoadScene(Game::StartScene());
  if (options->devPanel) MarlResFrame::UI::UIMgr::OpenUI<GameUI::UITest>();
  if (!options->view.empty() && !MarlResFrame::UI::UIMgr::OpenUI(options->view))
    return Fail(kUsageError, "--view: no developer view is named \"" + options->view + "\"");

  WindowClock clock;
  bool open = true;
  engine::ScriptRunner* running = nullptr;
  // The window closing, or the game quitting (engine::Application::Quit), ends the run.
  auto step = [&] {
    if (options->headless)
      engine.Frame();
    else if (open)
      open = clock.Frame(engine);
    if (engine::Application::QuitRequested()) open = false;
    if (!open && running) running->Quit();
  };

  if (!script) {
    while (open) step();
    return 0;
  }
  HeadlessRunner runner(engine, step, headlessScreen);
  running = &runner;
  try {
    runner.Load(*script, script == &std::cin ? "stdin" : options->script->string());
    runner.Run();
  } catch (const engine::ScriptError& e) {
    return Fail(kUsageError, e.what());
  }
  return 0;
}
