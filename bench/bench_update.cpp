// The CPU a content update costs beyond the network: the real update scene fetches a 20 MB bundle
// set (five bundles of 4 MB that do not compress) from Debian's nginx on 127.0.0.1, whose rate is
// held to 8 MB/s as a fast line would be, with frames at 60 a second as the window runs them
// (sleeping between them). Reported: the process's CPU time (user and system) over the real time
// while a bundle is coming in (cpu_share: 1 is a whole core), the same for two seconds of the
// finished screen afterwards (idle_share), and the MB a second that arrived.
// Once on the null backend (the update alone), once drawn offscreen at 540 x 960 by the software
// renderer (the bar and the status line redrawn as they move). nginx is a process of its own, so
// its work is not counted.
#include "engine/boot/Engine.h"
#include "engine/core/App.h"
#include "engine/core/Application.h"
#include "engine/render/SdlBackend.h"
#include "engine/resources/BundleWriter.h"
#include "engine/scene/SceneManager.h"
#include "game/mgr/GameSetup.h"
#include "game/mgr/StartScene.h"
#include "packages/resframe/BaseLoad.h"
#include "packages/resframe/PathHelper.h"
#include "tests/support/Nginx.h"
#include "tests/support/TempDir.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <fstream>
#include <random>
#include <thread>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using MarlResFrame::BaseLoad;

constexpr int kBundles = 5;
constexpr std::size_t kBundleBytes = 4u << 20;

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The content server's folder: five stored bundles of random bytes and their list.
void WriteSite(const fs::path& site) {
  fs::create_directories(site / "Android" / "Res");
  std::mt19937 random(7);
  std::string list = "Version:" + engine::Application::Version() + "\n";
  for (int i = 0; i < kBundles; ++i) {
    engine::resources::Bytes bytes(kBundleBytes);
    for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
    std::string error;
    const auto bundle = engine::resources::BundleWriter::Write({{"Blob.bin", std::move(bytes), false}}, error);
    const std::string name = "Group" + std::to_string(i);
    std::ofstream(site / "Android" / "Res" / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bundle->data()), static_cast<std::streamsize>(bundle->size()));
    list += name + ":1\n";
  }
  std::ofstream(site / "Android" / "Version_Android.txt") << list;
}

void Update(benchmark::State& state, bool drawn) {
  testsupport::TempDir tmp;
  WriteSite(tmp.Path() / "site");
  testsupport::Nginx server(tmp.Path() / "site", "8m");
  std::string error;
  if (!server.Start(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (auto _ : state) {
    fs::remove_all(tmp.Path() / "data");
    engine::EngineOptions options;
    options.app.dataDir = tmp.Path() / "data";
    if (drawn) options.backend = engine::render::SdlBackend::OpenOffscreen(540, 960, error);
    engine::Engine engine(std::move(options));
    Game::Setup(engine);
    engine.GetApp().GetSettings().Set(MarlResFrame::PathHelper::kResServerSetting, server.Url());
    engine.Scenes().LoadScene(Game::kUpdateSceneName);
    double busyCpu = 0, busyReal = 0;
    auto due = Clock::now();
    for (;;) {
      const BaseLoad* load = BaseLoad::Current();
      if (load && load->GetState() != BaseLoad::State::Checking && load->GetState() != BaseLoad::State::Downloading) break;
      const bool busy = load && load->UpAssetStart;
      const double cpu = CpuSeconds();
      const auto start = Clock::now();
      engine.Frame();
      due += std::chrono::microseconds(16667);
      std::this_thread::sleep_until(due);
      if (busy) {
        busyCpu += CpuSeconds() - cpu;
        busyReal += std::chrono::duration<double>(Clock::now() - start).count();
      }
    }
    if (BaseLoad::Current()->GetState() != BaseLoad::State::Ready) {
      state.SkipWithError("the update did not finish");
      return;
    }
    // The same frames on the finished screen, for what the screen costs without a download.
    const double idleCpu = CpuSeconds();
    const auto idleStart = Clock::now();
    for (int frame = 0; frame < 120; ++frame) {
      engine.Frame();
      due += std::chrono::microseconds(16667);
      std::this_thread::sleep_until(due);
    }
    state.counters["cpu_share"] = busyCpu / busyReal;
    state.counters["idle_share"] = (CpuSeconds() - idleCpu) / std::chrono::duration<double>(Clock::now() - idleStart).count();
    state.counters["MB_per_s"] = static_cast<double>(kBundles * kBundleBytes) / (1 << 20) / busyReal;
  }
}

void BM_Update20MB(benchmark::State& state) { Update(state, false); }
void BM_Update20MBDrawn(benchmark::State& state) { Update(state, true); }

}  // namespace

BENCHMARK(BM_Update20MB)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_Update20MBDrawn)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
