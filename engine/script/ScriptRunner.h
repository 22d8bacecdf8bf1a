#pragma once
// Runs a script: one command per line, "#" starts a comment, blank lines are skipped. The whole
// script is read first, so a bad line stops the run before it starts; it then runs to its end or
// to `quit`.
#include "engine/script/ScriptContext.h"
#include "engine/script/ScriptRegistry.h"

#include <functional>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace engine {

class ScriptRunner : public ScriptContext {
 public:
  // `step` runs one frame (the program's own frame: fixed or real time, drawing, events).
  ScriptRunner(App& app, std::function<void()> step, std::ostream& out);

  // Throws ScriptError naming `origin`, the line number and the line.
  void Load(std::istream& in, const std::string& origin);
  // Throws ScriptError (with the line) when a command fails while running.
  void Run();

  App& GetApp() override { return app_; }
  void Frames(int count) override;
  Vec2 ScreenSize() const override;
  void Dump() override;
  bool Screenshot(const std::filesystem::path& path, std::string& error) override;
  void Quit() override { quit_ = true; }
  bool QuitRequested() const override { return quit_; }

 private:
  struct Line {
    int number;
    std::string text;
    ScriptRegistry::Action action;
  };
  App& app_;
  std::function<void()> step_;
  std::ostream& out_;
  std::string origin_;
  std::vector<Line> lines_;
  bool quit_ = false;
};

}  // namespace engine
