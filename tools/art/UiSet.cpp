/*
 * Gathers the interface pictures from the code that draws them, derives the settings stored beside
 * each, and checks a folder of such files. The check works from the files alone: a picture is
 * paired with its settings by file name, its border is tested against its size, and then the
 * texels in the stretching part are compared. CheckPicture stops at a picture's first fault, while
 * CheckUiFolder carries on through the folder and turns the total into an exit code.
 */
#include "UiSet.h"

#include "ShopArt.h"
#include "UiFrames.h"
#include "UiIcons.h"
#include "UiLoading.h"

#include "engine/render/ImageCodec.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

namespace art::ui {

std::vector<UiPicture> DrawUiPictures(engine::text::TextSystem& text) {
  std::vector<UiPicture> set = DrawFrames();
  for (UiPicture& icon : DrawIcons()) set.push_back(std::move(icon));
  for (UiPicture& shop : DrawShopPictures()) set.push_back(std::move(shop));
  set.push_back(DrawLogo(text));
  set.push_back(DrawSplash());
  set.push_back(DrawLoadBackground());
  return set;
}

nlohmann::json SettingsOf(const UiPicture& picture) {
  nlohmann::json settings = {{"pivot", {0.5, 0.5}}, {"pixelsPerUnit", 100}};
  // A picture drawn whole gets no border key, and CheckPicture takes the missing key to mean that
  // there is nothing to slice.
  if (picture.Sliced()) settings["border"] = picture.border;
  return settings;
}

namespace {

// Channels may differ by this much (of 255) along a stretch and still look even.
constexpr float kEven = 2.5f / 255;

// Colours are compared multiplied by alpha, so two fully transparent texels match whatever colour
// they carry. A difference of 2 levels passes and 3 fails.
bool Near(engine::Color a, engine::Color b) {
  return std::fabs(a.r * a.a - b.r * b.a) <= kEven && std::fabs(a.g * a.a - b.g * b.a) <= kEven &&
         std::fabs(a.b * a.a - b.b * b.a) <= kEven && std::fabs(a.a - b.a) <= kEven;
}

// Faults of one picture's settings and slicing, printed; the count of them.
int CheckPicture(const std::filesystem::path& png, const std::filesystem::path& settingsPath) {
  const std::string name = png.stem().string();
  engine::render::Texture texture(0, 0);
  std::string error;
  if (!engine::render::LoadImageFile(png, texture, error)) {
    std::printf("%s: cannot be read (%s)\n", name.c_str(), error.c_str());
    return 1;
  }
  std::ifstream in(settingsPath);
  // With exceptions off, a missing or malformed file yields a discarded value, which is not an
  // object, so the next test reports both cases.
  const nlohmann::json settings = nlohmann::json::parse(in, nullptr, false);
  if (!settings.is_object() || !settings.contains("pixelsPerUnit")) {
    std::printf("%s: no settings beside it (%s)\n", name.c_str(), settingsPath.filename().string().c_str());
    return 1;
  }
  if (!settings.contains("border")) return 0;
  const nlohmann::json& b = settings["border"];
  // The size and type tests come first because the conversions to int below rely on them.
  if (!b.is_array() || b.size() != 4 || !std::all_of(b.begin(), b.end(), [](const nlohmann::json& v) { return v.is_number_integer() && v.get<int>() >= 0; })) {
    std::printf("%s: the border is not [left, bottom, right, top] in whole texels\n", name.c_str());
    return 1;
  }
  const int left = b[0], bottom = b[1], right = b[2], top = b[3];
  const int w = texture.Width(), h = texture.Height();
  // At least one texel must remain to stretch: borders of 40 and 40 fail in a width of 80 and pass
  // in 81.
  if (left + right >= w || top + bottom >= h) {
    std::printf("%s: the border [%d, %d, %d, %d] leaves no middle in %d x %d\n", name.c_str(), left, bottom, right, top, w, h);
    return 1;
  }
  // Along every line across the stretching middle, each texel must match the first one.
  auto even = [&](const char* line, const char* across, int lines, int from, int to, auto at) {
    // Comparing with the first texel instead of the neighbour catches a slow drift: a ramp of one
    // level per texel fails at the third step.
    for (int i = 0; i < lines; ++i)
      for (int j = from + 1; j < to; ++j)
        if (!Near(at(i, j), at(i, from))) {
          std::printf("%s: %s %d changes across the stretched %s (at %d)\n", name.c_str(), line, i, across, j);
          return 1;
        }
    return 0;
  };
  // Every row is tested, those in the top and bottom borders included, because the frame's upper
  // and lower edges stretch sideways too. The columns get the same treatment next.
  if (even("row", "columns", h, left, w - right, [&](int y, int x) { return texture.GetPixel(x, y); })) return 1;
  return even("column", "rows", w, top, h - bottom, [&](int x, int y) { return texture.GetPixel(x, y); });
}

}  // namespace

int CheckUiFolder(const std::filesystem::path& dir, std::uintmax_t maxBytes) {
  if (!std::filesystem::is_directory(dir)) {
    std::printf("%s is not a folder\n", dir.string().c_str());
    return 1;
  }
  int faults = 0, pictures = 0;
  std::uintmax_t bytes = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    const std::filesystem::path& path = entry.path();
    // Settings files count towards the budget as well as pictures.
    bytes += entry.file_size();
    if (path.extension() == ".png") {
      ++pictures;
      faults += CheckPicture(path, std::filesystem::path(path).replace_extension(".json"));
    } else if (path.extension() == ".json" && !std::filesystem::exists(std::filesystem::path(path).replace_extension(".png"))) {
      std::printf("%s: settings without a picture\n", path.filename().string().c_str());
      ++faults;
    }
  }
  std::printf("%d pictures, %ju bytes\n", pictures, bytes);
  if (bytes > maxBytes) {
    std::printf("the set is over its budget of %ju bytes\n", maxBytes);
    ++faults;
  }
  // A folder without pictures fails even when no fault was counted.
  return faults == 0 && pictures > 0 ? 0 : 1;
}

}  // namespace art::ui
