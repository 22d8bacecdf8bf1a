/*
 * Turns encoded pictures into tightly packed RGBA bytes and textures back into PNG. Decoding
 * checks the signature first: PNG goes through libpng straight into the result's buffer, anything
 * else through an SDL_image surface that is converted and copied row by row. The file and texture
 * variants wrap that one decoder, and a texture is given its pixels only after decoding has
 * succeeded. Encoding runs the other way, from a surface over the texture's pixels into a byte
 * vector, which SavePng then writes out.
 */
#include "engine/render/ImageCodec.h"

#include "engine/core/RegularFile.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <cstring>
#include <fstream>
#include <limits>

namespace engine::render {
namespace {

// Takes ownership of `loaded` and frees it on every path, so the caller must not touch it
// afterwards.
bool FromSurface(SDL_Surface* loaded, Image& into, std::string& error) {
  SDL_Surface* rgba = loaded->format->format == SDL_PIXELFORMAT_RGBA32 ? loaded
                                                                       : SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  // When no conversion was needed both pointers name the same surface, which must live until its
  // rows are copied.
  if (rgba != loaded) SDL_FreeSurface(loaded);
  if (!rgba) {
    error = SDL_GetError();
    return false;
  }
  into.width = rgba->w;
  into.height = rgba->h;
  const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
  into.rgba.clear();
  into.rgba.reserve(row * static_cast<std::size_t>(rgba->h));
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    // Rows are stepped by pitch but copied by width, because a surface may pad its rows: 3 pixels
    // give 12 bytes even where the pitch is larger. The cast keeps the product from overflowing
    // int.
    const auto* from = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
    into.rgba.insert(into.rgba.end(), from, from + row);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return true;
}

// An SDL stream that appends everything written to a byte vector.
struct VectorSink {
  // The stream keeps only a pointer to `out`, so the vector must outlive it; closing frees the
  // stream and leaves the bytes.
  static SDL_RWops* Open(std::vector<std::uint8_t>& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops* ctx) -> Sint64 { return static_cast<Sint64>(Bytes(ctx).size()); };
    rw->seek = [](SDL_RWops* ctx, Sint64, int whence) -> Sint64 {
      // PNG writing only appends; report the end for position queries.
      return whence == RW_SEEK_CUR || whence == RW_SEEK_END ? static_cast<Sint64>(Bytes(ctx).size())
                                                            : SDL_SetError("seek not supported");
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* ctx, const void* ptr, size_t size, size_t num) -> size_t {
      const auto* bytes = static_cast<const std::uint8_t*>(ptr);
      Bytes(ctx).insert(Bytes(ctx).end(), bytes, bytes + size * num);
      // SDL expects the count of objects, not bytes: size 4 and num 10 append 40 bytes and return
      // 10.
      return num;
    };
    rw->close = [](SDL_RWops* ctx) -> int {
      SDL_FreeRW(ctx);
      return 0;
    };
    return rw;
  }
  static std::vector<std::uint8_t>& Bytes(SDL_RWops* ctx) {
    return *static_cast<std::vector<std::uint8_t>*>(ctx->hidden.unknown.data1);
  }
};

// A picture file larger than this is refused before it is read.
constexpr std::uint64_t kMaxImageFileBytes = 64 << 20;

// Larger pictures than any screen shows are refused before their pixels are allocated.
constexpr png_uint_32 kLargestSide = 16384;

// The length test comes first because the signature check reads 8 bytes.
bool IsPng(std::span<const std::uint8_t> bytes) { return bytes.size() >= 8 && png_sig_cmp(bytes.data(), 0, 8) == 0; }

// PNG, which is all the game ships, decodes straight into the picture's own buffer: through SDL_image
// it passed through a surface of the same size first, twice the memory while it decoded.
bool DecodePng(std::span<const std::uint8_t> bytes, Image& into, std::string& error) {
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
    error = png.message;
    return false;
  }
  if (png.width > kLargestSide || png.height > kLargestSide) {
    // A successful begin leaves libpng holding read state, which finishing the read would release;
    // leaving early has to free it here.
    png_image_free(&png);
    error = "image larger than " + std::to_string(kLargestSide) + " pixels a side";
    return false;
  }
  // The format must be set before the size is computed, as PNG_IMAGE_SIZE derives the channels
  // from it: 100 by 50 pixels give 20000 bytes. With both sides at the limit it comes to 1 GiB,
  // which still fits 32 bits.
  png.format = PNG_FORMAT_RGBA;
  std::vector<std::uint8_t> rgba(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, rgba.data(), 0, nullptr)) {
    error = png.message;
    return false;
  }
  // `into` is written only from here on, so a failed decode leaves the picture as it was.
  into.width = static_cast<int>(png.width);
  into.height = static_cast<int>(png.height);
  into.rgba = std::move(rgba);
  return true;
}

}  // namespace

bool DecodeImage(std::span<const std::uint8_t> bytes, Image& into, std::string& error) {
  // SDL takes the length as an int, so a larger size must be refused before the cast below.
  if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    error = "image file too large";
    return false;
  }
  if (IsPng(bytes)) return DecodePng(bytes, into, error);
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) {
    error = SDL_GetError();
    return false;
  }
  // The 1 makes SDL_image close the stream, on failure as well, so it is not freed here.
  SDL_Surface* loaded = IMG_Load_RW(rw, 1);
  if (!loaded) {
    error = IMG_GetError();
    return false;
  }
  return FromSurface(loaded, into, error);
}

bool ReadImageFile(const std::filesystem::path& path, Image& into, std::string& error) {
  const std::optional<std::vector<std::uint8_t>> bytes = RegularFile::ReadBytes(path, kMaxImageFileBytes, error);
  if (!bytes) {
    // The reader's message is kept and prefixed with the path, so the caller learns which file
    // failed.
    error = path.string() + " " + error;
    return false;
  }
  if (!DecodeImage(*bytes, into, error)) {
    error = path.string() + ": " + error;
    return false;
  }
  return true;
}

bool DecodeImage(std::span<const std::uint8_t> bytes, Texture& into, std::string& error) {
  Image image;
  if (!DecodeImage(bytes, image, error)) return false;
  into.SetPixels(image.width, image.height, std::move(image.rgba));
  return true;
}

bool LoadImageFile(const std::filesystem::path& path, Texture& into, std::string& error) {
  Image image;
  if (!ReadImageFile(path, image, error)) return false;
  into.SetPixels(image.width, image.height, std::move(image.rgba));
  return true;
}

bool EncodePng(const Texture& texture, std::vector<std::uint8_t>& out, std::string& error) {
  if (texture.Width() == 0 || texture.Height() == 0) {
    error = "cannot encode an empty texture";
    return false;
  }
  // The surface borrows the texture's pixels without copying, so the texture must stay unchanged
  // until the surface is freed, which leaves the pixels alone. The cast is needed because SDL
  // takes a non-const pointer; saving only reads them.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(texture.Pixels().data()),
                                                            texture.Width(), texture.Height(), 32,
                                                            texture.Width() * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    error = SDL_GetError();
    return false;
  }
  // Earlier contents are dropped, and after a failure `out` may hold part of a PNG, so use it only
  // when true is returned.
  out.clear();
  SDL_RWops* sink = VectorSink::Open(out);
  bool ok = sink && IMG_SavePNG_RW(surface, sink, 1) == 0;
  if (!ok) error = IMG_GetError();
  SDL_FreeSurface(surface);
  return ok;
}

bool SavePng(const Texture& texture, const std::filesystem::path& path, std::string& error) {
  std::vector<std::uint8_t> bytes;
  // Encoding finishes in memory before the file is opened, so a texture that cannot be encoded
  // does not truncate an existing file.
  if (!EncodePng(texture, bytes, error)) return false;
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!file) {
    error = "cannot write " + path.string();
    return false;
  }
  return true;
}

}  // namespace engine::render
