/*
 * Draws textured quads and triangles through an SDL renderer, into a window or an offscreen
 * surface. A draw call first asks Uploaded what is known about its texture; an accelerated
 * renderer then gets everything as geometry, while for the software one the call looks for shapes
 * that can be copied or filled as rectangles and leaves the rest to DrawGeometry. ScaledCopy
 * caches pictures already resized and tinted, so that those copies go one to one. BeginFrame has
 * to open each frame, because it advances frame_, by which both texture caches age. Vertices and
 * spans travel between the methods in staging_, which the next draw overwrites.
 */
#include "engine/render/SdlBackend.h"

#include "engine/core/Log.h"
#include "engine/render/GlDriver.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <cmath>
#include <cstring>
#include <unordered_set>
#include <utility>

namespace engine::render {
namespace {

// Uploads idle for this many frames are released; a live texture is simply uploaded again.
constexpr int kUploadIdleFrames = 120;
// Scaled copies go sooner: a scale or fade tween leaves one behind for every size and opacity it
// passed through, and a picture shown again is only scaled again.
constexpr int kScaledIdleFrames = 2;
// Enough for every size and tint a board or a screen of nine-sliced panels shows at once; beyond
// it (a long scale tween) copies are scaled live.
constexpr std::size_t kMaxScaledCopies = 1024;
// The copies together hold at most this many screens of pixels: a popup's scale-in or a fade
// passes through a new size or opacity every frame, and the oldest of those go first.
constexpr std::size_t kScaledCopyScreens = 3;

// Reads the size back from the texture, so it has to run before SDL_DestroyTexture. The four bytes
// per pixel match what ScaledCopy adds to scaledBytes_; the two must stay equal or the total
// drifts.
std::size_t CopyBytes(SDL_Texture* texture) {
  int w = 0, h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  return static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
}

// Out-of-range channels are clamped first, since casting 1.2 * 255 to a byte would wrap. Halves
// round up: 0.5 gives 127.5 and so 128.
Uint8 ToByte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.f, 1.f) * 255.f)); }

// A colour's bytes as 0xAARRGGBB: the tint a scaled copy is made in. The software renderer blends
// a texture it must also modulate with its slowest, generic blitter; one made in its tint blends
// with its fast one.
constexpr std::uint32_t kUntinted = 0xFFFFFFFF;
// For example r 255, g 128, b 0, a 255 packs to 0xFFFF8000. TintByte takes it apart again with
// shifts 16, 8, 0 and 24 for red, green, blue and alpha.
std::uint32_t Tint(Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
  return (std::uint32_t{a} << 24) | (std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) | b;
}
// Colours that round to the same bytes give the same tint, so tiny float differences share one
// scaled copy.
std::uint32_t Tint(const Color& c) { return Tint(ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)); }
Uint8 TintByte(std::uint32_t tint, int shift) { return static_cast<Uint8>((tint >> shift) & 0xFF); }

// A horizontal run of pixels [x0, x1) on row y.
struct Span {
  int y, x0, x1;
};

// Where the edge p-q crosses the row centre `y`; the same for both triangles sharing the edge, so
// that their rows meet without a gap or an overlap.
float EdgeX(SDL_FPoint p, SDL_FPoint q, float y) {
  // Ordering the ends makes the arithmetic identical whichever way a triangle walks the edge;
  // otherwise float rounding could differ between the two neighbours. The edge must not be
  // horizontal, as its height is the divisor; AddSpans skips those.
  if (q.y < p.y || (q.y == p.y && q.x < p.x)) std::swap(p, q);
  return p.x + (y - p.y) * (q.x - p.x) / (q.y - p.y);
}

bool SameColor(const SDL_Color& a, const SDL_Color& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

}  // namespace

// Scratch buffers kept between draws so that their memory is reused. DrawTriangles and
// DrawQuadGeometry fill `vertices`, and the indices handed on to DrawGeometry, AddSpans and
// CopyUprightRows point into it.
struct SdlBackend::Staging {
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  // Rows waiting to be drawn, at most one colour at a time (`spanColor`). JoinSpans turns them
  // into `rects` and empties the list.
  std::vector<Span> spans;
  SDL_Color spanColor{};
  std::vector<SDL_Rect> rects;
  int width = 0, height = 0;  // the target while a run is filled
};


SdlBackend::SdlBackend() : staging_(std::make_unique<Staging>()) {}

std::unique_ptr<SdlBackend> SdlBackend::OpenWindow(const std::string& title, int width, int height, std::string& error,
                                                   WindowRenderer renderer) {
  // Owned from the start, so each early return below runs the destructor, which releases just what
  // was created up to then.
  std::unique_ptr<SdlBackend> backend(new SdlBackend());
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  // Set only after the subsystem really started, so that the destructor's SDL_QuitSubSystem
  // balances exactly one successful init.
  backend->videoInitialised_ = true;
  backend->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                      SDL_WINDOW_RESIZABLE);
  if (!backend->window_) {
    error = SDL_GetError();
    return nullptr;
  }
  if (!backend->CreateWindowRenderer(renderer, error)) return nullptr;
  // SDL keeps the raw pointer and calls back with it, so the object must stay at this address
  // until the destructor removes the watch with the same pair of arguments.
  SDL_AddEventWatch(&SdlBackend::WatchWindow, backend.get());
  backend->FinishSetup();
  return backend;
}

bool SdlBackend::CreateWindowRenderer(WindowRenderer renderer, std::string& error) {
  // Auto asks about the driver before any OpenGL renderer is made; only when that answer is no
  // does it create one and look at the name of what it got.
  const bool software = renderer == WindowRenderer::Software || (renderer == WindowRenderer::Auto && GlDriver::OnlySoftware());
  if (!software) {
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
    const std::string driver = renderer_ ? GlDriver::CurrentRenderer() : "";
    if (renderer == WindowRenderer::Auto && GlDriver::IsSoftwareRasteriser(driver)) {
      Log::Debug("window: OpenGL is {0}; drawing with the software renderer", driver);
      SDL_DestroyRenderer(renderer_);
      renderer_ = nullptr;
    }
  }
  // Reached when software was chosen, when Auto rejected a software rasteriser, and also when
  // creating the first renderer failed, so even a request for another renderer ends up here rather
  // than without a picture.
  if (!renderer_) {
    // Without this SDL would try OpenGL for the window's surface, loading the driver after all.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer_) {
    error = SDL_GetError();
    return false;
  }
  return true;
}

// SDL calls this for the events of all windows, hence the check of the window id. It only raises a
// flag, which TakeLostFrame hands on later; the return value of an event watch is ignored by SDL.
int SdlBackend::WatchWindow(void* backend, SDL_Event* event) {
  auto* self = static_cast<SdlBackend*>(backend);
  if (event->type != SDL_WINDOWEVENT || event->window.windowID != self->WindowId()) return 0;
  switch (event->window.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      self->lostFrame_ = true;
      break;
    default:
      break;
  }
  return 0;
}

// Reads and clears the flag in one step, so one loss leads to one forced frame however many window
// events reported it.
bool SdlBackend::TakeLostFrame() { return std::exchange(lostFrame_, false); }

std::unique_ptr<SdlBackend> SdlBackend::OpenOffscreen(int width, int height, std::string& error) {
  std::unique_ptr<SdlBackend> backend(new SdlBackend());
  if (!backend->CreateOffscreenTarget(width, height, error)) return nullptr;
  return backend;
}

// Also serves Resize when there is no window. The new surface and renderer are complete before the
// old ones are touched, so a failure leaves the previous target and its textures in use.
bool SdlBackend::CreateOffscreenTarget(int width, int height, std::string& error) {
  if (width <= 0 || height <= 0) {
    error = "screen size must be positive";
    return false;
  }
  // ARGB8888: the target format that SDL's blend-and-scale blitters are generated for.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) {
    error = SDL_GetError();
    return false;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    error = SDL_GetError();
    SDL_FreeSurface(surface);
    return false;
  }
  // Textures belong to the renderer that made them, so they go before it does; the next draws
  // upload them again to the new one. The surface goes last because the old renderer draws into
  // it.
  DropUploads();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  surface_ = surface;
  renderer_ = renderer;
  FinishSetup();
  return true;
}

void SdlBackend::FinishSetup() {
  // Blending is the resting state of the draw colour. CopyRectangle's plain fills count on it, and
  // FillSpans restores it after switching it off.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RendererInfo info;
  // Chooses the drawing path for the life of this renderer: DrawTriangles, DrawQuads and TextureOf
  // all branch on it. If SDL cannot describe the renderer, it is treated as accelerated.
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SdlBackend::~SdlBackend() {
  // The watch goes first so that no event reaches a half-destroyed object. After it things go in
  // the reverse order of dependence: textures, their renderer, the surface or window it drew to,
  // then the subsystem.
  if (window_) SDL_DelEventWatch(&SdlBackend::WatchWindow, this);
  DropUploads();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoInitialised_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlBackend::DropUploads() {
  for (auto& [id, upload] : uploads_)
    if (upload.texture) SDL_DestroyTexture(upload.texture);
  uploads_.clear();
  for (auto& [key, copy] : scaled_) SDL_DestroyTexture(copy.texture);
  scaled_.clear();
  scaledBytes_ = 0;
}

// Frees the least recently used copies until `bytes` more fit the budget. For a 540 by 960 target
// that is 3 * 540 * 960 * 4 = 6,220,800 bytes. Copies used in the current frame are never evicted;
// when they alone leave too little room the answer is false and the caller draws without a new
// copy.
bool SdlBackend::RoomForScaledCopy(std::size_t bytes) {
  const std::size_t budget = kScaledCopyScreens * static_cast<std::size_t>(Width()) * static_cast<std::size_t>(Height()) * 4;
  while (scaledBytes_ + bytes > budget) {
    auto oldest = scaled_.end();
    for (auto it = scaled_.begin(); it != scaled_.end(); ++it) {
      // Without the test against frame_, a crowded frame would throw out copies it is about to
      // draw again and rebuild them over and over.
      if (it->second.lastUsedFrame < frame_ && (oldest == scaled_.end() || it->second.lastUsedFrame < oldest->second.lastUsedFrame))
        oldest = it;
    }
    if (oldest == scaled_.end()) return false;
    scaledBytes_ -= CopyBytes(oldest->second.texture);
    SDL_DestroyTexture(oldest->second.texture);
    scaled_.erase(oldest);
  }
  return true;
}

// Mixes the fields one after another, so their order counts and a 20 by 40 copy hashes differently
// from a 40 by 20 one.
std::size_t SdlBackend::ScaleKeyHash::operator()(const ScaleKey& k) const {
  std::size_t h = std::hash<std::uint64_t>{}(k.texture);
  for (int v : {k.sx, k.sy, k.sw, k.sh, k.width, k.height}) h = h * 1000003u ^ std::hash<int>{}(v);
  return h * 1000003u ^ k.tint;
}

// Returns the part `rect` of the texture resized to `width` by `height` with the tint multiplied
// in, from the cache when the texture's version still matches. Null means no copy could be had,
// and the callers then use a slower way. Only the source fields of `rect` matter here, not where
// it lands on screen.
SdlBackend::Upload* SdlBackend::ScaledCopy(const Texture& texture, const Rectangle& rect, int width, int height,
                                           std::uint32_t tint) {
  const ScaleKey key{texture.Id(), rect.sx, rect.sy, rect.sw, rect.sh, width, height, tint};
  auto it = scaled_.find(key);
  if (it != scaled_.end() && it->second.version == texture.Version()) {
    // Marking the hit keeps RoomForScaledCopy from evicting it for the rest of this frame, while
    // the caller still holds the pointer.
    it->second.lastUsedFrame = frame_;
    return &it->second;
  }
  // A copy whose texture has merely changed passes both limits and is refilled in place: the key
  // holds the size, so the existing SDL texture still fits.
  if (it == scaled_.end() && scaled_.size() >= kMaxScaledCopies) return nullptr;
  if (it == scaled_.end()) {
    const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    if (!RoomForScaledCopy(bytes)) return nullptr;
    SDL_Texture* made =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!made) return nullptr;
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    Upload copy;
    copy.texture = made;
    it = scaled_.emplace(key, std::move(copy)).first;
    scaledBytes_ += bytes;
  }
  Upload& copy = it->second;
  void* locked = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(copy.texture, nullptr, &locked, &pitch) != 0) return nullptr;
  // Each pixel takes the texels it covers: the nearest one when the picture is drawn larger, their
  // average (over premultiplied colour, so that clear texels do not darken an edge) when it is
  // drawn smaller, so that a downscaled picture keeps its smooth edges.
  const auto& pixels = texture.Pixels();
  const unsigned tr = TintByte(tint, 16), tg = TintByte(tint, 8), tb = TintByte(tint, 0), ta = TintByte(tint, 24);
  // Multiplies two bytes as fractions of 255, rounding to nearest: 200 by 128 gives (25600 + 127)
  // / 255 = 100. A factor of 255 returns the channel unchanged.
  const auto tinted = [](unsigned channel, unsigned by) { return Uint32{(channel * by + 127) / 255}; };
  // The texels [first, last) under target pixel `i`. Shrinking 10 texels to 4 pixels gives 0-2,
  // 2-5, 5-7 and 7-10, with no texel missed or used twice. Enlarging 2 to 5 would give empty
  // ranges, so at least one texel is kept: pixels 0 to 2 take texel 0, pixels 3 and 4 take texel
  // 1. The product is made in 64 bits so that large sizes do not overflow.
  const auto span = [](int from, int count, int to, int i) {
    const int first = from + static_cast<int>((static_cast<long long>(i) * count) / to);
    const int last = from + static_cast<int>((static_cast<long long>(i + 1) * count) / to);
    return std::pair{first, std::max(last, first + 1)};
  };
  bool opaque = true;
  for (int y = 0; y < height; ++y) {
    const auto [y0, y1] = span(rect.sy, rect.sh, height, y);
    // Rows are stepped by the pitch SDL returned, which may be wider than width * 4.
    auto* row = reinterpret_cast<Uint32*>(static_cast<std::uint8_t*>(locked) + static_cast<std::ptrdiff_t>(y) * pitch);
    for (int x = 0; x < width; ++x) {
      const auto [x0, x1] = span(rect.sx, rect.sw, width, x);
      unsigned r = 0, g = 0, b = 0, a = 0;
      if (x1 - x0 == 1 && y1 - y0 == 1) {
        const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y0) * texture.Width() + x0) * 4];
        r = p[0], g = p[1], b = p[2], a = p[3];
      } else {
        // Colours are summed weighted by alpha. An opaque red texel beside a clear black one gives
        // alpha (255 + 1) / 2 = 128 and red (65025 + 127) / 255 = 255: half clear, but still full
        // red.
        unsigned long long sr = 0, sg = 0, sb = 0, sa = 0;
        for (int ty = y0; ty < y1; ++ty)
          for (int tx = x0; tx < x1; ++tx) {
            const std::uint8_t* p = &pixels[(static_cast<std::size_t>(ty) * texture.Width() + tx) * 4];
            sr += p[0] * p[3], sg += p[1] * p[3], sb += p[2] * p[3], sa += p[3];
          }
        const unsigned long long n = static_cast<unsigned long long>(x1 - x0) * static_cast<unsigned long long>(y1 - y0);
        a = static_cast<unsigned>((sa + n / 2) / n);
        // Dividing by the summed alpha takes the weighting out again. When every covered texel is
        // clear the sum is zero, so the division is skipped and the colour stays black.
        if (sa > 0) r = static_cast<unsigned>((sr + sa / 2) / sa), g = static_cast<unsigned>((sg + sa / 2) / sa),
                    b = static_cast<unsigned>((sb + sa / 2) / sa);
      }
      const Uint32 alpha = tinted(a, ta);
      row[x] = (alpha << 24) | (tinted(r, tr) << 16) | (tinted(g, tg) << 8) | tinted(b, tb);
      // Judged after tinting, so an opaque picture drawn half faded counts as translucent and is
      // blended.
      opaque = opaque && alpha == 255;
    }
  }
  SDL_UnlockTexture(copy.texture);
  copy.version = texture.Version();
  copy.uploaded = texture.Version();
  copy.opaque = opaque;
  copy.lastUsedFrame = frame_;
  return &copy;
}

// Asked of the renderer each time rather than remembered, so a window resized by its user shows
// its new size at once. The unit is the renderer's output pixels.
int SdlBackend::Width() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return w;
}

int SdlBackend::Height() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return h;
}

bool SdlBackend::Resize(int width, int height, std::string& error) {
  if (!window_) return CreateOffscreenTarget(width, height, error);
  if (width <= 0 || height <= 0) {
    error = "screen size must be positive";
    return false;
  }
  SDL_SetWindowSize(window_, width, height);
  return true;
}

std::uint32_t SdlBackend::WindowId() const { return window_ ? SDL_GetWindowID(window_) : 0; }

// Gone textures are found in the first pass and remembered, because scaled copies know only the
// texture's id and not its owner. An upload whose texture was not held by a shared pointer has no
// owner to watch and leaves only by idling.
void SdlBackend::DropIdleAndGone() {
  std::unordered_set<std::uint64_t> gone;
  std::erase_if(uploads_, [&](const auto& entry) {
    const Upload& upload = entry.second;
    const bool isGone = upload.owned && upload.owner.expired();
    if (isGone) gone.insert(entry.first);
    if (!isGone && frame_ - upload.lastUsedFrame < kUploadIdleFrames) return false;
    if (upload.texture) SDL_DestroyTexture(upload.texture);
    return true;
  });
  std::erase_if(scaled_, [&](const auto& entry) {
    // With a limit of 2, a copy last used in frame 10 survives frame 11 and is released as frame
    // 12 begins.
    if (!gone.contains(entry.first.texture) && frame_ - entry.second.lastUsedFrame < kScaledIdleFrames) return false;
    scaledBytes_ -= CopyBytes(entry.second.texture);
    SDL_DestroyTexture(entry.second.texture);
    return true;
  });
}

void SdlBackend::BeginFrame(Color clear) {
  // Advanced before the clean-up, so the ages are counted as seen from the new frame and whatever
  // is drawn now is marked with its number.
  ++frame_;
  DropIdleAndGone();
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (surface_) {
    // The renderer's own clear writes past the caches, so that every blend after it reads the
    // pixels back from memory; filled here they stay in the cache for the drawing that follows.
    SDL_RenderFlush(renderer_);
    const Uint32 pixel = SDL_MapRGBA(surface_->format, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a));
    for (int y = 0; y < surface_->h; ++y) {
      // The surface is made with 32-bit pixels in CreateOffscreenTarget, so a row can be written
      // as whole words; the pitch is in bytes, hence the step before the cast.
      auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch);
      std::fill_n(row, surface_->w, pixel);
    }
    return;
  }
  SDL_SetRenderDrawColor(renderer_, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a));
  SDL_RenderClear(renderer_);
}

// Finds or makes the record of a texture and brings its facts up to date: whether it is opaque,
// and whether all its texels are alike. No SDL texture is made here; TextureOf does that on
// demand, so a picture drawn only through fills or scaled copies never costs a full-size upload.
// Null for a texture without pixels.
SdlBackend::Upload* SdlBackend::Uploaded(const Texture& texture) {
  if (texture.Width() == 0 || texture.Height() == 0) return nullptr;
  auto [entry, added] = uploads_.try_emplace(texture.Id());
  Upload& upload = entry->second;
  if (added) {
    upload.owner = texture.weak_from_this();
    upload.owned = !upload.owner.expired();
  }
  upload.lastUsedFrame = frame_;
  // The scans below read the whole picture, so they run once per version and not once per draw.
  if (upload.version == texture.Version()) return &upload;
  const auto& pixels = texture.Pixels();
  upload.opaque = true;
  // Looks at each fourth byte from index 3, the alphas, and stops at the first that is not 255.
  for (std::size_t i = 3; i < pixels.size() && upload.opaque; i += 4) upload.opaque = pixels[i] == 255;
  upload.uniform = true;
  for (std::size_t i = 4; i < pixels.size() && upload.uniform; i += 4)
    upload.uniform = std::memcmp(&pixels[i], pixels.data(), 4) == 0;
  // FillSpans multiplies this one texel into the colour, which lets a texture of a single colour
  // be drawn as plain fills.
  if (upload.uniform) std::memcpy(upload.texel, pixels.data(), 4);
  upload.version = texture.Version();
  return &upload;
}

// Brings the SDL texture up to the picture's current version. `uploaded` is kept apart from
// `version`, which Uploaded advances after its scans without sending any pixels. Null when the
// texture cannot be made or locked, and nothing should then be drawn with it.
SDL_Texture* SdlBackend::TextureOf(Upload& upload, const Texture& texture) {
  if (upload.texture && upload.uploaded == texture.Version()) return upload.texture;
  int w = 0, h = 0;
  if (upload.texture) SDL_QueryTexture(upload.texture, nullptr, nullptr, &w, &h);
  // Changed pixels of the same size go into the existing texture; only a new size needs a new one.
  if (!upload.texture || w != texture.Width() || h != texture.Height()) {
    if (upload.texture) SDL_DestroyTexture(upload.texture);
    upload.texture = SDL_CreateTexture(renderer_, software_ ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGBA32,
                                       software_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
                                       texture.Width(), texture.Height());
    if (!upload.texture) return nullptr;
    SDL_SetTextureBlendMode(upload.texture, SDL_BLENDMODE_BLEND);
    // Must agree with the mode just set, since SetBlending trusts this flag and skips the SDL call
    // when it matches.
    upload.blending = true;
  }
  const int pitch = texture.Width() * 4;
  if (software_) {
    // The software renderer copies texels as they are: give them the target's own format, converted
    // straight into the texture.
    void* locked = nullptr;
    int lockedPitch = 0;
    if (SDL_LockTexture(upload.texture, nullptr, &locked, &lockedPitch) != 0) return nullptr;
    SDL_ConvertPixels(texture.Width(), texture.Height(), SDL_PIXELFORMAT_RGBA32, texture.Pixels().data(), pitch,
                      SDL_PIXELFORMAT_ARGB8888, locked, lockedPitch);
    SDL_UnlockTexture(upload.texture);
  } else {
    SDL_UpdateTexture(upload.texture, nullptr, texture.Pixels().data(), pitch);
  }
  upload.uploaded = texture.Version();
  return upload.texture;
}

// An opaque texture drawn without transparency is a plain copy, far cheaper than a blend on the
// software renderer. Changing the mode costs a little, so it changes only when it must.
void SdlBackend::SetBlending(Upload& upload, bool blending) {
  // The flag mirrors SDL's state, so the blend mode of an uploaded texture should be changed only
  // through here once it exists.
  if (upload.blending == blending) return;
  SDL_SetTextureBlendMode(upload.texture, blending ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  upload.blending = blending;
}

void SdlBackend::DrawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) {
  if (vertices.empty() || indices.empty()) return;
  staging_->vertices.resize(vertices.size());
  SDL_Vertex* out = staging_->vertices.data();
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const Vertex& v = vertices[i];
    out[i].position = {v.position.x, v.position.y};
    out[i].color = {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)};
    out[i].tex_coord = {v.uv.x, v.uv.y};
  }
  Upload* upload = texture ? Uploaded(*texture) : nullptr;
  // A texture without pixels draws nothing, instead of falling through to the plain coloured
  // triangles meant for a null texture.
  if (texture && !upload) return;
  if (!software_) {
    DrawGeometry(texture, upload, indices);
    return;
  }
  DrawRun(texture, upload, indices);
}

void SdlBackend::DrawQuads(const Texture* texture, std::span<const Quad> quads) {
  if (quads.empty()) return;
  Upload* upload = texture ? Uploaded(*texture) : nullptr;
  if (texture && !upload) return;
  // Quads the software renderer cannot copy go as geometry, in order with the copies.
  std::size_t pending = 0;
  // Draws the quads from `pending` up to `end` as one batch. It has to run before each copy, or a
  // later quad would land beneath an earlier one. With quads copy, geometry, geometry, copy, the
  // batch of 1 and 2 goes out just before quad 3.
  const auto drawPending = [&](std::size_t end) {
    if (end > pending) DrawQuadGeometry(texture, upload, quads.subspan(pending, end - pending));
  };
  // On an accelerated renderer the loop does not run at all, and the last drawPending sends every
  // quad in a single call.
  for (std::size_t i = 0; software_ && i < quads.size(); ++i) {
    if (auto rect = AsRectangle(texture, quads[i])) {
      drawPending(i);
      CopyRectangle(texture, upload, *rect);
      // Turned quads are copied only when they have a texture; a plain coloured one that is not
      // upright stays in the pending batch.
      pending = i + 1;
    } else if (auto turned = texture ? AsTurned(*texture, quads[i]) : std::nullopt) {
      drawPending(i);
      CopyTurned(*texture, *upload, *turned);
      pending = i + 1;
    }
  }
  drawPending(quads.size());
}

void SdlBackend::DrawQuadGeometry(const Texture* texture, Upload* upload, std::span<const Quad> quads) {
  staging_->vertices.resize(quads.size() * 4);
  staging_->indices.clear();
  for (std::size_t q = 0; q < quads.size(); ++q) {
    const Quad& quad = quads[q];
    const SDL_Color color{ToByte(quad.color.r), ToByte(quad.color.g), ToByte(quad.color.b), ToByte(quad.color.a)};
    for (int k = 0; k < 4; ++k) {
      const Vec2 p = quad.corners[static_cast<std::size_t>(k)], uv = quad.Uv(k);
      staging_->vertices[q * 4 + static_cast<std::size_t>(k)] = {{p.x, p.y}, color, {uv.x, uv.y}};
    }
    const int b = static_cast<int>(q * 4);
    // Two triangles fanned from the top-left corner. The second quad has b = 4 and gives 4, 5, 6
    // and 4, 6, 7.
    staging_->indices.insert(staging_->indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
  }
  DrawGeometry(texture, upload, staging_->indices);
}

void SdlBackend::SetClip(std::optional<ClipRect> clip) {
  if (!clip) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const SDL_Rect rect{clip->x, clip->y, clip->width, clip->height};
  SDL_RenderSetClipRect(renderer_, &rect);
}

// Software path for triangles, with two ways through. A texture with varied texels is tried
// polygon by polygon as an upright copy; no texture, or one of a single colour, becomes solid
// rows. What fits neither goes as geometry, and each switch between the ways first draws what is
// waiting, so the order of the triangles holds.
void SdlBackend::DrawRun(const Texture* texture, Upload* upload, std::span<const int> indices) {
  if (indices.empty()) return;
  SDL_GetRendererOutputSize(renderer_, &staging_->width, &staging_->height);
  if (upload && !upload->uniform) {
    // Polygon by polygon (a fan of triangles around its first vertex): one run holds every band
    // of a bottle, each in its own colour and at its own place in the texture.
    std::size_t geometry = 0;  // the first triangle not drawn yet that goes as geometry
    for (std::size_t t = 0; t < indices.size();) {
      // Triangles that share their first index count as one polygon: indices 0 1 2, 0 2 3, 4 5 6
      // give one polygon of two triangles and then one of a single triangle.
      std::size_t end = t + 3;
      while (end + 3 <= indices.size() && indices[end] == indices[t]) end += 3;
      // What waits for geometry goes first, in case this polygon is copied now.
      DrawGeometry(texture, upload, indices.subspan(geometry, t - geometry));
      // A copied polygon is finished, so waiting starts after it; a refused one becomes the
      // waiting geometry itself and is drawn on the next turn or after the loop.
      geometry = CopyUprightRows(*texture, *upload, indices.subspan(t, end - t)) ? end : t;
      t = end;
    }
    DrawGeometry(texture, upload, indices.subspan(geometry));
    return;
  }
  const SDL_Vertex* v = staging_->vertices.data();
  std::size_t geometry = 0;  // the first triangle not drawn yet that goes as geometry
  for (std::size_t t = 0; t + 3 <= indices.size(); t += 3) {
    const SDL_Color& color = v[indices[t]].color;
    // Corners of different colours need a gradient, which a fill cannot give. The rows gathered so
    // far are drawn first because they come earlier; this triangle stays behind in the waiting
    // geometry.
    if (!SameColor(color, v[indices[t + 1]].color) || !SameColor(color, v[indices[t + 2]].color)) {
      FillSpans(upload);
      continue;
    }
    DrawGeometry(texture, upload, indices.subspan(geometry, t - geometry));
    geometry = t + 3;
    // The gathered rows share one draw colour, so a new colour forces out the old rows before its
    // own are added.
    if (!staging_->spans.empty() && !SameColor(staging_->spanColor, color)) FillSpans(upload);
    staging_->spanColor = color;
    AddSpans(&indices[t]);
  }
  FillSpans(upload);
  DrawGeometry(texture, upload, indices.subspan(geometry));
}

void SdlBackend::AddSpans(const int* triangle) {
  const SDL_FPoint p[3] = {staging_->vertices[static_cast<std::size_t>(triangle[0])].position,
                           staging_->vertices[static_cast<std::size_t>(triangle[1])].position,
                           staging_->vertices[static_cast<std::size_t>(triangle[2])].position};
  const float top = std::min({p[0].y, p[1].y, p[2].y});
  const float bottom = std::max({p[0].y, p[1].y, p[2].y});
  // Rows whose centre lies in [top, bottom); pixels whose centre lies in [left, right).
  const int y0 = std::max(0, static_cast<int>(std::ceil(top - 0.5f)));
  const int y1 = std::min(staging_->height, static_cast<int>(std::ceil(bottom - 0.5f)));
  for (int y = y0; y < y1; ++y) {
    const float centre = static_cast<float>(y) + 0.5f;
    float left = 0, right = 0;
    int crossings = 0;
    for (int e = 0; e < 3; ++e) {
      const SDL_FPoint a = p[e], b = p[(e + 1) % 3];
      // The range is half open, so a corner lying on a row centre is not counted by both edges
      // that meet below or above it. A horizontal edge has an empty range and is always skipped,
      // which also keeps a zero height away from EdgeX.
      if (centre < std::min(a.y, b.y) || centre >= std::max(a.y, b.y)) continue;
      const float x = EdgeX(a, b, centre);
      left = crossings == 0 ? x : std::min(left, x);
      right = crossings == 0 ? x : std::max(right, x);
      ++crossings;
    }
    if (crossings < 2) continue;
    const int x0 = std::max(0, static_cast<int>(std::ceil(left - 0.5f)));
    const int x1 = std::min(staging_->width, static_cast<int>(std::ceil(right - 0.5f)));
    if (x1 > x0) staging_->spans.push_back({y, x0, x1});
  }
}

// Spans 0-10 and 10-20 on row 5 widen into one rectangle, and a span 0-20 on row 6 then makes it
// two rows high. A row that itself arrives in two pieces is widened after it has begun its own
// rectangle and does not join the one above.
void SdlBackend::JoinSpans() {
  auto& spans = staging_->spans;
  // Neighbouring triangles of one polygon meet on each row; rows of one extent stack into one
  // rectangle. Spans of one colour blend the same in any order.
  std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.y != b.y ? a.y < b.y : a.x0 < b.x0; });
  auto& rects = staging_->rects;
  rects.clear();
  for (const Span& s : spans) {
    SDL_Rect* last = rects.empty() ? nullptr : &rects.back();
    if (last && last->y == s.y && last->x + last->w == s.x0)
      last->w = s.x1 - last->x;
    else if (last && last->y + last->h == s.y && last->x == s.x0 && last->x + last->w == s.x1)
      ++last->h;
    else
      rects.push_back({s.x0, s.y, s.x1 - s.x0, 1});
  }
  spans.clear();
}

// Draws a polygon as one-to-one copies of its rows, when its texture lies upright on the screen
// and its colour is even. Every refusal comes before anything is drawn or any span added, so on
// false the caller can still send the polygon as geometry.
bool SdlBackend::CopyUprightRows(const Texture& texture, Upload& upload, std::span<const int> indices) {
  const SDL_Vertex* v = staging_->vertices.data();
  const SDL_Vertex& first = v[indices[0]];
  // The texture's map to the screen, u = a x + b and v = c y + d, from the extreme corners.
  const SDL_Vertex *left = &first, *right = &first, *top = &first, *bottom = &first;
  for (int i : indices) {
    const SDL_Vertex& p = v[i];
    if (!SameColor(p.color, first.color)) return false;
    if (p.position.x < left->position.x) left = &p;
    if (p.position.x > right->position.x) right = &p;
    if (p.position.y < top->position.y) top = &p;
    if (p.position.y > bottom->position.y) bottom = &p;
  }
  const float spanX = right->position.x - left->position.x, spanY = bottom->position.y - top->position.y;
  // Below one pixel the slopes computed next would be dominated by rounding, or divide by zero.
  if (spanX < 1 || spanY < 1) return false;
  const float a = (right->tex_coord.x - left->tex_coord.x) / spanX, b = left->tex_coord.x - a * left->position.x;
  const float c = (bottom->tex_coord.y - top->tex_coord.y) / spanY, d = top->tex_coord.y - c * top->position.y;
  // A negative slope is a mirrored picture and zero a smeared one; neither can be made by a plain
  // copy.
  if (a <= 0 || c <= 0) return false;
  for (int i : indices) {
    const SDL_Vertex& p = v[i];
    // The map came from the extreme corners only. A turned or skewed polygon betrays itself here,
    // because some corner's texture coordinate does not fit it.
    if (std::abs(p.tex_coord.x - (a * p.position.x + b)) > 1e-4f || std::abs(p.tex_coord.y - (c * p.position.y + d)) > 1e-4f)
      return false;
  }
  // Where the whole texture lands, in whole pixels as a rectangle of it would.
  const float x = -b / a, y = -d / c, w = 1 / a, h = 1 / c;
  // The texture spans 0 to 1, so u = 0.01 x - 0.5 puts its left edge at x = 50 with a width of
  // 100. Rounding both edges and subtracting, rather than rounding the width, keeps the far edge
  // on its own nearest pixel.
  const int x0 = static_cast<int>(std::round(x)), y0 = static_cast<int>(std::round(y));
  const int width = static_cast<int>(std::round(x + w)) - x0, height = static_cast<int>(std::round(y + h)) - y0;
  // A polygon showing a small part of a much enlarged texture would need a copy of the whole at
  // that scale, so anything over twice the target is left to geometry.
  if (width <= 0 || height <= 0 || width > 2 * staging_->width || height > 2 * staging_->height) return false;
  Upload* from = &upload;
  const std::uint32_t tint = Tint(first.color.r, first.color.g, first.color.b, first.color.a);
  if (width != texture.Width() || height != texture.Height() || tint != kUntinted) {
    const Rectangle whole{0, 0, texture.Width(), texture.Height(), x, y, w, h, {}};
    from = ScaledCopy(texture, whole, width, height, tint);
    if (!from) return false;
  } else if (!TextureOf(upload, texture)) {
    return false;
  }
  // The caller leaves no spans behind when it gets here, so these rows belong to this polygon
  // alone.
  for (std::size_t t = 0; t + 3 <= indices.size(); t += 3) AddSpans(&indices[t]);
  JoinSpans();
  SetBlending(*from, !from->opaque);
  // The modulation stays on a texture between draws, and CopyRectangle or CopyTurned may have left
  // a tint on this one. Here the tint is already in the copy, or there is none.
  SDL_SetTextureColorMod(from->texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(from->texture, 255);
  const SDL_Rect bounds{x0, y0, width, height};
  for (const SDL_Rect& rect : staging_->rects) {
    SDL_Rect target;
    // Rows outside the rounded picture have no texels to take and are cut off.
    if (!SDL_IntersectRect(&rect, &bounds, &target)) continue;
    const SDL_Rect source{target.x - x0, target.y - y0, target.w, target.h};
    SDL_RenderCopy(renderer_, from->texture, &source, &target);
  }
  return true;
}

// Draws the gathered rows in their one colour, multiplied by the texel when the texture is
// uniform, and leaves the list empty. The rounding is the same as in ScaledCopy, so both ways give
// the same shade: 200 times 128 is 100.
void SdlBackend::FillSpans(const Upload* upload) {
  if (staging_->spans.empty()) return;
  JoinSpans();
  auto& rects = staging_->rects;
  const SDL_Color& c = staging_->spanColor;
  const std::uint8_t* t = upload ? upload->texel : nullptr;
  const auto mod = [](Uint8 channel, const std::uint8_t* texel, int k) {
    return texel ? static_cast<Uint8>((channel * texel[k] + 127) / 255) : channel;
  };
  const Uint8 alpha = mod(c.a, t, 3);
  SDL_SetRenderDrawColor(renderer_, mod(c.r, t, 0), mod(c.g, t, 1), mod(c.b, t, 2), alpha);
  // Opaque rows are plain fills, far cheaper than blends.
  if (alpha == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_RenderFillRects(renderer_, rects.data(), static_cast<int>(rects.size()));
  // Restores the mode FinishSetup set; otherwise the next translucent fill would overwrite what
  // lies beneath it.
  if (alpha == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// Draws triangles over the vertices now in staging_. The whole vertex array is passed each time,
// so callers may hand over any part of their indices without renumbering them.
void SdlBackend::DrawGeometry(const Texture* texture, Upload* upload, std::span<const int> indices) {
  if (indices.empty()) return;
  SDL_Texture* texels = upload ? TextureOf(*upload, *texture) : nullptr;
  if (upload && !texels) return;
  // Vertex colours may be translucent even where the texture is opaque, so the copy mode left by
  // an earlier draw has to be undone.
  if (upload) SetBlending(*upload, true);
  SDL_RenderGeometry(renderer_, texels, staging_->vertices.data(),
                     static_cast<int>(staging_->vertices.size()), indices.data(), static_cast<int>(indices.size()));
}

// Recognises a quad that a straight copy or fill can draw, and answers its source texels and
// target rectangle. Nothing is returned for turned or mirrored quads and for those that cut
// through texels. Without a texture the source stays zero.
std::optional<SdlBackend::Rectangle> SdlBackend::AsRectangle(const Texture* texture, const Quad& quad) const {
  const auto& c = quad.corners;
  constexpr float kEps = 1e-3f;
  const auto same = [](float p, float q) { return std::abs(p - q) <= kEps; };
  // Upright and unmirrored: the part's top edge runs right along a row, its left edge down a column.
  if (!same(c[0].y, c[1].y) || !same(c[1].x, c[2].x) || !same(c[2].y, c[3].y) || !same(c[3].x, c[0].x))
    return std::nullopt;
  if (c[1].x <= c[0].x || c[3].y <= c[0].y) return std::nullopt;
  Rectangle rect{0, 0, 0, 0, c[0].x, c[0].y, c[1].x - c[0].x, c[3].y - c[0].y, quad.color};
  if (!texture) return rect;
  if (quad.uvMax.x <= quad.uvMin.x || quad.uvMax.y <= quad.uvMin.y) return std::nullopt;
  // Whole texels only: a copy cannot take part of one.
  const float w = static_cast<float>(texture->Width()), h = static_cast<float>(texture->Height());
  const float sx0 = quad.uvMin.x * w, sx1 = quad.uvMax.x * w, sy0 = quad.uvMin.y * h, sy1 = quad.uvMax.y * h;
  // On a texture 64 wide, a coordinate of 0.25 is texel 16 and passes, while 0.26 is 16.64 and
  // fails. The small tolerance absorbs the float error of coordinates that were divided by the
  // size.
  const auto whole = [](float p) { return std::abs(p - std::round(p)) <= 0.01f; };
  if (!whole(sx0) || !whole(sx1) || !whole(sy0) || !whole(sy1)) return std::nullopt;
  rect.sx = static_cast<int>(std::lround(sx0));
  rect.sy = static_cast<int>(std::lround(sy0));
  rect.sw = static_cast<int>(std::lround(sx1 - sx0));
  rect.sh = static_cast<int>(std::lround(sy1 - sy0));
  if (rect.sw <= 0 || rect.sh <= 0) return std::nullopt;
  return rect;
}

void SdlBackend::CopyRectangle(const Texture* texture, Upload* upload, const Rectangle& rect) {
  const Color& c = rect.color;
  SDL_FRect target{rect.x, rect.y, rect.w, rect.h};
  if (!upload) {
    SDL_SetRenderDrawColor(renderer_, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
    SDL_RenderFillRectF(renderer_, &target);
    return;
  }
  SDL_Rect source{rect.sx, rect.sy, rect.sw, rect.sh};
  // Whole pixels for the target, so that a copy of the target's size is drawn one to one.
  const float x0 = std::round(rect.x), y0 = std::round(rect.y);
  // The two edges are rounded, not the width: x 10.4 with width 20.2 ends at 30.6, so it covers
  // pixels 10 to 31 and is 21 wide. A neighbour starting at 30.6 begins at 31, and the two meet
  // without a gap.
  const int width = static_cast<int>(std::round(rect.x + rect.w) - x0);
  const int height = static_cast<int>(std::round(rect.y + rect.h) - y0);
  if (width <= 0 || height <= 0) return;
  Upload* from = upload;
  std::uint32_t tint = Tint(c);
  if (width != source.w || height != source.h || tint != kUntinted) {
    // When no copy can be had, the source and tint stay as they are and SDL scales and tints the
    // full texture during the draw.
    if (Upload* copy = ScaledCopy(*texture, rect, width, height, tint)) {
      from = copy;
      source = {0, 0, width, height};
      tint = kUntinted;  // the copy holds it
    }
  }
  // The full texture is uploaded only if it is really the one being drawn.
  if (from == upload && !TextureOf(*upload, *texture)) return;
  target = {x0, y0, static_cast<float>(width), static_cast<float>(height)};
  const Uint8 alpha = TintByte(tint, 24);
  // The plain copy needs both an opaque picture and full alpha; a faded draw without a scaled copy
  // still has its alpha in `tint` and must blend.
  SetBlending(*from, !(from->opaque && alpha == 255));
  SDL_SetTextureColorMod(from->texture, TintByte(tint, 16), TintByte(tint, 8), TintByte(tint, 0));
  SDL_SetTextureAlphaMod(from->texture, alpha);
  SDL_RenderCopyF(renderer_, from->texture, &source, &target);
}

// Recognises a turned rectangle and answers it as an upright one about the same centre plus an
// angle. Skewed and mirrored quads, and those with a side under one pixel, are left to geometry.
std::optional<SdlBackend::Turned> SdlBackend::AsTurned(const Texture& texture, const Quad& quad) const {
  constexpr float kUvEps = 1e-6f;
  if (quad.uvMax.x - quad.uvMin.x <= kUvEps || quad.uvMax.y - quad.uvMin.y <= kUvEps) return std::nullopt;
  const Vec2 tl = quad.corners[0], tr = quad.corners[1], br = quad.corners[2], bl = quad.corners[3];
  const Vec2 across = tr - tl, down = bl - tl;
  const auto dot = [](Vec2 a, Vec2 q) { return a.x * q.x + a.y * q.y; };
  const float w = std::sqrt(dot(across, across)), h = std::sqrt(dot(down, down));
  if (w < 1 || h < 1) return std::nullopt;
  // A rectangle (right angles, the fourth corner where it belongs), not mirrored.
  constexpr float kEps = 1e-3f;
  // The dot product over w * h is the cosine of the corner's angle, so the limit means the same
  // for small and large quads.
  if (std::abs(dot(across, down)) > kEps * w * h) return std::nullopt;
  const Vec2 miss = br - (tr + down);
  if (std::abs(miss.x) > 1e-2f || std::abs(miss.y) > 1e-2f) return std::nullopt;
  // With y pointing down, an unmirrored quad has a positive cross product: across (1, 0) and down
  // (0, 1) give 1. Swapping them, as a mirrored quad does, gives -1.
  if (across.x * down.y - across.y * down.x <= 0) return std::nullopt;
  const float tw = static_cast<float>(texture.Width()), th = static_cast<float>(texture.Height());
  const float sx0 = quad.uvMin.x * tw, sx1 = quad.uvMax.x * tw, sy0 = quad.uvMin.y * th, sy1 = quad.uvMax.y * th;
  const auto whole = [](float p) { return std::abs(p - std::round(p)) <= 0.01f; };
  if (!whole(sx0) || !whole(sx1) || !whole(sy0) || !whole(sy1)) return std::nullopt;
  const Vec2 centre = (tl + br) * 0.5f;
  Turned turned;
  turned.rect = {static_cast<int>(std::lround(sx0)), static_cast<int>(std::lround(sy0)),
                 static_cast<int>(std::lround(sx1 - sx0)), static_cast<int>(std::lround(sy1 - sy0)),
                 centre.x - w / 2, centre.y - h / 2, w, h, quad.color};
  // With y down a positive angle turns clockwise, as SDL_RenderCopyExF expects: a top edge running
  // straight down, across = (0, 50), gives 90 degrees.
  turned.degrees = std::atan2(across.y, across.x) * kRadToDeg;
  return turned;
}

void SdlBackend::CopyTurned(const Texture& texture, Upload& upload, const Turned& turned) {
  const Rectangle& rect = turned.rect;
  SDL_Rect source{rect.sx, rect.sy, rect.sw, rect.sh};
  // AsTurned refused sides under one pixel, so neither size rounds to zero.
  const int width = static_cast<int>(std::lround(rect.w)), height = static_cast<int>(std::lround(rect.h));
  Upload* from = &upload;
  const Color& c = rect.color;
  std::uint32_t tint = Tint(c);
  if (width != source.w || height != source.h || tint != kUntinted) {
    if (Upload* copy = ScaledCopy(texture, rect, width, height, tint)) {
      from = copy;
      source = {0, 0, width, height};
      tint = kUntinted;  // the copy holds it
    }
  }
  if (from == &upload && !TextureOf(upload, texture)) return;
  const float cx = rect.x + rect.w / 2, cy = rect.y + rect.h / 2;
  // The rounded size is laid about the exact centre, which is not rounded, so a turning picture
  // does not jitter about it. The null pivot in the copy below makes SDL turn about the middle of
  // this target.
  const SDL_FRect target{cx - static_cast<float>(width) / 2, cy - static_cast<float>(height) / 2,
                         static_cast<float>(width), static_cast<float>(height)};
  SetBlending(*from, true);
  SDL_SetTextureColorMod(from->texture, TintByte(tint, 16), TintByte(tint, 8), TintByte(tint, 0));
  SDL_SetTextureAlphaMod(from->texture, TintByte(tint, 24));
  SDL_RenderCopyExF(renderer_, from->texture, &source, &target, turned.degrees, nullptr, SDL_FLIP_NONE);
}

void SdlBackend::Present() { SDL_RenderPresent(renderer_); }

bool SdlBackend::ReadPixels(Texture& into, std::string& error) {
  const int w = Width();
  const int h = Height();
  // Rows are packed without padding, matching the pitch of w * 4. The pixels go to a buffer of
  // their own first, so `into` keeps its old picture when reading fails.
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h * 4);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4) != 0) {
    error = SDL_GetError();
    return false;
  }
  into.SetPixels(w, h, std::move(pixels));
  return true;
}

}  // namespace engine::render
