// The interface drawn offscreen at 540 x 960 with the software renderer: a screen of 30 labels, 40
// images and 10 buttons, moving (every frame drawn) and still (recorded, found unchanged, not
// drawn); what the text system costs such a frame; and re-labelling every open view when the
// language changes (every label laid out and rasterised anew, then the frame drawn).
#include "engine/boot/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/TextureLibrary.h"
#include "engine/scene/Node.h"
#include "engine/text/TextSystem.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/mgr/GameSetup.h"
#include "game/ui/UISample.h"
#include "packages/common/widgets/UIText.h"
#include "packages/resframe/UIMgr.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

using namespace engine;

namespace {

// One short text per language of the game, as a language change brings them.
const char* const kTexts[][2] = {
    {"en", "Level 12 complete!"}, {"zh-Hans", "第12关完成！"},  {"ja", "レベル12クリア！"},    {"de", "Level 12 geschafft!"},
    {"fr", "Niveau 12 terminé !"}, {"es", "¡Nivel 12 completado!"}, {"pt", "Nível 12 concluído!"}, {"it", "Livello 12 completato!"},
    {"ru", "Уровень 12 пройден!"}, {"hi", "स्तर 12 पूरा हुआ!"},      {"zh-Hant", "第12關完成！"},     {"ar", "اكتمل المستوى 12!"},
    {"fa", "مرحله ۱۲ تمام شد!"},   {"id", "Level 12 selesai!"},
};
constexpr int kLanguages = 14;

std::unique_ptr<Engine> Offscreen(const std::filesystem::path& assets = {}) {
  std::string error;
  EngineOptions options;
  options.assets = assets;
  options.backend = render::SdlBackend::OpenOffscreen(540, 960, error);
  if (!options.backend) return nullptr;
  return std::make_unique<Engine>(std::move(options));
}

Node& Rect(Node& parent, Vec2 at, Vec2 size) {
  Node& node = Node::Create("n", &parent);
  auto& rect = node.AddComponent<ui::RectTransform>();
  rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
  rect.anchoredPosition = at;
  rect.sizeDelta = size;
  return node;
}

ui::Text& Label(Node& parent, Vec2 at, Vec2 size, int i) {
  auto& label = Rect(parent, at, size).AddComponent<ui::Text>();
  label.SetText(kTexts[i % kLanguages][1]);
  label.language = kTexts[i % kLanguages][0];
  label.fontSize = 40;
  label.alignment = ui::TextAnchor::MiddleLeft;
  return label;
}

// 10 buttons (each an image and a label), 20 rows of a sliced panel, a label and an icon, and 5
// horizontal and 5 radial fills: 30 labels, 40 images, 10 buttons. Answers a small mark to move.
Node& BuildScreen(Engine& engine) {
  Node& canvas = Node::Create("Canvas");
  canvas.AddComponent<ui::Canvas>();
  canvas.AddComponent<ui::GraphicRaycaster>();
  auto& textures = engine.Textures();
  for (int i = 0; i < 10; ++i) {
    Node& bt = Rect(canvas, {40.f + 520.f * static_cast<float>(i % 2), 1780.f - 120.f * static_cast<float>(i / 2)}, {480, 110});
    auto& image = bt.AddComponent<ui::Image>();
    image.sprite = textures.GetSprite("UI/UI_BtnBlue");
    image.type = ui::Image::Type::Sliced;
    image.pixelsPerUnitMultiplier = 1.5f;
    bt.AddComponent<ui::Button>();
    Label(bt, {30, 0}, {420, 110}, i).color = {1, 1, 1, 1};
  }
  for (int i = 0; i < 20; ++i) {
    Node& row = Rect(canvas, {40, 1140.f - 52.f * static_cast<float>(i)}, {760, 48});
    auto& panel = row.AddComponent<ui::Image>();
    panel.sprite = textures.GetSprite("UI/UI_Inset");
    panel.type = ui::Image::Type::Sliced;
    panel.pixelsPerUnitMultiplier = 2;
    Label(row, {60, 0}, {690, 48}, i + 10).color = {0.1f, 0.15f, 0.2f, 1};
    auto& icon = Rect(row, {4, 2}, {44, 44}).AddComponent<ui::Image>();
    icon.sprite = textures.GetSprite("UI/UI_Lock");
    icon.preserveAspect = true;
  }
  for (int i = 0; i < 5; ++i) {
    auto& bar = Rect(canvas, {840, 1140.f - 110.f * static_cast<float>(i)}, {200, 40}).AddComponent<ui::Image>();
    bar.sprite = textures.GetSprite("UI/UI_StepFill");
    bar.type = ui::Image::Type::Filled;
    bar.fillAmount = 0.2f * static_cast<float>(i + 1);
    auto& ring = Rect(canvas, {860, 560.f - 110.f * static_cast<float>(i)}, {100, 100}).AddComponent<ui::Image>();
    ring.sprite = textures.GetSprite("UI/UI_RingFill");
    ring.type = ui::Image::Type::Filled;
    ring.fillMethod = ui::Image::FillMethod::Radial360;
    ring.fillAmount = 0.15f * static_cast<float>(i + 1);
  }
  // A mark that moves a little each frame, so that every frame differs and is drawn.
  Node& mover = Rect(canvas, {0, 0}, {8, 8});
  mover.AddComponent<ui::Image>().color = {1, 1, 1, 1};
  return mover;
}

void ScreenFrames(benchmark::State& state, bool moving) {
  auto engine = Offscreen();
  if (!engine) {
    state.SkipWithError("no offscreen target");
    return;
  }
  Node& first = BuildScreen(*engine);
  if (moving) tween::LocalMove(first, {1e6f, 0, 0}, 1e4f);
  engine->Frames(3);
  auto& text = text::TextSystem::Get();
  const std::size_t laidOut = text.LabelsLaidOut(), rasterised = text.RunsRasterised();
  const int presented = engine->Render().PresentedFrames();
  for (auto _ : state) engine->Frame();
  state.counters["presented"] =
      benchmark::Counter(engine->Render().PresentedFrames() - presented, benchmark::Counter::kAvgIterations);
  state.counters["layouts"] = benchmark::Counter(static_cast<double>(text.LabelsLaidOut() - laidOut), benchmark::Counter::kAvgIterations);
  state.counters["rasterised"] =
      benchmark::Counter(static_cast<double>(text.RunsRasterised() - rasterised), benchmark::Counter::kAvgIterations);
}

void BM_UiScreenFrame540x960(benchmark::State& state) { ScreenFrames(state, true); }
BENCHMARK(BM_UiScreenFrame540x960)->Unit(benchmark::kMicrosecond);

void BM_UiScreenStillFrame540x960(benchmark::State& state) { ScreenFrames(state, false); }
BENCHMARK(BM_UiScreenStillFrame540x960)->Unit(benchmark::kMicrosecond);

// What the text system would cost that frame if every unchanged label asked it again (a cache
// hit each); the labels themselves keep their texture and do not ask.
void BM_UiScreenTextLookups(benchmark::State& state) {
  auto engine = Offscreen();
  if (!engine) {
    state.SkipWithError("no offscreen target");
    return;
  }
  BuildScreen(*engine);
  engine->Frames(2);
  std::vector<std::pair<std::string, text::TextStyle>> labels;
  for (int i = 0; i < 30; ++i) {
    text::TextStyle style;
    style.size = 20;
    style.language = kTexts[i % kLanguages][0];
    style.box = {i < 10 ? 210.f : 345.f, i < 10 ? 55.f : 24.f};
    style.valign = text::VAlign::Middle;
    labels.emplace_back(kTexts[i % kLanguages][1], style);
  }
  auto& system = text::TextSystem::Get();
  for (const auto& [t, s] : labels) system.Render(t, s);
  for (auto _ : state)
    for (const auto& [t, s] : labels) benchmark::DoNotOptimize(system.Render(t, s));
}
BENCHMARK(BM_UiScreenTextLookups)->Unit(benchmark::kMicrosecond);

// Four sample views open (356 labels); a language change gives every label a text of the next
// language that was never laid out (the caches are emptied, the fonts stay open), and the next
// frame lays out and rasterises them. Argument 0: all four shown, drawn on the null backend (the
// text system's work alone); 1: one shown over three hidden ones, drawn offscreen at 540 x 960.
template <int N>
class UIRelabel : public GameUI::UISample {
 public:
  int language = 0;
  void OnLanguage() override {
    for (UIText* label : UITexts()) {
      label->language = kTexts[language][0];
      label->SetText(std::string(kTexts[language][1]) + " " + std::to_string(N));
    }
  }
};

std::filesystem::path RelabelAssets() {
  namespace fs = std::filesystem;
  const fs::path source = fs::path(DECANT_SOURCE_DIR) / "assets";
  const fs::path assets = fs::temp_directory_path() / ("decant-bench-ui-" + std::to_string(getpid()));
  fs::create_directories(assets / "resources" / "UI");
  for (const char* folder : {"templates", "scenes", "resources/Textures", "resources/Table", "resources/Data"})
    fs::create_directory_symlink(source / folder, assets / folder);
  fs::copy_file(source / "resources/UI/UISample_Row.json", assets / "resources/UI/UISample_Row.json");
  for (const char* view : {"UIRelabel<1>", "UIRelabel<2>", "UIRelabel<3>", "UIRelabel<4>"})
    fs::copy_file(source / "resources/UI/UISample.json", assets / "resources/UI" / (std::string(view) + ".json"));
  return assets;
}

void BM_RelabelEveryOpenView(benchmark::State& state) {
  const bool drawn = state.range(0) == 1;
  const std::filesystem::path assets = RelabelAssets();
  {
    std::unique_ptr<Engine> engine = drawn ? Offscreen(assets) : std::make_unique<Engine>(EngineOptions{{}, assets});
    if (!engine) {
      state.SkipWithError("no offscreen target");
      return;
    }
    Game::Setup(*engine);
    using MarlResFrame::UI::UIMgr;
    auto& a = UIMgr::OpenUI<UIRelabel<1>>();
    auto& b = UIMgr::OpenUI<UIRelabel<2>>();
    auto& c = UIMgr::OpenUI<UIRelabel<3>>();
    auto& d = UIMgr::OpenUI<UIRelabel<4>>();
    if (drawn) {
      b.Close();
      c.Close();
      d.Close();
    }
    engine->Frames(3);
    const std::size_t labels = a.UITexts().size() + b.UITexts().size() + c.UITexts().size() + d.UITexts().size();
    int language = 0;
    for (auto _ : state) {
      state.PauseTiming();
      text::TextSystem::Get().ClearCaches();
      language = (language + 1) % kLanguages;
      a.language = b.language = c.language = d.language = language;
      state.ResumeTiming();
      UIMgr::Instance().RefreshLanguage();
      engine->Frame();
    }
    state.counters["labels"] = static_cast<double>(labels);
  }
  std::filesystem::remove_all(assets);
}
BENCHMARK(BM_RelabelEveryOpenView)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
