/*
 * Turns the command line into an Options value and holds the usage text that main prints.
 * ParseOptions walks the arguments once from left to right, with ParseNumber and ParseSize doing
 * the strict text-to-number work. The first bad argument ends the walk with nothing returned and
 * the reason in `error`, so a caller never sees half-filled options. Rules that span several
 * options, such as --headless needing --script, are left to main.
 */
#include "Options.h"

#include "packages/resframe/LoadType.h"

#include <charconv>
#include <string_view>

// The literals join into one string, so each line carries its own newline. The 540x960 quoted here
// comes from the member defaults in Options and has to change with them.
const char* const kUsage =
    "usage: decant [--headless] [--script FILE|-] [--size WxH] [--data-dir DIR] [--assets DIR] [--seed N] [--levels FILE] [--mute] [--renderer R]\n"
    "              [--load-mode NAME] [--verbose] [--view NAME] [--dev-panel] [--version]\n"
    "  --headless       no window: a fixed 1/60 s per frame, as fast as possible (needs --script)\n"
    "  --script FILE    run the commands in FILE ('-': standard input), then quit\n"
    "  --size WxH       the window or screen size in pixels (default 540x960)\n"
    "  --data-dir DIR   where saves and downloads live (default: the user's data folder)\n"
    "  --assets DIR     the content folder (default: ../share/decant beside the program's folder)\n"
    "  --seed N         seed of the random numbers\n"
    "  --levels FILE    play this plain JSON level list instead of the packaged levels\n"
    "  --mute           sound off (headless runs are always silent)\n"
    "  --renderer R     how the window draws: auto (default: the graphics driver unless it only\n"
    "                   rasterises in software), software or accelerated\n"
    "  --load-mode NAME where resources come from: Resources, StreamingAssets, WebAB or Editor_Res\n"
    "  --verbose        write debug lines to standard error too (errors are always written)\n"
    "  --view NAME      open a view over the game at start: UISample (the interface toolkit's\n"
    "                   sample), UISetting, UINetError, UIWin, UIStep or UIExchange\n"
    "  --dev-panel      open the developer panel at start (F12 opens and closes it); the developer\n"
    "                   keys A, D and Q act only in a run where the panel is or was open\n"
    "  --version        print the version and quit\n";

namespace {

// Succeeds only if the whole text is one number that fits N: std::from_chars skips no leading
// blanks, takes no plus sign and reports overflow through `ec`.
template <typename N>
bool ParseNumber(std::string_view text, N& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  // Without the end test "12px" would pass as 12, since from_chars stops at the first character it
  // cannot use.
  return ec == std::errc{} && end == text.data() + text.size();
}

// Splits at the first 'x': "540x960" gives "540" and "960", while "540x960x2" fails because
// "960x2" is not a number. On failure `width` may already be overwritten.
bool ParseSize(std::string_view text, int& width, int& height) {
  const std::size_t x = text.find('x');
  if (x == std::string_view::npos) return false;
  // For "540x" the second part is an empty view, which ParseNumber refuses. Both sides must lie in
  // 1 to 16384.
  return ParseNumber(text.substr(0, x), width) && ParseNumber(text.substr(x + 1), height) && width > 0 &&
         height > 0 && width <= 16384 && height <= 16384;
}

}  // namespace

std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Takes the following argument whatever it looks like, even one starting with dashes, and
    // moves the loop's own `i` past it so that it isn't read as an option.
    auto value = [&](std::string_view& out) {
      if (i + 1 >= argc) {
        error = std::string(arg) + " needs a value";
        return false;
      }
      out = argv[++i];
      return true;
    };
    std::string_view v;
    if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--mute") {
      options.mute = true;
    } else if (arg == "--verbose") {
      options.verbose = true;
    } else if (arg == "--dev-panel") {
      options.devPanel = true;
    } else if (arg == "--help" || arg == "-h") {
      // Parsing goes on after this, so a bad argument later in the line still wins over the help
      // text.
      options.help = true;
    } else if (arg == "--version") {
      options.version = true;
    } else if (arg == "--size") {
      if (!value(v)) return std::nullopt;
      if (!ParseSize(v, options.width, options.height)) {
        error = "--size wants WxH in pixels, not \"" + std::string(v) + "\"";
        return std::nullopt;
      }
    } else if (arg == "--data-dir") {
      if (!value(v)) return std::nullopt;
      options.dataDir = v;
    } else if (arg == "--assets") {
      if (!value(v)) return std::nullopt;
      options.assets = v;
    } else if (arg == "--script") {
      if (!value(v)) return std::nullopt;
      options.script = std::filesystem::path(v);
    } else if (arg == "--levels") {
      if (!value(v)) return std::nullopt;
      options.levels = v;
    } else if (arg == "--view") {
      if (!value(v)) return std::nullopt;
      options.view = v;
    } else if (arg == "--renderer") {
      if (!value(v)) return std::nullopt;
      using engine::render::WindowRenderer;
      if (v == "auto") {
        options.renderer = WindowRenderer::Auto;
      } else if (v == "software") {
        options.renderer = WindowRenderer::Software;
      } else if (v == "accelerated") {
        options.renderer = WindowRenderer::Accelerated;
      } else {
        error = "--renderer wants software, accelerated or auto, not \"" + std::string(v) + "\"";
        return std::nullopt;
      }
    } else if (arg == "--load-mode") {
      if (!value(v)) return std::nullopt;
      // Serves only as a check here; the name itself is kept as text, and main hands it to the
      // settings.
      if (!MarlResFrame::Mgr::ParseLoadType(v)) {
        error = "--load-mode wants Resources, StreamingAssets, WebAB or Editor_Res, not \"" + std::string(v) + "\"";
        return std::nullopt;
      }
      options.loadMode = v;
    } else if (arg == "--seed") {
      if (!value(v)) return std::nullopt;
      // Being unsigned, it refuses "-1". The optional field keeps a given seed of 0 distinct from
      // no seed.
      std::uint64_t seed = 0;
      if (!ParseNumber(v, seed)) {
        error = "--seed wants a whole number, not \"" + std::string(v) + "\"";
        return std::nullopt;
      }
      options.seed = seed;
    } else {
      error = "unknown option \"" + std::string(arg) + "\"";
      return std::nullopt;
    }
  }
  // An option given twice keeps its last value, as each branch simply assigns.
  return options;
}
