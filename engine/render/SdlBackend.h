#pragma once
// The one SDL_Renderer path: drawing to a window, or offscreen with the software renderer on an
// SDL surface (deterministic pixels; needs no video driver). Textures are uploaded when a drawing
// first needs them and again when their version changes; uploads not used for a while are dropped.
// On the software renderer, quads that are upright rectangles are copied as rectangles, which its
// blitters do many times faster than its triangle rasteriser, and turned ones are copied turned;
// triangles of one colour over a texture of one colour (the liquid bands cut to a bottle's round
// bottom) are filled as rows of pixels instead. The clip is the renderer's own clip rectangle.
#include "engine/render/RenderBackend.h"
#include "engine/render/WindowRenderer.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
union SDL_Event;

namespace engine::render {

class SdlBackend : public RenderBackend {
 public:
  // The pixels the scaled and tinted copies hold now, in bytes.
  std::size_t ScaledCopyBytes() const { return scaledBytes_; }
  // A resizable window; nothing on failure, with the reason in `error`.
  static std::unique_ptr<SdlBackend> OpenWindow(const std::string& title, int width, int height, std::string& error,
                                                WindowRenderer renderer = WindowRenderer::Auto);
  static std::unique_ptr<SdlBackend> OpenOffscreen(int width, int height, std::string& error);
  ~SdlBackend() override;

  int Width() const override;
  int Height() const override;
  bool Resize(int width, int height, std::string& error) override;
  void BeginFrame(Color clear) override;
  void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) override;
  void DrawQuads(const Texture* texture, std::span<const Quad> quads) override;
  void SetClip(std::optional<ClipRect> clip) override;
  void Present() override;
  bool TakeLostFrame() override;
  bool ReadPixels(Texture& into, std::string& error) override;


  // The window's id for matching SDL events, 0 offscreen.
  std::uint32_t WindowId() const;

 private:
  // A texture's facts, and its SDL texture once a drawing needs it (a picture only ever drawn at
  // another size is drawn from a scaled copy and never needs one).
  struct Upload {
    SDL_Texture* texture = nullptr;
    bool opaque = false;   // every texel has full alpha
    bool blending = true;  // the blend mode set on the texture
    bool uniform = false;  // every texel is `texel`
    std::uint8_t texel[4] = {255, 255, 255, 255};  // r, g, b, a
    std::uint64_t version = 0;   // of the texture the facts describe
    std::uint64_t uploaded = 0;  // of the texture `texture` holds
    int lastUsedFrame = 0;
    // The texture itself, when shared pointers hold it (`owned`): once it is gone, so are its
    // copies here, at the next frame rather than after they have idled.
    std::weak_ptr<const Texture> owner;
    bool owned = false;
  };

  SdlBackend();
  bool CreateOffscreenTarget(int width, int height, std::string& error);
  bool CreateWindowRenderer(WindowRenderer renderer, std::string& error);
  // Notes the events that cost the window its pixels.
  static int WatchWindow(void* backend, SDL_Event* event);
  void DropUploads();
  // Releases what is kept for textures that no longer exist, and for those idle too long.
  void DropIdleAndGone();
  // The facts of `texture` up to date; null for an empty texture.
  Upload* Uploaded(const Texture& texture);
  // The upload's SDL texture with the current texels, made or refreshed now; null when it cannot be.
  SDL_Texture* TextureOf(Upload& upload, const Texture& texture);
  void SetBlending(Upload& upload, bool blending);
  void FinishSetup();
  void DrawGeometry(const Texture* texture, Upload* upload, std::span<const int> indices);
  // Quads as two triangles each.
  void DrawQuadGeometry(const Texture* texture, Upload* upload, std::span<const Quad> quads);
  // Triangles between the rectangles: those of one colour over a uniform texture (or none) become
  // filled rows of pixels (pixel centres inside, as the rasteriser takes them); over any other
  // texture each polygon (a fan around its first vertex) is copied upright where it can be; the
  // rest go as geometry.
  void DrawRun(const Texture* texture, Upload* upload, std::span<const int> indices);
  void AddSpans(const int* triangle);
  void FillSpans(const Upload* upload);
  // The pending spans joined into rectangles: across a row, then down rows of the same extent.
  void JoinSpans();
  // Triangles of one colour whose texture runs with the screen axes (a band cut to a bottle's round
  // bottom) are copied row by row from the texture scaled once to the size it is drawn at; false
  // when they are not such triangles.
  bool CopyUprightRows(const Texture& texture, Upload& upload, std::span<const int> indices);
  // The quad as an upright rectangle of whole texels, if it is one.
  struct Rectangle {
    int sx = 0, sy = 0, sw = 0, sh = 0;  // texels
    float x = 0, y = 0, w = 0, h = 0;    // backend pixels
    Color color;
  };
  std::optional<Rectangle> AsRectangle(const Texture* texture, const Quad& quad) const;
  void CopyRectangle(const Texture* texture, Upload* upload, const Rectangle& rect);
  // The quad as a textured rectangle turned about its centre (a bottle tilted to pour), if it is
  // one: the renderer turns a copy far faster than it rasterises the triangles.
  struct Turned {
    Rectangle rect;  // before turning, about its centre
    double degrees = 0;  // clockwise on screen
  };
  std::optional<Turned> AsTurned(const Texture& texture, const Quad& quad) const;
  void CopyTurned(const Texture& texture, Upload& upload, const Turned& turned);
  // On the software renderer a scaled blend costs about twice a plain one, and a tinted one (its
  // colour or opacity modulated) several times: rectangles drawn at another size or in a tint
  // (0xAARRGGBB) come from a copy scaled and tinted once and kept while it is used (null when
  // there are too many or it cannot be made).
  Upload* ScaledCopy(const Texture& texture, const Rectangle& rect, int width, int height, std::uint32_t tint);
  // Releases the copies used longest ago (never one used this frame) until `bytes` more fit the
  // copies' memory budget; false when they cannot, and the picture is then drawn live.
  bool RoomForScaledCopy(std::size_t bytes);
  struct ScaleKey {
    std::uint64_t texture;
    int sx, sy, sw, sh, width, height;
    std::uint32_t tint;
    bool operator==(const ScaleKey&) const = default;
  };
  struct ScaleKeyHash {
    std::size_t operator()(const ScaleKey& k) const;
  };

  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool videoInitialised_ = false;
  bool software_ = false;
  bool lostFrame_ = false;
  int frame_ = 0;
  std::unordered_map<std::uint64_t, Upload> uploads_;
  std::unordered_map<ScaleKey, Upload, ScaleKeyHash> scaled_;
  std::size_t scaledBytes_ = 0;  // the pixels the copies hold
  struct Staging;  // SDL_Vertex buffer, reused between calls
  std::unique_ptr<Staging> staging_;
};

}  // namespace engine::render
