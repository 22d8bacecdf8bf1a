/*
 * Runs a script in two passes. Load turns every line into an action and keeps it with its number
 * and text; Run then carries the actions out in order, passing itself as their context. In both
 * passes a ScriptError is thrown again with the origin, line number and text in front.
 */
#include "engine/script/ScriptRunner.h"

#include "engine/core/App.h"
#include "engine/render/RenderSystem.h"

#include <sstream>
#include <string_view>

namespace engine {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

ScriptRunner::ScriptRunner(App& app, std::function<void()> step, std::ostream& out)
    : app_(app), step_(std::move(step)), out_(out) {}

void ScriptRunner::Load(std::istream& in, const std::string& origin) {
  origin_ = origin;
  std::string text;
  for (int number = 1; std::getline(in, text); ++number) {
    // Editors on some systems start a UTF-8 file with a byte order mark.
    if (number == 1 && text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
    // A # starts a comment anywhere, even inside a word: "tap 1 2#x" is read as "tap 1 2".
    const std::string code = text.substr(0, text.find('#'));
    std::istringstream split(code);
    std::vector<std::string> words;
    // Splitting at white space also drops the carriage return left at the end of a line by Windows
    // files.
    for (std::string w; split >> w;) words.push_back(w);
    if (words.empty()) continue;
    try {
      lines_.push_back({number, text, app_.Service<ScriptRegistry>().Read(words)});
    } catch (const ScriptError& e) {
      throw ScriptError(origin_ + ":" + std::to_string(number) + ": \"" + text + "\": " + e.what());
    }
  }
}

void ScriptRunner::Run() {
  for (const Line& line : lines_) {
    // Checked before each line, so nothing after a quit is carried out.
    if (quit_) return;
    try {
      line.action(*this);
    } catch (const ScriptError& e) {
      throw ScriptError(origin_ + ":" + std::to_string(line.number) + ": \"" + line.text + "\": " + e.what());
    }
  }
}

void ScriptRunner::Frames(int count) {
  // Also checked between steps, so a quit during a long run of frames ends it early.
  for (int i = 0; i < count && !quit_; ++i) step_();
}

Vec2 ScriptRunner::ScreenSize() const {
  auto& render = app_.Service<render::RenderSystem>();
  return {static_cast<float>(render.Width()), static_cast<float>(render.Height())};
}

// One compact line per dump; endl flushes it, so a program reading the output gets it at once.
void ScriptRunner::Dump() { out_ << app_.Service<ScriptRegistry>().DumpState().dump() << std::endl; }

bool ScriptRunner::Screenshot(const std::filesystem::path& path, std::string& error) {
  return app_.Service<render::RenderSystem>().SaveScreenshot(path, error);
}

}  // namespace engine
