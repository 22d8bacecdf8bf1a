// The documentation holds together: every relative link of README.md and docs/ reaches a file (and,
// with an #anchor, one of its headings), and every option `decant --help` prints is written up.
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, not an error.
std::string ReadFile(const fs::path& file) {
  std::stringstream text;
  text << std::ifstream(file, std::ios::binary).rdbuf();
  return text.str();
}

// README.md and every page under docs/, in a stable order.
std::vector<fs::path> Pages(const fs::path& root) {
  std::vector<fs::path> pages;
  // The iterator throws on a folder that does not exist, so a tree without docs/ is tested for
  // first.
  if (fs::is_directory(root / "docs")) {
    for (const auto& entry : fs::recursive_directory_iterator(root / "docs"))
      if (entry.is_regular_file() && entry.path().extension() == ".md") pages.push_back(entry.path());
  }
  // Directory iteration has no fixed order. README.md goes in after the sort, which keeps it first
  // whatever the other names are.
  std::sort(pages.begin(), pages.end());
  if (fs::exists(root / "README.md")) pages.insert(pages.begin(), root / "README.md");
  return pages;
}

// The text with fenced blocks blanked out (line breaks kept): what they quote is no heading.
std::string Unfenced(const std::string& text) {
  std::string out;
  std::istringstream in(text);
  bool fenced = false;
  for (std::string line; std::getline(in, line);) {
    // Only a line that begins with three backticks counts as a fence; an indented one does not.
    // The closing fence has already switched the state off, so it is blanked through this flag.
    const bool fence = line.rfind("```", 0) == 0;
    if (fence) fenced = !fenced;
    out += (fence || fenced) ? std::string() : line;
    out += '\n';
  }
  return out;
}

// ... and code spans blanked out too: what they quote is no link.
std::string Prose(const std::string& text) {
  const std::string out = Unfenced(text);
  // A run of backticks, text without backticks, then the same run again. The text may cross a line
  // break.
  static const std::regex span("(`+)[^`]*?\\1");
  std::string result;
  auto last = out.cbegin();
  for (std::sregex_iterator it(out.begin(), out.end(), span), end; it != end; ++it) {
    result.append(last, (*it)[0].first);
    // One character out for each one in, with line breaks kept, so BrokenLinks can still count
    // lines in the result.
    for (char c : it->str()) result += c == '\n' ? '\n' : ' ';
    last = (*it)[0].second;
  }
  result.append(last, out.cend());
  return result;
}

// A heading's anchor as the repository's web view makes it: lower case, punctuation dropped,
// spaces turned into hyphens; a repeated heading gets -1, -2, ...
std::set<std::string> Anchors(const fs::path& page) {
  std::set<std::string> anchors;
  std::istringstream in(Unfenced(ReadFile(page)));
  // Closing hashes are left out of the title: "## Options ##" gives "Options". Seven hashes make
  // no heading.
  static const std::regex heading("^#{1,6} +(.*?) *#*$");
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    if (!std::regex_match(line, m, heading)) continue;
    std::string slug;
    // The unsigned type matters: isalnum is undefined for negative values. Bytes from 0x80 up are
    // kept so that UTF-8 letters survive, and "What's new?" becomes "whats-new".
    for (unsigned char c : m[1].str()) {
      if (std::isalnum(c) || c == '-' || c == '_' || c >= 0x80) slug += static_cast<char>(std::tolower(c));
      else if (c == ' ') slug += '-';
    }
    std::string unique = slug;
    // Tries suffixes until one is free among all anchors so far, so a repeated "Options" gives
    // "options-1", or "options-2" if an earlier heading already took "options-1".
    for (int n = 1; anchors.count(unique); ++n) unique = slug + "-" + std::to_string(n);
    anchors.insert(unique);
  }
  return anchors;
}

// One line per link that leads nowhere: "docs/a.md:3: b.md#x: ...".
std::vector<std::string> BrokenLinks(const fs::path& root) {
  std::vector<std::string> faults;
  // Group 1 is the target of a Markdown link or image, with or without angle brackets and a quoted
  // title; group 2 is the src of an img tag. Just one of them matches, which is why the target is
  // picked by testing group 1.
  static const std::regex link(R"re(\]\(<?([^()\s>]+)>?(?:\s+"[^"]*")?\)|<img\b[^>]*\bsrc="([^"]+)")re");
  for (const fs::path& page : Pages(root)) {
    const std::string text = Prose(ReadFile(page));
    const std::string name = page.lexically_relative(root).generic_string();
    for (std::sregex_iterator it(text.begin(), text.end(), link), end; it != end; ++it) {
      const std::string target = (*it)[1].matched ? (*it)[1].str() : (*it)[2].str();
      if (target.find("://") != std::string::npos || target.rfind("mailto:", 0) == 0) continue;
      const std::size_t hash = target.find('#');
      const std::string file = target.substr(0, hash);
      // A bare "#anchor" means the page itself. Other targets start from the folder of the page
      // that holds the link, not from the root.
      const fs::path reached = file.empty() ? page : page.parent_path() / file;
      // The line is the number of line breaks before the match plus one, right only because Prose
      // keeps them all.
      const std::string at = name + ":" + std::to_string(std::count(text.cbegin(), (*it)[0].first, '\n') + 1) +
                             ": " + target + ": ";
      // Existence comes first, as Anchors would read a missing page as one without headings.
      // Anchors into files other than .md pages are not checked.
      if (!fs::exists(reached)) {
        faults.push_back(at + "no such file");
      } else if (hash != std::string::npos && reached.extension() == ".md" &&
                 !Anchors(reached).count(target.substr(hash + 1))) {
        faults.push_back(at + "no such heading");
      }
    }
  }
  return faults;
}

// The options a usage text names, in its order.
std::vector<std::string> OptionsOf(const std::string& usage) {
  std::vector<std::string> options;
  // The dashes must follow the start of the text, white space, "[" or "|", so "a-b--c" names no
  // option.
  static const std::regex option("(^|[\\s\\[|])(--[a-z][a-z0-9-]*)");
  for (std::sregex_iterator it(usage.begin(), usage.end(), option), end; it != end; ++it)
    if (std::find(options.begin(), options.end(), (*it)[2].str()) == options.end()) options.push_back((*it)[2]);
  return options;
}

// The options no page names as a whole word (`--size` is not named by `--size-limit`).
std::vector<std::string> Undocumented(const fs::path& root, const std::vector<std::string>& options) {
  std::string all;
  // The raw text is searched rather than Prose, since options are often written in code spans. The
  // added line break keeps the end of one page from joining the start of the next.
  for (const fs::path& page : Pages(root)) all += ReadFile(page) + "\n";
  std::vector<std::string> missing;
  for (const std::string& option : options) {
    // The option goes into the pattern unescaped, which holds for names from OptionsOf: they
    // contain only lower-case letters, digits and hyphens.
    if (!std::regex_search(all, std::regex(option + "(?![a-z0-9-])"))) missing.push_back(option);
  }
  return missing;
}

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

TEST(DocsTest, EveryRelativeLinkReachesAFileAndItsHeading) {
  // Without this, a wrong source folder would yield no pages, hence no faults, and the test would
  // pass.
  ASSERT_GE(Pages(DECANT_SOURCE_DIR).size(), 2u) << "README.md and docs/ are missing";
  const std::vector<std::string> faults = BrokenLinks(DECANT_SOURCE_DIR);
  EXPECT_TRUE(faults.empty()) << Lines(faults);
}

TEST(DocsTest, EveryOptionTheProgramsHelpPrintsIsDocumented) {
  FILE* pipe = popen((std::string(DECANT_BINARY) + " --help 2>&1").c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string usage;
  std::array<char, 4096> buffer{};
  while (std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) usage.append(buffer.data(), n);
  // pclose returns the raw wait status, which is 0 only for a normal exit with code 0.
  ASSERT_EQ(pclose(pipe), 0) << usage;
  const std::vector<std::string> options = OptionsOf(usage);
  // Guards against a usage text from which too few options were read, which would leave little to
  // check.
  ASSERT_GE(options.size(), 10u) << usage;
  const std::vector<std::string> missing = Undocumented(DECANT_SOURCE_DIR, options);
  EXPECT_TRUE(missing.empty()) << "not in README.md or docs/:\n" << Lines(missing);
}

TEST(DocsTest, BrokenLinksMissingHeadingsAndUndocumentedOptionsAreNamed) {
  testsupport::TempDir tmp;
  fs::create_directories(tmp.Path() / "docs" / "more");
  std::ofstream(tmp.Path() / "docs" / "shot.png") << "png";
  std::ofstream(tmp.Path() / "README.md")
      << "# Decant\n\n"
         "[players](docs/players.md) [gone](docs/gone.md) ![shot](docs/shot.png)\n"
         "[options](docs/players.md#options) [nothing](docs/players.md#no-such)\n"
         "<img src=\"docs/missing.png\" width=\"270\">\n"
         "```\n[in a block](docs/block.md)\n```\n"
         "`[in a span](docs/span.md)` [web](https://example.org/x.md) [top](#decant) [here](#nowhere)\n"
         "Run with `--size-limit` or `--seed N`.\n";
  // The second "Options" heading is what makes "#options-1" a valid target.
  std::ofstream(tmp.Path() / "docs" / "players.md")
      << "# Players\n\n## Options\n\n## Options\n\n[back](../README.md#decant) [twice](#options-1)\n"
         "[deeper](more/page.md \"a title\")\n";
  std::ofstream(tmp.Path() / "docs" / "more" / "page.md") << "# Page\n\n[up](../../README.md) [lost](../gone.md)\n";

  // The order is part of the check: README.md first, then the sorted pages, each from top to
  // bottom.
  EXPECT_EQ(BrokenLinks(tmp.Path()), (std::vector<std::string>{
                                         "README.md:3: docs/gone.md: no such file",
                                         "README.md:4: docs/players.md#no-such: no such heading",
                                         "README.md:5: docs/missing.png: no such file",
                                         "README.md:9: #nowhere: no such heading",
                                         "docs/more/page.md:3: ../gone.md: no such file",
                                     }));
  EXPECT_EQ(OptionsOf("usage: decant [--headless] [--size WxH|-]\n  --seed N  seed (not a-b--c)\n"),
            (std::vector<std::string>{"--headless", "--size", "--seed"}));
  // The README names "--size-limit", which must not count as "--size"; "--seed N" does count as
  // "--seed".
  EXPECT_EQ(Undocumented(tmp.Path(), {"--seed", "--size", "--mute"}), (std::vector<std::string>{"--size", "--mute"}));
}

}  // namespace
