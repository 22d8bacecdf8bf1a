// decant-text: renders text through the engine's text system into a PNG.
//   decant-text [options] --out OUT.png TEXT
//   decant-text [options] --out OUT.png --file LINES.txt
// A file holds one text a line, "LANGUAGE<TAB>TEXT" (without a tab, --lang applies); blank lines
// and lines starting with '#' are skipped; "\n" in a text is a line break.
#include "TextSheet.h"
#include "tools/levels/CliArgs.h"

#include "engine/render/ImageCodec.h"
#include "engine/text/RichText.h"

#include <fmt/format.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

using namespace engine;
using namespace engine::text;

namespace {

constexpr const char* kUsage =
    "usage: decant-text [options] --out OUT.png (TEXT | --file LINES.txt)\n"
    "  --file FILE         one text a line: LANGUAGE<TAB>TEXT; '#' starts a comment line\n"
    "  --lang TAG          language of texts without one (ja, zh-Hans, zh-Hant, ar, fa, hi, ...)\n"
    "  --size PX           pixels per em (48)\n"
    "  --width PX          the box's width; text wraps at it (0: no wrapping)\n"
    "  --height PX         the box's height (0: as tall as the text)\n"
    "  --align A           start, left, center or right (start)\n"
    "  --valign A          top, middle or bottom (top)\n"
    "  --best-fit MIN-MAX  the largest size in the range that fits the box\n"
    "  --line-spacing PCT  line spacing in percent of the natural height (100)\n"
    "  --color #RRGGBB     text colour, also #RRGGBBAA (#FFFFFF)\n"
    "  --background #RRGGBB\n"
    "  --bold --nowrap     bold text; no wrapping\n"
    "  --rich              read <color=#..>, <size=N> and <b> tags\n"
    "  --underline         a bar under every line, from the layout's geometry\n"
    "  --outline           outline each box and mark each character's extent\n";

// Turns the two typed characters backslash and n into one line break and copies everything else as
// it stands: the four characters a\nb become three. The i + 1 test keeps a backslash at the very
// end from reading past the text.
std::string Unescape(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out += '\n';
      // Steps over the n as well, which would otherwise be copied after the break.
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

// Looks an option's word up in a table of allowed words. An absent option gives the fallback; a
// word outside the table gives nullopt and sets error, so the caller can tell a default from a
// mistake. The match is exact, so "Center" is refused where "center" is listed.
template <typename T>
std::optional<T> Choice(const levels::CliArgs& args, const std::string& name, const std::map<std::string, T>& choices,
                        T fallback, std::string& error) {
  if (!args.Has(name)) return fallback;
  auto it = choices.find(args.Text(name));
  if (it != choices.end()) return it->second;
  error = fmt::format("{} does not take \"{}\"", name, args.Text(name));
  return std::nullopt;
}

// Builds the style that the entries start from, or returns nullopt with the reason in error. The
// options are all parsed before the joint test below, so when several are wrong a later message
// can replace an earlier one.
std::optional<TextStyle> StyleFrom(const levels::CliArgs& args, std::string& error) {
  TextStyle style;
  auto size = args.Number("--size", 48, 1, 512, error);
  auto width = args.Number("--width", 0, 0, 8192, error);
  auto height = args.Number("--height", 0, 0, 8192, error);
  auto spacing = args.Number("--line-spacing", 100, 10, 1000, error);
  auto align = Choice<HAlign>(args, "--align",
                              {{"start", HAlign::Start}, {"left", HAlign::Left}, {"center", HAlign::Center},
                               {"right", HAlign::Right}},
                              HAlign::Start, error);
  auto valign = Choice<VAlign>(args, "--valign",
                               {{"top", VAlign::Top}, {"middle", VAlign::Middle}, {"bottom", VAlign::Bottom}},
                               VAlign::Top, error);
  auto color = ParseHexColor(args.Text("--color", "#FFFFFF"));
  if (!color) error = "--color wants #RRGGBB or #RRGGBBAA";
  // Past this line the optionals hold values, which the dereferences below depend on.
  if (!size || !width || !height || !spacing || !align || !valign || !color) return std::nullopt;
  style.size = static_cast<float>(*size);
  style.box = {static_cast<float>(*width), static_cast<float>(*height)};
  // Percent becomes a factor: 150 gives 1.5, and the default 100 gives 1.
  style.lineSpacing = static_cast<float>(*spacing) / 100.f;
  style.align = *align;
  style.valign = *valign;
  style.color = *color;
  style.bold = args.Has("--bold");
  style.wrap = !args.Has("--nowrap");
  style.language = args.Text("--lang");
  if (args.Has("--best-fit")) {
    const std::string range = args.Text("--best-fit");
    // Both numbers must be read: "20-48" sets 20 and 48, while "20" alone yields one conversion
    // and fails. A reversed range such as "48-20" and a minimum below 1 are refused too.
    if (std::sscanf(range.c_str(), "%d-%d", &style.bestFitMin, &style.bestFitMax) != 2 || style.bestFitMin < 1 ||
        style.bestFitMax < style.bestFitMin) {
      error = "--best-fit wants MIN-MAX, such as 20-48";
      return std::nullopt;
    }
  }
  return style;
}

// Appends one entry for each line that is neither empty nor starts with '#'. False means the file
// could not be opened; a file with no usable lines still succeeds and adds nothing.
bool ReadEntries(const std::string& path, const TextStyle& style, std::vector<SheetEntry>& out, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot read " + path;
    return false;
  }
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    // Each entry gets its own copy of the style, so a language set for one line does not carry
    // over to the next.
    SheetEntry entry{"", style};
    const std::size_t tab = line.find('\t');
    if (tab != std::string::npos) entry.style.language = line.substr(0, tab);
    // The line is split at its first tab only, so later tabs stay in the text. Unescape runs after
    // the split and sees just the text part.
    entry.text = Unescape(tab == std::string::npos ? line : line.substr(tab + 1));
    out.push_back(std::move(entry));
  }
  return true;
}

}  // namespace

// Checks the whole command line before reading or drawing anything. Exit code 2 stands for bad
// options or an unreadable text file, 1 for a picture that could not be saved.
int main(int argc, char** argv) {
  std::string error;
  auto args = levels::CliArgs::Parse(
      {argv + 1, argv + argc},
      {"--out", "--file", "--lang", "--size", "--width", "--height", "--align", "--valign", "--best-fit",
       "--line-spacing", "--color", "--background"},
      {"--bold", "--nowrap", "--rich", "--underline", "--outline", "--help"}, error);
  // Handled ahead of the style and --out checks, so --help on its own succeeds.
  if (args && args->Has("--help")) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  // A failed parse leaves style empty too, so one test below reports both cases, and a filled
  // style implies that args is filled.
  std::optional<TextStyle> style = args ? StyleFrom(*args, error) : std::nullopt;
  SheetOptions options;
  if (style) {
    auto background = ParseHexColor(args->Text("--background", "#1F1F24"));
    if (background) options.background = *background;
    if (!background) error = "--background wants #RRGGBB or #RRGGBBAA";
    if (!args->Has("--out")) error = "--out is needed";
    // Equal sides mean a wrong count of sources: --file with one TEXT compares true with true,
    // neither compares false with false.
    if (args->Has("--file") == (args->Positionals().size() == 1)) error = "give one TEXT or --file";
  }
  if (!style || !error.empty()) {
    std::fprintf(stderr, "decant-text: %s\n%s", error.c_str(), kUsage);
    return 2;
  }
  std::vector<SheetEntry> entries;
  if (args->Has("--file") && !ReadEntries(args->Text("--file"), *style, entries, error)) {
    std::fprintf(stderr, "decant-text: %s\n", error.c_str());
    return 2;
  }
  // front() has an element here: without --file, the check above lets only exactly one TEXT
  // through.
  if (!args->Has("--file")) entries.push_back({Unescape(args->Positionals().front()), *style});
  options.underline = args->Has("--underline");
  options.outline = args->Has("--outline");

  // The sheet keeps a reference to text, so text is declared first and destroyed last.
  TextSystem text;
  TextSheet sheet(text, args->Has("--rich") ? Markup::Rich : Markup::Plain);
  const render::TexturePtr picture = sheet.Draw(entries, options);
  if (!render::SavePng(*picture, args->Text("--out"), error)) {
    std::fprintf(stderr, "decant-text: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
