#pragma once
// Runs the real decant program headless on a script in a folder of its own, and reads the dump
// lines it prints.
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

class DecantTest : public ::testing::Test {
 protected:
  testsupport::TempDir tmp;
  const fs::path& dir = tmp.Path();

  // Headless, or in a window (on SDL's dummy video driver under CTest).
  Outcome Decant(const std::string& script, const std::string& extra = "", bool headless = true) {
    const fs::path file = dir / "script.txt";
    std::ofstream(file) << script;
    const fs::path err = dir / "stderr.txt";
    const std::string command = std::string(DECANT_BINARY) + (headless ? " --headless" : "") + " --data-dir " + (dir / "data").string() +
                                " --script " + file.string() + " " + extra + " 2>" + err.string();
    Outcome run;
    FILE* pipe = popen(command.c_str(), "r");
    std::array<char, 4096> buffer{};
    while (std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) run.out.append(buffer.data(), n);
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::stringstream text;
    text << std::ifstream(err).rdbuf();
    run.err = text.str();
    return run;
  }

  static std::vector<nlohmann::json> Dumps(const std::string& out) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
  }
};
