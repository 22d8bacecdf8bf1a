// The text system: shaping and laying out a label that is new (nothing cached but the open fonts),
// drawing it, and what a label that does not change costs per frame (a cache hit).
#include "engine/text/TextSystem.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using namespace engine::text;

namespace {

struct Sample {
  const char* language;
  const char* text;  // about 40 characters
};

const Sample kSamples[] = {
    {"en", "Level 12 complete! You earned 150 coins."},
    {"ar", "اكتمل المستوى 12! لقد ربحت 150 عملة ذهبية"},
    {"hi", "स्तर 12 पूरा हुआ! आपने 150 सिक्के कमाए। वाह!"},
    {"zh-Hans", "第12关完成！你获得了150枚金币。明天再来挑战下一关吧，更多奖励等着你！"},
};

TextSystem& Text() {
  static TextSystem text;
  return text;
}

TextStyle StyleFor(const Sample& s) {
  TextStyle style;
  style.size = 48;
  style.language = s.language;
  style.box = {900, 300};
  return style;
}

// Shaping and layout of a label never seen before: every run measured anew.
void BM_LayoutNewLabel(benchmark::State& state) {
  const Sample& s = kSamples[state.range(0)];
  const TextStyle style = StyleFor(s);
  std::vector<TextSpan> spans(1);
  spans[0].text = s.text;
  Text().LayoutSpans(spans, style);  // opens the fonts
  for (auto _ : state) benchmark::DoNotOptimize(Text().LayoutSpans(spans, style));
  state.SetLabel(s.language);
}
BENCHMARK(BM_LayoutNewLabel)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// The same through best fit over 20..60 px in a box that takes two lines at most.
void BM_LayoutBestFit(benchmark::State& state) {
  const Sample& s = kSamples[state.range(0)];
  TextStyle style = StyleFor(s);
  style.box = {600, 140};
  style.bestFitMin = 20;
  style.bestFitMax = 60;
  std::vector<TextSpan> spans(1);
  spans[0].text = s.text;
  Text().LayoutSpans(spans, style);
  for (auto _ : state) benchmark::DoNotOptimize(Text().LayoutSpans(spans, style));
  state.SetLabel(s.language);
}
BENCHMARK(BM_LayoutBestFit)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// A new label laid out and drawn into its texture, with every cache empty.
void BM_RenderNewLabel(benchmark::State& state) {
  const Sample& s = kSamples[state.range(0)];
  const TextStyle style = StyleFor(s);
  Text().Render(s.text, style);
  for (auto _ : state) {
    Text().ClearCaches();
    benchmark::DoNotOptimize(Text().Render(s.text, style));
  }
  state.SetLabel(s.language);
}
BENCHMARK(BM_RenderNewLabel)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// An unchanged label asked for again, as a label would every frame: one cache lookup.
void BM_UnchangedLabel(benchmark::State& state) {
  const Sample& s = kSamples[state.range(0)];
  const TextStyle style = StyleFor(s);
  Text().Render(s.text, style);
  for (auto _ : state) benchmark::DoNotOptimize(Text().Render(s.text, style));
  state.SetLabel(s.language);
}
BENCHMARK(BM_UnchangedLabel)->DenseRange(0, 3);

}  // namespace
