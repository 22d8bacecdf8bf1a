/*
 * Builds the default locator, a closure that first asks fontconfig for the face's family and
 * weight and then tries the fixed path from the face table. The fontconfig state is created with
 * the locator but loaded at the first call, and copies of the locator share it.
 */
#include "engine/text/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <filesystem>
#include <memory>

namespace engine::text {
namespace {

// fontconfig's configuration, read at the first face asked for: it scans caches and takes a while.
class Fontconfig {
 public:
  FcConfig* Get() {
    if (!loaded_) config_.reset(FcInitLoadConfigAndFonts());
    // Set even when loading gave null, so a failed load is not repeated and later calls go
    // straight to the fixed paths.
    loaded_ = true;
    return config_.get();
  }

 private:
  struct Destroy {
    void operator()(FcConfig* c) const { FcConfigDestroy(c); }
  };
  std::unique_ptr<FcConfig, Destroy> config_;
  bool loaded_ = false;
};

// The first installed font of exactly this family and weight, as fontconfig lists them.
std::optional<FontFile> FindWithFontconfig(FcConfig* config, const std::string& family, bool bold) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  FcObjectSet* objects = FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr);
  // FcFontList returns only fonts that match the pattern and, unlike FcFontMatch, substitutes no
  // near relative, so an absent family gives an empty set.
  FcFontSet* fonts = FcFontList(config, pattern, objects);
  std::optional<FontFile> found;
  for (int i = 0; fonts && i < fonts->nfont && !found; ++i) {
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
    FcPatternGetInteger(fonts->fonts[i], FC_INDEX, 0, &index);
    // The path is copied here because `file` points into the font set, which is destroyed below.
    found = FontFile{reinterpret_cast<const char*>(file), index};
  }
  if (fonts) FcFontSetDestroy(fonts);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  return found;
}

}  // namespace

FontLocator SystemFontLocator() {
  auto fontconfig = std::make_shared<Fontconfig>();
  return [fontconfig](Face face, bool bold) -> std::optional<FontFile> {
    const FaceInfo& info = InfoOf(face);
    if (FcConfig* config = fontconfig->Get())
      if (auto file = FindWithFontconfig(config, std::string(info.family), bold)) return file;
    const std::string path(bold ? info.boldPath : info.regularPath);
    std::error_code ec;
    // The error_code overload reports an unreadable path as false instead of throwing.
    if (std::filesystem::is_regular_file(path, ec)) return FontFile{path, info.collectionIndex};
    return std::nullopt;
  };
}

}  // namespace engine::text
