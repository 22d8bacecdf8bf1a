/*
 * Finds, reads and opens faces on demand. FilesOf loads a face's regular file once and opens a
 * small probe font from it; Installed, Covers and Pick answer from that probe. Get opens fonts at
 * the requested size from the same bytes and keeps them in an LRU cache. A null probe is the
 * common sign that a face cannot be used.
 */
#include "engine/text/FontLibrary.h"

#include "engine/core/Log.h"

#include <SDL_ttf.h>

#include <fstream>

namespace engine::text {
namespace {

// Any size answers whether a glyph exists; a small one keeps the probe cheap.
constexpr int kProbeSize = 16;

}  // namespace

FontLibrary::FontLibrary(FontLocator locator, std::size_t maxOpenFonts)
    : locator_(std::move(locator)), open_(maxOpenFonts) {
  if (TTF_Init() != 0) Log::Error("text: SDL_ttf did not start: {0}", TTF_GetError());
}

FontLibrary::~FontLibrary() {
  // The cached fonts and the probes must go before TTF_Quit; left to the member destructors, they
  // would close only after it.
  open_.Clear();
  for (Files& f : files_) f.probe.reset();
  TTF_Quit();
}

FontBytes FontLibrary::Read(const std::optional<FontFile>& file, int& index) {
  if (!file) return nullptr;
  std::ifstream in(file->path, std::ios::binary | std::ios::ate);
  auto bytes = std::make_shared<std::vector<std::uint8_t>>(in ? static_cast<std::size_t>(in.tellg()) : 0);
  in.seekg(0);
  // A file that did not open, a short read and an empty file all end with no bytes and so share
  // the error path below; `index` is written only on success.
  if (!in.read(reinterpret_cast<char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()))) bytes->clear();
  if (bytes->empty()) {
    Log::Error("text: cannot read the font file {0}", file->path);
    return nullptr;
  }
  index = file->index;
  return bytes;
}

FontLibrary::Files& FontLibrary::FilesOf(Face face) {
  Files& f = files_[static_cast<int>(face)];
  if (f.looked) return f;
  // Set before the search, so a face that is missing or does not open is neither looked for nor
  // logged again.
  f.looked = true;
  const FaceInfo& info = InfoOf(face);
  f.regular = Read(locator_(face, false), f.regularIndex);
  if (!f.regular) {
    Log::Error("text: the font \"{0}\" is not installed (Debian package {1})", info.family, info.debianPackage);
    return f;
  }
  std::string error;
  f.probe = Font::Open(f.regular, f.regularIndex, kProbeSize, false, error);
  if (!f.probe) {
    Log::Error("text: the font \"{0}\" does not open: {1}", info.family, error);
    f.regular.reset();
    return f;
  }
  if (!f.probe->Shapes() && !warnedUnshaped_) {
    Log::Error("text: SDL_ttf is built without HarfBuzz; Arabic and Devanagari will not be shaped");
    warnedUnshaped_ = true;
  }
  return f;
}

bool FontLibrary::Installed(Face face) { return FilesOf(face).probe != nullptr; }

bool FontLibrary::Covers(Face face, char32_t c) {
  const Files& f = FilesOf(face);
  return f.probe && f.probe->Has(c);
}

Face FontLibrary::Pick(char32_t c, Script script, Face cjk) {
  const Face primary = PrimaryFace(script, cjk);
  if (Covers(primary, c)) return primary;
  const auto fallbacks = FallbackOrder(cjk);
  // Probing a fallback face reads its file the first time, so a character that no face has loads
  // every installed face in the list.
  for (Face f : fallbacks)
    if (f != primary && Covers(f, c)) return f;
  if (Installed(primary)) return primary;
  // With the primary face absent, any installed face can stand in, even without the glyph. If
  // there is none, Get returns null for the face returned here.
  for (Face f : fallbacks)
    if (Installed(f)) return f;
  return primary;
}

std::shared_ptr<Font> FontLibrary::Get(const FontKey& key) {
  if (auto* found = open_.Find(key)) return *found;
  Files& f = FilesOf(key.face);
  if (!f.probe) return nullptr;
  if (key.bold && !f.boldLooked) {
    f.boldLooked = true;
    f.bold = Read(locator_(key.face, true), f.boldIndex);
  }
  // A bold key with a bold file opens that file as it is; without one it opens the regular file
  // and asks for synthetic bold.
  const bool ownBold = key.bold && f.bold;
  std::string error;
  std::shared_ptr<Font> font = Font::Open(ownBold ? f.bold : f.regular, ownBold ? f.boldIndex : f.regularIndex,
                                          std::max(1, key.size), key.bold && !ownBold, error);
  if (!font) {
    Log::Error("text: the font \"{0}\" does not open at size {1}: {2}", InfoOf(key.face).family, key.size, error);
    return nullptr;
  }
  // Each font costs 1, so the cache's bound is a number of fonts. A font dropped from the cache
  // lives on while a caller still holds its pointer.
  return open_.Put(key, std::move(font), 1);
}

}  // namespace engine::text
