#include "engine/render/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine::render {
namespace {

// Uploads idle for this many frames are released; a live texture is simply uploaded again.
constexpr int kUploadIdleFrames = 300;

Uint8 ToByte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.f, 1.f) * 255.f)); }

}  // namespace

struct SdlBackend::Staging {
  std::vector<SDL_Vertex> vertices;
};

SdlBackend::SdlBackend() : staging_(std::make_unique<Staging>()) {}

std::unique_ptr<SdlBackend> SdlBackend::OpenWindow(const std::string& title, int width, int height, std::string& error) {
  std::unique_ptr<SdlBackend> backend(new SdlBackend());
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  backend->videoInitialised_ = true;
  backend->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                      SDL_WINDOW_RESIZABLE);
  if (!backend->window_) {
    error = SDL_GetError();
    return nullptr;
  }
  backend->renderer_ = SDL_CreateRenderer(backend->window_, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!backend->renderer_) backend->renderer_ = SDL_CreateRenderer(backend->window_, -1, SDL_RENDERER_SOFTWARE);
  if (!backend->renderer_) {
    error = SDL_GetError();
    return nullptr;
  }
  SDL_SetRenderDrawBlendMode(backend->renderer_, SDL_BLENDMODE_BLEND);
  return backend;
}

std::unique_ptr<SdlBackend> SdlBackend::OpenOffscreen(int width, int height, std::string& error) {
  std::unique_ptr<SdlBackend> backend(new SdlBackend());
  if (!backend->CreateOffscreenTarget(width, height, error)) return nullptr;
  return backend;
}

bool SdlBackend::CreateOffscreenTarget(int width, int height, std::string& error) {
  if (width <= 0 || height <= 0) {
    error = "screen size must be positive";
    return false;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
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
  DropUploads();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  surface_ = surface;
  renderer_ = renderer;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  return true;
}

SdlBackend::~SdlBackend() {
  DropUploads();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoInitialised_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlBackend::DropUploads() {
  for (auto& [id, upload] : uploads_) SDL_DestroyTexture(upload.texture);
  uploads_.clear();
}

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

void SdlBackend::BeginFrame(Color clear) {
  ++frame_;
  std::erase_if(uploads_, [this](auto& entry) {
    if (frame_ - entry.second.lastUsedFrame < kUploadIdleFrames) return false;
    SDL_DestroyTexture(entry.second.texture);
    return true;
  });
  SDL_SetRenderDrawColor(renderer_, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a));
  SDL_RenderClear(renderer_);
}

SDL_Texture* SdlBackend::Uploaded(const Texture& texture) {
  if (texture.Width() == 0 || texture.Height() == 0) return nullptr;
  Upload& upload = uploads_[texture.Id()];
  upload.lastUsedFrame = frame_;
  if (upload.texture && upload.version == texture.Version()) return upload.texture;
  int w = 0, h = 0;
  if (upload.texture) SDL_QueryTexture(upload.texture, nullptr, nullptr, &w, &h);
  if (!upload.texture || w != texture.Width() || h != texture.Height()) {
    if (upload.texture) SDL_DestroyTexture(upload.texture);
    upload.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture.Width(),
                                       texture.Height());
    if (!upload.texture) return nullptr;
    SDL_SetTextureBlendMode(upload.texture, SDL_BLENDMODE_BLEND);
  }
  SDL_UpdateTexture(upload.texture, nullptr, texture.Pixels().data(), texture.Width() * 4);
  upload.version = texture.Version();
  return upload.texture;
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
  SDL_Texture* sdlTexture = texture ? Uploaded(*texture) : nullptr;
  SDL_RenderGeometry(renderer_, sdlTexture, out, static_cast<int>(vertices.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

void SdlBackend::Present() { SDL_RenderPresent(renderer_); }

bool SdlBackend::ReadPixels(Texture& into, std::string& error) {
  const int w = Width();
  const int h = Height();
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h * 4);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4) != 0) {
    error = SDL_GetError();
    return false;
  }
  into.SetPixels(w, h, std::move(pixels));
  return true;
}

}  // namespace engine::render
